/*
 * Converts between text and a list of lines held without their breaks, and reads whole files. Both
 * splitters share one walk and differ in the empty piece after a final break, which file lines
 * drop and editor lines keep.
 */
#include "document/LineFile.h"

#include "errors/Exceptions.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {
// Calls take(line) for every piece between line breaks, the piece after the last break
// included; returns nothing.
template <typename Take> void ForEachPiece(std::string_view bytes, Take take) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        take(bytes.substr(start, i - start));
        // The LF of a CR LF is skipped, or it would end a second, empty line. "a\r\nb\n" gives
        // "a", "b" and, after the loop, "".
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    take(bytes.substr(start));
}

bool EndsWithLineBreak(std::string_view bytes) {
    return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
} // namespace

Lines SplitEditorText(std::string_view text) {
    Lines lines;
    // The walk hands over a last piece even for empty text, which would make one empty line
    // instead of none.
    if (text.empty())
        return lines;
    ForEachPiece(text, [&lines](std::string_view piece) { lines.emplace_back(piece); });
    return lines;
}

Lines SplitFileLines(std::string_view bytes) {
    Lines lines = SplitEditorText(bytes);
    // A final break means the text was not empty, so there is a last piece to remove, and it is
    // the empty one.
    if (EndsWithLineBreak(bytes))
        lines.pop_back();
    return lines;
}

std::string JoinFileLines(const Lines& lines, LineBreak lineBreak) {
    const std::string_view br = lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + br.size();
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += br;
    }
    return bytes;
}

std::string JoinEditorText(const Lines& lines) {
    std::string text = JoinFileLines(lines, LineBreak::Lf);
    // Removes the one byte that ends the last line, which is why the lines are joined with LF. A
    // single empty line and no lines at all both give the empty text.
    if (!text.empty())
        text.pop_back();
    return text;
}

LineBreak LineBreakOf(std::string_view bytes) {
    return bytes.find('\r') == std::string_view::npos ? LineBreak::Lf : LineBreak::CrLf;
}

std::string ReadFileBytes(const std::string& path) {
    std::error_code ec;
    // Some systems let a folder be opened for reading, so it is refused first. With ec a failed
    // check does not throw but counts as no folder, leaving fopen to decide.
    if (std::filesystem::is_directory(path, ec))
        throw EFOpenError(path);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw EFOpenError(path);
    std::string bytes;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.append(chunk, got);
    // fread returns 0 at the end and on an error alike; without this check a partly read file
    // would pass as whole.
    if (std::ferror(file.get()))
        throw EFOpenError(path);
    return bytes;
}
