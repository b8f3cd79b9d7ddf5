#pragma once

#include "script/Diagnostic.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Findings as editors, build systems and code-scanning services read them. Lines and columns
// count from 1 here.

// "path:line:column: error|warning|note: message [rule]", one line each.
void WriteDiagnosticLines(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics);

// The findings of one script.
struct ScriptFindings {
    std::string path;
    std::vector<Diagnostic> findings;
};

// One JSON array of objects with file, uri, line, column, end_column (exclusive), severity, rule
// and message. The file is the path as the file system has it: UTF-8 as it is, any other byte
// as \u00XX; uri names the same path with every byte exact (percent-encoded, as SARIF has it);
// script text in a message is read as Latin-1, every byte outside ASCII as \u00XX.
void WriteDiagnosticsJson(std::ostream& out, const std::vector<ScriptFindings>& scripts);

// A SARIF 2.1.0 log of one run of the tool `version`: every rule of the checker with its id, its
// short and full descriptions and its help, and each finding with its script, rule, level,
// message and region. With `readme`, the path of the file that tells of the tool and its rules:
// the tool's informationUri, and each rule's helpUri at its section on the rules.
void WriteDiagnosticsSarif(std::ostream& out, const std::vector<ScriptFindings>& scripts,
                           std::string_view version, const std::optional<std::string>& readme = {});

// The same for one script.
void WriteDiagnosticsJson(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics);
void WriteDiagnosticsSarif(std::ostream& out, std::string_view path,
                           const std::vector<Diagnostic>& diagnostics, std::string_view version);
