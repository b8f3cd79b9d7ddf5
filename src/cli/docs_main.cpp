// Writes tessary-cli's manual page or bash completion script and the editors' syntax files, made
// from the command table, and the rules' manual page and the README's rule tables, made from the
// rule table, at build time.
// Usage: tessary-cli-docs man|rules-man OUT DATE |
// bash-completion|readme-rules|vim-syntax|kate-syntax|notepad-plus-plus|textmate-grammar OUT
#include "cli/CliDocs.h"
#include "cli/EditorSyntax.h"
#include "cli/RuleDocs.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {
// The document of that kind; nothing for a kind there is none of, or a page without its date.
std::optional<std::string> Document(std::string_view kind, const char* date) {
    if (kind == "bash-completion")
        return CliBashCompletion();
    if (kind == "readme-rules")
        return ReadmeRuleTables();
    if (kind == "vim-syntax")
        return VimSyntax();
    if (kind == "kate-syntax")
        return KateSyntax();
    if (kind == "notepad-plus-plus")
        return NotepadPlusPlusLanguage();
    if (kind == "textmate-grammar")
        return TextMateGrammar();
    if (!date)
        return std::nullopt;
    if (kind == "man")
        return CliManPage(TESSARY_VERSION, date);
    if (kind == "rules-man")
        return RulesManPage(TESSARY_VERSION, date);
    return std::nullopt;
}
} // namespace

int main(int argc, char* argv[]) {
    const std::optional<std::string> text =
        argc >= 3 ? Document(argv[1], argc >= 4 ? argv[3] : nullptr) : std::nullopt;
    if (!text) {
        std::cerr
            << "usage: tessary-cli-docs man|rules-man OUT DATE | bash-completion|readme-rules "
               "OUT\n";
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << *text;
    if (!out.flush()) {
        std::cerr << "tessary-cli-docs: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
