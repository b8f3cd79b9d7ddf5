#pragma once

#include "script/CommandTemplates.h"
#include "script/LineFields.h"
#include "script/ScriptIndex.h"

#include "check/SectionFlow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// The object and action lines of one section: each line is checked as it comes, and the
// references between lines when the section ends. What the lines declare and name, and the
// findings, are written into the section it is given.
class CityMap;

class SectionChecker {
public:
    SectionChecker();

    // The section that the lines from now on belong to.
    void startSection(ScriptSection& section);
    // The city map the section is played on, whose blocks its cars and telephones must stand on;
    // nullptr when it is not known. It outlives the section's lines.
    void setCity(const CityMap* city) { city_ = city; }
    // A finding in the section about something other than its object and action lines.
    void report(Diagnostic finding) { section_->findings.push_back(std::move(finding)); }

    // An object line whose position stands at `triple` (TriplePlace).
    void objectLine(std::size_t line, const LineFields& fields, std::optional<std::size_t> triple);
    void actionLine(std::size_t line, const LineFields& fields);
    // A line whose "{" never closes: only its number counts.
    void unreadableLine(std::size_t line, const LineFields& fields, bool object);

    // Checks what the lines name and puts the findings in line order.
    void finish();

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    using Values = std::array<std::int64_t, kMaxTemplateFields>;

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
                        const CommandTemplate& command, LineKind form, const Values& values);
    void keepReferencesOfUnfitLine(std::size_t line, const LineFields& fields, std::size_t first,
                                   const CommandTemplate& command, LineKind form);
    void keepReference(std::size_t line, const Field& written, const CommandTemplate& command,
                       LineKind form, std::size_t place, std::int64_t number);
    void checkPosition(std::size_t line, const Field& triple, const CommandTemplate& command);
    void checkStanding(std::size_t line, const Field& triple, const CommandTemplate& command,
                       const Triple& position);
    void checkActionValues(std::size_t line, const LineFields& fields,
                           const CommandTemplate& command);
    void checkTableValues(std::size_t line, const LineFields& fields, std::size_t first,
                          const LineTemplate& form);
    void readObjectLine(std::size_t line, const LineFields& fields,
                        std::optional<std::size_t> triple);
    void checkObjectReference(const NamingField& reference);
    void checkJump(const NamingField& reference);
    void findCarTargets();
    void reportMissing();
    void reportDeadCode();
    const DeclaredLine* declared(LineKind kind, std::int64_t number) const;

    ScriptSection* section_ = nullptr;
    // The section's references to lines it does not declare, with the number each names: said
    // once for every line they name when the section ends.
    std::vector<std::pair<std::int64_t, Diagnostic>> missing_;
    // How each checked action line of the section goes on, in line order.
    std::vector<ActionFlow> flows_;
    // By kind and number: the index into the section's declared lines, or -1, while the section
    // is read. Each number is declared once, so the indices fit; the small type keeps both
    // tables cheap to make for every check.
    std::array<std::vector<std::int16_t>, 2> declarationAt_;
    const CityMap* city_ = nullptr;
    // The object lines that PIXEL_CAR_ON, PARKED_PIXELS_ON or PARKED_ON make a car of.
    std::unordered_set<std::int64_t> carTargets_;
};
