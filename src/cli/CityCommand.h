#pragma once

#include "cli/CommandTable.h"

// tessary-cli city: the game's city map file drawn, and its blocks and zones listed.
CliCommand CityCommand();
