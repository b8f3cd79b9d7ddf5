#include "check/ScriptChecker.h"

#include "script/CheckRules.h"
#include "script/CommandTemplates.h"
#include "script/LineFields.h"

#include "check/ParallelRuns.h"
#include "check/SectionChecker.h"
#include "check/TextReferenceWarnings.h"
#include "platform/Files.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>

namespace {
constexpr std::size_t kSettingsNumbers = 6;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsHeaderText(std::string_view text) {
    return text.size() > 2 && text.front() == '[' && text.back() == ']' &&
           std::all_of(text.begin() + 1, text.end() - 1,
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSectionHeader(const LineFields& fields) {
    return fields.count == 1 && !fields.unclosedBrace && IsHeaderText(fields[0].text);
}

// The number "[n]" gives its section; -1 for one too long to read, which numbers no section.
std::int64_t HeaderNumber(std::string_view headerText) {
    return ParseWholeNumber(headerText.substr(1, headerText.size() - 2)).value_or(-1);
}

// The line's text from the start of its first field to the end of its last.
std::string_view FieldsText(const LineFields& fields) {
    const char* const first = fields[0].text.data();
    const char* const end = fields.last.text.data() + fields.last.text.size();
    return {first, static_cast<std::size_t>(end - first)};
}

// A number of up to six digits, or letters typed for them, between the marks of a header.
bool IsHeaderNumber(std::string_view text) {
    constexpr std::size_t kLongestNumber = 6;
    text = TrimmedBlanks(text);
    return !text.empty() && text.size() <= kLongestNumber &&
           text.find_first_not_of("0123456789lIoO") == std::string_view::npos;
}

// A line that can only be meant as a section header: a number, or letters that look like one,
// with a bracket missing, spaced apart or round: "[1", "1]", "[ 1 ]", "(1)", "[l]". After a
// section, also with marks doubled, mixed or astray ("[[7]", "[7]]", "[7}", "[#7]") and a bare
// number; bracketed titles before the first section ("[Mission pack]") are none.
bool IsDamagedHeader(const LineFields& fields, bool afterSection) {
    constexpr std::size_t kMostFields = 3;
    if (fields.count == 0 || fields.count > kMostFields || fields.unclosedBrace)
        return false;
    std::string_view text = FieldsText(fields);
    const std::string_view opening = afterSection ? "[({#" : "[(";
    const std::string_view closing = afterSection ? "])}" : "])";
    const std::size_t first = std::min(text.find_first_not_of(opening), text.size());
    const std::size_t maxOpen = afterSection ? text.size() : 1;
    const std::size_t opens = std::min(first, maxOpen);
    std::size_t closes = 0;
    while (closes < text.size() - opens &&
           closing.find(text[text.size() - 1 - closes]) != std::string_view::npos &&
           (afterSection || closes == 0))
        ++closes;
    if (opens == 0 && closes == 0 && !afterSection)
        return false;
    return IsHeaderNumber(text.substr(opens, text.size() - opens - closes));
}

// "{7}": a header typed in braces, which make it a comment the line's fields leave out.
std::optional<Field> BracedHeader(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (begin == std::string_view::npos || text[begin] != '{' || text[last] != '}' ||
        last <= begin + 1 || !IsHeaderNumber(text.substr(begin + 1, last - begin - 1)))
        return std::nullopt;
    return Field{text.substr(begin, last + 1 - begin), begin, last + 1, false};
}

// The header on a line that also ends a list: "-1[2]" or "-1 [2]".
std::optional<Field> GluedHeader(const LineFields& fields) {
    if (fields.count == 2 && fields[0].text == "-1" && IsHeaderText(fields[1].text))
        return fields[1];
    if (fields.count != 1 || !fields[0].text.starts_with("-1["))
        return std::nullopt;
    Field header = fields[0];
    header.text.remove_prefix(2);
    header.begin += 2;
    header.wholeNumber = false;
    return IsHeaderText(header.text) ? std::optional(header) : std::nullopt;
}

bool IsEndMarker(const LineFields& fields) {
    return fields.count > 0 && fields[0].text == "-1";
}

bool IsSettingsLine(const LineFields& fields) {
    if (fields.count != kSettingsNumbers)
        return false;
    for (std::size_t i = 0; i < kSettingsNumbers; ++i) {
        if (!ParseWholeNumber(fields[i].text))
            return false;
    }
    return true;
}

// A line with no position (`triple`, its place) whose word starts action lines only.
bool IsActionLine(const LineFields& fields, std::optional<std::size_t> triple) {
    if (fields.count < 2 || fields.unclosedBrace || triple)
        return false;
    const CommandTemplate* command = FindCommandTemplate(fields[1].text);
    return command && command->action.allowed && !command->object.allowed;
}

// A line that can be nothing but an action line, whatever its word: it has a word, no position,
// and it ends no list.
bool IsActionShaped(const LineFields& fields) {
    return fields.count >= 2 && !fields.unclosedBrace && !TriplePlace(fields) &&
           !IsEndMarker(fields) && !GluedHeader(fields);
}

// The line of a file's bytes that starts at `at`, without the break before `next`.
std::string_view LineText(std::string_view bytes, std::size_t at, std::size_t next) {
    std::size_t end = next;
    if (end > at && bytes[end - 1] == '\n')
        --end;
    if (end > at && bytes[end - 1] == '\r')
        --end;
    return bytes.substr(at, end - at);
}

void ShiftColumns(LineFields& fields, std::size_t by) {
    for (std::size_t i = 0; i < std::min(fields.count, LineFields::kKept); ++i) {
        fields.fields[i].begin += by;
        fields.fields[i].end += by;
    }
    fields.last.begin += by;
    fields.last.end += by;
    fields.width += by;
    if (fields.unclosedBrace)
        *fields.unclosedBrace += by;
}

// The rules of a "tessary: ignore RULE[,RULE]" in a line's comment; none without one.
std::vector<std::string> SilencedRules(std::string_view comment) {
    constexpr std::string_view kMark = "tessary:";
    constexpr std::string_view kIgnore = "ignore";
    const std::size_t mark = comment.find(kMark);
    if (mark == std::string_view::npos)
        return {};
    std::string_view rest = TrimmedBlanks(comment.substr(mark + kMark.size()));
    if (!rest.starts_with(kIgnore))
        return {};
    rest = TrimmedBlanks(rest.substr(kIgnore.size()));
    rest = rest.substr(0, rest.find_first_of(" \t"));
    std::vector<std::string> rules;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (const std::string_view rule = rest.substr(0, comma); !rule.empty())
            rules.emplace_back(rule);
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return rules;
}

bool Names(const std::vector<std::string>& rules, std::string_view rule) {
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}
} // namespace

ScriptChecker::ScriptChecker()
    : ScriptChecker([this](ScriptSection& section) {
          found_.insert(found_.end(), std::make_move_iterator(section.findings.begin()),
                        std::make_move_iterator(section.findings.end()));
          if (section.number.given())
              numbers_.emplace_back(section.begin, section.number);
      }) {}

ScriptChecker::ScriptChecker(SectionDone done, std::size_t firstLine)
    : done_(std::move(done)), firstLine_(firstLine), lineCount_(firstLine),
      lastContentLine_(firstLine), section_(std::make_unique<SectionChecker>()) {
    current_.begin = firstLine;
    section_->startSection(current_);
}

ScriptChecker::~ScriptChecker() = default;

void ScriptChecker::addLine(std::string_view text) {
    take(text, SplitLineFields(text));
}

void ScriptChecker::addFileLines(std::string_view bytes) {
    LineFields fields;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t next = SplitNextLine(bytes, at, fields);
        take(LineText(bytes, at, next), fields);
        at = next;
    }
}

void ScriptChecker::take(std::string_view text, const LineFields& fields) {
    const std::size_t line = lineCount_++;
    if (observe_)
        observe_(line, text);
    if (line == 0 && text.starts_with(kByteOrderMark))
        takeAfterByteOrderMark(text);
    else
        takeLine(line, text, fields);
}

// The game reads the file as bytes: the mark is text before the first header, and the header is
// then not alone on its line. The rest is read as if the mark were not there.
void ScriptChecker::takeAfterByteOrderMark(std::string_view text) {
    section_->report({Severity::Error, 0, 0, kByteOrderMark.size(), "byte-order-mark",
                      "the file starts with a UTF-8 byte order mark, which the game reads as "
                      "text: save it without one"});
    LineFields rest = SplitLineFields(text.substr(kByteOrderMark.size()));
    ShiftColumns(rest, kByteOrderMark.size());
    takeLine(0, text, rest);
}

void ScriptChecker::takeLine(std::size_t line, std::string_view text, const LineFields& fields) {
    if (fields.empty()) {
        if (place_ == Place::Outside && sawHeader_) {
            if (const std::optional<Field> braced = BracedHeader(text)) {
                startSection(line, *braced);
                section_->report({Severity::Error, line, braced->begin, braced->end,
                                  "damaged-header",
                                  Quoted(braced->text) +
                                      " is a damaged section header: the game starts a section "
                                      "only at [n] alone on its line"});
            }
        }
        return;
    }
    if (IsSectionHeader(fields))
        startSection(line, fields[0]);
    else if (place_ == Place::Outside)
        takeOutside(line, text, fields);
    else if (place_ == Place::Title) {
        place_ = Place::Settings;
        current_.layout.title = line;
        if (cities_)
            section_->setCity(cities_(text));
    } else
        takeListLine(line, text, fields);
    // Most lines have no comment: their fields reach the end of the line.
    if (text.size() > fields.width)
        keepSilenced(line, text, fields);
    lastContentLine_ = line;
    lastContentWidth_ = fields.width;
}

// A comment on the line that starts the section silences its rules in the whole section.
void ScriptChecker::keepSilenced(std::size_t line, std::string_view text,
                                 const LineFields& fields) {
    std::vector<std::string> rules = SilencedRules(text.substr(fields.width));
    if (rules.empty())
        return;
    // A misspelt rule silences nothing, and its author should know.
    for (const std::string& rule : rules) {
        if (!FindCheckRule(rule)) {
            const std::size_t at = text.find(rule, fields.width);
            section_->report({Severity::Warning, line, at, at + rule.size(), "unknown-rule",
                              Quoted(rule) + " is no rule of the checker: it silences nothing "
                                             "(tessary-cli check --list-rules lists them)"});
        }
    }
    if (sawHeader_ && current_.begin == line)
        silencedInSection_ = std::move(rules);
    else
        silencedOnLines_.push_back({line, std::move(rules)});
}

void ScriptChecker::dropSilenced() {
    if (silencedInSection_.empty() && silencedOnLines_.empty())
        return;
    const auto silenced = [this](const Diagnostic& finding) {
        if (Names(silencedInSection_, finding.rule))
            return true;
        return std::any_of(
            silencedOnLines_.begin(), silencedOnLines_.end(), [&finding](const Silenced& comment) {
                return comment.line == finding.line && Names(comment.rules, finding.rule);
            });
    };
    std::erase_if(current_.findings, silenced);
    silencedInSection_.clear();
    silencedOnLines_.clear();
}

void ScriptChecker::takeOutside(std::size_t line, std::string_view text, const LineFields& fields) {
    if (!IsDamagedHeader(fields, sawHeader_)) {
        if (!sawHeader_)
            return; // the pack's own lines, before its first section
        if (stray_ && IsSettingsLine(fields))
            startHeaderlessSection(line, fields, text);
        else
            takeStrayLine(line, text, fields.width);
        return;
    }
    startSection(line, fields[0]);
    section_->report({Severity::Error, line, fields[0].begin, fields.last.end, "damaged-header",
                      Quoted(FieldsText(fields)) +
                          " is a damaged section header: the game starts a section only at "
                          "[n] alone on its line"});
}

void ScriptChecker::takeStrayLine(std::size_t line, std::string_view text, std::size_t width) {
    if (!stray_)
        stray_ = StrayRun{line, width, line, 0, {}};
    stray_->last = line;
    stray_->lastText = text;
    ++stray_->count;
}

// Said at the run's first line, by the count alone: the lines it names move with the text.
void ScriptChecker::reportStrayLines(std::size_t first, std::size_t count) {
    const std::string lines =
        count == 1   ? "this line stands"
        : count == 2 ? "this line and the one after it stand"
                     : "this line and the " + std::to_string(count - 1) + " after it stand";
    section_->report({Severity::Error, first, 0, stray_->firstWidth, "stray-lines",
                      lines + " after the section's closing -1, and no header starts them: the "
                              "game reads none of them"});
}

void ScriptChecker::endStrayRun() {
    if (!stray_)
        return;
    reportStrayLines(stray_->first, stray_->count);
    stray_.reset();
}

// The last stray line, a title, and six numbers after it: a section whose header is missing,
// checked as one.
void ScriptChecker::startHeaderlessSection(std::size_t line, const LineFields& settings,
                                           std::string_view settingsText) {
    const StrayRun run = *stray_;
    if (run.count > 1)
        reportStrayLines(run.first, run.count - 1);
    stray_.reset();
    const LineFields title = SplitLineFields(run.lastText);
    startSection(run.last, title[0]);
    section_->report({Severity::Error, run.last, title[0].begin, title.last.end, "damaged-header",
                      "this line and the ones after it read as a section, but its header [n] is "
                      "missing: the game skips them"});
    if (cities_)
        section_->setCity(cities_(run.lastText));
    place_ = Place::Settings;
    current_.layout.title = run.last;
    takeListLine(line, settingsText, settings);
}

// The settings line, or a line of either list.
void ScriptChecker::takeListLine(std::size_t line, std::string_view text,
                                 const LineFields& fields) {
    if (place_ == Place::Settings) {
        place_ = Place::Objects;
        if (IsSettingsLine(fields)) {
            current_.layout.settings = line;
            return;
        }
        const bool objectLine = TriplePlace(fields).has_value();
        section_->report({Severity::Warning, line, 0, fields.width, "settings-line",
                          objectLine ? "this section has no settings line: its six numbers "
                                       "belong after the title, before the first object line"
                                     : "the line after the section's title should hold its six "
                                       "numbers"});
        if (!objectLine) {
            current_.layout.settings = line; // a damaged one
            return;
        }
    }
    // Asked once: object lines are most of a script.
    const std::optional<std::size_t> triple =
        place_ == Place::Objects ? TriplePlace(fields) : std::nullopt;
    if (pendingAction_) {
        settleAction(IsActionShaped(fields));
    } else if (place_ == Place::Objects && IsActionLine(fields, triple)) {
        pendingAction_ = PendingAction{line, std::string(text)};
        return;
    }
    if (takeGluedHeader(line, fields))
        return;
    const bool objects = place_ == Place::Objects;
    if (IsEndMarker(fields) && !fields.unclosedBrace) {
        endList(line);
        return;
    }
    countListLine(objects);
    if (fields.unclosedBrace)
        section_->unreadableLine(line, fields, objects);
    else if (objects)
        section_->objectLine(line, fields, triple);
    else
        section_->actionLine(line, fields);
}

// The list being read ends at the line: the object list, and the action list begins after it, or
// the action list, and the section's lists are read.
void ScriptChecker::endList(std::size_t line) {
    if (place_ == Place::Objects) {
        current_.layout.objectsEnd = line;
        place_ = Place::Actions;
    } else {
        place_ = Place::Outside;
    }
}

void ScriptChecker::countListLine(bool objects) {
    ++(objects ? current_.layout.objectLines : current_.layout.actionLines);
}

// An action line of the object list, once the next line tells what it is: with actions after it
// the object list's -1 is missing and the action list has begun; otherwise it is a stray line.
void ScriptChecker::settleAction(bool actionsFollow) {
    const PendingAction pending = std::move(*pendingAction_);
    pendingAction_.reset();
    const LineFields fields = SplitLineFields(pending.text);
    const Field& word = fields[1];
    if (actionsFollow) {
        section_->report({Severity::Error, pending.line, fields[0].begin, word.end, "missing-end",
                          "-1 missing: the object list must end before the first action line"});
        endList(pending.line);
        countListLine(false);
        section_->actionLine(pending.line, fields);
    } else {
        countListLine(true);
        section_->report(
            {Severity::Error, pending.line, word.begin, word.end, "wrong-kind",
             std::string(word.text) + " is an action; it cannot stand in the object list"});
    }
}

// "-1[2]": the list ends, and the next section starts on the same line.
bool ScriptChecker::takeGluedHeader(std::size_t line, const LineFields& fields) {
    const std::optional<Field> header = GluedHeader(fields);
    if (!header)
        return false;
    endList(line);
    startSection(line, *header);
    section_->report({Severity::Error, line, fields[0].begin, fields.last.end, "glued-header",
                      "the list's -1 and the header " + std::string(header->text) +
                          " share a line: the game misses the section; put the header on a "
                          "line of its own"});
    return true;
}

void ScriptChecker::startSection(std::size_t line, const Field& header) {
    endSection(line, header.begin, header.end);
    section_->setCity(nullptr);
    handOn(line);
    place_ = Place::Title;
    sawHeader_ = true;
    if (IsHeaderText(header.text))
        current_.number = {HeaderNumber(header.text), static_cast<TextPlace>(header.begin),
                           static_cast<TextPlace>(header.end)};
}

// The section read so far ends before `line`, where the next one starts.
void ScriptChecker::handOn(std::size_t line) {
    current_.end = line;
    dropSilenced();
    if (current_.end > current_.begin || !current_.findings.empty()) // an empty text's finding
        done_(current_);
    current_.begin = line;
    for (auto& declared : current_.declared)
        declared.clear();
    current_.naming.clear();
    current_.unreadNamingFields = 0;
    current_.findings.clear();
    current_.number = {};
    current_.layout = {};
}

void ScriptChecker::endSection(std::size_t line, std::size_t beginColumn, std::size_t endColumn) {
    endStrayRun();
    if (pendingAction_)
        settleAction(true);
    if (place_ == Place::Objects) // up to the next header, or past the text's last line
        current_.layout.objectsEnd = std::max(line, lastContentLine_ + 1);
    if (place_ == Place::Objects || place_ == Place::Actions)
        section_->report({Severity::Error, line, beginColumn, endColumn, "missing-end",
                          place_ == Place::Objects
                              ? "-1 missing: the object list above has no end"
                              : "-1 missing: the action list above has no end"});
    section_->finish();
    place_ = Place::Outside;
}

std::vector<Diagnostic> ScriptChecker::finish() {
    if (!sawHeader_ && firstLine_ == 0)
        section_->report({Severity::Error, 0, 0, 0, "no-section",
                          "no section header found: not a mission script?"});
    if (lastContentLine_ + 1 < lineCount_)
        endSection(lastContentLine_ + 1, 0, 0);
    else
        endSection(lastContentLine_, 0, lastContentWidth_);
    handOn(lineCount_);
    return std::move(found_);
}

bool StartsSection(std::string_view line) {
    return IsSectionHeader(SplitLineFields(line));
}

namespace {
// Lines [first, last) of the text; false when the stop flag was raised on the way.
bool AddLines(ScriptChecker& checker, const std::vector<std::string_view>& lines,
              const std::atomic<bool>* stop, std::size_t first = 0,
              std::size_t last = std::size_t(-1)) {
    constexpr std::size_t kLinesBetweenLooks = 4096;
    last = std::min(last, lines.size());
    for (std::size_t i = first; i < last; ++i) {
        if (stop && (i - first) % kLinesBetweenLooks == 0 && stop->load(std::memory_order_relaxed))
            return false;
        checker.addLine(lines[i]);
    }
    return true;
}

// The first line from `from` on, and before `limit`, that starts a section; nothing when none does.
std::optional<std::size_t> SectionStartFrom(const std::vector<std::string_view>& lines,
                                            std::size_t from, std::size_t limit) {
    for (std::size_t line = from; line < std::min(limit, lines.size()); ++line) {
        if (IsSectionHeader(SplitLineFields(lines[line])))
            return line;
    }
    return std::nullopt;
}

// The lines [first, last) where each starts a section or the text, and ends one or the text,
// each section read handed to take, which may move it away: the checker starts the next one
// afresh. They are read as a reading of the whole text reads them: the
// header at `last` ends the last of them, and the section it starts is left to the run that
// begins there.
template <typename Take>
void ReadRun(const std::vector<std::string_view>& lines, std::size_t first, std::size_t last,
             const std::atomic<bool>* stop, const CityLookup& cities, const Take& take) {
    ScriptChecker checker(
        [&take, &lines, last](ScriptSection& section) {
            if (section.begin < last || lines.empty())
                take(section);
        },
        first);
    checker.useCities(cities);
    if (AddLines(checker, lines, stop, first, last) && last < lines.size())
        checker.addLine(lines[last]);
    checker.finish();
}

ScriptIndex IndexRun(const std::vector<std::string_view>& lines, std::size_t first,
                     std::size_t last, const std::atomic<bool>* stop, const CityLookup& cities) {
    ScriptIndex index;
    ReadRun(lines, first, last, stop, cities,
            [&index](const ScriptSection& section) { index.append(section); });
    return index;
}

// The lines that hold a header alone on them: each starts a section whatever comes before it.
std::vector<std::size_t> HeaderLines(const std::vector<std::string_view>& lines) {
    std::vector<std::size_t> headers;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].find('[') != std::string_view::npos && StartsSection(lines[line]))
            headers.push_back(line);
    }
    return headers;
}

// Whether the lines [first, last) hold a numbered section's start other than a plain header at
// `first`: a numbered section starts only on a line with its "[n]".
bool HoldsOtherHeaders(const std::vector<std::string_view>& lines, std::size_t first,
                       std::size_t last, bool startsAtPlainHeader) {
    for (std::size_t line = startsAtPlainHeader ? first + 1 : first; line < last; ++line) {
        if (lines[line].find('[') != std::string_view::npos)
            return true;
    }
    return false;
}

// A header alone on its line whose number can be read: the section it starts is numbered.
bool IsPlainNumberedHeader(std::string_view line) {
    const LineFields fields = SplitLineFields(line);
    return IsSectionHeader(fields) && HeaderNumber(fields[0].text) >= 0;
}

// A text is read in one run for each core, of at least this many lines.
constexpr std::size_t kLinesPerRun = 50'000;

std::size_t RunsFor(std::size_t lines) {
    return std::clamp<std::size_t>(lines / kLinesPerRun, 1, UsableProcessors());
}
} // namespace

std::vector<Diagnostic>
DuplicateSectionFindings(const std::vector<std::pair<std::size_t, SectionNumber>>& numbers) {
    std::unordered_map<std::int64_t, std::size_t> firstLine;
    std::vector<Diagnostic> found;
    for (const auto& [line, number] : numbers) {
        const auto [first, isFirst] = firstLine.emplace(number.number, line);
        if (!isFirst)
            found.push_back(
                {Severity::Warning, line, number.begin, number.end, "duplicate-section",
                 "section [" + std::to_string(number.number) + "] is already there, on line " +
                     std::to_string(first->second + 1) + ": the game plays the first of them"});
    }
    return found;
}

std::vector<Diagnostic> IndexFindings(const ScriptIndex& index) {
    std::vector<std::pair<std::size_t, SectionNumber>> numbers;
    for (const ScriptSection& section : index.sections()) {
        if (section.number.given())
            numbers.emplace_back(section.begin, section.number);
    }
    return MergedInLineOrder(index.findings(), DuplicateSectionFindings(numbers));
}

std::vector<Diagnostic> CheckScript(const std::vector<std::string_view>& lines,
                                    const std::atomic<bool>* stop, const CityLookup& cities) {
    ScriptChecker checker;
    checker.useCities(cities);
    if (!AddLines(checker, lines, stop))
        return {};
    std::vector<Diagnostic> found = checker.finish();
    return MergedInLineOrder(std::move(found), DuplicateSectionFindings(checker.sectionNumbers()));
}

ScriptIndex IndexScript(const std::vector<std::string_view>& lines, const std::atomic<bool>* stop,
                        const CityLookup& cities) {
    return IndexScriptInRuns(lines, RunsFor(lines.size()), stop, cities);
}

void AddNumberedSectionBegins(const std::vector<std::string_view>& lines, std::size_t first,
                              std::size_t last, std::vector<std::size_t>& begins) {
    const bool plainHeader = first < lines.size() && IsPlainNumberedHeader(lines[first]);
    if (!HoldsOtherHeaders(lines, first, last, plainHeader)) {
        if (plainHeader)
            begins.push_back(first);
        return;
    }
    ReadRun(lines, first, last, nullptr, {}, [&begins](const ScriptSection& section) {
        if (section.number.given())
            begins.push_back(section.begin);
    });
}

std::vector<std::size_t> NumberedSectionBegins(const std::vector<std::string_view>& lines) {
    std::vector<std::size_t> bounds = HeaderLines(lines);
    if (bounds.empty() || bounds.front() != 0)
        bounds.insert(bounds.begin(), 0); // the lines before the first header
    bounds.push_back(lines.size());
    std::vector<std::size_t> begins;
    for (std::size_t run = 0; run + 1 < bounds.size(); ++run)
        AddNumberedSectionBegins(lines, bounds[run], bounds[run + 1], begins);
    return begins;
}

ScriptIndex IndexSectionsAround(const std::vector<std::string_view>& lines, std::size_t line) {
    std::size_t first = std::min(line, lines.size());
    while (first > 0 && !StartsSection(lines[first]))
        --first;
    std::size_t last = std::min(line + 1, lines.size());
    while (last < lines.size() && !StartsSection(lines[last]))
        ++last;
    // A few sections: their entries are kept where the checker made them, not copied.
    std::vector<ScriptSection> sections;
    ReadRun(lines, first, last, nullptr, {},
            [&sections](ScriptSection& section) { sections.push_back(std::move(section)); });
    return ScriptIndex(std::move(sections));
}

// Sections depend on nothing outside their own lines: runs of whole sections are read apart, each
// on a thread of its own but the first, and their indexes joined in order.
ScriptIndex IndexScriptInRuns(const std::vector<std::string_view>& lines, std::size_t runs,
                              const std::atomic<bool>* stop, const CityLookup& cities) {
    std::vector<std::size_t> starts = {0};
    const std::size_t share = lines.size() / std::max<std::size_t>(runs, 1);
    for (std::size_t run = 1; run < runs; ++run) {
        const std::size_t from = std::max(starts.back() + 1, run * share);
        if (const auto start = SectionStartFrom(lines, from, from + share))
            starts.push_back(*start);
    }
    starts.push_back(lines.size());
    std::vector<ScriptIndex> read =
        RunSideBySide<ScriptIndex>(starts.size() - 1, [&](std::size_t run) {
            return IndexRun(lines, starts[run], starts[run + 1], stop, cities);
        });
    for (std::size_t run = 1; run < read.size(); ++run)
        read[0].absorb(std::move(read[run]));
    return std::move(read[0]);
}

// A section's findings and what it declares depend on its own lines and on what ends it: the
// next header, or the end of the text. The lines are read again from the section before the edit
// (the edit may have changed the header that ends it) up to the first header after the edit;
// from there on the sections are the old ones, moved by the lines the edit added or removed.
bool UpdateIndex(ScriptIndex& index, const std::vector<std::string_view>& lines,
                 const LineEdit& edit, const CityLookup& cities, const std::atomic<bool>* stop) {
    constexpr std::size_t kLinesBetweenLooks = 4096;
    const std::vector<ScriptSection>& sections = index.sections();
    if (sections.empty()) {
        ScriptIndex read = IndexScript(lines, stop, cities);
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        index = std::move(read);
        return true;
    }
    std::size_t first = index.sectionHolding(edit.first == 0 ? 0 : edit.first - 1);
    // A section that starts elsewhere than at a header (a damaged or missing one) is read as one
    // only after the section before it: the reading starts at a header, or the text's start.
    while (first > 0 && !StartsSection(lines[sections[first].begin]))
        --first;
    const std::size_t start = sections[first].begin;
    const std::size_t unchanged = edit.first + edit.added; // in the text after the edit
    const std::ptrdiff_t shift =
        static_cast<std::ptrdiff_t>(edit.added) - static_cast<std::ptrdiff_t>(edit.removed);

    std::vector<ScriptSection> fresh;
    ScriptChecker checker([&fresh](ScriptSection& section) { fresh.push_back(section); }, start);
    checker.useCities(cities);
    for (std::size_t line = start; line < lines.size(); ++line) {
        if (stop && (line - start) % kLinesBetweenLooks == 0 &&
            stop->load(std::memory_order_relaxed))
            return false;
        checker.addLine(lines[line]);
        // Only a header resumes the old sections: a section the checker starts elsewhere (a
        // damaged or missing header) depends on the lines before it.
        if (line >= unchanged && line > start && checker.sectionStart() == line &&
            StartsSection(lines[line])) {
            // An unchanged header: it starts one of the old sections, `shift` lines higher.
            const std::size_t last = index.sectionHolding(
                static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line) - shift));
            index.replace(first, last, std::move(fresh), shift);
            return true;
        }
    }
    checker.finish();
    index.replace(first, sections.size(), std::move(fresh), shift);
    return true;
}
