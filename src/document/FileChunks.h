#pragma once

#include "document/FileBytes.h"
#include "document/InputFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A part of a file: the bytes from `begin` up to `end`.
struct ByteRange {
    std::uint64_t begin = 0;
    std::uint64_t end = UINT64_MAX;
};

// Reads a file in pieces of about 256 KiB that each end after a line break (the last piece may
// not), so that a long file is walked line by line in little memory; only the bytes of `range`,
// of a file that can seek. Throws EFOpenError as ReadFileBytes does, also for more than maxBytes.
class LineChunkReader {
public:
    explicit LineChunkReader(const std::string& path, std::size_t maxBytes = kMaxInputBytes,
                             ByteRange range = {});

    // The next piece, which lasts until the next call; false after the last one.
    bool next(std::string_view& piece);
    // The file's size when it is a regular file.
    std::optional<std::uint64_t> size() const { return file_.size(); }

private:
    void growForAnotherRead();

    InputFile file_;
    std::uint64_t left_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t handedOut_ = 0; // the bytes at the front that the last piece was made of
    std::size_t pending_ = 0;   // the bytes after them: the start of an unfinished line
    bool ended_ = false;
};

// The same pieces handed to take, in order.
void ForEachLineChunk(const std::string& path, const std::function<void(std::string_view)>& take,
                      std::size_t maxBytes = kMaxInputBytes, ByteRange range = {});

// The lines of a file's range one at a time, as FileLineCursor walks them, each lasting until
// the next call.
class FileLineReader {
public:
    explicit FileLineReader(const std::string& path, ByteRange range = {},
                            std::size_t maxBytes = kMaxInputBytes)
        : chunks_(path, maxBytes, range) {}

    bool next(std::string_view& line);
    std::optional<std::uint64_t> size() const { return chunks_.size(); }

private:
    LineChunkReader chunks_;
    FileLineCursor lines_{std::string_view()};
};

// Where a piece of a file may end: after its last LF, or after its last CR when a byte follows
// that CR (which is then no CR LF); 0 when the bytes hold no such break.
std::size_t CompleteLinesEnd(std::string_view bytes);

// The line breaks in a range of a file, as FileLineCursor finds them: LF, CR LF and a lone CR
// each count once; a CR LF counts where its LF is, so a CR that ends the range counts only when
// no LF follows it in the file.
std::uint64_t CountLineBreaks(const std::string& path, ByteRange range);

// Where the line starts that follows the first `breaks` line breaks from `from` on; the file's
// end when fewer follow.
std::uint64_t OffsetAfterLineBreaks(const std::string& path, std::uint64_t from,
                                    std::uint64_t breaks);
