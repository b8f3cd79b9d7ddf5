#pragma once

#include "platform/Files.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Lines = std::vector<std::string>;

// The line break written after every line of a mission or comments file.
enum class LineBreak { CrLf, Lf };

// A line ends at LF, at CR LF, or at a CR alone (the editor treats a lone CR as a line break
// too, so the files and the editor always agree on where lines end). In a file, a last line
// without a line break is still a line, a file that ends with a line break has no empty line
// after it, and an empty file has no lines.
//
// Walks the lines of a file's bytes, handing out views into them.
class FileLineCursor {
public:
    explicit FileLineCursor(std::string_view bytes)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // The next line; false after the last one.
    bool next(std::string_view& line) {
        if (p_ >= end_)
            return false;
        if (!lf_ || lf_ < p_)
            lf_ = Find('\n');
        if (!cr_ || cr_ < p_)
            cr_ = Find('\r'); // once for a text without CR, whose lines then need no look for one
        const bool crlf = lf_ < end_ && lf_ > p_ && lf_[-1] == '\r';
        const char* const contentEnd = crlf ? lf_ - 1 : lf_;
        if (cr_ < contentEnd) {
            line = std::string_view(p_, cr_ - p_); // a lone CR
            p_ = cr_ + 1;
            return true;
        }
        line = std::string_view(p_, contentEnd - p_);
        p_ = lf_ < end_ ? lf_ + 1 : end_;
        return true;
    }

private:
    // The first `c` at or after p_, or end_ when there is none.
    const char* Find(char c) const {
        const auto* found = static_cast<const char*>(std::memchr(p_, c, end_ - p_));
        return found ? found : end_;
    }

    const char* p_;
    const char* end_;
    const char* lf_ = nullptr; // the next LF at or after p_, or end_ when there is none
    const char* cr_ = nullptr; // the next CR at or after p_, or end_ when there is none
};

// Calls take(line) with a view of every line of the file's bytes, in order.
template <typename Take> void ForEachFileLine(std::string_view bytes, Take&& take) {
    FileLineCursor cursor(bytes);
    for (std::string_view line; cursor.next(line);)
        take(line);
}

// The lines of a file, as copies or as views into its bytes.
Lines SplitFileLines(std::string_view bytes);
std::vector<std::string_view> FileLineViews(std::string_view bytes);

// Lines of the editor's text: every line break separates two lines, so a text that ends with a
// line break has an empty last line; the empty text has no lines.
Lines SplitEditorText(std::string_view text);
std::vector<std::string_view> EditorLineViews(std::string_view text);

// Every line followed by the line break, the last one included.
std::string JoinFileLines(const Lines& lines, LineBreak lineBreak);

// The lines separated by LF, as the editor holds them.
std::string JoinEditorText(const Lines& lines);

// The editor's text of a text whose every line ends with LF, and back.
std::string_view EditorTextOf(std::string_view lfTerminatedText);
std::string FileTextOf(std::string_view editorText);

// CR LF when the bytes hold a CR anywhere, LF otherwise.
LineBreak LineBreakOf(std::string_view bytes);

// The longest line the window's editor takes: it lays out a longer one far too slowly, and no
// mission line comes near it. Its whole text is bounded by kMaxInputBytes (its positions are
// 32-bit numbers).
inline constexpr std::size_t kMaxEditorLineBytes = std::size_t{1} << 20; // 1 MiB

// Why the window's editor cannot take an LF-separated text ("line 7 is longer than 1048576
// bytes", "larger than 1073741824 bytes with its comments"); nothing when it can.
std::optional<std::string> EditorRefusal(std::string_view text,
                                         std::size_t maxBytes = kMaxInputBytes,
                                         std::size_t maxLineBytes = kMaxEditorLineBytes);
