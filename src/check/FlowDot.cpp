/*
 * Builds the DOT text of one section's flow graph. The constructor of DotWriter gathers the flows
 * and findings, and write() then appends to one string: the action boxes, the object ellipses with
 * their arrows, the arrows between actions, and last the dashed boxes. The dashed boxes must come
 * last because arrow() collects the undeclared numbers in missing_ while the arrows are written.
 */
#include "check/FlowDot.h"

#include "script/LineParts.h"

#include "check/SectionFlow.h"

#include <algorithm>
#include <set>

namespace {
// Starts with a space because it is appended straight after another attribute inside the same
// brackets.
constexpr std::string_view kGrey = " color=grey fontcolor=grey";

// A DOT string's text: quotes and backslashes escaped, other bytes as they are.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The template's own spelling when the line has a known command, else the word as the text has it.
// A line past the end of the text gives an empty word, so its label is just the number.
std::string WordOn(const DeclaredLine& declared, const std::vector<std::string_view>& lines) {
    if (const CommandTemplate* command = declared.command())
        return std::string(command->word);
    if (declared.line >= lines.size())
        return {};
    return std::string(CommandWordOfLine(lines[declared.line]));
}

// The letter keeps actions and objects apart: index 3 gives a3 or o3. The index is used and not
// the declared number, so two lines that declare the same number still get a node each.
std::string Node(char kind, std::size_t i) {
    return std::string(1, kind) + std::to_string(i);
}

// Named by number, so that all arrows to one undeclared number meet in a single box.
std::string MissingNode(std::int64_t number) {
    return "missing" + std::to_string(number);
}

// "next", or "phone k" for an MPHONE that runs the lines after it; a field's name.
std::string Label(const FlowEdge& edge, std::uint8_t goesOn) {
    switch (edge.step) {
    case FlowStep::Named:
        return std::string(edge.field);
    case FlowStep::Phone:
        return "[succ]+" + std::to_string(edge.k);
    case FlowStep::Next:
        break;
    }
    // With goesOn 1 an edge to a following line reads "next"; with goesOn 3 the edges read "phone"
    // and their k, which tells them apart.
    return goesOn > 1 ? "phone " + std::to_string(edge.k) : "next";
}

class DotWriter {
public:
    DotWriter(const ScriptSection& section, const std::vector<std::string_view>& lines)
        : section_(section), lines_(lines), declarations_(section),
          flows_(ReadActionFlows(section, lines)),
          found_(ReadSectionFlow(section, flows_, declarations_.index())) {}

    std::string write() {
        text_ = "digraph " + Quoted("section " + std::to_string(section_.number.number)) + " {\n";
        text_ += "    node [shape=box fontname=monospace]\n";
        writeActions();
        writeStarters();
        writeSteps();
        // A dashed box for each number that arrow() could not resolve.
        for (const std::int64_t number : missing_)
            line(MissingNode(number) + " [label=" + Quoted(std::to_string(number) + " (missing)") +
                 " style=dashed]");
        return text_ + "}\n";
    }

private:
    void line(const std::string& text) { text_ += "    " + text + "\n"; }

    void writeActions() {
        const auto& actions = section_.declaredLines(LineKind::Action);
        // Turns the list of unreachable indexes into flags, so the loop below looks each action up
        // directly.
        std::vector<bool> unreachable(actions.size());
        for (const std::size_t i : found_.unreachable)
            unreachable[i] = true;
        for (std::size_t i = 0; i < actions.size(); ++i)
            line(Node('a', i) + " [label=" +
                 Quoted(std::to_string(actions[i].number) + " " + WordOn(actions[i], lines_)) +
                 (unreachable[i] ? std::string(kGrey) : "") + "]");
    }

    // The object lines that start action lines, and their arrows.
    void writeStarters() {
        const auto& objects = section_.declaredLines(LineKind::Object);
        // An object line can name several actions: its ellipse is drawn at the first such field
        // only, while every field gets its arrow. Object lines with no field that names an action
        // are left out.
        std::set<std::size_t> drawn;
        for (const NamingField& field : section_.naming) {
            if (field.form != LineKind::Object || field.names() != LineKind::Action)
                continue;
            const DeclaredLine* source = ObjectLineOn(section_, field.line);
            if (!source)
                continue;
            // The index comes from pointer distance, so the pointer has to lead into this very
            // list. The search in deadTriggers compares by address for the same reason.
            const auto i = static_cast<std::size_t>(source - objects.data());
            if (drawn.insert(i).second) {
                const bool dead = std::find(found_.deadTriggers.begin(), found_.deadTriggers.end(),
                                            source) != found_.deadTriggers.end();
                line(Node('o', i) + " [label=" +
                     Quoted(std::to_string(source->number) + " " + WordOn(*source, lines_)) +
                     " shape=ellipse" + (dead ? std::string(kGrey) : "") + "]");
            }
            arrow(Node('o', i), declarations_.index()(LineKind::Action, field.number), field.number,
                  std::string(field.field().name));
        }
    }

    void writeSteps() {
        const auto& actions = section_.declaredLines(LineKind::Action);
        // An action line without a flow keeps 1, so its edge is labelled "next".
        std::vector<std::uint8_t> goesOn(actions.size(), 1);
        std::size_t at = 0;
        for (const ActionFlow& flow : flows_) {
            // Walks both lists together, which depends on both running in line order and on each
            // flow belonging to an action line; at then never has to step back.
            while (actions[at].line < flow.line)
                ++at;
            goesOn[at] = flow.goesOn;
        }
        for (const FlowEdge& edge : SectionFlowEdges(section_, flows_, declarations_.index()))
            arrow(Node('a', edge.from), edge.to, edge.number, Label(edge, goesOn[edge.from]));
    }

    // A negative `to` means that no action declares the number: the arrow then goes to the
    // number's dashed box, which write() adds at the end.
    void arrow(const std::string& from, int to, std::int64_t number, const std::string& label) {
        std::string target;
        if (to >= 0) {
            target = Node('a', static_cast<std::size_t>(to));
        } else {
            target = MissingNode(number);
            missing_.insert(number);
        }
        line(from + " -> " + target + " [label=" + Quoted(label) + "]");
    }

    const ScriptSection& section_;
    const std::vector<std::string_view>& lines_;
    // The order of these members matters: flows_ and declarations_ are both used to initialise
    // found_, and members are initialised in the order they are declared.
    SectionDeclarations declarations_;
    std::vector<ActionFlow> flows_;
    SectionFlowFindings found_;
    std::set<std::int64_t> missing_;
    std::string text_;
};
} // namespace

std::string SectionFlowDot(const ScriptSection& section,
                           const std::vector<std::string_view>& lines) {
    return DotWriter(section, lines).write();
}
