#include "check/ScriptChecker.h"

#include "check/LineFields.h"
#include "check/SectionChecker.h"

#include <algorithm>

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

ScriptChecker::ScriptChecker() : section_(std::make_unique<SectionChecker>(found_)) {}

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
            found_.push_back({Severity::Warning, line, 0, fields.width, "settings-line",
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
    place_ = Place::Title;
}

void ScriptChecker::endSection(std::size_t line, std::size_t beginColumn, std::size_t endColumn) {
    if (place_ == Place::Objects || place_ == Place::Actions)
        found_.push_back({Severity::Error, line, beginColumn, endColumn, "missing-end",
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
    std::stable_sort(found_.begin(), found_.end(), ComesBefore);
    return std::move(found_);
}

std::vector<Diagnostic> CheckScript(const std::vector<std::string_view>& lines,
                                    const std::atomic<bool>* stop) {
    constexpr std::size_t kLinesBetweenLooks = 4096;
    ScriptChecker checker;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (stop && i % kLinesBetweenLooks == 0 && stop->load(std::memory_order_relaxed))
            break;
        checker.addLine(lines[i]);
    }
    return checker.finish();
}
