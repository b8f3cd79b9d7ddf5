/*
 * Reads how control passes between the action lines of a section and finds the lines that nothing
 * leads to and the triggers that start-up switches off for good. ReadActionFlows splits the lines'
 * text again and lets FlowOf reduce each to how it goes on; ReadSectionFlow and SectionFlowEdges
 * then build the same FlowGraph from those flows and the section's naming fields. An action line
 * is known throughout by its index among the section's declared action lines, with -1 for a number
 * that none declares. Declared lines, naming fields and flows must all be in line order, since
 * they are matched by merging and binary search.
 */
#include "check/SectionFlow.h"

#include "script/LineFields.h"
#include "script/LineNumbering.h"

#include <algorithm>
#include <set>

namespace {
// The template id of a word the flow looks for.
std::uint8_t IdOf(std::string_view word) {
    // The lookup is dereferenced unchecked, so a word passed here must have a template.
    return FindCommandTemplate(word)->id;
}

bool IsWord(const DeclaredLine& line, std::uint8_t id) {
    return line.commandId == id;
}

// The section's action lines as a graph: for each, the fields naming action lines that stand on
// it and how it goes on to the lines after it.
class FlowGraph {
public:
    // The graph keeps references to the section's lists and to indexOf, so both must outlive it.
    FlowGraph(const ScriptSection& section, const std::vector<ActionFlow>& flows,
              const DeclarationIndex& indexOf)
        : actions_(section.declaredLines(LineKind::Action)), indexOf_(indexOf),
          fields_(&section.naming), naming_(actions_.size() + 1, 0), flow_(actions_.size()) {
        const auto& naming = section.naming;
        // Both lists are in line order: each action line's naming fields are a run of them.
        std::size_t field = 0;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            while (field < naming.size() && naming[field].line < actions_[i].line)
                ++field;
            naming_[i] = field;
        }
        naming_[actions_.size()] = naming.size();
        std::size_t at = 0;
        for (const ActionFlow& flow : flows) {
            while (at < actions_.size() && actions_[at].line < flow.line)
                ++at;
            if (at < actions_.size() && actions_[at].line == flow.line)
                flow_[at] = flow;
        }
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (flow_[i].line != actions_[i].line) // no flow of its own: it goes on
                flow_[i] = {actions_[i].line, 1, 0, 0};
        }
    }

    std::size_t size() const { return actions_.size(); }

    // Marks what the lines from `from` lead to, going on only from the lines `goesOn` lets.
    template <typename GoesOn>
    void spread(std::vector<int> from, std::vector<bool>& reached, GoesOn goesOn) const {
        // The stack replaces recursion, and the reached test ends loops between lines. Negative
        // indices are dropped here, so callers may push undeclared targets. A line that goesOn
        // refuses is still marked; only its steps are not followed.
        while (!from.empty()) {
            const int i = from.back();
            from.pop_back();
            if (i < 0 || reached[static_cast<std::size_t>(i)])
                continue;
            reached[static_cast<std::size_t>(i)] = true;
            if (goesOn(static_cast<std::size_t>(i)))
                forEachStep(static_cast<std::size_t>(i),
                            [&from](const FlowEdge& edge) { from.push_back(edge.to); });
        }
    }
    void spread(std::vector<int> from, std::vector<bool>& reached) const {
        spread(std::move(from), reached, [](std::size_t) { return true; });
    }

    // Calls `visit` with each step the action line at `at` may take to another.
    template <typename Visit> void forEachStep(std::size_t at, Visit visit) const {
        for (std::size_t field = naming_[at]; field < naming_[at + 1]; ++field) {
            const NamingField& named = (*fields_)[field];
            if (named.line == actions_[at].line && named.form == LineKind::Action &&
                named.names() == LineKind::Action)
                visit(FlowEdge{at, indexOf_(LineKind::Action, named.number), named.number,
                               FlowStep::Named, named.field().name, 0});
        }
        // FlowOf sets at most one of goesOn and numbered above zero. Following lines are counted
        // in declared order and cut off at the last one: with 5 actions, goesOn 3 at index 3 gives
        // one step. With numberedFrom 20 and numbered 3, the Phone steps go to 21 and 22.
        const ActionFlow& flow = flow_[at];
        for (std::size_t next = 1; next <= flow.goesOn && at + next < actions_.size(); ++next)
            visit(FlowEdge{at,
                           static_cast<int>(at + next),
                           actions_[at + next].number,
                           FlowStep::Next,
                           {},
                           static_cast<std::int64_t>(next)});
        // The first of the numbered lines is the [succ] that names it, visited above.
        for (std::int64_t k = 1; k < flow.numbered; ++k)
            visit(FlowEdge{at,
                           indexOf_(LineKind::Action, flow.numberedFrom + k),
                           flow.numberedFrom + k,
                           FlowStep::Phone,
                           {},
                           k});
    }

    // The [trig] numbers that the action lines at `lines` (or all of them) name with this word.
    std::set<std::int64_t> trigsNamedBy(std::uint8_t word, const std::vector<bool>* lines) const {
        std::set<std::int64_t> trigs;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (!IsWord(actions_[i], word) || (lines && !(*lines)[i]))
                continue;
            for (std::size_t field = naming_[i]; field < naming_[i + 1]; ++field) {
                const NamingField& named = (*fields_)[field];
                if (named.line == actions_[i].line && named.names() == LineKind::Object)
                    trigs.insert(named.number);
            }
        }
        return trigs;
    }

    const std::pmr::vector<DeclaredLine>& actions() const { return actions_; }

private:
    // Positions in this list are the graph's indices, so indexOf must count in the same list.
    const std::pmr::vector<DeclaredLine>& actions_;
    const DeclarationIndex& indexOf_;
    const std::pmr::vector<NamingField>* fields_;
    std::vector<std::size_t> naming_; // action i's naming fields: [naming_[i], naming_[i + 1])
    // Parallel to actions_; the constructor leaves no entry without a flow.
    std::vector<ActionFlow> flow_;
};
} // namespace

// Dead triggers are settled first, because the lines they name must not become roots of the
// reachability search. The dead triggers are found as pointers into the section's own list, and
// the unreachable lines as indices into its action lines, in ascending order.
SectionFlowFindings ReadSectionFlow(const ScriptSection& section,
                                    const std::vector<ActionFlow>& flows,
                                    const DeclarationIndex& indexOf) {
    const FlowGraph graph(section, flows, indexOf);
    SectionFlowFindings found;
    if (graph.size() == 0)
        return found;

    static const std::uint8_t kStartup = IdOf("STARTUP");
    static const std::uint8_t kEnable = IdOf("ENABLE");
    static const std::uint8_t kDisable = IdOf("DISABLE");
    std::vector<int> startups;
    for (std::size_t i = 0; i < graph.size(); ++i) {
        if (IsWord(graph.actions()[i], kStartup))
            startups.push_back(static_cast<int>(i));
    }
    // A trigger is off from the start only when the start-up lines switch it off before any
    // step that may wait: while one waits, the trigger may fire. These words act and go on.
    static const std::set<std::uint8_t> kAtOnce = [] {
        std::set<std::uint8_t> ids;
        for (const std::string_view word :
             {"STARTUP", "DISABLE", "ENABLE", "MISSION_END", "ARROW", "ARROW_OFF", "KICKSTART",
              "INCCOUNT", "DECCOUNT", "COMPARE", "CAR_ON", "PED_ON", "PED_SENDTO"})
            ids.insert(IdOf(word));
        return ids;
    }();
    // Given to spread, this stops the start-up walk at the first line with another word. In
    // STARTUP, DISABLE 12, a waiting line, DISABLE 15, only the trigger 12 counts as switched off
    // at once.
    const auto atOnce = [&graph](std::size_t i) {
        return kAtOnce.contains(graph.actions()[i].commandId);
    };
    std::set<std::int64_t> dead;
    if (!startups.empty()) {
        std::vector<bool> startup(graph.size());
        graph.spread(startups, startup, atOnce);
        // An ENABLE anywhere in the section keeps its trigger alive, even if that line is itself
        // unreachable, so doubt falls on the side of not reporting.
        const std::set<std::int64_t> enabled = graph.trigsNamedBy(kEnable, nullptr);
        for (const std::int64_t trig : graph.trigsNamedBy(kDisable, &startup)) {
            if (!enabled.contains(trig))
                dead.insert(trig);
        }
    }

    // The action line numbered 0 is a root without being named; if there is none, spread skips the
    // -1.
    std::vector<int> roots = {indexOf(LineKind::Action, 0)};
    std::set<std::size_t> deadLines;
    for (const NamingField& named : section.naming) {
        if (named.names() != LineKind::Action)
            continue;
        // A line that declares a number again has no place in the graph, yet the game may run
        // it: where it leads may run too.
        if (named.form == LineKind::Action) {
            // A declared action line gives no root here: what it names counts only once the search
            // reaches the line itself.
            if (!ActionLineOn(section, named.line))
                roots.push_back(indexOf(LineKind::Action, named.number));
            continue;
        }
        // Null when the object line is not among the declared ones; what it names then stays a
        // root.
        const DeclaredLine* source = ObjectLineOn(section, named.line);
        if (source && dead.contains(source->number)) {
            // A trigger line that names several action lines is reported once, though each of its
            // fields passes here.
            if (deadLines.insert(source->line).second)
                found.deadTriggers.push_back(source);
            continue;
        }
        roots.push_back(indexOf(LineKind::Action, named.number));
    }
    std::vector<bool> reached(graph.size());
    graph.spread(roots, reached);
    for (std::size_t i = 0; i < graph.size(); ++i) {
        if (!reached[i])
            found.unreachable.push_back(i);
    }
    return found;
}

// Edges come grouped by their source in line order, named steps first. An edge to an undeclared
// number is kept, with -1 as its target index beside the number.
std::vector<FlowEdge> SectionFlowEdges(const ScriptSection& section,
                                       const std::vector<ActionFlow>& flows,
                                       const DeclarationIndex& indexOf) {
    const FlowGraph graph(section, flows, indexOf);
    std::vector<FlowEdge> edges;
    for (std::size_t i = 0; i < graph.size(); ++i)
        graph.forEachStep(i, [&edges](const FlowEdge& edge) { edges.push_back(edge); });
    return edges;
}

// Expects values in template order, with 0 for fields the line leaves out. Only the steps that no
// naming field shows are recorded here; jumps to a nonzero number reach the graph through the
// naming fields.
ActionFlow FlowOf(std::size_t line, const LineFields& fields, const CommandTemplate& command,
                  const std::array<std::int64_t, kMaxTemplateFields>& values) {
    constexpr std::size_t kSucc = 1;
    // It never falls through to the next line, but lines it names are still followed.
    if (command.word == "DONOWT")
        return {line, 0, 0, 0};
    if (command.word == "MPHONE") {
        const auto phones = static_cast<std::uint8_t>(MphonePhoneCount(fields));
        // With three phones, a 0 here leads to the three lines that follow, while 40 leads to 40
        // by name and to 41 and 42 by count. A negative number gives no counted lines.
        if (values[kSucc] == 0)
            return {line, phones, 0, 0};
        return {line, 0, values[kSucc], values[kSucc] > 0 ? phones : std::uint8_t{0}};
    }
    bool jumps = false;
    bool next = false;
    // One jump field of 0 is enough to go on: jumps of 0 and 35 lead to the next line and to 35,
    // jumps of 30 and 35 only to those two. The loop runs to maxFields, so an omitted jump also
    // counts as 0.
    for (std::size_t i = 0; i < command.action.maxFields; ++i) {
        if (command.action.fields[i].kind == FieldKind::Jump) {
            jumps = true;
            next = next || values[i] == 0;
        }
    }
    return {line, static_cast<std::uint8_t>(!jumps || next ? 1 : 0), 0, 0};
}

// The lines must be the text the section was read from, as each declared line number indexes them.
// A line that does not fit its template or holds an unreadable value gets no flow, and FlowGraph
// then lets it go on to the next.
std::vector<ActionFlow> ReadActionFlows(const ScriptSection& section,
                                        const std::vector<std::string_view>& lines) {
    std::vector<ActionFlow> flows;
    for (const DeclaredLine& action : section.declaredLines(LineKind::Action)) {
        const CommandTemplate* command = action.command();
        if (!command || action.line >= lines.size())
            continue;
        const LineFields fields = SplitLineFields(lines[action.line]);
        constexpr std::size_t kWord = 1;
        // Values start after the word, so five fields give a count of 3. With fewer than two
        // fields the unsigned subtraction wraps, but the first test below drops the line before
        // count is used.
        const std::size_t count = fields.count - kWord - 1;
        if (fields.count <= kWord || count < command->action.minFields ||
            count > command->action.maxFields)
            continue;
        // The zeros matter: FlowOf also looks at optional fields beyond count.
        std::array<std::int64_t, kMaxTemplateFields> values{};
        bool read = true;
        for (std::size_t i = 0; i < count && read; ++i) {
            const std::optional<std::int64_t> value = NumberOf(fields[kWord + 1 + i]);
            read = value.has_value();
            values[i] = value.value_or(0);
        }
        if (read)
            flows.push_back(FlowOf(action.line, fields, *command, values));
    }
    return flows;
}

namespace {
// Binary search, so the declared lines must ascend by line. The pointer leads into the section's
// list and is good only while that list is unchanged.
const DeclaredLine* DeclarationOn(const ScriptSection& section, LineKind kind, std::size_t line) {
    const auto& declared = section.declaredLines(kind);
    const auto found = std::lower_bound(
        declared.begin(), declared.end(), line,
        [](const DeclaredLine& each, std::size_t wanted) { return each.line < wanted; });
    return found != declared.end() && found->line == line ? &*found : nullptr;
}
} // namespace

const DeclaredLine* ObjectLineOn(const ScriptSection& section, std::size_t line) {
    return DeclarationOn(section, LineKind::Object, line);
}

const DeclaredLine* ActionLineOn(const ScriptSection& section, std::size_t line) {
    return DeclarationOn(section, LineKind::Action, line);
}

SectionDeclarations::SectionDeclarations(const ScriptSection& section) {
    for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
        auto& at = at_[static_cast<std::size_t>(kind)];
        // One slot for each number from 0 to kLastLineNumber inclusive. Declared numbers index the
        // table directly and must lie in that range; if the third declared line has number 40,
        // slot 40 holds 2.
        at.assign(kLastLineNumber + 1, -1);
        const auto& declared = section.declaredLines(kind);
        for (std::size_t i = 0; i < declared.size(); ++i)
            at[static_cast<std::size_t>(declared[i].number)] = static_cast<std::int16_t>(i);
    }
}
