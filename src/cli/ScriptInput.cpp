/*
 * Turns the arguments MISSION and N into script data for the commands. ReadScript gives the
 * separate bytes of script and comments; ChooseSection gives the merged lines with the wanted
 * section, using the path and number helpers beside it. Bad arguments leave as usage errors,
 * unreadable or missing things as other exceptions.
 */
#include "cli/ScriptInput.h"

#include "check/ScriptChecker.h"
#include "cli/CliArgs.h"
#include "document/FileBytes.h"
#include "errors/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "text/ByteText.h"

#include <filesystem>

ScriptBytes ReadScript(const std::string& missionPath) {
    if (missionPath == "-") // the script alone: a stream has no comments file beside it
        return {ReadFileBytes(kStandardInputPath), std::nullopt, std::nullopt};
    ScriptBytes bytes = ScriptFiles().Read(missionPath);
    // The reader hands back a failure of the comments file as a value; here it ends the command.
    if (bytes.commentsError)
        throw ETessaryError(*bytes.commentsError);
    return bytes;
}

ScriptPaths ScriptFilesOf(const std::string& path) {
    if (path == "-")
        return {kStandardInputPath, std::nullopt};
    return {path, CommentsFileToRead(path)};
}

std::int32_t SectionNumberOf(const CliArgs& args) {
    // Plain digits: "0x1" and " 1" are no section numbers, whatever the game's reader takes.
    const std::string& given = args.positional[1];
    // An empty argument also has no non-digit, hence the second test. Digits that ToInteger cannot
    // take end in the same usage error. 0 passes here and is turned down by the callers.
    const auto number = given.find_first_not_of("0123456789") == std::string::npos && !given.empty()
                            ? ToInteger(given)
                            : std::nullopt;
    if (!number)
        throw UsageError("'" + given + "' is not a section number");
    return *number;
}

ETessaryError NoSuchSection(const CliArgs& args, std::size_t sections) {
    return ETessaryError("there is no section " + args.positional[1] + ": " + args.positional[0] +
                         " has " + std::to_string(sections) +
                         (sections == 1 ? " section" : " sections"));
}

ChosenSection ChooseSection(const CliArgs& args) {
    ChosenSection section;
    // The string lives on the heap because lines are views into it: a short string moved by value
    // would leave them dangling.
    auto text = std::make_unique<std::string>();
    section.lines = ReadMergedScript(ScriptFilesOf(args.positional[0]), *text);
    section.text = std::move(text);
    const std::int32_t number = SectionNumberOf(args);
    // Only the chosen section and those beside it are read whole.
    const std::vector<std::size_t> begins = NumberedSectionBegins(section.lines);
    // Testing for less than 1 first makes the cast to unsigned sound. With three sections, 0 and 4
    // are refused and 2 picks begins[1].
    if (number < 1 || static_cast<std::size_t>(number) > begins.size())
        throw NoSuchSection(args, begins.size());
    const std::size_t begin = begins[static_cast<std::size_t>(number) - 1];
    // Also on the heap, so that the section pointer kept in listed stays good when the result is
    // moved.
    section.index = std::make_unique<const ScriptIndex>(IndexSectionsAround(section.lines, begin));
    // The index covers neighbours too, so the place in this list is not N; the first line tells
    // the section.
    for (ListedSection& listed : ListSections(*section.index, section.lines)) {
        if (listed.section->begin == begin)
            section.listed = std::move(listed);
    }
    return section;
}

// Call it before the output is opened, since the message promises that nothing was written.
void RefuseOverwritingInputs(const std::string& output, std::initializer_list<std::string> inputs) {
    for (const std::string& input : inputs) {
        if (IsSameFile(output, input))
            throw ETessaryError(output + ": it is the file " + input +
                                " that the command reads; nothing was written");
    }
}
