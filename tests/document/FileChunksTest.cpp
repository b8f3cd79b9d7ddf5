#include "document/FileChunks.h"

#include "errors/Exceptions.h"

#include <algorithm>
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

// Line breaks of each kind, and at the place where the file is read in pieces, one of the kind
// given.
std::string BytesWithBreaksAtTheEdge(const std::string& breakAtTheEdge) {
    std::string bytes(kMiB - 1, 'a');
    for (std::size_t i = 100; i < bytes.size(); i += 97)
        bytes[i] = i % 3 == 0 ? '\n' : '\r';
    return bytes + breakAtTheEdge + std::string(kMiB / 2, 'b') + "\r\nlast";
}

// Where each line break of the bytes ends, as FileLineCursor reads them.
std::vector<std::uint64_t> BreakEnds(const std::string& bytes) {
    const std::vector<std::string_view> lines = FileLineViews(bytes);
    std::vector<std::uint64_t> ends;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        ends.push_back(static_cast<std::uint64_t>(lines[i + 1].data() - bytes.data()));
    if (!lines.empty() && lines.back().data() + lines.back().size() < bytes.data() + bytes.size())
        ends.push_back(bytes.size());
    return ends;
}

// Line breaks of each kind across the places where the file is read in pieces: the lines are
// those of the whole file.
TEST(FileChunks, linesAcrossPiecesAreTheLinesOfTheFile) {
    for (const std::string breakAtTheEdge : {"\r\n", "\r", "\n", "x"}) {
        const std::string bytes = BytesWithBreaksAtTheEdge(breakAtTheEdge);
        const std::string path = WriteTemporary("tessary-chunks.ini", bytes);
        std::vector<std::string> whole;
        for (std::string_view line : FileLineViews(bytes))
            whole.emplace_back(line);
        EXPECT_EQ(ChunkLines(path), whole) << breakAtTheEdge.size();
        std::filesystem::remove(path);
    }
}

// Counting a range's breaks and finding the line after some breaks agree with the lines the
// cursor reads, a CR LF cut by the range's end or by a piece's included.
TEST(FileChunks, breaksAreCountedAndFoundWhereTheCursorEndsLines) {
    for (const std::string breakAtTheEdge : {"\r\n", "\r", "x"}) {
        const std::string bytes = BytesWithBreaksAtTheEdge(breakAtTheEdge);
        const std::string path = WriteTemporary("tessary-breaks.ini", bytes);
        const std::vector<std::uint64_t> ends = BreakEnds(bytes);
        // The breaks whose last byte stands in [from, to).
        const auto breaksIn = [&ends](std::uint64_t from, std::uint64_t to) {
            return static_cast<std::uint64_t>(
                std::count_if(ends.begin(), ends.end(),
                              [&](std::uint64_t end) { return end > from && end <= to; }));
        };
        for (const std::uint64_t from :
             {std::uint64_t{0}, std::uint64_t{100}, kMiB - 2, kMiB - 1}) {
            for (const std::uint64_t to : {kMiB, kMiB + 1, kMiB + 2, std::uint64_t{bytes.size()}}) {
                EXPECT_EQ(CountLineBreaks(path, {from, to}), breaksIn(from, to))
                    << breakAtTheEdge.size() << ": " << from << " to " << to;
            }
            const auto first = std::upper_bound(ends.begin(), ends.end(), from);
            for (const std::uint64_t breaks : {1, 2, 3000}) {
                const std::uint64_t expected =
                    static_cast<std::uint64_t>(ends.end() - first) >= breaks
                        ? first[static_cast<std::ptrdiff_t>(breaks - 1)]
                        : bytes.size();
                EXPECT_EQ(OffsetAfterLineBreaks(path, from, breaks), expected)
                    << breakAtTheEdge.size() << ": " << breaks << " from " << from;
            }
        }
        EXPECT_EQ(OffsetAfterLineBreaks(path, 7, 0), 7u);
        EXPECT_EQ(OffsetAfterLineBreaks(path, 0, ends.size() + 1), bytes.size());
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
