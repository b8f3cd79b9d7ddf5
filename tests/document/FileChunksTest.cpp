/*
 * Checks that a file handed out in pieces gives the same lines as the whole text split at once.
 * The tests write a temporary file, gather its lines through a callback and compare them with the
 * expected lines, then remove the file.
 */
#include "document/FileChunks.h"

#include "errors/Exceptions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {
constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string WriteTemporary(const std::string& name, const std::string& bytes) {
    const std::string path = testing::TempDir() + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test reads the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> ChunkLines(const std::string& path,
                                    std::size_t maxBytes = kMaxInputBytes) {
    std::vector<std::string> lines;
    ForEachLineChunk(
        path,
        [&lines](std::string_view chunk) {
            // The views point into the chunk, so each line is copied to outlive the callback. A
            // chunk ending inside a line would give two entries here.
            for (std::string_view line : FileLineViews(chunk))
                lines.emplace_back(line);
        },
        maxBytes);
    return lines;
}

TEST(FileChunks, piecesEndWhereALineSurelyEnds) {
    EXPECT_EQ(CompleteLinesEnd("a\nb"), 2u);
    EXPECT_EQ(CompleteLinesEnd("a\r\nb\r"), 3u); // the CR may be the start of a CR LF
    EXPECT_EQ(CompleteLinesEnd("a\rb"), 2u);
    EXPECT_EQ(CompleteLinesEnd("ab"), 0u);
}

// Line breaks of each kind across the places where the file is read in pieces: the lines are
// those of the whole file.
TEST(FileChunks, linesAcrossPiecesAreTheLinesOfTheFile) {
    for (const std::string breakAtTheEdge : {"\r\n", "\r", "\n", "x"}) {
        // One byte short of a MiB, so for "\r\n" the CR is the last byte of the first MiB and the
        // LF opens the second. With "x" a line runs across that edge.
        std::string bytes(kMiB - 1, 'a');
        for (std::size_t i = 100; i < bytes.size(); i += 97)
            bytes[i] = i % 3 == 0 ? '\n' : '\r';
        bytes += breakAtTheEdge + std::string(kMiB / 2, 'b') + "\r\nlast";
        const std::string path = WriteTemporary("tessary-chunks.ini", bytes);
        std::vector<std::string> whole;
        for (std::string_view line : FileLineViews(bytes))
            whole.emplace_back(line);
        EXPECT_EQ(ChunkLines(path), whole) << breakAtTheEdge.size();
        std::filesystem::remove(path);
    }
}

TEST(FileChunks, refusesWhatCannotBeReadOrIsTooLarge) {
    const std::string path = WriteTemporary("tessary-chunks-large.ini", std::string(3000, '\n'));
    // The limit is inclusive: 3000 bytes fail at 2000 but pass at 3000.
    EXPECT_THROW(ChunkLines(path, 2000), EFOpenError);
    EXPECT_EQ(ChunkLines(path, 3000).size(), 3000u);
    EXPECT_THROW(ChunkLines(path + ".missing"), EFOpenError);
    EXPECT_THROW(ChunkLines(testing::TempDir()), EFOpenError);
    std::filesystem::remove(path);
}
} // namespace
