#pragma once

#include "check/CommandTemplates.h"
#include "check/Diagnostic.h"
#include "check/LineFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The object and action lines of one section: each line is checked as it comes, and the
// references between lines when the section ends.
class SectionChecker {
public:
    explicit SectionChecker(std::vector<Diagnostic>& found);

    // An object line. False when it is an action line: the object list's "-1" is missing (said
    // so), and the line has been taken as an action line.
    bool objectLine(std::size_t line, const LineFields& fields);
    void actionLine(std::size_t line, const LineFields& fields);
    // A line whose "{" never closes: only its number counts.
    void unreadableLine(std::size_t line, const LineFields& fields, bool object);

    // Checks what the lines name, then forgets them for the next section.
    void finish();

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    using Values = std::array<std::int64_t, kMaxTemplateFields>;
    // A field that names a line, checked when every line of the section is known.
    struct Reference {
        std::size_t line = 0;
        std::int64_t target = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        const FieldTemplate* field = nullptr;
    };
    // A declared line number: where it stands and what its word makes.
    struct Declaration {
        std::int32_t number = 0;
        std::size_t line = 0;
        const CommandTemplate* command = nullptr; // nullptr: a word the checker does not know
    };

    void report(Severity severity, std::size_t line, Span span, std::string_view rule,
                std::string message);
    std::optional<std::int32_t> lineNumber(std::size_t line, const Field& field);
    void declare(std::size_t line, const Field& number, const CommandTemplate* command,
                 bool object);
    // The command a word names, said so when it is misspelt; exact: the template of the word
    // spelled exactly so, looked up already.
    const CommandTemplate* knownWord(std::size_t line, const Field& word,
                                     const CommandTemplate* exact);
    bool fieldsFit(std::size_t line, const LineFields& fields, std::size_t first,
                   const LineTemplate& form);
    bool readValues(std::size_t line, const LineFields& fields, std::size_t first,
                    const LineTemplate& form, Values& values);
    void keepReferences(std::size_t line, const LineFields& fields, std::size_t first,
                        const LineTemplate& form, const Values& values);
    void checkPosition(std::size_t line, const Field& triple, const CommandTemplate& command);
    void checkActionValues(std::size_t line, const LineFields& fields,
                           const CommandTemplate& command);
    void checkObjectReference(const Reference& reference);
    void checkJump(const Reference& reference);
    const Declaration* declared(bool object, std::int64_t number) const;

    std::vector<Diagnostic>& found_;
    std::vector<Reference> references_;
    // Indexed by kind: [0] object lines, [1] action lines.
    std::array<std::vector<Declaration>, 2> declarations_;
    // By number: the index into declarations_, or -1. Each number is declared once, so the
    // indices fit; the small type keeps both tables cheap to make for every check.
    std::array<std::vector<std::int16_t>, 2> declarationAt_;
};
