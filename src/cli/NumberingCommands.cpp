#include "cli/NumberingCommands.h"

#include "script/LineNumbering.h"

#include "check/FlowDot.h"
#include "check/ScriptChecker.h"
#include "cli/CliArgs.h"
#include "cli/ScriptInput.h"
#include "errors/Exceptions.h"
#include "text/ByteText.h"

#include <iostream>

namespace {
std::int64_t NumberOption(const CliArgs& args, const std::string& name, std::int64_t shipped) {
    const std::optional<std::string> value = args.option(name);
    if (!value)
        return shipped;
    const std::optional<std::int32_t> number = ToInteger(*value);
    if (!number)
        throw UsageError(name + " takes a whole number, not '" + *value + "'");
    return *number;
}

int Renumber(const CliArgs& args, std::ostream& out) {
    const ChosenSection chosen = ChooseSection(args);
    const RenumberSteps shipped;
    const RenumberSteps steps{NumberOption(args, "--start", shipped.start),
                              NumberOption(args, "--step", shipped.step)};
    const NumberingPlan plan = PlanRenumber(chosen.lines, chosen.section(), steps);
    if (plan.refused())
        throw ETessaryError("section " + args.positional[1] +
                            " is not renumbered: " + plan.refusal);
    WriteWithNumberEdits(*chosen.text, chosen.lines, plan.edits, [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    std::cerr << RenumberReport(plan) << "\n";
    return 0;
}

int Flow(const CliArgs& args, std::ostream& out) {
    const ChosenSection chosen = ChooseSection(args);
    out << SectionFlowDot(chosen.section(), chosen.lines);
    return 0;
}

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
