#pragma once

#include <QString>

#include <cstddef>

class GameTexts;
class LiveCheck;
class ScriptEditor;

// What resting the mouse on a line tells: for a command word, its template and the reference
// page's description; for a field, the template's name of it and, for a field that names a line,
// that line's text; for a line's number, how many fields name it; for a text number, what the game
// text's entry says in each language.
class ScriptHover {
public:
    ScriptHover(ScriptEditor* editor, LiveCheck* live, const GameTexts* texts = nullptr)
        : editor_(editor), live_(live), texts_(texts) {}

    // Empty where there is nothing to tell.
    QString textAt(std::size_t line, std::size_t column) const;

private:
    ScriptEditor* editor_;
    LiveCheck* live_;
    const GameTexts* texts_;
};
