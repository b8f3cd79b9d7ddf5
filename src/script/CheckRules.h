#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where a rule's example stands in a small well-formed section: its header line, its settings
// line, at the end of its object list or of its action list, or in place of its closing -1 (with
// what follows it).
enum class ExamplePlace { Header, Settings, Objects, Actions, End };

// A slip that a rule finds and the same lines mended, lines separated by LF.
struct RuleExample {
    ExamplePlace place = ExamplePlace::Objects;
    std::string_view slip;
    std::string_view mend;
};

// Every rule of the script checker: the name its findings carry, how severe they are, what it
// finds in a line and at length (`code` marked as Markdown marks it) and an example, for
// --list-rules, SARIF output, the README's tables and the rules' manual page.
struct CheckRule {
    std::string_view name;
    std::string_view severity; // "error", "warning", "note", or "error or warning" by the field
    std::string_view summary;  // one line
    std::string_view description;
    RuleExample example;
};

// In the order the README lists them: the errors, the warnings, then the notes.
const std::vector<CheckRule>& CheckRules();

// nullptr for a name that is no rule.
const CheckRule* FindCheckRule(std::string_view name);

// Where an example stands, as its help says it: "at the end of the object list", ...
std::string_view ExamplePlaceName(ExamplePlace place);

// A line of an example as documents show it: a UTF-8 byte order mark at its start is named
// (kByteOrderMarkName), not shown.
struct ExampleLine {
    bool byteOrderMark = false;
    std::string_view text; // the rest of the line
};
inline constexpr std::string_view kByteOrderMarkName = "(a UTF-8 byte order mark)";

// The lines of an example's text; none for an empty one.
std::vector<ExampleLine> ExampleLines(std::string_view lines);

// A text marked as Markdown marks code, without the marks.
std::string UnmarkedText(std::string_view marked);

// A rule's help: what it finds, then its example's slip and mend, as Markdown and as plain text.
std::string RuleHelpMarkdown(const CheckRule& rule);
std::string RuleHelpText(const CheckRule& rule);
