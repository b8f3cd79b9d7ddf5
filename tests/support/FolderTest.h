#pragma once

#include "document/FileBytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

// A GoogleTest fixture with a folder of its own, made empty before each test and removed after
// it, and the small file helpers the tests of saving and reading share.
class FolderTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-'); // parameterised tests have a / in it
        dir_ = std::filesystem::path(testing::TempDir()) / name;
        removeFolder();
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { removeFolder(); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const { return ReadFileBytes(path(name)); }

    std::filesystem::path dir_;

private:
    // Windows removes no read-only file: each is made writable first.
    void removeFolder() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_);
    }
};
