#include "document/BackgroundWriter.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {
// Blocks of every size are written whole and in order, the last before finish returns.
TEST(BackgroundWriter, writesEveryBlockInOrder) {
    std::string written;
    std::string expected;
    BackgroundWriter writer([&written](std::string_view block) { written += block; });
    for (int i = 0; i < 200; ++i) {
        const std::string block(static_cast<std::size_t>(i % 17) * 100,
                                static_cast<char>('a' + i % 26));
        expected += block;
        writer.write(block);
    }
    writer.finish();
    EXPECT_EQ(written, expected);
}

// A write that fails is said to the maker, at its next block or when it finishes.
TEST(BackgroundWriter, aFailedWriteIsThrownToTheMaker) {
    for (const bool atFinish : {false, true}) {
        int blocks = 0;
        BackgroundWriter writer([&blocks](std::string_view) {
            if (++blocks == 2)
                throw std::runtime_error("the disk is full");
        });
        writer.write("one");
        writer.write("two");
        try {
            if (!atFinish) {
                for (int i = 0; i < 10; ++i)
                    writer.write("more");
            }
            writer.finish();
            ADD_FAILURE() << "no failure said";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "the disk is full");
        }
        EXPECT_EQ(blocks, 2);
    }
}
} // namespace
