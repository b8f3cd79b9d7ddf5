#pragma once

#include "cli/CommandTable.h"

// tessary-cli check: the script checker's findings on a script file or standard input.
CliCommand CheckCommand();
