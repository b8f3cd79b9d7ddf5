#include "check/DiagnosticFormat.h"

#include "script/CheckRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
const std::vector<Diagnostic> kFound = {
    {Severity::Error, 3, 12, 15, "unknown-word", "'CRA' is not a command word"},
    {Severity::Warning, 9, 0, 4, "missing-text", "no entry [caf\xe9\"]"},
};

TEST(DiagnosticFormat, linesCountFromOneInTheFormEditorsRead) {
    std::ostringstream out;
    WriteDiagnosticLines(out, "m.ini", kFound);
    EXPECT_EQ(out.str(), "m.ini:4:13: error: 'CRA' is not a command word [unknown-word]\n"
                         "m.ini:10:1: warning: no entry [caf\xe9\"] [missing-text]\n");
}

// A name that is not UTF-8 is escaped in "file", which another file's name could read alike,
// and given byte for byte in "uri".
TEST(DiagnosticFormat, jsonWritesLatin1AsEscapes) {
    std::ostringstream out;
    WriteDiagnosticsJson(out, "dir\\m\xe9.ini", kFound);
#ifdef _WIN32
    const std::string uri = "dir/m%E9.ini"; // a backslash parts folders there
#else
    const std::string uri = "dir%5Cm%E9.ini";
#endif
    EXPECT_EQ(out.str(),
              "[\n"
              "  {\"file\": \"dir\\\\m\\u00e9.ini\", \"uri\": \"" +
                  uri +
                  "\", \"line\": 4, \"column\": 13, \"end_column\": 16, \"severity\": \"error\", "
                  "\"rule\": \"unknown-word\", \"message\": \"'CRA' is not a command word\"},\n"
                  "  {\"file\": \"dir\\\\m\\u00e9.ini\", \"uri\": \"" +
                  uri +
                  "\", \"line\": 10, \"column\": 1, \"end_column\": 5, \"severity\": "
                  "\"warning\", \"rule\": \"missing-text\", \"message\": \"no entry "
                  "[caf\\u00e9\\\"]\"}\n"
                  "]\n");
}

// Several scripts' findings are one array, each naming its script.
TEST(DiagnosticFormat, severalScriptsAreOneArray) {
    std::ostringstream out;
    WriteDiagnosticsJson(out, {{"a.ini", {kFound[0]}}, {"b.ini", {}}, {"c.ini", {kFound[1]}}});
    const std::string json = out.str();
    EXPECT_TRUE(json.starts_with("[\n  {\"file\": \"a.ini\"")) << json;
    EXPECT_NE(json.find("},\n  {\"file\": \"c.ini\""), std::string::npos) << json;
    EXPECT_TRUE(json.ends_with("}\n]\n")) << json;
}

TEST(DiagnosticFormat, noFindingsIsAnEmptyArray) {
    std::ostringstream out;
    WriteDiagnosticsJson(out, "m.ini", {});
    EXPECT_EQ(out.str(), "[]\n");
}

// A SARIF log names the script by a URI: relative paths relative, absolute ones as file URIs. On
// Windows "\" separates folders and a drive letter starts an absolute path; elsewhere both are
// bytes of a name.
TEST(DiagnosticFormat, sarifNamesTheScriptByAUri) {
    const struct {
        const char* path;
        const char* uri;
    } cases[] = {
        {"/games/my mission.ini", "file:///games/my%20mission.ini"},
        {"missions/m\xe9.ini", "missions/m%E9.ini"},
#ifdef _WIN32
        {"missions\\mission.ini", "missions/mission.ini"},
        {"C:\\Games\\mission.ini", "file:///C:/Games/mission.ini"},
        // A long-path or device prefix is no part of the file's address.
        {R"(\\?\C:\Games\mission.ini)", "file:///C:/Games/mission.ini"},
        {R"(\\.\C:\Games\mission.ini)", "file:///C:/Games/mission.ini"},
        {R"(\\?\UNC\server\mods\mission.ini)", "file:////server/mods/mission.ini"},
#else
        {"missions\\mission.ini", "missions%5Cmission.ini"},
        {"C:\\Games\\mission.ini", "C%3A%5CGames%5Cmission.ini"},
#endif
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        WriteDiagnosticsSarif(out, c.path, kFound, "1.0");
        EXPECT_NE(out.str().find("{\"uri\": \"" + std::string(c.uri) + "\"}"), std::string::npos)
            << c.path << "\n"
            << out.str();
    }
}

// The log names its schema, and each rule carries its help: what it finds at length, and its
// example's slip and mend, as text and as Markdown.
TEST(DiagnosticFormat, sarifRulesCarryTheirHelp) {
    std::ostringstream out;
    WriteDiagnosticsSarif(out, "m.ini", kFound, "1.0");
    const nlohmann::json log = nlohmann::json::parse(out.str());
    EXPECT_EQ(log["$schema"], "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/"
                              "sarif-schema-2.1.0.json");
    const nlohmann::json& rules = log["runs"][0]["tool"]["driver"]["rules"];
    ASSERT_EQ(rules.size(), CheckRules().size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const CheckRule& rule = CheckRules()[i];
        const std::string mend(rule.example.mend.substr(0, rule.example.mend.find('\n')));
        EXPECT_EQ(rules[i]["id"], std::string(rule.name));
        EXPECT_FALSE(rules[i]["fullDescription"]["text"].get<std::string>().empty()) << rule.name;
        EXPECT_NE(rules[i]["help"]["text"].get<std::string>().find(mend), std::string::npos)
            << rule.name;
        EXPECT_NE(rules[i]["help"]["markdown"].get<std::string>().find("```\n" + mend),
                  std::string::npos)
            << rule.name;
    }
}
} // namespace
