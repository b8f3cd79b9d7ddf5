#include "check/ScriptChecker.h"

#include "script/LineFields.h"

#include "check/SectionChecker.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <optional>
#include <thread>

namespace {
constexpr std::size_t kSettingsNumbers = 6;

bool IsSectionHeader(const LineFields& fields) {
    if (fields.count != 1 || fields.unclosedBrace)
        return false;
    const std::string_view text = fields[0].text;
    return text.size() > 2 && text.front() == '[' && text.back() == ']' &&
           std::all_of(text.begin() + 1, text.end() - 1,
                       [](char c) { return c >= '0' && c <= '9'; });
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
} // namespace

ScriptChecker::ScriptChecker()
    : ScriptChecker([this](ScriptSection& section) {
          found_.insert(found_.end(), std::make_move_iterator(section.findings.begin()),
                        std::make_move_iterator(section.findings.end()));
      }) {}

ScriptChecker::ScriptChecker(SectionDone done, std::size_t firstLine)
    : done_(std::move(done)), lineCount_(firstLine), lastContentLine_(firstLine),
      section_(std::make_unique<SectionChecker>()) {
    current_.begin = firstLine;
    section_->startSection(current_);
}

ScriptChecker::~ScriptChecker() = default;

void ScriptChecker::addLine(std::string_view text) {
    take(SplitLineFields(text));
}

void ScriptChecker::addFileLines(std::string_view bytes) {
    LineFields fields;
    for (std::size_t at = 0; at < bytes.size();) {
        at = SplitNextLine(bytes, at, fields);
        take(fields);
    }
}

void ScriptChecker::take(const LineFields& fields) {
    const std::size_t line = lineCount_++;
    if (fields.empty())
        return;
    if (IsSectionHeader(fields))
        startSection(line, fields[0]);
    else
        takeFields(line, fields);
    lastContentLine_ = line;
    lastContentWidth_ = fields.width;
}

void ScriptChecker::takeFields(std::size_t line, const LineFields& fields) {
    switch (place_) {
    case Place::Outside:
        return;
    case Place::Title:
        place_ = Place::Settings;
        return;
    case Place::Settings:
        if (!IsSettingsLine(fields))
            section_->report({Severity::Warning, line, 0, fields.width, "settings-line",
                              "the line after the section's title should hold its six numbers"});
        place_ = Place::Objects;
        return;
    case Place::Objects:
    case Place::Actions:
        break;
    }
    const bool objects = place_ == Place::Objects;
    if (fields.unclosedBrace)
        section_->unreadableLine(line, fields, objects);
    else if (IsEndMarker(fields))
        place_ = objects ? Place::Actions : Place::Outside;
    else if (objects && !section_->objectLine(line, fields))
        place_ = Place::Actions;
    else if (!objects)
        section_->actionLine(line, fields);
}

void ScriptChecker::startSection(std::size_t line, const Field& header) {
    endSection(line, header.begin, header.end);
    handOn(line);
    place_ = Place::Title;
}

// The section read so far ends before `line`, where the next one starts.
void ScriptChecker::handOn(std::size_t line) {
    current_.end = line;
    if (current_.end > current_.begin)
        done_(current_);
    current_.begin = line;
    for (auto& declared : current_.declared)
        declared.clear();
    current_.naming.clear();
    current_.findings.clear();
}

void ScriptChecker::endSection(std::size_t line, std::size_t beginColumn, std::size_t endColumn) {
    if (place_ == Place::Objects || place_ == Place::Actions)
        section_->report({Severity::Error, line, beginColumn, endColumn, "missing-end",
                          place_ == Place::Objects
                              ? "-1 missing: the object list above has no end"
                              : "-1 missing: the action list above has no end"});
    section_->finish();
    place_ = Place::Outside;
}

std::vector<Diagnostic> ScriptChecker::finish() {
    if (lastContentLine_ + 1 < lineCount_)
        endSection(lastContentLine_ + 1, 0, 0);
    else
        endSection(lastContentLine_, 0, lastContentWidth_);
    handOn(lineCount_);
    return std::move(found_);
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

// The lines [first, last) where each starts a section or the text, and ends one or the text.
// They are read as a reading of the whole text reads them: the header at `last` ends the last of
// them, and the section it starts is left to the run that begins there.
ScriptIndex IndexRun(const std::vector<std::string_view>& lines, std::size_t first,
                     std::size_t last, const std::atomic<bool>* stop) {
    ScriptIndex index;
    ScriptChecker checker(
        [&index, last](ScriptSection& section) {
            if (section.begin < last)
                index.append(section);
        },
        first);
    if (AddLines(checker, lines, stop, first, last) && last < lines.size())
        checker.addLine(lines[last]);
    checker.finish();
    return index;
}

// A text is read in one run for each core, of at least this many lines.
constexpr std::size_t kLinesPerRun = 50'000;

std::size_t RunsFor(std::size_t lines) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(lines / kLinesPerRun, 1, cores);
}
} // namespace

std::vector<Diagnostic> CheckScript(const std::vector<std::string_view>& lines,
                                    const std::atomic<bool>* stop) {
    ScriptChecker checker;
    AddLines(checker, lines, stop);
    return checker.finish();
}

ScriptIndex IndexScript(const std::vector<std::string_view>& lines, const std::atomic<bool>* stop) {
    return IndexScriptInRuns(lines, RunsFor(lines.size()), stop);
}

// Sections depend on nothing outside their own lines: runs of whole sections are read apart, each
// on a thread of its own but the first, and their indexes joined in order.
ScriptIndex IndexScriptInRuns(const std::vector<std::string_view>& lines, std::size_t runs,
                              const std::atomic<bool>* stop) {
    std::vector<std::size_t> starts = {0};
    const std::size_t share = lines.size() / std::max<std::size_t>(runs, 1);
    for (std::size_t run = 1; run < runs; ++run) {
        const std::size_t from = std::max(starts.back() + 1, run * share);
        if (const auto start = SectionStartFrom(lines, from, from + share))
            starts.push_back(*start);
    }
    starts.push_back(lines.size());
    std::vector<std::future<ScriptIndex>> later;
    for (std::size_t run = 1; run + 1 < starts.size(); ++run)
        later.push_back(std::async(std::launch::async, IndexRun, std::cref(lines), starts[run],
                                   starts[run + 1], stop));
    ScriptIndex index = IndexRun(lines, 0, starts[1], stop);
    for (std::future<ScriptIndex>& run : later)
        index.absorb(run.get());
    return index;
}

// A section's findings and what it declares depend on its own lines and on what ends it: the
// next header, or the end of the text. The lines are read again from the section before the edit
// (the edit may have changed the header that ends it) up to the first header after the edit;
// from there on the sections are the old ones, moved by the lines the edit added or removed.
void UpdateIndex(ScriptIndex& index, const std::vector<std::string_view>& lines,
                 const LineEdit& edit) {
    const std::vector<ScriptSection>& sections = index.sections();
    if (sections.empty()) {
        index = IndexScript(lines);
        return;
    }
    const std::size_t first = index.sectionHolding(edit.first == 0 ? 0 : edit.first - 1);
    const std::size_t start = sections[first].begin;
    const std::size_t unchanged = edit.first + edit.added; // in the text after the edit
    const std::ptrdiff_t shift =
        static_cast<std::ptrdiff_t>(edit.added) - static_cast<std::ptrdiff_t>(edit.removed);

    std::vector<ScriptSection> fresh;
    ScriptChecker checker([&fresh](ScriptSection& section) { fresh.push_back(section); }, start);
    for (std::size_t line = start; line < lines.size(); ++line) {
        checker.addLine(lines[line]);
        if (line >= unchanged && line > start && checker.sectionStart() == line) {
            // An unchanged header: it starts one of the old sections, `shift` lines higher.
            const std::size_t last = index.sectionHolding(
                static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line) - shift));
            index.replace(first, last, std::move(fresh), shift);
            return;
        }
    }
    checker.finish();
    index.replace(first, sections.size(), std::move(fresh), shift);
}
