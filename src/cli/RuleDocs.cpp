#include "cli/RuleDocs.h"

#include "script/CheckRules.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An example's lines in a table's cell, each as code, one after another (the instructions page's
// tables take no line breaks); a byte order mark named before its line.
std::string ExampleCell(std::string_view lines) {
    if (lines.empty())
        return "(no line)";
    std::string cell;
    for (std::string_view rest = lines; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (!cell.empty())
            cell += "; ";
        if (line.starts_with(kByteOrderMark)) {
            cell += "(a UTF-8 byte order mark) ";
            line.remove_prefix(kByteOrderMark.size());
        }
        cell += "`" + std::string(line) + "`";
    }
    return cell;
}

std::string Table(std::string_view heading, bool (*belongs)(std::string_view severity)) {
    std::string table =
        std::string(heading) + "\n\n| Rule | Finds | For example | Mended |\n|---|---|---|---|\n";
    for (const CheckRule& rule : CheckRules()) {
        if (!belongs(rule.severity))
            continue;
        table += "| `" + std::string(rule.name) + "` | " + std::string(rule.description) + " | " +
                 std::string(ExamplePlaceName(rule.example.place)) + ": " +
                 ExampleCell(rule.example.slip) + " | " + ExampleCell(rule.example.mend) + " |\n";
    }
    return table;
}
} // namespace

std::string ReadmeRuleTables() {
    return Table(
               "Errors are what the game refuses or what cannot mean anything; `missing-object` is "
               "an error or a warning by the field:",
               [](std::string_view severity) { return severity.starts_with("error"); }) +
           "\n" +
           Table("Warnings are legal but most likely wrong:",
                 [](std::string_view severity) { return severity == "warning"; }) +
           "\n" +
           Table("Notes tell of lines the game never runs; they are listed, not marked in the "
                 "text, and never fail a check:",
                 [](std::string_view severity) { return severity == "note"; }) +
           "\n"; // a blank line before the end mark, for the instructions page's reader
}
