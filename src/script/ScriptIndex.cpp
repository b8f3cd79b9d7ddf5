/*
 * Answers which section, declaration or naming field a line of the text belongs to, by binary
 * search over entries kept in line order. Most look-ups go through sectionOf first and then search
 * within that one section. After an edit, EditBetween gives the run of changed lines, and replace
 * puts newly read sections in place of old ones and shifts those behind them. The entries of
 * appended sections live in memory the index owns, so copying, moving and absorbing must keep each
 * section together with the memory it uses.
 */
#include "script/ScriptIndex.h"

#include "script/IndexMemory.h"
#include "script/LineSymbols.h"

#include <algorithm>
#include <iterator>

namespace {
template <typename Place> Place Shifted(Place line, std::ptrdiff_t lines) {
    return static_cast<Place>(static_cast<std::ptrdiff_t>(line) + lines);
}
} // namespace

// Declarations are few in a section and each number is declared once: a look along them answers
// as quickly as a table would, and costs nothing to build.
const DeclaredLine* ScriptSection::declaration(LineKind kind, std::int64_t number) const {
    const auto& lines = declaredLines(kind);
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [number](const DeclaredLine& d) { return d.number == number; });
    return found == lines.end() ? nullptr : &*found;
}

std::size_t SectionLayout::objectsBegin() const {
    if (objectsEnd == kNoLine || title == kNoLine)
        return kNoLine;
    return (settings != kNoLine ? settings : title) + 1;
}

void SectionLayout::shift(std::ptrdiff_t lines) {
    for (std::size_t* line : {&title, &settings, &objectsEnd}) {
        if (*line != kNoLine)
            *line = Shifted(*line, lines);
    }
}

// Everything moves by the same amount, so the line order that the binary searches rely on is kept.
void ScriptSection::shift(std::ptrdiff_t lines) {
    begin = Shifted(begin, lines);
    end = Shifted(end, lines);
    layout.shift(lines);
    for (auto& kind : declared) {
        for (DeclaredLine& declaration : kind)
            declaration.line = Shifted(declaration.line, lines);
    }
    for (NamingField& field : naming)
        field.line = Shifted(field.line, lines);
    for (Diagnostic& finding : findings) {
        finding.line = Shifted(finding.line, lines);
        // Messages can quote line numbers in their text, which have to move with the finding;
        // those without the word "line" are spared the rewriting.
        if (finding.message.find("line") != std::string::npos)
            finding.message = WithTextLinesMoved(finding.message, lines);
    }
}

LineEdit EditBetween(const std::vector<std::string_view>& before,
                     const std::vector<std::string_view>& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < shorter && before[first] == after[first])
        ++first;
    std::size_t last = 0; // lines shared at the end, none of them also counted at the start
    // The limit matters for repeated lines: from a, a to a single a, the start takes the one
    // shared line and the end may not take it again, or the added count would wrap below 0.
    while (last < shorter - first &&
           before[before.size() - 1 - last] == after[after.size() - 1 - last])
        ++last;
    return {first, before.size() - first - last, after.size() - first - last};
}

// Only the declarations and naming fields are placed in the given memory, which must outlive the
// section; the findings use the ordinary heap.
ScriptSection::ScriptSection(const ScriptSection& other, std::pmr::memory_resource* memory)
    : begin(other.begin), end(other.end), number(other.number),
      layout(other.layout), declared{std::pmr::vector<DeclaredLine>(other.declared[0], memory),
                                     std::pmr::vector<DeclaredLine>(other.declared[1], memory)},
      naming(other.naming, memory), findings(other.findings),
      unreadNamingFields(other.unreadNamingFields) {}

// The sections keep the memory they came with and the index takes no ownership of it, so it has to
// outlive them.
ScriptIndex::ScriptIndex(std::vector<ScriptSection> sections) : sections_(std::move(sections)) {}

// Every section is copied through append, so the copy shares no memory with the other index.
ScriptIndex::ScriptIndex(const ScriptIndex& other) {
    sections_.reserve(other.sections_.size());
    for (const ScriptSection& section : other.sections_)
        append(section);
}

// Moved vectors keep their allocator, so the entries stay where they are and their memory has to
// come along.
ScriptIndex::ScriptIndex(ScriptIndex&& other) noexcept
    : memory_(std::move(other.memory_)), sections_(std::move(other.sections_)) {}

// Swapped whole, so that no section is ever left with memory that has gone.
ScriptIndex& ScriptIndex::operator=(ScriptIndex other) noexcept {
    memory_.swap(other.memory_);
    sections_.swap(other.sections_);
    return *this;
}

// Members go in reverse order of declaration: the sections first, while the memory they give their
// entries back to still exists.
ScriptIndex::~ScriptIndex() = default;

void ScriptIndex::absorb(ScriptIndex&& later) {
    // The absorbed sections go on using this memory, so it changes owner with them.
    std::move(later.memory_.begin(), later.memory_.end(), std::back_inserter(memory_));
    sections_.reserve(sections_.size() + later.sections_.size());
    // Nothing is shifted here: the later sections must already carry their line numbers in the
    // whole text.
    std::move(later.sections_.begin(), later.sections_.end(), std::back_inserter(sections_));
    later.sections_.clear();
}

void ScriptIndex::append(const ScriptSection& section) {
    if (memory_.empty()) // made empty, or moved from
        memory_.push_back(NewIndexMemory());
    sections_.emplace_back(section, memory_.front().get());
}

std::vector<Diagnostic> ScriptIndex::findings() const {
    std::size_t count = 0;
    for (const ScriptSection& section : sections_)
        count += section.findings.size();
    std::vector<Diagnostic> all;
    all.reserve(count);
    for (const ScriptSection& section : sections_)
        all.insert(all.end(), section.findings.begin(), section.findings.end());
    return all;
}

std::size_t ScriptIndex::sectionHolding(std::size_t line) const {
    const auto after = std::upper_bound(
        sections_.begin(), sections_.end(), line,
        [](std::size_t wanted, const ScriptSection& section) { return wanted < section.begin; });
    return after == sections_.begin() ? 0 : static_cast<std::size_t>(after - sections_.begin()) - 1;
}

const ScriptSection* ScriptIndex::sectionOf(std::size_t line) const {
    if (sections_.empty())
        return nullptr;
    const ScriptSection& section = sections_[sectionHolding(line)];
    // A line past the text gets the last section from sectionHolding, so its range is tested here.
    return line >= section.begin && line < section.end ? &section : nullptr;
}

const NamingField* ScriptIndex::namingFieldAt(std::size_t line, std::size_t column) const {
    const ScriptSection* section = sectionOf(line);
    if (!section)
        return nullptr;
    const auto& naming = section->naming;
    // Goes to the first field on the line, then along the fields of that line only.
    auto field = std::lower_bound(
        naming.begin(), naming.end(), line,
        [](const NamingField& field, std::size_t wanted) { return field.line < wanted; });
    for (; field != naming.end() && field->line == line; ++field) {
        if (column >= field->begin && column <= field->end)
            return &*field;
    }
    return nullptr;
}

const DeclaredLine* ScriptIndex::definitionOf(const NamingField& field) const {
    const ScriptSection* section = sectionOf(field.line);
    return section ? section->declaration(field.names(), field.number) : nullptr;
}

const DeclaredLine* ScriptIndex::declarationOn(std::size_t line) const {
    const ScriptSection* section = sectionOf(line);
    if (!section)
        return nullptr;
    // Object and action lines are each in line order but not merged, so each list is searched by
    // itself.
    for (const auto& kind : section->declared) {
        const auto found = std::lower_bound(
            kind.begin(), kind.end(), line,
            [](const DeclaredLine& d, std::size_t wanted) { return d.line < wanted; });
        if (found != kind.end() && found->line == line)
            return &*found;
    }
    return nullptr;
}

std::vector<const NamingField*> ScriptIndex::namesOf(const DeclaredLine& declared) const {
    // The section is found by the declaration's line, so the declaration must be one of this index
    // as it stands now.
    const ScriptSection* section = sectionOf(declared.line);
    return section ? FieldsNaming(*section, declared.kind, declared.number)
                   : std::vector<const NamingField*>{};
}

// Pointers to sections taken before the call are no longer valid after it. The new sections keep
// the memory they came with, which is not added to the index's.
void ScriptIndex::replace(std::size_t first, std::size_t last, std::vector<ScriptSection> sections,
                          std::ptrdiff_t shift) {
    // Done first, while `last` still counts places in the old list.
    if (shift != 0) {
        for (auto section = sections_.begin() + static_cast<std::ptrdiff_t>(last);
             section != sections_.end(); ++section)
            section->shift(shift);
    }
    // Moved into a vector of their own rather than shifted along this one: a section moved into
    // place by assignment would copy its entries when its memory is not the index's.
    std::vector<ScriptSection> next;
    next.reserve(sections_.size() - (last - first) + sections.size());
    const auto firstOld = sections_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto lastOld = sections_.begin() + static_cast<std::ptrdiff_t>(last);
    std::move(sections_.begin(), firstOld, std::back_inserter(next));
    std::move(sections.begin(), sections.end(), std::back_inserter(next));
    std::move(lastOld, sections_.end(), std::back_inserter(next));
    // Takes over the whole new list at once, without assigning section to section.
    sections_ = std::move(next);
}
