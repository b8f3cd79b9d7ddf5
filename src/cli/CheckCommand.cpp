#include "cli/CheckCommand.h"

#include "script/CheckRules.h"

#include "check/DiagnosticFormat.h"
#include "check/ScriptFileCheck.h"
#include "check/TextReferenceWarnings.h"
#include "city/CityFiles.h"
#include "cli/Commands.h"
#include "document/ScriptFiles.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/FXTConv.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

namespace {
constexpr std::string_view kStandardInput = "-";

// A file that check reads: its errors end the command with their own status.
template <typename Read> auto ReadForCheck(Read read) {
    try {
        return read();
    } catch (const ETessaryError& error) {
        // Only an ETessaryError changes its type here, keeping its message; any other exception
        // passes through as it was thrown.
        throw UnreadableInput(error.what());
    }
}

// What is read and how: the script's path ("-" for standard input), the name printed for it,
// whether its comments file takes part, and the game text file.
struct CheckInput {
    std::string path;
    // Starts as the script argument and is replaced by --stdin-name. It is only printed: reading
    // goes by path.
    std::string shownPath;
    bool withComments = true;
    // Without a value, no text numbers are looked up and the findings are the checker's own.
    std::optional<std::string> fxtPath;
    std::optional<std::string> cityPath;

    bool fromStandardInput() const { return path == kStandardInput; }

    // The script as the window opens it: with the comments file beside it, which holds its
    // "// tessary: ignore" comments.
    ScriptPaths files() const {
        if (fromStandardInput())
            return {kStandardInputPath, std::nullopt};
        return {path, withComments ? CommentsFileToRead(path) : std::nullopt};
    }
};

// The decoded game text, or a read failure for a file that is no game text.
std::string ReadGameText(const std::string& fxtPath) {
    return ReadForCheck([&fxtPath] {
        FileReadStream file(fxtPath);
        std::string text = DecodeFXTStream(file);
        // Thrown inside the lambda, so that a file that decodes to no game text ends the command
        // as an unreadable one does.
        if (const std::optional<std::string> fault = GameTextFault(text))
            throw ETessaryError(fxtPath + ": " + *fault);
        return text;
    });
}

// With city map files, every section is checked as played on the city its title names. A map
// that sections name and that is not there is said once.
ScriptFileCheck CheckOnCity(const CheckInput& input,
                            const std::optional<TextNumberReferences>& textNumbers) {
    CityFiles cities = ReadForCheck([&input] { return CityFiles(*input.cityPath); });
    ScriptFileCheck check = ReadForCheck([&] {
        return CheckScriptFiles(input.files(), textNumbers, [&cities](std::string_view title) {
            return cities.cityFor(title);
        });
    });
    for (const auto& [name, why] : cities.missing())
        std::cerr << "tessary-cli: warning: sections are played on " << name << ": " << why
                  << "; their streets are not checked\n";
    return check;
}

std::vector<Diagnostic> Findings(const CheckInput& input) {
    const std::string gameText = input.fxtPath ? ReadGameText(*input.fxtPath) : std::string();
    const GameTextNames names(gameText);
    std::optional<TextNumberReferences> textNumbers;
    if (input.fxtPath)
        textNumbers.emplace(DefaultCommandWordText(), names);
    ScriptFileCheck check =
        input.cityPath ? CheckOnCity(input, textNumbers)
                       : ReadForCheck([&] { return CheckScriptFiles(input.files(), textNumbers); });
    if (!check.textNumbers)
        return std::move(check.findings);
    return MergedInLineOrder(std::move(check.findings), check.textNumbers->warnings());
}

// "--disable a,b": each must be a rule.
std::set<std::string, std::less<>> RuleNames(const std::optional<std::string>& list) {
    std::set<std::string, std::less<>> names;
    const std::string given = list.value_or("");
    // Takes one name a turn: "a,b" gives "a" and leaves "b", whose removal is capped at the one
    // character left. An empty list yields no name, and a comma at the end adds none. The views
    // point into given, which must outlive the loop.
    for (std::string_view rest = given; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        if (!FindCheckRule(name))
            throw UsageError("unknown rule " + std::string(name) +
                             " (check --list-rules lists them)");
        names.emplace(name);
    }
    return names;
}

void ListRules(std::ostream& out) {
    // The names are measured first, so that the severities line up: with a longest name of 10
    // characters they start after 12. A width holds for one item, so it is set again for the
    // severity.
    std::size_t width = 0;
    for (const CheckRule& rule : CheckRules())
        width = std::max(width, rule.name.size());
    for (const CheckRule& rule : CheckRules())
        out << std::left << std::setw(static_cast<int>(width + 2)) << rule.name << std::setw(18)
            << rule.severity << rule.summary << '\n';
}

CheckInput InputOf(const CliArgs& args, const std::string& path) {
    CheckInput input{path, path, !args.option("--no-comments"), args.option("--fxt"),
                     args.option("--city")};
    if (const std::optional<std::string> name = args.option("--stdin-name"); name && path == "-")
        input.shownPath = *name;
    return input;
}

void ListRulesJson(std::ostream& out) {
    nlohmann::json rules = nlohmann::json::array();
    for (const CheckRule& rule : CheckRules())
        rules.push_back({{"name", rule.name},
                         {"severity", rule.severity},
                         {"summary", rule.summary},
                         {"description", UnmarkedText(rule.description) + "."},
                         {"example",
                          {{"where", ExamplePlaceName(rule.example.place)},
                           {"slip", rule.example.slip},
                           {"mend", rule.example.mend}}}});
    out << rules.dump(2) << '\n';
}

// The README that tells of every rule, as installed with the program: beside it on Windows, in
// the doc folder of its prefix elsewhere (a build keeps a copy there too).
std::optional<std::string> InstalledReadme() {
    const std::string program = ProgramFile();
    if (program.empty())
        return std::nullopt;
#ifdef _WIN32
    const std::string readme = PathBeside(program, "README.md");
#else
    const std::string readme = FolderPart(FolderPart(program)) + "/share/doc/tessary/README.md";
#endif
    const std::optional<FileStatus> status = StatusOf(readme);
    if (!status || status->kind != FileStatus::Kind::Regular)
        return std::nullopt;
    return readme;
}

// 3 for a script that cannot be read, 1 for one with an error (or a warning, with --werror).
int StatusOf(const std::vector<Diagnostic>& found, bool werror) {
    const bool failing = std::any_of(found.begin(), found.end(), [werror](const Diagnostic& d) {
        return d.severity == Severity::Error || (werror && d.severity == Severity::Warning);
    });
    return failing ? 1 : 0;
}

// Each script is checked, the findings written together; the status is the worst of them, a
// script that cannot be read being said and the rest checked all the same.
int Check(const CliArgs& args, std::ostream& out) {
    const std::string format = args.option("--format").value_or("text");
    if (format != "text" && format != "json" && format != "sarif")
        throw UsageError("--format takes text, json or sarif");
    if (args.option("--list-rules")) {
        if (format == "text")
            ListRules(out);
        else
            ListRulesJson(out);
        return 0;
    }
    const std::set<std::string, std::less<>> disabled = RuleNames(args.option("--disable"));
    if (args.option("--stdin-name") &&
        std::find(args.positional.begin(), args.positional.end(), "-") == args.positional.end())
        throw UsageError("--stdin-name goes with - as the script");
    const bool werror = args.option("--werror").has_value();
    int status = 0;
    std::vector<ScriptFindings> scripts;
    for (const std::string& path : args.positional) {
        const CheckInput input = InputOf(args, path);
        try {
            std::vector<Diagnostic> found = Findings(input);
            std::erase_if(found, [&disabled](const Diagnostic& finding) {
                return disabled.contains(finding.rule);
            });
            status = std::max(status, StatusOf(found, werror));
            scripts.push_back({input.shownPath, std::move(found)});
        } catch (const UnreadableInput& error) {
            if (args.positional.size() == 1)
                throw;
            std::cerr << "tessary-cli: " << error.what() << '\n';
            status = 3;
        }
    }
    if (format == "json")
        WriteDiagnosticsJson(out, scripts);
    else if (format == "sarif")
        WriteDiagnosticsSarif(out, scripts, TESSARY_VERSION, InstalledReadme());
    else
        for (const ScriptFindings& script : scripts)
            WriteDiagnosticLines(out, script.path, script.findings);
    return status;
}
} // namespace

CliCommand CheckCommand() {
    return {
        "check",
        {{"MISSION...", WordKind::File}},
        {{"--fxt", {"FXT", WordKind::File}, "also report the lines whose text number FXT lacks"},
         {"--city",
          {"CMP", WordKind::File},
          "check every section as played on the city its title names, looked for beside the "
          "game's map file CMP (or in CMP, a folder): cars and telephones on water, cars inside "
          "solid buildings (off-street); a section whose title names no map is played on CMP"},
         {"--format",
          {"text|json|sarif", WordKind::Choice},
          "the output form: text (the default), one finding a line, path:line:column: "
          "error|warning|note: message [rule]; json, one JSON array of objects with file, line, "
          "column, end_column, severity, rule and message; or sarif, a SARIF 2.1.0 log"},
         {"--disable", {"RULES"}, "leave out the findings of these rules, comma-separated"},
         {"--werror", {}, "warnings count as errors for the exit status"},
         {"--no-comments",
          {},
          "check the mission alone: its comments file, and the \"// tessary: ignore RULE\" "
          "comments in it, are not read"},
         {"--stdin-name",
          {"NAME"},
          "with - as MISSION, which reads the script from standard input: the path printed"},
         {"--list-rules",
          {},
          "print every rule with its severity and what it finds, and read no script",
          true}},
        "print the script checker's findings of each MISSION; lines and columns count from 1; "
        "MISSION - reads standard input",
        {{0, "no error found (there may be warnings)"},
         {1, "an error found (or a warning, with --werror), or the output cannot be written"},
         {2, "a usage error"},
         {3, "a file cannot be read, or FXT is no game text file"}},
        Check,
        true};
}
