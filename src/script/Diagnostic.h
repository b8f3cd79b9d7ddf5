#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One finding of the script checker.
enum class Severity {
    Error,   // the game refuses the script, or the line cannot mean anything
    Warning, // legal, but most likely not what the author meant
    Note     // worth knowing, wrong or not: lines the game never runs
};

struct Diagnostic {
    Severity severity = Severity::Error;
    std::size_t line = 0;        // from 0, as the editor counts its lines
    std::size_t beginColumn = 0; // in characters (one byte each) from 0
    std::size_t endColumn = 0;   // exclusive
    std::string_view rule;       // a stable name, such as "field-count"
    std::string message;         // one line in the author's terms

    bool operator==(const Diagnostic&) const = default;
};

// A message names lines of the text, counted from 1, as "on line 12", "on lines 12, 20 and 31"
// or "(line 12)"; "and 3 more" counts lines, and is no line. When the text above those lines
// gains or loses lines, the numbers move with them: this rewrites them `by` lines on.
std::string WithTextLinesMoved(std::string_view message, std::ptrdiff_t by);

// By line, then column: the order every list of findings is shown in.
inline bool ComesBefore(const Diagnostic& a, const Diagnostic& b) {
    return a.line != b.line ? a.line < b.line : a.beginColumn < b.beginColumn;
}

// Script text as a message quotes it: 'CRA'.
inline std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

inline std::string_view SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        break;
    }
    return "note";
}
