/*
 * Prints one entry of a game text file or, with --uses, the script lines that name it.
 * PrintEntryOrUses picks between the two paths, which share nothing but the entry name: one reads
 * the FXT file, the other the script and a list of command words. Results go to the given stream,
 * while a missing entry leaves as an exception.
 */
#include "cli/GameTextCommand.h"

#include "cli/ScriptInput.h"
#include "document/CommentSplit.h"
#include "document/FileBytes.h"
#include "errors/Exceptions.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/GameTextEntries.h"
#include "fxt/GameTextFile.h"
#include "fxt/TextNumbers.h"
#include "text/LineFile.h"

#include <ostream>

namespace {
// The words of a --commands file replace the built-in list rather than add to it.
std::string CommandWords(const CliArgs& args) {
    const std::optional<std::string> file = args.option("--commands");
    return file ? ReadFileBytes(*file) : DefaultCommandWordText();
}

// "MISSION:LINE:COLUMN: the line" for every field that names the entry, counted from 1.
void PrintUses(const CliArgs& args, const std::string& mission, const std::string& name,
               std::ostream& out) {
    // The comments are merged back before the search, so the printed numbers count the lines of
    // the merged script. The lines are views into script, which must outlive them.
    const ScriptBytes bytes = ReadScript(mission);
    const std::string script = MergeComments(bytes.mission, bytes.commentsText());
    const std::vector<std::string_view> lines = FileLineViews(script);
    for (const TextNumberUse& use : TextNumberUses(lines, name, CommandWords(args)))
        out << mission << ':' << use.line + 1 << ':' << use.field.begin + 1 << ": "
            << lines[use.line] << '\n';
}

int PrintEntryOrUses(const CliArgs& args, std::ostream& out) {
    const std::string& fxt = args.positional[0];
    const std::string& name = args.positional[1];
    // Returns before FXT is touched, with status 0 even if no line names the entry.
    if (const std::optional<std::string> mission = args.option("--uses")) {
        PrintUses(args, *mission, name, out);
        return 0;
    }
    const GameTextFile file = GameTextFile::Read(ReadFileBytes(fxt));
    const std::optional<std::string_view> text = GameTextEntries(file).textOf(name);
    // Tests whether the entry was found, not whether it has text: an entry with empty text prints
    // as an empty line.
    if (!text)
        throw ETessaryError(fxt + " has no entry [" + name + "]");
    out << *text << '\n';
    return 0;
}
} // namespace

CliCommand GameTextCommand() {
    return {"text",
            {{"FXT", WordKind::File}, {"N"}},
            {{"--uses",
              {"MISSION", WordKind::File},
              "print instead every line of MISSION that names entry N, as "
              "\"MISSION:LINE:COLUMN: line\": the text number fields of its templates, and the "
              "last field of the lines whose command word the command word list names; FXT is "
              "not read then"},
             {"--commands",
              {"FILE", WordKind::File},
              "with --uses, the words of FILE replace the default list of command words"}},
            "print the text of entry N of the game text file FXT (its name in brackets, "
            "without them)",
            {{0, "success"},
             {1, "an error, or FXT has no entry N; its message on standard error"},
             {2, "a usage error"}},
            PrintEntryOrUses};
}
