/*
 * Renumbers the lines of one script section, or draws its flow as a graph. Renumbering has two
 * paths: a script file is read twice with just the run around the section kept, while standard
 * input is held whole. The run path falls back to the held one when the plan is refused. The
 * script goes to the output stream and the report to standard error, so the output can be used as
 * a script.
 */
#include "cli/NumberingCommands.h"

#include "script/LineNumbering.h"

#include "check/FlowDot.h"
#include "check/ScriptChecker.h"
#include "cli/CliArgs.h"
#include "cli/ScriptInput.h"
#include "cli/SectionRun.h"
#include "errors/Exceptions.h"
#include "text/ByteText.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <variant>

namespace {
// Gives the shipped value when the option is absent. A given value must fit 32 bits and is widened
// to 64 for the plan; its range is not checked here.
std::int64_t NumberOption(const CliArgs& args, const std::string& name, std::int64_t shipped) {
    const std::optional<std::string> value = args.option(name);
    if (!value)
        return shipped;
    const std::optional<std::int32_t> number = ToInteger(*value);
    if (!number)
        throw UsageError(name + " takes a whole number, not '" + *value + "'");
    return *number;
}

// The defaults come from a default-made RenumberSteps, so the 10 named in the help text of --start
// and --step has to follow any change there.
RenumberSteps StepsOf(const CliArgs& args) {
    const RenumberSteps shipped;
    return {NumberOption(args, "--start", shipped.start),
            NumberOption(args, "--step", shipped.step)};
}

void Write(std::ostream& out, std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
}

// The whole script held, as the standard input must be, and as a refusal is said: naming lines
// of the whole text.
int RenumberHeld(const CliArgs& args, std::ostream& out) {
    const ChosenSection chosen = ChooseSection(args);
    const NumberingPlan plan = PlanRenumber(chosen.lines, chosen.section(), StepsOf(args));
    // A refusal throws before the first write, so the output stays empty.
    if (plan.refused())
        throw ETessaryError("section " + args.positional[1] +
                            " is not renumbered: " + plan.refusal);
    // The edits count lines as chosen.lines does, and those are views into *chosen.text, so text,
    // lines and edits must come from the same ChosenSection.
    WriteWithNumberEdits(*chosen.text, chosen.lines, plan.edits,
                         [&out](std::string_view piece) { Write(out, piece); });
    std::cerr << RenumberReport(plan) << "\n";
    return 0;
}

// The chosen section's numbered section among the sections read around it.
const ScriptSection& SectionAt(const ScriptIndex& index, std::size_t begin) {
    // The index may also hold neighbouring sections, so the wanted one is known by its first line,
    // and it must have a number.
    for (const ScriptSection& section : index.sections()) {
        if (section.begin == begin && section.number.given())
            return section;
    }
    // Reached only if the run finder and the index disagree about where a numbered section starts.
    throw std::logic_error("a numbered section is read where its run starts");
}

// A script file is read twice, a run of sections at a time: once to find the section and plan
// its numbers, once to write the text with them; only the section's run is held.
int Renumber(const CliArgs& args, std::ostream& out) {
    // Standard input cannot be read a second time, so it takes the held path.
    if (args.positional[0] == "-")
        return RenumberHeld(args, out);
    const ScriptPaths files = ScriptFilesOf(args.positional[0]);
    OpenScriptFiles(files); // a file that cannot be read is said before the arguments are read
    const std::int32_t number = SectionNumberOf(args);
    // The clamp keeps a negative number from turning into a huge unsigned one. Section 0 matches
    // nothing: the finder then reads to the end and gives back the count of sections for the
    // message.
    std::variant<SectionRun, std::size_t> found =
        FindSectionRun(files, static_cast<std::size_t>(std::max(number, 0)));
    if (const std::size_t* sections = std::get_if<std::size_t>(&found))
        throw NoSuchSection(args, *sections);
    const SectionRun& run = std::get<SectionRun>(found);
    // Read after the section is found, so a missing section is told before a bad --start or
    // --step, as on the held path.
    const RenumberSteps steps = StepsOf(args);
    const ScriptIndex index = IndexSectionsAround(run.lines, run.sectionBegin);
    const NumberingPlan plan = PlanRenumber(run.lines, SectionAt(index, run.sectionBegin), steps);
    // Nothing is written yet. The reason in this plan would count lines from the run's start, 100
    // too few for a run that follows 100 lines, so the held path plans again and throws its own
    // refusal.
    if (plan.refused())
        return RenumberHeld(args, out);
    // The second reading finds the run by its first line and line count, and swaps in the edited
    // lines there; the lines around it pass through as merged.
    WriteWithRunEdited(files, run, plan.edits,
                       [&out](std::string_view piece) { Write(out, piece); });
    std::cerr << RenumberReport(plan) << "\n";
    return 0;
}

int Flow(const CliArgs& args, std::ostream& out) {
    const ChosenSection chosen = ChooseSection(args);
    out << SectionFlowDot(chosen.section(), chosen.lines);
    return 0;
}

// Used by renumber alone: flow lists its own statuses, having no refusal to tell of.
const std::vector<CliExitStatus> kExitStatuses = {
    {0, "success"},
    {1, "an error, or a renumbering refused, with the reason on standard error"},
    {2, "a usage error"},
};
} // namespace

CliCommand RenumberCommand() {
    return {
        "renumber",
        {{"MISSION", WordKind::File}, {"N"}},
        {{"--start", {"S"}, "the first number of the object lines and of the action lines (10)"},
         {"--step", {"K"}, "the step between two numbers (10)"}},
        "print the whole script with the N-th section (from 1) numbered anew: its object and "
        "action lines in their order, every field that names a line following it (action "
        "line 0 and the lines an MPHONE runs by number keep what they mean); the count of "
        "what changed goes to standard error",
        kExitStatuses,
        Renumber};
}

CliCommand FlowCommand() {
    return {
        "flow",
        {{"MISSION", WordKind::File}, {"N"}},
        {},
        "print the flow of the N-th section (from 1) as a Graphviz graph: a box for each "
        "action line, arrows for the next line and for each field that names a line, "
        "labelled, the lines nothing reaches in grey",
        {{0, "success"}, {1, "an error, with its message on standard error"}, {2, "a usage error"}},
        Flow};
}
