#pragma once

#include "script/Diagnostic.h"

#include <ostream>
#include <string_view>
#include <vector>

// Findings as editors and build systems read them. Lines and columns count from 1 here.

// "path:line:column: error|warning: message [rule]", one line each.
void WriteDiagnosticLines(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics);

// One JSON array of objects with file, line, column, end_column (exclusive), severity, rule and
// message; bytes outside ASCII are written as \u00XX, their Latin-1 character.
void WriteDiagnosticsJson(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics);
