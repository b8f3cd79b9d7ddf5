#pragma once

#include "cli/CommandTable.h"

// tessary-cli text: what an entry of a game text file says, and which script lines use it.
CliCommand GameTextCommand();
