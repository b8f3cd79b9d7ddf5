#pragma once

#include "cli/CommandTable.h"

// tessary-cli renumber: a section's lines numbered anew, with every field that names them.
CliCommand RenumberCommand();

// tessary-cli flow: where a section's action lines lead, as a graph to draw.
CliCommand FlowCommand();
