#pragma once

#include "check/Diagnostic.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class SectionChecker;
struct Field;
struct LineFields;

// Checks a mission script for what makes the game refuse it and for what is legal but most
// likely wrong. A section is its header "[n]", a title line, a line of six numbers, the object
// lines up to a "-1" and the action lines up to a "-1"; blank lines may stand anywhere, and
// lines outside sections are not checked. Object and action lines are numbered apart, and each
// section has its own numbers.
//
// Lines are given one at a time, in order; the findings come out in line order at the end.
class ScriptChecker {
public:
    ScriptChecker();
    ~ScriptChecker();
    ScriptChecker(const ScriptChecker&) = delete;
    ScriptChecker& operator=(const ScriptChecker&) = delete;

    void addLine(std::string_view line);
    // Every line of a file's bytes, as addLine would take them one by one.
    void addFileLines(std::string_view bytes);
    std::vector<Diagnostic> finish();

private:
    enum class Place { Outside, Title, Settings, Objects, Actions };

    void take(const LineFields& fields);
    void takeFields(std::size_t line, const LineFields& fields);
    void startSection(std::size_t line, const Field& header);
    void endSection(std::size_t line, std::size_t beginColumn, std::size_t endColumn);

    Place place_ = Place::Outside;
    std::size_t lineCount_ = 0;
    std::size_t lastContentLine_ = 0;
    std::size_t lastContentWidth_ = 0;
    std::unique_ptr<SectionChecker> section_;
    std::vector<Diagnostic> found_;
};

// Every finding of a script's lines, in line order. A check whose stop flag is raised ends early
// with the findings so far: whoever asked for it no longer waits for them.
std::vector<Diagnostic> CheckScript(const std::vector<std::string_view>& lines,
                                    const std::atomic<bool>* stop = nullptr);
