// Writes tessary-cli's manual page or bash completion script, made from its command table, at
// build time, or the README's rule tables from the rule table.
// Usage: tessary-cli-docs man|bash-completion|readme-rules OUT [DATE]
#include "cli/CliDocs.h"
#include "cli/RuleDocs.h"

#include <cstring>
#include <fstream>
#include <iostream>

int main(int argc, char* argv[]) {
    const bool known = argc >= 3 && (std::strcmp(argv[1], "man") == 0 ||
                                     std::strcmp(argv[1], "bash-completion") == 0 ||
                                     std::strcmp(argv[1], "readme-rules") == 0);
    if (!known) {
        std::cerr << "usage: tessary-cli-docs man OUT DATE | bash-completion OUT | readme-rules "
                     "OUT\n";
        return 2;
    }
    const bool man = std::strcmp(argv[1], "man") == 0;
    if (man && argc < 4) {
        std::cerr << "tessary-cli-docs: the manual page needs a date\n";
        return 2;
    }
    const std::string text = man ? CliManPage(TESSARY_VERSION, argv[3])
                             : std::strcmp(argv[1], "readme-rules") == 0 ? ReadmeRuleTables()
                                                                         : CliBashCompletion();
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    if (!out.flush()) {
        std::cerr << "tessary-cli-docs: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
