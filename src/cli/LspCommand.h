#pragma once

#include "cli/CommandTable.h"

// tessary-cli lsp: the language server over standard input and output.
CliCommand LspCommand();
