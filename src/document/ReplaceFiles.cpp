#include "document/ReplaceFiles.h"

#include "errors/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A file next to the target that is removed again unless it was moved over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : target_(target) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    void write(const std::string& bytes) {
        std::FILE* file = createExclusive();
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (std::fclose(file) != 0 || !written)
            throw EFCreateError(target_);
        keepPermissionsOfTarget();
    }

    void moveOverTarget() {
        std::error_code ec;
        fs::rename(path_, target_, ec);
        if (ec)
            throw EFCreateError(target_);
        path_.clear();
    }

private:
    std::FILE* createExclusive() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate = target_ + ".tessary-tmp" + std::to_string(attempt);
            if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
                path_ = candidate;
                return file;
            }
            if (errno != EEXIST)
                break;
        }
        throw EFCreateError(target_);
    }

    void keepPermissionsOfTarget() {
        std::error_code ec;
        const fs::file_status target = fs::status(target_, ec);
        if (!ec && fs::is_regular_file(target))
            fs::permissions(path_, target.permissions(), ec);
    }

    std::string target_;
    std::string path_;
};

void RequireNotFolder(const std::string& target) {
    std::error_code ec;
    if (target.empty() || fs::is_directory(target, ec))
        throw EFCreateError(target);
}
} // namespace

void ReplaceFiles(std::span<const FileContent> files) {
    std::vector<std::unique_ptr<TemporaryFile>> temporaries;
    for (const FileContent& file : files) {
        RequireNotFolder(file.path);
        temporaries.push_back(std::make_unique<TemporaryFile>(file.path));
        temporaries.back()->write(file.bytes);
    }
    for (auto& temporary : temporaries)
        temporary->moveOverTarget();
}
