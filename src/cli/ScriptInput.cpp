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
    if (bytes.commentsError)
        throw ETessaryError(*bytes.commentsError);
    return bytes;
}

ChosenSection ChooseSection(const CliArgs& args) {
    const ScriptBytes bytes = ReadScript(args.positional[0]);
    ChosenSection section;
    section.text =
        std::make_unique<const std::string>(MergeComments(bytes.mission, bytes.commentsText()));
    section.lines = FileLineViews(*section.text);
    // Plain digits: "0x1" and " 1" are no section numbers, whatever the game's reader takes.
    const std::string& given = args.positional[1];
    const auto number = given.find_first_not_of("0123456789") == std::string::npos && !given.empty()
                            ? ToInteger(given)
                            : std::nullopt;
    if (!number)
        throw UsageError("'" + given + "' is not a section number");
    section.index = std::make_unique<const ScriptIndex>(IndexScript(section.lines));
    std::vector<ListedSection> sections = ListSections(*section.index, section.lines);
    if (*number < 1 || static_cast<std::size_t>(*number) > sections.size())
        throw ETessaryError("there is no section " + args.positional[1] + ": " +
                            args.positional[0] + " has " + std::to_string(sections.size()) +
                            (sections.size() == 1 ? " section" : " sections"));
    section.listed = std::move(sections[static_cast<std::size_t>(*number) - 1]);
    return section;
}

void RefuseOverwritingInputs(const std::string& output, std::initializer_list<std::string> inputs) {
    for (const std::string& input : inputs) {
        if (IsSameFile(output, input))
            throw ETessaryError(output + ": it is the file " + input +
                                " that the command reads; nothing was written");
    }
}
