#pragma once

#include "script/Diagnostic.h"
#include "script/ScriptIndex.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CityMap;
class SectionChecker;

// The city map a section is played on, by its title line ("..., 22, nyc.cmp, 0,"); nullptr when
// it is not known. What it gives outlives the reading. It may be asked from several threads.
using CityLookup = std::function<const CityMap*(std::string_view titleLine)>;
struct Field;
struct LineFields;

// Checks a mission script for what makes the game refuse it and for what is legal but most
// likely wrong. A section is its header "[n]", a title line, a line of six numbers, the object
// lines up to a "-1" and the action lines up to a "-1"; blank lines may stand anywhere, and
// lines before the first section are not checked but for a damaged header; lines after a
// section's closing -1 that are no header are one finding for each run of them, and a run that
// reads as a section (a title, then six numbers) is checked as one. Object and action lines are
// numbered apart, and each section has its own numbers.
//
// A slip is said once and the lines after it are read as a person reads them: an action line
// among the objects is taken for a stray line when objects follow it and for the start of the
// action list (its -1 missing) when actions follow; a section without its settings line is known
// by the position on the line that stands in its place.
//
// A comment "// tessary: ignore RULE[,RULE]" silences those rules on its line, and on a header
// line in the whole section.
//
// Lines are given one at a time, in order. Each section is handed on, indexed and checked, when
// the next header or the end of the text ends it; the findings alone come out of finish().
class ScriptChecker {
public:
    // Gets each section as it ends; what it leaves of the section (nothing, when it moves it
    // away) is room for the next.
    using SectionDone = std::function<void(ScriptSection& section)>;

    // Keeps the findings only.
    ScriptChecker();
    // Hands every section to `done`; the first line given is the text's line `firstLine`, which
    // starts a section or stands before the first.
    explicit ScriptChecker(SectionDone done, std::size_t firstLine = 0);
    ~ScriptChecker();
    ScriptChecker(const ScriptChecker&) = delete;
    ScriptChecker& operator=(const ScriptChecker&) = delete;

    void addLine(std::string_view line);
    // Every line of a file's bytes, as addLine would take them one by one.
    void addFileLines(std::string_view bytes);
    // Hands every line given from now on, with its number, to `observe` as well.
    void observeLines(std::function<void(std::size_t line, std::string_view text)> observe) {
        observe_ = std::move(observe);
    }
    // Tells each section from now on the city it is played on, by its title line.
    void useCities(CityLookup cities) { cities_ = std::move(cities); }
    // How many lines were given, with the first line's number.
    std::size_t lineCount() const { return lineCount_; }
    // The line where the section being read starts.
    std::size_t sectionStart() const { return current_.begin; }
    // Ends the last section; the findings, in line order, when they were kept. A whole text
    // without a section header is said to be no script.
    std::vector<Diagnostic> finish();
    // The header of each section read, by its line, when the findings were kept.
    const std::vector<std::pair<std::size_t, SectionNumber>>& sectionNumbers() const {
        return numbers_;
    }

private:
    enum class Place { Outside, Title, Settings, Objects, Actions };

    // An action line met in the object list, kept until the next line tells what it is.
    struct PendingAction {
        std::size_t line = 0;
        std::string text;
    };

    // Lines after a section's closing -1 that are no header: the game reads none of them. The
    // last one is kept, as it may be the title of a section whose header is missing.
    struct StrayRun {
        std::size_t first = 0;
        std::size_t firstWidth = 0;
        std::size_t last = 0;
        std::size_t count = 0;
        std::string lastText;
    };

    // The rules a "// tessary: ignore RULE[,RULE]" comment silences on its line.
    struct Silenced {
        std::size_t line = 0;
        std::vector<std::string> rules;
    };

    void take(std::string_view text, const LineFields& fields);
    void keepSilenced(std::size_t line, std::string_view text, const LineFields& fields);
    void dropSilenced();
    void takeLine(std::size_t line, std::string_view text, const LineFields& fields);
    void takeAfterByteOrderMark(std::string_view text);
    void takeOutside(std::size_t line, std::string_view text, const LineFields& fields);
    void takeStrayLine(std::size_t line, std::string_view text, std::size_t width);
    void startHeaderlessSection(std::size_t line, const LineFields& settings,
                                std::string_view settingsText);
    void reportStrayLines(std::size_t first, std::size_t count);
    void endStrayRun();
    void takeListLine(std::size_t line, std::string_view text, const LineFields& fields);
    void settleAction(bool actionsFollow);
    void endList(std::size_t line);
    void countListLine(bool objects);
    bool takeGluedHeader(std::size_t line, const LineFields& fields);
    void startSection(std::size_t line, const Field& header);
    void endSection(std::size_t line, std::size_t beginColumn, std::size_t endColumn);
    void handOn(std::size_t line);

    SectionDone done_;
    std::function<void(std::size_t, std::string_view)> observe_;
    CityLookup cities_;
    Place place_ = Place::Outside;
    std::size_t firstLine_ = 0;
    std::size_t lineCount_ = 0;
    std::size_t lastContentLine_ = 0;
    std::size_t lastContentWidth_ = 0;
    bool sawHeader_ = false;
    std::optional<PendingAction> pendingAction_;
    std::optional<StrayRun> stray_;
    // The current section's silencing comments: on its header (for the whole section) and on
    // its other lines.
    std::vector<std::string> silencedInSection_;
    std::vector<Silenced> silencedOnLines_;
    ScriptSection current_;
    std::unique_ptr<SectionChecker> section_;
    std::vector<Diagnostic> found_;
    std::vector<std::pair<std::size_t, SectionNumber>> numbers_;
};

// Whether a line is a section header, "[n]" alone on its line.
bool StartsSection(std::string_view line);

// The warnings for the sections whose header number an earlier section's header gives already,
// from their headers by line; in line order.
std::vector<Diagnostic>
DuplicateSectionFindings(const std::vector<std::pair<std::size_t, SectionNumber>>& numbers);

// Every finding of an index, with those that concern more than one section, in line order.
std::vector<Diagnostic> IndexFindings(const ScriptIndex& index);

// Every finding of a script's lines, in line order. A check whose stop flag is raised ends early
// with the findings so far: whoever asked for it no longer waits for them.
std::vector<Diagnostic> CheckScript(const std::vector<std::string_view>& lines,
                                    const std::atomic<bool>* stop = nullptr,
                                    const CityLookup& cities = {});

// The index of a script's lines, with the checker's findings in it; ends early as CheckScript.
// A long script is read on as many threads as the machine has cores.
ScriptIndex IndexScript(const std::vector<std::string_view>& lines,
                        const std::atomic<bool>* stop = nullptr, const CityLookup& cities = {});

// Where each section that its header numbers begins, in line order: the sections a section list
// of the index of the lines names, found without keeping what they hold. A numbered section
// starts only on a line with its "[n]", and a header alone on its line starts one whatever comes
// before it, so only the lines between two such headers that hold another "[" are read.
std::vector<std::size_t> NumberedSectionBegins(const std::vector<std::string_view>& lines);

// The same for the lines [first, last) alone, which start at a header alone on its line (or at
// the text's start) and end before the next (or at the text's end, or at `lines`' end, when a
// reading of the text a run at a time holds no more of it): the begins are added to `begins`.
void AddNumberedSectionBegins(const std::vector<std::string_view>& lines, std::size_t first,
                              std::size_t last, std::vector<std::size_t>& begins);

// The index of the whole sections around `line`, from the header alone on its line at or before
// it (or the start) up to the next one (or the end), read as a reading of all the lines reads them.
ScriptIndex IndexSectionsAround(const std::vector<std::string_view>& lines, std::size_t line);

// The same read in up to `runs` runs of whole sections at once.
ScriptIndex IndexScriptInRuns(const std::vector<std::string_view>& lines, std::size_t runs,
                              const std::atomic<bool>* stop = nullptr,
                              const CityLookup& cities = {});

// Brings the index of a text up to date after an edit that made `lines` of it, reading again only
// the sections the edit touched. A raised stop flag ends it early, the index left as it was:
// false then.
bool UpdateIndex(ScriptIndex& index, const std::vector<std::string_view>& lines,
                 const LineEdit& edit, const CityLookup& cities = {},
                 const std::atomic<bool>* stop = nullptr);
