/*
 * Splits text into lines and joins lines into text, for files and for the editor. The splitters
 * all walk the bytes with ForEachFileLine, so they agree on where a line ends; the editor forms
 * then add the empty last line that a file does not count. Functions that return views point into
 * the caller's bytes, which must stay alive and unchanged.
 */
#include "text/LineFile.h"

#include <algorithm>

namespace {
// A CR counts as well, since FileLineCursor ends a line at a lone one.
bool EndsWithLineBreak(std::string_view bytes) {
    return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}
} // namespace

std::vector<std::string_view> FileLineViews(std::string_view bytes) {
    std::vector<std::string_view> lines;
    // One line for each LF, and the last: a long text's views are not copied as they grow.
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    ForEachFileLine(bytes, [&lines](std::string_view line) { lines.push_back(line); });
    return lines;
}

Lines SplitFileLines(std::string_view bytes) {
    Lines lines;
    // Each view is copied into its own string, so the result may outlive the bytes.
    ForEachFileLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

Lines SplitEditorText(std::string_view text) {
    Lines lines = SplitFileLines(text);
    // "a\n" is one line in a file but two here, "a" and an empty one.
    if (EndsWithLineBreak(text))
        lines.emplace_back();
    return lines;
}

std::vector<std::string_view> EditorLineViews(std::string_view text) {
    std::vector<std::string_view> lines = FileLineViews(text);
    // An empty view at the very end of text, not a default one, so its data pointer still belongs
    // to the text like those of the other lines.
    if (EndsWithLineBreak(text))
        lines.emplace_back(text.substr(text.size()));
    return lines;
}

std::string JoinFileLines(const Lines& lines, LineBreak lineBreak) {
    const std::string_view br = lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
    // The exact size is summed first, so the joined text is allocated once.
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
    // Drops the LF after the last line: "a\nb\n" becomes "a\nb". With no lines there is nothing to
    // remove, and pop_back on an empty string is undefined. A single empty line also gives the
    // empty text.
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string_view EditorTextOf(std::string_view lfTerminatedText) {
    // One LF at most is removed, so "a\n\n" keeps its empty last line as "a\n".
    if (lfTerminatedText.ends_with('\n'))
        lfTerminatedText.remove_suffix(1);
    return lfTerminatedText;
}

std::string FileTextOf(std::string_view editorText) {
    std::string text;
    text.reserve(editorText.size() + 1);
    text.append(editorText);
    // Empty text stays empty, giving a file with no lines instead of one empty line.
    if (!text.empty())
        text += '\n';
    return text;
}

LineBreak LineBreakOf(std::string_view bytes) {
    return bytes.find('\r') == std::string_view::npos ? LineBreak::Lf : LineBreak::CrLf;
}

std::optional<std::string> EditorRefusal(std::string_view text, std::size_t maxBytes,
                                         std::size_t maxLineBytes) {
    if (text.size() > maxBytes)
        return "larger than " + std::to_string(maxBytes) + " bytes with its comments";
    std::size_t lineNumber = 1;
    // The <= lets the piece after the last LF be measured too, even when empty. For "ab\ncd" start
    // goes 0, 3, then 6, past the size of 5, which ends the loop. A line of exactly maxLineBytes
    // passes.
    for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > maxLineBytes)
            return "line " + std::to_string(lineNumber) + " is longer than " +
                   std::to_string(maxLineBytes) + " bytes";
        start = end + 1;
    }
    return std::nullopt;
}
