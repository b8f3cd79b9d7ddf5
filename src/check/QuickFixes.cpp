#include "check/QuickFixes.h"

#include "script/CommandTemplates.h"
#include "script/LineFields.h"

#include "check/ScriptChecker.h"
#include "text/ByteText.h"

#include <algorithm>

namespace {
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The -1 goes on a line of its own: before the line the finding is on when that is the first
// action line, the next header or a blank line after the list, and after the last line of the
// text, which the finding is on when the text ends with the list.
std::optional<QuickFix> EndFix(const Diagnostic& finding,
                               const std::vector<std::string_view>& lines,
                               std::string_view lineBreak) {
    const std::string title = "Put in the list's closing -1";
    if (finding.line >= lines.size()) {
        const std::size_t width = lines.empty() ? 0 : lines.back().size();
        return QuickFix{title, lines.empty() ? 0 : lines.size() - 1, width, width,
                        std::string(lineBreak) + "-1"};
    }
    const std::string_view line = lines[finding.line];
    const bool firstAction = finding.message.find("before the first") != std::string::npos;
    if (firstAction || StartsSection(line) || IsBlank(line))
        return QuickFix{title, finding.line, 0, 0, "-1" + std::string(lineBreak)};
    const bool lastLine = std::all_of(lines.begin() + static_cast<std::ptrdiff_t>(finding.line) + 1,
                                      lines.end(), IsBlank);
    if (!lastLine)
        return std::nullopt; // a damaged header: the author decides where the list ends
    return QuickFix{title, finding.line, line.size(), line.size(), std::string(lineBreak) + "-1"};
}
} // namespace

std::optional<QuickFix> QuickFixFor(const Diagnostic& finding,
                                    const std::vector<std::string_view>& lines,
                                    std::string_view lineBreak) {
    if (finding.rule == "missing-end")
        return EndFix(finding, lines, lineBreak);
    if (finding.line >= lines.size() || finding.endColumn > lines[finding.line].size())
        return std::nullopt;
    const std::string_view text =
        lines[finding.line].substr(finding.beginColumn, finding.endColumn - finding.beginColumn);
    if (finding.rule == "word-case") {
        const CommandTemplate* command = FindCommandTemplateNoCase(text);
        if (!command)
            return std::nullopt;
        return QuickFix{"Write " + std::string(command->word), finding.line, finding.beginColumn,
                        finding.endColumn, std::string(command->word)};
    }
    if (finding.rule == "malformed-triple" && text.find('.') != std::string_view::npos) {
        std::string mended(text);
        std::replace(mended.begin(), mended.end(), '.', ',');
        if (!ParseTriple(mended))
            return std::nullopt;
        return QuickFix{"Write " + mended, finding.line, finding.beginColumn, finding.endColumn,
                        mended};
    }
    if (finding.rule == "missing-space") {
        const std::size_t open = text.find('(');
        if (open == std::string_view::npos || open == 0)
            return std::nullopt;
        const std::size_t at = finding.beginColumn + open;
        return QuickFix{"Put a space before the position", finding.line, at, at, " "};
    }
    return std::nullopt;
}
