#include "document/ScriptFiles.h"

#include "document/CommentSplit.h"
#include "document/FileNames.h"
#include "document/ReplaceFiles.h"
#include "errors/Exceptions.h"

#include <filesystem>

namespace {
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
}

std::size_t LastCommentedLine(const Lines& commentLines) {
    std::size_t count = commentLines.size();
    while (count > 0 && CommentPart(commentLines[count - 1]).empty())
        --count;
    return count;
}

template <typename Part> Lines EachLine(const Lines& lines, Part part) {
    Lines parts;
    parts.reserve(lines.size());
    for (const std::string& line : lines)
        parts.emplace_back(part(line));
    return parts;
}
} // namespace

Lines MergeComments(Lines lines, const Lines& commentLines) {
    const std::size_t merged = LastCommentedLine(commentLines);
    for (std::size_t i = 0; i < merged; ++i) {
        const std::string_view comment = CommentPart(commentLines[i]);
        if (i < lines.size())
            lines[i] += comment;
        else
            lines.emplace_back(comment);
    }
    return lines;
}

OpenedScript ScriptFiles::Open(const std::string& missionPath) {
    OpenedScript opened{SplitFileLines(ReadFileBytes(missionPath)), std::nullopt};
    try {
        if (std::optional<Lines> comments = ReadComments(missionPath))
            opened.lines = MergeComments(std::move(opened.lines), *comments);
    } catch (const EFOpenError& error) {
        opened.commentsError = error.what();
    }
    return opened;
}

std::optional<Lines> ScriptFiles::ReadComments(const std::string& missionPath) {
    const std::string commentsPath = CommentsFileName(missionPath);
    if (!IsFile(commentsPath))
        return std::nullopt;
    const std::string bytes = ReadFileBytes(commentsPath);
    lineBreak_ = LineBreakOf(bytes);
    return SplitFileLines(bytes);
}

void ScriptFiles::Save(const std::string& missionPath, const Lines& lines) const {
    const auto comments = EachLine(lines, [](const std::string& l) { return CommentPart(l); });
    const auto mission = EachLine(lines, [](const std::string& l) { return CommentFreeText(l); });
    ReplaceFiles({{CommentsFileName(missionPath), JoinFileLines(comments, lineBreak_)},
                  {missionPath, JoinFileLines(mission, lineBreak_)}});
}
