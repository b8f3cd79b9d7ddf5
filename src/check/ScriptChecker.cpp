#include "check/ScriptChecker.h"

#include "script/LineFields.h"

#include "check/SectionChecker.h"

#include <algorithm>
#include <iterator>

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
void AddLines(ScriptChecker& checker, const std::vector<std::string_view>& lines,
              const std::atomic<bool>* stop) {
    constexpr std::size_t kLinesBetweenLooks = 4096;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (stop && i % kLinesBetweenLooks == 0 && stop->load(std::memory_order_relaxed))
            break;
        checker.addLine(lines[i]);
    }
}
} // namespace

std::vector<Diagnostic> CheckScript(const std::vector<std::string_view>& lines,
                                    const std::atomic<bool>* stop) {
    ScriptChecker checker;
    AddLines(checker, lines, stop);
    return checker.finish();
}

ScriptIndex IndexScript(const std::vector<std::string_view>& lines, const std::atomic<bool>* stop) {
    ScriptIndex index;
    ScriptChecker checker([&index](ScriptSection& section) { index.append(section); });
    AddLines(checker, lines, stop);
    checker.finish();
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
