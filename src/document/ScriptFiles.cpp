#include "document/ScriptFiles.h"

#include "document/CommentMerge.h"
#include "document/CommentSplit.h"
#include "document/FileBytes.h"
#include "document/FileChunks.h"
#include "document/FileNames.h"
#include "document/InputFile.h"
#include "errors/Exceptions.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"

#include <array>
#include <filesystem>

namespace {
// Only a regular file is read as a comments file: a pipe, device or folder of that name is passed
// over as a missing file is (a pipe would never end).
bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(NativePath(path), ec);
}

// A mission file named "m.comments" has itself as its comments file, and a link can make the two
// names one file.
bool IsOwnCommentsFile(const std::string& missionPath, const std::string& commentsPath) {
    return IsSameFile(missionPath, commentsPath);
}

std::string_view BreakText(LineBreak lineBreak) {
    return lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
}

// Collects text and hands it on in pieces of about 64 KiB.
class PieceWriter {
public:
    explicit PieceWriter(const TextSink& write) : write_(write) { piece_.reserve(kPieceSize * 2); }
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;
    ~PieceWriter() { flush(); }

    void append(std::string_view text) {
        piece_ += text;
        if (piece_.size() >= kPieceSize)
            flush();
    }
    void push_back(char c) { append(std::string_view(&c, 1)); }

private:
    void flush() {
        if (!piece_.empty())
            write_(piece_);
        piece_.clear();
    }

    static constexpr std::size_t kPieceSize = 1 << 16;
    const TextSink& write_;
    std::string piece_;
};

// The merge itself, into anything with append() and push_back().
template <typename Out>
void MergeInto(std::string_view mission, std::string_view comments, Out& out) {
    FileLineCursor missionLines(mission);
    FileLineCursor commentLines(comments);
    MergeCommentLines(missionLines, commentLines, out);
}
} // namespace

std::string MergeComments(std::string_view mission, std::string_view comments) {
    std::string text;
    text.reserve(mission.size() + comments.size() + 1);
    MergeInto(mission, comments, text);
    return text;
}

void MergeComments(std::string_view mission, std::string_view comments, const TextSink& write) {
    PieceWriter out(write);
    MergeInto(mission, comments, out);
}

std::optional<std::uint64_t> OpenScriptFiles(const ScriptPaths& paths) {
    const std::optional<std::uint64_t> size = InputFile(paths.mission).size();
    if (paths.comments) {
        const InputFile comments(*paths.comments);
    }
    return size;
}

namespace {
// Merged lines appended to a text, each noted as a view as its LF (the one character the merge
// pushes) ends it. The text holds them all without moving when it was given room enough.
class MergedLines {
public:
    MergedLines(std::string& text, std::vector<std::string_view>& lines)
        : text_(text), lines_(lines) {}

    void append(std::string_view piece) { text_.append(piece); }
    void push_back(char lineFeed) {
        lines_.emplace_back(text_.data() + start_, text_.size() - start_);
        text_.push_back(lineFeed);
        start_ = text_.size();
    }

private:
    std::string& text_;
    std::vector<std::string_view>& lines_;
    std::size_t start_ = 0;
};
} // namespace

std::vector<std::string_view> ReadMergedScript(const ScriptPaths& paths, std::string& text) {
    FileLineReader mission(paths.mission);
    std::optional<FileLineReader> comments;
    if (paths.comments)
        comments.emplace(*paths.comments);
    // A merged line is never longer than its two lines with their breaks.
    const std::uint64_t bound =
        mission.size().value_or(0) + (comments ? comments->size().value_or(0) : 0) + 1;
    text.clear();
    text.reserve(bound);
    const std::size_t room = text.capacity();
    std::vector<std::string_view> lines;
    lines.reserve(bound / 24); // a line of the game's script is about 30 bytes long
    MergedLines out(text, lines);
    FileLineCursor noComments{std::string_view()};
    if (comments)
        MergeCommentLines(mission, *comments, out);
    else
        MergeCommentLines(mission, noComments, out);
    // A file that grew while read, or one whose size was not known, may have moved the text.
    return text.capacity() == room ? lines : FileLineViews(text);
}

ScriptFileTexts SplitComments(std::string_view text, LineBreak lineBreak) {
    const std::string_view br = BreakText(lineBreak);
    ScriptFileTexts files;
    files.mission.reserve(text.size() + text.size() / 16);
    ForEachFileLine(text, [&](std::string_view line) {
        files.mission += CommentFreeText(line);
        files.mission += br;
        files.comments += CommentPart(line);
        files.comments += br;
    });
    return files;
}

std::optional<std::string> CommentsFileToRead(const std::string& missionPath) {
    std::string commentsPath = CommentsFileName(missionPath);
    if (!IsRegularFile(commentsPath) || IsOwnCommentsFile(missionPath, commentsPath))
        return std::nullopt;
    return commentsPath;
}

ScriptBytes ScriptFiles::Read(const std::string& missionPath) {
    ScriptBytes bytes{ReadFileBytes(missionPath), std::nullopt, std::nullopt};
    const std::optional<std::string> commentsPath = CommentsFileToRead(missionPath);
    if (!commentsPath)
        return bytes;
    try {
        bytes.comments = ReadFileBytes(*commentsPath);
        lineBreak_ = LineBreakOf(*bytes.comments);
    } catch (const EFOpenError& error) {
        bytes.commentsError = error.what();
    }
    return bytes;
}

OpenedScript ScriptFiles::Open(const std::string& missionPath) {
    const ScriptBytes bytes = Read(missionPath);
    return {MergeComments(bytes.mission, bytes.commentsText()), bytes.commentsError};
}

void ScriptFiles::Save(const std::string& missionPath, std::string_view text) const {
    if (IsOwnCommentsFile(missionPath, CommentsFileName(missionPath)))
        throw EFCreateError(missionPath + ": a mission file cannot be its own comments file");
    ScriptFileTexts texts = SplitComments(text, lineBreak_);
    const std::array<FileContent, 2> files = {
        FileContent{CommentsFileName(missionPath), std::move(texts.comments)},
        FileContent{missionPath, std::move(texts.mission)}};
    ReplaceFiles(files);
}
