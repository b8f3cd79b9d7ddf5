#pragma once

#include "script/CommandTemplates.h"
#include "script/Diagnostic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <vector>

// What a script declares and what names it, section by section: the one reading of a script's
// lines that the checker, the jumps between lines and the renames share. Object and action lines
// are numbered apart, and each section has its own numbers.

enum class LineKind : std::uint8_t { Object, Action };

// Lines and columns are kept in 32 bits: an index holds one entry for about every line of a
// script, and the input rule keeps a script well below 2^32 bytes.
using TextPlace = std::uint32_t;

// The highest number a line may have, as the game reads them.
inline constexpr std::int64_t kLastLineNumber = 32767;

// A line's own number: the line that declares it, where the number stands and what its word is.
// An index holds one for most lines of a script: it is kept to 16 bytes.
struct DeclaredLine {
    static constexpr std::uint8_t kUnknownWord = 0xFF;

    TextPlace line = 0;
    TextPlace begin = 0; // columns of the number
    TextPlace end = 0;
    std::int16_t number = 0; // 0 to kLastLineNumber
    LineKind kind = LineKind::Object;
    std::uint8_t commandId = kUnknownWord;

    bool operator==(const DeclaredLine&) const = default;

    // nullptr: a word the checker does not know.
    const CommandTemplate* command() const {
        return commandId == kUnknownWord ? nullptr : &CommandTemplateById(commandId);
    }
};
static_assert(sizeof(DeclaredLine) == 16);

// A field whose value is the number of a line of its section. An index holds one or more for
// many lines of a script: it is kept to 24 bytes.
struct NamingField {
    TextPlace line = 0;
    TextPlace begin = 0; // columns of the field
    TextPlace end = 0;
    std::uint8_t commandId = 0; // the template of the line's word
    LineKind form = LineKind::Object;
    std::uint8_t fieldIndex = 0; // among the form's fields
    // The kind of line it names, as its template says; kept, as every reading of the flow of a
    // section asks it of every field.
    LineKind named = LineKind::Object;
    std::int64_t number = 0; // as written, which may be no line's number

    bool operator==(const NamingField&) const = default;

    // What the word's template says of it.
    const FieldTemplate& field() const {
        const CommandTemplate& command = CommandTemplateById(commandId);
        return (form == LineKind::Object ? command.object : command.action).fields[fieldIndex];
    }
    LineKind names() const { return named; }
};
static_assert(sizeof(NamingField) == 24);

// The number a section's header gives it and the columns of the header; nothing for the lines
// before the first header and for a damaged header.
struct SectionNumber {
    std::int64_t number = -1;
    TextPlace begin = 0;
    TextPlace end = 0;

    bool given() const { return number >= 0; }
};

// Where a section's parts stand, as the checker read them: its title and settings lines (the
// line after the title that is no object line, six numbers or not), the line
// that ends its object list (its -1, or the first action line when the -1 is missing) and how many
// lines each list holds, blank lines and comments left out. kNoLine: a part the section lacks.
struct SectionLayout {
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

    std::size_t title = kNoLine;
    std::size_t settings = kNoLine;
    std::size_t objectsEnd = kNoLine;
    std::size_t objectLines = 0;
    std::size_t actionLines = 0;

    // The first line of the object list; kNoLine for a section that has none.
    std::size_t objectsBegin() const;
    void shift(std::ptrdiff_t lines);
};

// A run of lines from a section header up to the next (the lines before the first header are one
// too, with nothing in them): what its lines declare and name, and the checker's findings there.
struct ScriptSection {
    ScriptSection() = default;
    ScriptSection(const ScriptSection&) = default;
    ScriptSection(ScriptSection&&) noexcept = default;
    ScriptSection& operator=(const ScriptSection&) = default;
    ScriptSection& operator=(ScriptSection&&) noexcept = default;
    // A copy whose entries live in memory.
    ScriptSection(const ScriptSection& other, std::pmr::memory_resource* memory);

    std::size_t begin = 0; // the header's line
    std::size_t end = 0;   // one past its last line
    SectionNumber number;  // as its header gives it
    SectionLayout layout;
    std::array<std::pmr::vector<DeclaredLine>, 2> declared; // by LineKind, in line order
    std::pmr::vector<NamingField> naming;                   // in line order
    std::vector<Diagnostic> findings;                       // in line order
    // Fields at places that name a line whose text is no number ("-"): nothing follows them.
    std::size_t unreadNamingFields = 0;

    std::pmr::vector<DeclaredLine>& declaredLines(LineKind kind) {
        return declared[static_cast<std::size_t>(kind)];
    }
    const std::pmr::vector<DeclaredLine>& declaredLines(LineKind kind) const {
        return declared[static_cast<std::size_t>(kind)];
    }
    // The line that declares the number; nullptr when none does.
    const DeclaredLine* declaration(LineKind kind, std::int64_t number) const;
    void shift(std::ptrdiff_t lines);
};

// Lines [first, first + removed) of a text replaced by the lines [first, first + added).
struct LineEdit {
    std::size_t first = 0;
    std::size_t removed = 0;
    std::size_t added = 0;

    bool operator==(const LineEdit&) const = default;
};

// The edit that turns one text's lines into another's: the lines between those the two share at
// their start and at their end.
LineEdit EditBetween(const std::vector<std::string_view>& before,
                     const std::vector<std::string_view>& after);

// A whole text's sections, which together hold each of its lines once, in order. The entries of
// the sections appended to it live in memory of its own (IndexMemory.h).
class ScriptIndex {
public:
    explicit ScriptIndex(std::vector<ScriptSection> sections = {});
    ScriptIndex(const ScriptIndex& other);
    ScriptIndex(ScriptIndex&& other) noexcept;
    ScriptIndex& operator=(ScriptIndex other) noexcept;
    ~ScriptIndex();

    // Copies the section into the index's memory, after the last one.
    void append(const ScriptSection& section);
    // The sections of the index of the lines that follow this one's, after its own.
    void absorb(ScriptIndex&& later);

    const std::vector<ScriptSection>& sections() const { return sections_; }
    std::size_t lineCount() const { return sections_.empty() ? 0 : sections_.back().end; }

    // Every finding, in line order.
    std::vector<Diagnostic> findings() const;

    // The section that holds the line; nullptr past the text.
    const ScriptSection* sectionOf(std::size_t line) const;
    // Its place among the sections; the last one for a line past the text. The index has sections.
    std::size_t sectionHolding(std::size_t line) const;
    // The field that names a line at this place of the text (the column within the field or
    // just after it); nullptr when there is none.
    const NamingField* namingFieldAt(std::size_t line, std::size_t column) const;
    // The line the field names; nullptr when no line of its section has that number.
    const DeclaredLine* definitionOf(const NamingField& field) const;
    // The number the line declares; nullptr when it declares none.
    const DeclaredLine* declarationOn(std::size_t line) const;
    // Every field that names the declared line, in line order.
    std::vector<const NamingField*> namesOf(const DeclaredLine& declared) const;

    // The sections at [first, last) replaced by the ones given, which hold the lines of the text
    // after an edit; the sections after them move down by `shift` lines.
    void replace(std::size_t first, std::size_t last, std::vector<ScriptSection> sections,
                 std::ptrdiff_t shift);

private:
    // Its own first, then those of the indexes it absorbed: they outlive the sections using them.
    std::vector<std::unique_ptr<std::pmr::memory_resource>> memory_;
    std::vector<ScriptSection> sections_;
};
