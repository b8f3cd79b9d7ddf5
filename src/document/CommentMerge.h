#pragma once

#include "document/CommentSplit.h"
#include "document/FileChunks.h"
#include "document/ScriptFiles.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// How a mission file's lines and its comments file's lines are put back together, for any walk
// over their lines (a cursor over bytes held, a reader of a file) and any output with append()
// and push_back() (only ever of the LF that ends a line).

// A mission line followed by the comment part of the comments line of the same number (when
// there is one), and LF.
template <typename Out>
void AppendMergedLine(Out& out, std::string_view line, const std::string_view* comment) {
    out.append(line);
    if (comment)
        out.append(CommentPart(*comment));
    out.push_back('\n');
}

// The comments lines beyond the last mission line, each a line of its own: blank ones count
// only before a later comment, so the merged text ends with its last comment.
template <typename CommentLines, typename Out>
void AppendCommentsBeyond(CommentLines& comments, Out& out) {
    std::size_t blanks = 0;
    for (std::string_view comment; comments.next(comment);) {
        const std::string_view part = CommentPart(comment);
        if (part.empty()) {
            ++blanks;
            continue;
        }
        for (; blanks > 0; --blanks)
            out.push_back('\n');
        out.append(part);
        out.push_back('\n');
    }
}

// Every mission line merged with its comment, then, withCommentsBeyond, the comments beyond them.
// An output that has done() is asked before each mission line: once it says so, nothing more is
// merged.
template <typename MissionLines, typename CommentLines, typename Out>
void MergeCommentLines(MissionLines& mission, CommentLines& comments, Out& out,
                       bool withCommentsBeyond = true) {
    const auto done = [&out] {
        if constexpr (requires { out.done(); })
            return out.done();
        else
            return false;
    };
    for (std::string_view line, comment; !done() && mission.next(line);) {
        const bool hasComment = comments.next(comment);
        AppendMergedLine(out, line, hasComment ? &comment : nullptr);
    }
    if (withCommentsBeyond && !done())
        AppendCommentsBeyond(comments, out);
}

// The same read from a script's files a piece at a time: the mission's lines of `mission`, and
// those of its comments file (when it has one) from `commentsFrom` on.
template <typename Out>
void MergeScriptFiles(const ScriptPaths& paths, Out& out, ByteRange mission = {},
                      std::uint64_t commentsFrom = 0, bool withCommentsBeyond = true) {
    FileLineReader missionLines(paths.mission, mission);
    if (!paths.comments) {
        FileLineCursor none{std::string_view()};
        MergeCommentLines(missionLines, none, out, withCommentsBeyond);
        return;
    }
    FileLineReader comments(*paths.comments, ByteRange{commentsFrom});
    MergeCommentLines(missionLines, comments, out, withCommentsBeyond);
}
