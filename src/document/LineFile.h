#pragma once

#include <string>
#include <string_view>
#include <vector>

using Lines = std::vector<std::string>;

// The line break written after every line of a mission or comments file.
enum class LineBreak { CrLf, Lf };

// A line ends at LF, at CR LF, or at a CR alone (the editor treats a lone CR as a line break
// too, so the files and the editor always agree on where lines end).

// Lines of a file: a last line without a line break is still a line; a file that ends with a
// line break has no empty line after it; an empty file has no lines.
Lines SplitFileLines(std::string_view bytes);

// Lines of the editor's text: every line break separates two lines, so a text that ends with a
// line break has an empty last line; the empty text has no lines.
Lines SplitEditorText(std::string_view text);

// Every line followed by the line break, the last one included.
std::string JoinFileLines(const Lines& lines, LineBreak lineBreak);

// The lines separated by LF, as the editor holds them.
std::string JoinEditorText(const Lines& lines);

// CR LF when the bytes hold a CR anywhere, LF otherwise.
LineBreak LineBreakOf(std::string_view bytes);

// The whole file; throws EFOpenError when it cannot be read.
std::string ReadFileBytes(const std::string& path);
