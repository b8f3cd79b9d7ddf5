#include "check/DiagnosticFormat.h"

#include <array>

namespace {
void WriteJsonString(std::ostream& out, std::string_view text) {
    constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out.put('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.put('\\');
            out.put(c);
        } else if (byte < 0x20 || byte >= 0x7f) {
            out << "\\u00" << kHex[byte >> 4] << kHex[byte & 0xf];
        } else {
            out.put(c);
        }
    }
    out.put('"');
}
} // namespace

void WriteDiagnosticLines(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics) {
    for (const Diagnostic& found : diagnostics) {
        out << path << ':' << found.line + 1 << ':' << found.beginColumn + 1 << ": "
            << SeverityName(found.severity) << ": " << found.message << " [" << found.rule << "]\n";
    }
}

void WriteDiagnosticsJson(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics) {
    out << '[';
    const char* separator = "\n";
    for (const Diagnostic& found : diagnostics) {
        out << separator << "  {\"file\": ";
        WriteJsonString(out, path);
        out << ", \"line\": " << found.line + 1 << ", \"column\": " << found.beginColumn + 1
            << ", \"end_column\": " << found.endColumn + 1 << ", \"severity\": \""
            << SeverityName(found.severity) << "\", \"rule\": \"" << found.rule
            << "\", \"message\": ";
        WriteJsonString(out, found.message);
        out << '}';
        separator = ",\n";
    }
    out << (diagnostics.empty() ? "]\n" : "\n]\n");
}
