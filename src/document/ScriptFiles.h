#pragma once

#include "text/LineFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A mission file and its comments file as read from disk.
struct ScriptBytes {
    std::string mission;
    std::optional<std::string> comments;      // none when there is no comments file
    std::optional<std::string> commentsError; // set when a comments file exists but cannot be read

    // The comments file's bytes; empty when there is none.
    std::string_view commentsText() const {
        return comments ? std::string_view(*comments) : std::string_view();
    }
};

// The files a script is read from: the mission and, when it has one, its comments file.
struct ScriptPaths {
    std::string mission;
    std::optional<std::string> comments;
};

// Opens the files, as reading them does, to say at once when one cannot be read (EFOpenError);
// the mission's size when it is a regular file.
std::optional<std::uint64_t> OpenScriptFiles(const ScriptPaths& paths);

// What opening a mission file gives.
struct OpenedScript {
    std::string text; // the mission lines with their comments merged back, each ended by LF
    std::optional<std::string> commentsError;
};

// The two files that saving writes.
struct ScriptFileTexts {
    std::string mission;  // the comment-free text of every line
    std::string comments; // the comment part of every line
};

// Reads and writes a mission script together with its comments file. Both files are written
// with the line break of the last comments file read (CR LF until one has been read), so a
// script whose comments file uses LF keeps LF.
class ScriptFiles {
public:
    // Throws EFOpenError when the mission file cannot be read. A comments file that exists but
    // cannot be read is reported in the result.
    ScriptBytes Read(const std::string& missionPath);

    // Read, then merge the comments back into the mission lines.
    OpenedScript Open(const std::string& missionPath);

    // Writes the lines of text (each ended by a line break; a last one without counts too) to
    // missionPath and its comments file, both or neither. Throws EFCreateError naming the file
    // that cannot be written.
    void Save(const std::string& missionPath, std::string_view text) const;

    // The line break Save writes.
    LineBreak lineBreak() const { return lineBreak_; }

private:
    LineBreak lineBreak_ = LineBreak::CrLf;
};

// The comments file that reading the mission reads: the one beside it when that is a regular
// file other than the mission itself; nothing otherwise.
std::optional<std::string> CommentsFileToRead(const std::string& missionPath);

// Each mission line followed by the comment part of the comments line of the same number, and
// LF. Comments lines beyond the last mission line become lines holding just their comment, up
// to the last one that holds a comment, so no comment is lost.
std::string MergeComments(std::string_view mission, std::string_view comments);

// The same text read from the files a piece at a time, so that neither is held beside it, into
// text; its lines, views into it, are noted on the way. Throws EFOpenError as reading either file
// does.
std::vector<std::string_view> ReadMergedScript(const ScriptPaths& paths, std::string& text);

// The same text handed to write in pieces, for texts too long to hold twice.
using TextSink = std::function<void(std::string_view piece)>;
void MergeComments(std::string_view mission, std::string_view comments, const TextSink& write);

// Every line of text cut at its first "//" into the two files' lines.
ScriptFileTexts SplitComments(std::string_view text, LineBreak lineBreak);
