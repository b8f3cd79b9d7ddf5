#pragma once

#include "document/LineFile.h"

#include <optional>
#include <string>

// What opening a mission file gives.
struct OpenedScript {
    Lines lines;                              // the mission lines with their comments merged back
    std::optional<std::string> commentsError; // set when a comments file exists but cannot be read
};

// Reads and writes a mission script together with its comments file. Both files are written
// with the line break of the last comments file read (CR LF until one has been read), so a
// script whose comments file uses LF keeps LF.
class ScriptFiles {
public:
    // Throws EFOpenError when the mission file cannot be read. A comments file that exists but
    // cannot be read leaves the mission lines without comments and is reported in the result.
    OpenedScript Open(const std::string& missionPath);

    // Writes the comment-free text of every line to missionPath and the comment part of every
    // line to its comments file, both or neither. Throws EFCreateError naming the file that
    // cannot be written.
    void Save(const std::string& missionPath, const Lines& lines) const;

    LineBreak lineBreak() const { return lineBreak_; }

private:
    std::optional<Lines> ReadComments(const std::string& missionPath);

    LineBreak lineBreak_ = LineBreak::CrLf;
};

// Appends to each line the comment part of the comments line of the same number. Comments
// lines beyond the last line become new lines holding just their comment, up to the last one
// that holds a comment, so no comment is lost.
Lines MergeComments(Lines lines, const Lines& commentLines);
