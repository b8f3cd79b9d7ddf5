#include "cli/Commands.h"

#include "analysis/SectionIndex.h"
#include "cli/CliArgs.h"
#include "document/LineFile.h"
#include "document/ScriptFiles.h"
#include "editor/CompletionEntries.h"
#include "errors/Exceptions.h"
#include "fxt/BrokenReferences.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/FXTConv.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {
void WriteBytes(std::ostream& out, std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.put('\n');
    }
}

// The mission file and its comments file; a comments file that cannot be read is an error.
ScriptBytes ReadScript(const std::string& missionPath) {
    ScriptBytes bytes = ScriptFiles().Read(missionPath);
    if (bytes.commentsError)
        throw ETessaryError(*bytes.commentsError);
    return bytes;
}

void Merge(const CliArgs& args, std::ostream& out) {
    const ScriptBytes bytes = ReadScript(args.positional[0]);
    MergeComments(bytes.mission, bytes.commentsText(),
                  [&out](std::string_view piece) { WriteBytes(out, piece); });
}

void Split(const CliArgs& args, std::ostream&) {
    ScriptFiles().Save(args.positional[1], ReadFileBytes(args.positional[0]));
}

void Sections(const CliArgs& args, std::ostream& out) {
    const ScriptBytes bytes = ReadScript(args.positional[0]);
    WriteLines(out,
               SectionLabels(SplitFileLines(MergeComments(bytes.mission, bytes.commentsText()))));
}

void Complete(const CliArgs& args, std::ostream& out) {
    std::vector<std::string> kept;
    for (std::size_t i : FilterCompletionEntries(args.positional[0]))
        kept.emplace_back(CompletionEntries()[i]);
    WriteLines(out, kept);
}

void FxtDecode(const CliArgs& args, std::ostream& out) {
    FileReadStream source(args.positional[0]);
    DecodeFXTStream(source, [&out](std::string_view block) { WriteBytes(out, block); });
}

void FxtEncode(const CliArgs& args, std::ostream& out) {
    WriteBytes(out, EncodeFXT(ReadFileBytes(args.positional[0])));
}

std::string DefaultCommandWordText() {
    std::string text;
    for (std::string_view word : kDefaultFxtCommandWords)
        text.append(word).append("\n");
    return text;
}

void BrokenRefs(const CliArgs& args, std::ostream& out) {
    const ScriptBytes bytes = ReadScript(args.positional[0]);
    const std::string script = MergeComments(bytes.mission, bytes.commentsText());
    FileReadStream fxtFile(args.positional[1]);
    const std::string fxt = DecodeFXTStream(fxtFile);
    const std::optional<std::string> commandsFile = args.option("--commands");
    const std::string commands =
        commandsFile ? ReadFileBytes(*commandsFile) : DefaultCommandWordText();
    WriteLines(out, FindBrokenReferences(FileLineViews(script), commands, fxt));
}

struct Command {
    std::size_t positionalCount;
    std::function<void(const CliArgs&, std::ostream&)> run;
    std::set<std::string> valueOptions = {};
};

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"merge", {1, Merge}},
        {"split", {2, Split}},
        {"sections", {1, Sections}},
        {"complete", {1, Complete}},
        {"fxt-decode", {1, FxtDecode}},
        {"fxt-encode", {1, FxtEncode}},
        {"broken-refs", {2, BrokenRefs, {"--commands"}}},
    };
    return commands;
}
} // namespace

std::string CliUsage() {
    return "usage: tessary-cli merge MISSION\n"
           "       tessary-cli split TEXT MISSION\n"
           "       tessary-cli sections MISSION\n"
           "       tessary-cli complete PREFIX\n"
           "       tessary-cli fxt-decode FXT\n"
           "       tessary-cli fxt-encode TEXT\n"
           "       tessary-cli broken-refs MISSION FXT [--commands FILE]\n";
}

void RunCliCommand(const std::vector<std::string>& words, std::ostream& out) {
    if (words.empty())
        throw UsageError("no command given");
    const auto command = Commands().find(words[0]);
    if (command == Commands().end())
        throw UsageError("unknown command " + words[0]);
    const CliArgs args =
        ParseCliArgs({words.begin() + 1, words.end()}, command->second.valueOptions, {});
    if (args.positional.size() != command->second.positionalCount)
        throw UsageError(words[0] + " takes " + std::to_string(command->second.positionalCount) +
                         " arguments");
    command->second.run(args, out);
}
