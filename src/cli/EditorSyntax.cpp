#include "cli/EditorSyntax.h"

#include "script/CommandWords.h"

#include <set>
#include <string_view>

namespace {
// The command words of the object lines (placed on the map) or of the action lines, in byte
// order; a word with both forms (CRANE) is an object line's.
std::set<std::string_view> WordsOf(bool objectForm) {
    std::set<std::string_view> objects, actions;
    for (const std::string_view entry : CommandEntries()) {
        if (entry.empty())
            continue;
        (entry.starts_with(kPositionedPrefix) ? objects : actions).insert(CommandWordOf(entry));
    }
    if (objectForm)
        return objects;
    for (const std::string_view word : objects)
        actions.erase(word);
    return actions;
}

// `syn keyword GROUP` lines of the words, a few to a line.
std::string VimKeywords(std::string_view group, const std::set<std::string_view>& words) {
    std::string lines;
    std::string line;
    for (const std::string_view word : words) {
        if (line.size() + word.size() > 90) {
            lines += line + "\n";
            line.clear();
        }
        if (line.empty())
            line = "syntax keyword " + std::string(group);
        line += " " + std::string(word);
    }
    return lines + line + "\n";
}

constexpr std::string_view kVimHead = R"vim(" Vim syntax file
" Language: the mission script (mission.ini) of the classic top-down GTA and its London add-on
" Made by tessary-cli-docs from Tessary's command table: every command word the checker knows.
if exists("b:current_syntax")
  finish
endif
syntax case ignore
syntax sync fromstart

)vim";

constexpr std::string_view kVimBody = R"vim(
syntax match gtaMissionNumber "-\=\<\d\+\>"
syntax match gtaMissionPosition "(\s*-\=\d\+\s*,\s*-\=\d\+\s*,\s*-\=\d\+\s*)" contains=gtaMissionNumber
syntax match gtaMissionLineNumber "^\s*-\=\d\+\>"
syntax match gtaMissionListEnd "^\s*-1\>\ze\s*\%(//.*\)\=$"
syntax region gtaMissionBraceComment start="{" end="}"
syntax match gtaMissionComment "//.*$"
" A header alone on its line, and the section's title line after it: words there are no commands.
syntax match gtaMissionHeader "^\s*\[\d\+\]\s*\%(//.*\)\=$" contains=gtaMissionComment
  \ nextgroup=gtaMissionTitle skipnl skipwhite
syntax match gtaMissionTitle "[^/ \t][^/]*\%(/[^/][^/]*\)*" contained

highlight default link gtaMissionComment Comment
highlight default link gtaMissionBraceComment Comment
highlight default link gtaMissionHeader PreProc
highlight default link gtaMissionTitle Title
highlight default link gtaMissionLineNumber Label
highlight default link gtaMissionListEnd Special
highlight default link gtaMissionObjectWord Type
highlight default link gtaMissionActionWord Statement
highlight default link gtaMissionPosition Identifier
highlight default link gtaMissionNumber Number

let b:current_syntax = "gta-mission"
)vim";
} // namespace

std::string VimSyntax() {
    return std::string(kVimHead) + VimKeywords("gtaMissionObjectWord", WordsOf(true)) +
           VimKeywords("gtaMissionActionWord", WordsOf(false)) + std::string(kVimBody);
}
