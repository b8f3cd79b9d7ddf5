#pragma once

#include "cli/CommandTable.h"

// tessary-cli style: what a game style file holds.
CliCommand StyleCommand();
