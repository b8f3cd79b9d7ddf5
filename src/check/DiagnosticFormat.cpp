/*
 * Writes the checker's findings as plain lines, as a JSON array or as a SARIF log. The writers go
 * through the scripts and their findings in the order given and stream straight to `out`, without
 * building the document first. Text passes through WriteJsonString and paths through PathUri,
 * while rule names, severities and the version are written as they are and so must need no
 * escaping. Findings count lines and columns from 0, the output from 1.
 */
#include "check/DiagnosticFormat.h"

#include "script/CheckRules.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kUpperHex = "0123456789ABCDEF";

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) {
        return static_cast<std::uint8_t>(text[i]);
    };
    // Reads the byte at `at` unchecked, so the caller must pass a position inside the text.
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF; // the second byte's range
    // The leads 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 would pass
    // U+10FFFF, so they fall through to 0, as ASCII and continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrower range after 0xE0 rules out overlong forms, and the one after 0xED rules out
        // the surrogates U+D800 to U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Likewise 0xF0 would allow overlong forms, and 0xF4 code points above U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so the second byte is not read past the end of the text.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

// How bytes from 0x80 up are understood: each as one Latin-1 character, or as parts of UTF-8
// sequences.
enum class Bytes { Latin1, Utf8 };

void WriteJsonString(std::ostream& out, std::string_view text, Bytes bytes = Bytes::Latin1) {
    out.put('"');
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.put('\\');
            out.put(c);
        } else if (const std::size_t utf8 =
                       bytes == Bytes::Utf8 && byte >= 0x80 ? Utf8SequenceAt(text, i) : 0;
                   utf8 > 0) {
            out.write(text.data() + i, static_cast<std::streamsize>(utf8));
            // Steps over the whole sequence; the continue skips the single step at the loop's end.
            i += utf8;
            continue;
        } else if (byte < 0x20 || byte >= 0x7f) {
            out << "\\u00" << kHex[byte >> 4] << kHex[byte & 0xf];
        } else {
            out.put(c);
        }
        ++i;
    }
    out.put('"');
}

// A path as a URI reference: relative paths stay relative, absolute ones become file URIs; every
// byte but the unreserved ones, "/" and a drive letter's ":" is percent-encoded.
std::string PathUri(std::string_view path) {
    const std::string uriPath = UriPathOf(path);
    const bool absolute = uriPath.starts_with('/');
    std::string uri = absolute ? "file://" : "";
    for (std::size_t at = 0; at < uriPath.size(); ++at) {
        const char c = uriPath[at];
        const auto byte = static_cast<unsigned char>(c);
        const bool driveColon = absolute && at == 2 && c == ':';
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/' || driveColon;
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kUpperHex[byte >> 4];
            uri += kUpperHex[byte & 0xf];
        }
    }
    return uri;
}

// The README's section that tells of every rule.
constexpr std::string_view kRulesSection = "#the-script-checker";

// Writes the rules in the order of CheckRules(), which RuleIndex counts on. Without a readme URI
// the rules get no helpUri.
void WriteSarifRules(std::ostream& out, const std::optional<std::string>& readmeUri) {
    // Starts as a bare line break and becomes a comma with one after the first rule, so no comma
    // trails the last.
    const char* separator = "\n";
    for (const CheckRule& rule : CheckRules()) {
        out << separator << "            {\"id\": \"" << rule.name << "\", ";
        if (readmeUri) {
            out << "\"helpUri\": ";
            WriteJsonString(out, *readmeUri + std::string(kRulesSection));
            out << ", ";
        }
        out << "\"shortDescription\": {\"text\": ";
        WriteJsonString(out, rule.summary);
        out << "}, \"fullDescription\": {\"text\": ";
        WriteJsonString(out, UnmarkedText(rule.description) + ".");
        out << "}, \"help\": {\"text\": ";
        WriteJsonString(out, RuleHelpText(rule));
        out << ", \"markdown\": ";
        WriteJsonString(out, RuleHelpMarkdown(rule));
        out << "}, \"defaultConfiguration\": {\"level\": \""
            << (rule.severity.starts_with("error") ? "error" : rule.severity) << "\"}}";
        separator = ",\n";
    }
}

// Its place in the log's list of rules, which is CheckRules().
std::size_t RuleIndex(std::string_view name) {
    // Subtracts pointers, so the name must be that of a known rule, and FindCheckRule must point
    // into the same array as CheckRules().
    return static_cast<std::size_t>(FindCheckRule(name) - CheckRules().data());
}

// The URI comes from the caller, which works it out once for each script rather than for each
// finding.
void WriteSarifResult(std::ostream& out, std::string_view uri, const Diagnostic& found) {
    out << "        {\"ruleId\": \"" << found.rule << "\", \"ruleIndex\": " << RuleIndex(found.rule)
        << ", \"level\": \"" << SeverityName(found.severity) << "\", \"message\": {\"text\": ";
    WriteJsonString(out, found.message);
    out << "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": ";
    WriteJsonString(out, uri);
    // SARIF's end column is the one after the last character: columns 4 to 9 from 0 become 5 to
    // 10. An end before the beginning is raised to it, which gives an empty region instead of a
    // reversed one.
    out << "}, \"region\": {\"startLine\": " << found.line + 1
        << ", \"startColumn\": " << found.beginColumn + 1
        << ", \"endColumn\": " << std::max(found.endColumn, found.beginColumn) + 1 << "}}}]}";
}
} // namespace

void WriteDiagnosticLines(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics) {
    for (const Diagnostic& found : diagnostics) {
        out << path << ':' << found.line + 1 << ':' << found.beginColumn + 1 << ": "
            << SeverityName(found.severity) << ": " << found.message << " [" << found.rule << "]\n";
    }
}

// A script without findings leaves no trace in the array, as the entries are findings and not
// scripts.
void WriteDiagnosticsJson(std::ostream& out, const std::vector<ScriptFindings>& scripts) {
    out << '[';
    const char* separator = "\n";
    for (const ScriptFindings& script : scripts) {
        const std::string uri = PathUri(script.path);
        for (const Diagnostic& found : script.findings) {
            out << separator << "  {\"file\": ";
            // The path alone is written as UTF-8 where it is that; the URI is ASCII already from
            // its percent-encoding.
            WriteJsonString(out, script.path, Bytes::Utf8);
            out << ", \"uri\": ";
            WriteJsonString(out, uri);
            out << ", \"line\": " << found.line + 1 << ", \"column\": " << found.beginColumn + 1
                << ", \"end_column\": " << found.endColumn + 1 << ", \"severity\": \""
                << SeverityName(found.severity) << "\", \"rule\": \"" << found.rule
                << "\", \"message\": ";
            WriteJsonString(out, found.message);
            out << '}';
            separator = ",\n";
        }
    }
    // The separator still being a bare line break means nothing was written, so the array closes
    // at once as "[]".
    out << (*separator == '\n' ? "]\n" : "\n]\n");
}

void WriteDiagnosticsSarif(std::ostream& out, const std::vector<ScriptFindings>& scripts,
                           std::string_view version, const std::optional<std::string>& readme) {
    // The readme's path becomes a URI once, and serves both as the tool's information link and as
    // the base of each rule's help link.
    const std::optional<std::string> readmeUri =
        readme ? std::optional(PathUri(*readme)) : std::nullopt;
    out << "{\n  \"$schema\": "
           "\"https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/"
           "sarif-schema-2.1.0.json\",\n"
           "  \"version\": \"2.1.0\",\n  \"runs\": [{\n    \"tool\": {\"driver\": {\n"
           "        \"name\": \"tessary-cli\",\n        \"version\": \"";
    out << version << "\",\n";
    if (readmeUri) {
        out << "        \"informationUri\": ";
        WriteJsonString(out, *readmeUri);
        out << ",\n";
    }
    out << "        \"rules\": [";
    WriteSarifRules(out, readmeUri);
    out << "\n        ]\n    }},\n    \"results\": [";
    const char* separator = "\n";
    for (const ScriptFindings& script : scripts) {
        const std::string uri = PathUri(script.path);
        for (const Diagnostic& found : script.findings) {
            out << separator;
            WriteSarifResult(out, uri, found);
            separator = ",\n";
        }
    }
    // The same test as in the JSON writer, so a run without findings still has its "results", as
    // an empty array.
    out << (*separator == '\n' ? "]\n" : "\n    ]\n") << "  }]\n}\n";
}

// Wraps the one script in a list, copying its path and findings, so both forms share one writer.
void WriteDiagnosticsJson(std::ostream& out, std::string_view path,
                          const std::vector<Diagnostic>& diagnostics) {
    WriteDiagnosticsJson(out, {{std::string(path), diagnostics}});
}

void WriteDiagnosticsSarif(std::ostream& out, std::string_view path,
                           const std::vector<Diagnostic>& diagnostics, std::string_view version) {
    WriteDiagnosticsSarif(out, {{std::string(path), diagnostics}}, version);
}
