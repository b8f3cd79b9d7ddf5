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

namespace {
// `<list>` of the words, one `<item>` a line.
std::string KateList(std::string_view name, const std::set<std::string_view>& words) {
    std::string list = "    <list name=\"" + std::string(name) + "\">\n";
    for (const std::string_view word : words)
        list += "      <item>" + std::string(word) + "</item>\n";
    return list + "    </list>\n";
}

constexpr std::string_view kKateHead = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE language>
<!-- The mission script (mission.ini) of the classic top-down GTA and its London add-on. Made by
     tessary-cli-docs from Tessary's command table: every command word the checker knows. -->
<language name="GTA Mission" section="Scripts" version="1" kateversion="5.0"
          extensions="mission.ini;MISSION.INI;Mission.ini" mimetype="text/x-gta-mission"
          casesensitive="0" author="Tessary" license="GPL-3.0-or-later">
  <highlighting>
)xml";

constexpr std::string_view kKateBody = R"xml(    <contexts>
      <context name="Line" attribute="Normal" lineEndContext="#stay">
        <RegExpr attribute="Header" context="After Header" String="^\s*\[\d+\](?=\s*(//.*)?$)"/>
        <RegExpr attribute="List End" String="^\s*-1(?=\s*(//.*)?$)"/>
        <RegExpr attribute="Line Number" String="^\s*-?\d+\b"/>
        <Detect2Chars attribute="Comment" context="Comment" char="/" char1="/"/>
        <DetectChar attribute="Comment" context="Brace Comment" char="{"/>
        <RegExpr attribute="Position" String="\(\s*-?\d+\s*,\s*-?\d+\s*,\s*-?\d+\s*\)"/>
        <keyword attribute="Object Word" String="object words"/>
        <keyword attribute="Action Word" String="action words"/>
        <RegExpr attribute="Number" String="-?\b\d+\b"/>
      </context>
      <context name="Comment" attribute="Comment" lineEndContext="#pop"/>
      <context name="Brace Comment" attribute="Comment" lineEndContext="#stay">
        <DetectChar attribute="Comment" context="#pop" char="}"/>
      </context>
      <!-- A header alone on its line, then the section's title line: words there are no commands.
           A line's end switches contexts until one stays, so the title's context stays there
           and ends with its text instead (or at once on a blank line). -->
      <context name="After Header" attribute="Normal" lineEndContext="#pop!Title">
        <Detect2Chars attribute="Comment" context="Header Comment" char="/" char1="/"/>
      </context>
      <context name="Header Comment" attribute="Comment" lineEndContext="#pop#pop!Title"/>
      <context name="Title" attribute="Title" lineEndContext="#stay" lineEmptyContext="#pop"
               fallthrough="true" fallthroughContext="#pop">
        <RegExpr attribute="Title" context="#pop" String="[^/\s][^/]*(/[^/]+)*"/>
      </context>
    </contexts>
    <itemDatas>
      <itemData name="Normal" defStyleNum="dsNormal"/>
      <itemData name="Comment" defStyleNum="dsComment"/>
      <itemData name="Header" defStyleNum="dsPreprocessor"/>
      <itemData name="Title" defStyleNum="dsInformation"/>
      <itemData name="Line Number" defStyleNum="dsOthers"/>
      <itemData name="List End" defStyleNum="dsControlFlow"/>
      <itemData name="Object Word" defStyleNum="dsDataType"/>
      <itemData name="Action Word" defStyleNum="dsKeyword"/>
      <itemData name="Position" defStyleNum="dsVariable"/>
      <itemData name="Number" defStyleNum="dsDecVal"/>
    </itemDatas>
  </highlighting>
  <general>
    <comments>
      <comment name="singleLine" start="//"/>
      <comment name="multiLine" start="{" end="}"/>
    </comments>
    <keywords casesensitive="0" weakDeliminator="_"/>
  </general>
</language>
)xml";
} // namespace

std::string KateSyntax() {
    return std::string(kKateHead) + KateList("object words", WordsOf(true)) +
           KateList("action words", WordsOf(false)) + std::string(kKateBody);
}
