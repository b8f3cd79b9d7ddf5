/*
 * Builds highlighting definitions for one script language as text, in the formats of Vim, Kate,
 * Notepad++ and TextMate. Each public function asks WordsOf for the object words and then the
 * action words, writes both in the syntax of its format, and joins them to the fixed rules of that
 * format. The words follow the command table, but the rules for headers, titles, line numbers and
 * list ends are written out by hand for Vim, Kate and TextMate, so a change to one must be
 * repeated in the others. The functions share no mutable state here and can be called in any
 * order.
 */
#include "cli/EditorSyntax.h"

#include "script/CommandWords.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

namespace {
// The command words of the object lines (placed on the map) or of the action lines, in byte
// order; a word with both forms (CRANE) is an object line's.
std::set<std::string_view> WordsOf(bool objectForm) {
    // The sets hold views, not copies, so the characters behind them must outlive the returned
    // set. Being sets, they also fold repeated words into one and fix the order, which keeps the
    // generated text steady when the table is reordered.
    std::set<std::string_view> objects, actions;
    for (const std::string_view entry : CommandEntries()) {
        // An empty entry has no command word to give. An empty word in a set would end up as an
        // empty alternative in WordsPattern, which can match where no word stands.
        if (entry.empty())
            continue;
        (entry.starts_with(kPositionedPrefix) ? objects : actions).insert(CommandWordOf(entry));
    }
    if (objectForm)
        return objects;
    // Taking the object words out keeps the two results disjoint, so no word is listed in two
    // keyword groups. With objects {CRANE} and actions {CRANE, X}, the action result is {X}.
    for (const std::string_view word : objects)
        actions.erase(word);
    return actions;
}

// `syn keyword GROUP` lines of the words, a few to a line.
std::string VimKeywords(std::string_view group, const std::set<std::string_view>& words) {
    // Finished lines gather in lines, while line is the one still being filled.
    std::string lines;
    std::string line;
    for (const std::string_view word : words) {
        // The length is tested before the word goes in and leaves out the joining space, so a line
        // can reach 91 characters: 80 plus a word of 10 still fits, while a word of 11 starts a
        // new line.
        if (line.size() + word.size() > 90) {
            lines += line + "\n";
            line.clear();
        }
        // Vim ends the command at the line's end, so each new line must name the group again.
        if (line.empty())
            line = "syntax keyword " + std::string(group);
        line += " " + std::string(word);
    }
    // The last line has not been flushed by the loop and is added here. With no words the result
    // is a single line break, not a keyword command without words.
    return lines + line + "\n";
}

// The case setting affects only the syntax commands after it, so this text must come before the
// keyword lines. Syncing from the start makes Vim read from the top of the buffer, so that a brace
// comment opened far above the visible lines is still recognised.
constexpr std::string_view kVimHead = R"vim(" Vim syntax file
" Language: the mission script (mission.ini) of the classic top-down GTA and its London add-on
" Made by tessary-cli-docs from Tessary's command table: every command word the checker knows.
if exists("b:current_syntax")
  finish
endif
syntax case ignore
syntax sync fromstart

)vim";

// When two Vim matches start at the same place, the one defined last wins, so the order matters: a
// lone -1 fits both the line number and the list end, and is a list end because that rule comes
// later. The title is contained, so it is tried only through the header's nextgroup. Its pattern
// accepts single slashes but stops at a double one: "A/B // note" gives the title "A/B ". The last
// line sets the variable that the guard in kVimHead tests.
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

// Joins the head, the two keyword groups and the body. The group names passed here must match
// those in the body's highlight links, or the words get no colour.
std::string VimSyntax() {
    return std::string(kVimHead) + VimKeywords("gtaMissionObjectWord", WordsOf(true)) +
           VimKeywords("gtaMissionActionWord", WordsOf(false)) + std::string(kVimBody);
}

namespace {
// `<list>` of the words, one `<item>` a line.
std::string KateList(std::string_view name, const std::set<std::string_view>& words) {
    // Names and words go into the XML unescaped, so they must not hold characters such as < or &.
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

// Kate tries the rules of a context from top to bottom and takes the first that fits, the reverse
// of Vim's order: List End must stand before Line Number, and Position before Number. Brace
// Comment stays at a line's end, so it runs over several lines until its closing brace, while
// Comment pops there. The weak underscore keeps a word that contains one in a single piece.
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

// The lists must stand between the opening highlighting tag, which ends the head, and the
// contexts, which begin the body. Their names are the ones the body's two keyword rules refer to.
std::string KateSyntax() {
    return std::string(kKateHead) + KateList("object words", WordsOf(true)) +
           KateList("action words", WordsOf(false)) + std::string(kKateBody);
}

namespace {
// The words separated by spaces.
std::string SpacedWords(const std::set<std::string_view>& words) {
    // The space goes before each word but the first, so there is none at either end: {A, B} gives
    // "A B".
    std::string text;
    for (const std::string_view word : words)
        text += (text.empty() ? "" : " ") + std::string(word);
    return text;
}

// A style of the language, in the script editor's colours: comments bold italic teal on aqua,
// command words bold, numbers navy.
std::string UdlStyle(std::string_view name, std::string_view colour, std::string_view paper,
                     int fontStyle) {
    // The font style is a sum of flags, 1 for bold and 2 for italic, so 3 gives the comments both.
    // Colours are red, green and blue in hexadecimal.
    return "            <WordsStyle name=\"" + std::string(name) + "\" fgColor=\"" +
           std::string(colour) + "\" bgColor=\"" + std::string(paper) +
           "\" fontName=\"\" fontStyle=\"" + std::to_string(fontStyle) + "\" nesting=\"0\" />\n";
}

// Leaving out the words writes an empty element, which is how the unused lists are filled in.
std::string UdlKeywords(std::string_view name, std::string_view words = {}) {
    return "            <Keywords name=\"" + std::string(name) + "\">" + std::string(words) +
           "</Keywords>\n";
}
} // namespace

// Writes the definition from top to bottom into one string: settings, keyword lists, then styles.
// The lists and styles are tied together by name and number, so Keywords1, the object words, takes
// its look from KEYWORDS1, and Keywords2, the action words, from KEYWORDS2.
std::string NotepadPlusPlusLanguage() {
    std::string udl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                      "<!-- The mission script (mission.ini) of the classic top-down GTA. Made by "
                      "tessary-cli-docs from Tessary's command table. -->\n"
                      "<NotepadPlus>\n"
                      "    <UserLang name=\"GTA Mission\" ext=\"\" udlVersion=\"2.1\">\n"
                      "        <Settings>\n"
                      "            <Global caseIgnored=\"yes\" allowFoldOfComments=\"no\" "
                      "foldCompact=\"no\" forcePureLC=\"0\" decimalSeparator=\"0\" />\n"
                      "            <Prefix Keywords1=\"no\" Keywords2=\"no\" Keywords3=\"no\" "
                      "Keywords4=\"no\" Keywords5=\"no\" Keywords6=\"no\" Keywords7=\"no\" "
                      "Keywords8=\"no\" />\n"
                      "        </Settings>\n"
                      "        <KeywordLists>\n";
    // The two digits before each mark are its slot number, and slots without a mark are still
    // written: the line comment fills 00, the braces fill 03 and 04.
    udl += UdlKeywords("Comments", "00// 01 02 03{ 04}");
    for (const char* numbers :
         {"Numbers, prefix1", "Numbers, prefix2", "Numbers, extras1", "Numbers, extras2",
          "Numbers, suffix1", "Numbers, suffix2", "Numbers, range"})
        udl += UdlKeywords(numbers);
    // These operators need no blanks around them, so -5 is read as a minus and a number.
    udl += UdlKeywords("Operators1", ", -") + UdlKeywords("Operators2");
    for (const char* fold :
         {"Folders in code1, open", "Folders in code1, middle", "Folders in code1, close",
          "Folders in code2, open", "Folders in code2, middle", "Folders in code2, close",
          "Folders in comment, open", "Folders in comment, middle", "Folders in comment, close"})
        udl += UdlKeywords(fold);
    udl += UdlKeywords("Keywords1", SpacedWords(WordsOf(true))) +
           UdlKeywords("Keywords2", SpacedWords(WordsOf(false)));
    // Lists 3 to 8 stay empty and complete the eight that the Prefix settings name.
    for (int list = 3; list <= 8; ++list)
        udl += UdlKeywords("Keywords" + std::to_string(list));
    // Delimiters 1 and 2: a header's brackets, a position's parentheses.
    udl += UdlKeywords("Delimiters", "00[ 01 02] 03( 04 05) 06 07 08 09 10 11 12 13 14 15 16 17 "
                                     "18 19 20 21 22 23");
    udl += "        </KeywordLists>\n        <Styles>\n";
    udl +=
        UdlStyle("DEFAULT", "000000", "FFFFFF", 0) + UdlStyle("COMMENTS", "008080", "00FFFF", 3) +
        UdlStyle("LINE COMMENTS", "008080", "00FFFF", 3) +
        UdlStyle("NUMBERS", "000080", "FFFFFF", 0) + UdlStyle("KEYWORDS1", "000000", "FFFFFF", 1) +
        UdlStyle("KEYWORDS2", "000000", "FFFFFF", 1);
    for (int list = 3; list <= 8; ++list)
        udl += UdlStyle("KEYWORDS" + std::to_string(list), "000000", "FFFFFF", 0);
    udl += UdlStyle("OPERATORS", "000000", "FFFFFF", 0) +
           UdlStyle("FOLDER IN CODE1", "000000", "FFFFFF", 0) +
           UdlStyle("FOLDER IN CODE2", "000000", "FFFFFF", 0) +
           UdlStyle("FOLDER IN COMMENT", "000000", "FFFFFF", 0) +
           UdlStyle("DELIMITERS1", "800000", "FFFFFF", 1) +
           UdlStyle("DELIMITERS2", "000080", "FFFFFF", 0);
    // The 24 slots of the Delimiters list go in threes, opener, middle and closer, which makes
    // eight delimiters. The first two have their own styles above, and the six without marks get
    // the plain one.
    for (int list = 3; list <= 8; ++list)
        udl += UdlStyle("DELIMITERS" + std::to_string(list), "000000", "FFFFFF", 0);
    return udl + "        </Styles>\n    </UserLang>\n</NotepadPlus>\n";
}

namespace {
// A pattern matching any of the words as a whole word, in any letter case.
std::string WordsPattern(const std::set<std::string_view>& words) {
    // The words join the pattern unescaped, so a character special to regular expressions would
    // change its meaning. The lookarounds also settle words that begin alike: with GO|GOAL, the
    // text GOAL first tries GO, fails because A follows, and then matches the longer word. An
    // empty set would leave a pattern that matches empty text.
    std::string alternatives;
    for (const std::string_view word : words)
        alternatives += (alternatives.empty() ? "" : "|") + std::string(word);
    return "(?i)(?<![A-Za-z0-9_])(?:" + alternatives + ")(?![A-Za-z0-9_])";
}

nlohmann::json Match(std::string_view pattern, std::string_view scope) {
    // The suffix is added here, so callers pass the scope without it: "constant.numeric" becomes
    // "constant.numeric.gta-mission".
    return {{"match", pattern}, {"name", std::string(scope) + ".gta-mission"}};
}
} // namespace

std::string TextMateGrammar() {
    using nlohmann::json;
    // The arrays are made with json::array because plain braces become an object whenever every
    // element is a pair that starts with a string. The brace comment has a begin and an end, not a
    // single match, since a match cannot reach past its line.
    const json comments = {
        {"patterns",
         json::array(
             {Match("//.*$", "comment.line.double-slash"),
              {{"begin", "\\{"}, {"end", "\\}"}, {"name", "comment.block.brace.gta-mission"}}})}};
    // The section rule opens on the header and cannot end on that line, because its end pattern
    // needs a line start. On the next line everything after the line start is optional, so the
    // rule always closes there: "A/B // note" yields the title "A/B ", and a blank or comment line
    // yields none.
    json repository = {
        {"comments", comments},
        // A header alone on its line, and the section's title line after it: words there are no
        // commands.
        {"section",
         {{"begin", "^\\s*(\\[\\d+\\])(?=\\s*(?://.*)?$)"},
          {"beginCaptures", {{"1", {{"name", "entity.name.section.gta-mission"}}}}},
          {"end", "^\\s*([^/\\s](?:[^/]|/(?!/))*)?"},
          {"endCaptures", {{"1", {{"name", "markup.heading.title.gta-mission"}}}}},
          {"patterns", json::array({{{"include", "#comments"}}})}}},
        {"list-end", Match("^\\s*-1(?=\\s*(?://.*)?$)", "keyword.control.list-end")},
        {"line-number", Match("^\\s*-?\\d+\\b", "entity.name.label.line-number")},
        {"object-word", Match(WordsPattern(WordsOf(true)), "storage.type.object")},
        {"action-word", Match(WordsPattern(WordsOf(false)), "keyword.other.action")},
        {"number", Match("-?\\b\\d+\\b", "constant.numeric")},
    };
    // A position's numbers are numbers too.
    repository["position"] = {{"begin", "\\((?=\\s*-?\\d+\\s*,\\s*-?\\d+\\s*,\\s*-?\\d+\\s*\\))"},
                              {"end", "\\)"},
                              {"name", "meta.position.gta-mission"},
                              {"patterns", json::array({{{"include", "#number"}}})}};
    // The order is kept in an array of its own because the repository is a JSON object, whose keys
    // are sorted by name.
    json patterns = json::array();
    // Among rules that match at the same place, the first listed wins. A line with only -1 is
    // therefore a list end, while "-1 5" fails that rule and starts with a line number. Each name
    // must be a key of the repository.
    for (const char* rule : {"section", "list-end", "line-number", "comments", "position",
                             "object-word", "action-word", "number"})
        patterns.push_back({{"include", std::string("#") + rule}});
    const json grammar = {{"name", "GTA Mission"},
                          {"scopeName", "source.gta-mission"},
                          {"comment",
                           "The mission script (mission.ini) of the classic top-down GTA. Made by "
                           "tessary-cli-docs from Tessary's command table."},
                          {"patterns", patterns},
                          {"repository", repository}};
    // Dumping throws if a string is not valid UTF-8, so the command words must be.
    return grammar.dump(2) + "\n";
}
