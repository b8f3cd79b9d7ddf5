/*
 * Builds the Markdown tables of the checker's rules for the README from the rule table.
 * ReadmeRuleTables calls Table once for each group of severities, and Table walks all the rules,
 * keeps those its test accepts and lets ExampleCell turn the example lines into one cell.
 */
#include "cli/RuleDocs.h"

#include "script/CheckRules.h"

#include <string_view>

namespace {
// An example's lines in a table's cell, each as code, one after another (the instructions page's
// tables take no line breaks).
std::string ExampleCell(std::string_view lines) {
    if (lines.empty())
        return "(no line)";
    std::string cell;
    for (const ExampleLine& line : ExampleLines(lines)) {
        // The separator goes before every line but the first, so two lines a and b give `a`; `b`.
        // A byte order mark is named outside the code quotes, as it cannot be seen inside them.
        if (!cell.empty())
            cell += "; ";
        if (line.byteOrderMark)
            cell += std::string(kByteOrderMarkName) + " ";
        cell += "`" + std::string(line.text) + "`";
    }
    return cell;
}

std::string Table(std::string_view heading, bool (*belongs)(std::string_view severity)) {
    // Markdown needs the blank line between heading and table.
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
    // Errors are matched by prefix, so a severity that starts with "error" and goes on still lands
    // here, while the exact tests below keep it out of the other tables. A severity that fits none
    // of the three tests appears nowhere.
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
