/*
 * Works out the hover text for one place in the script. The line is read from the editor, the part
 * of it at the column is found, and the kind of part decides the answer. A text number is tried
 * first if there are game texts. What is said about line numbers comes from the live model and is
 * used only while that model is current, since its lines and columns would not fit a changed text.
 */
#include "navigation/ScriptHover.h"

#include "script/LineParts.h"
#include "script/LineSymbols.h"

#include "adapters/CoreText.h"
#include "check/LiveCheck.h"
#include "editor/ScriptEditor.h"
#include "fxt/GameTexts.h"
#include "fxt/TextNumbers.h"
#include "reference/ReferenceText.h"

#include <QObject>

namespace {
QString WordText(const PartAt& at) {
    // Needs at.command, which textAt checks before it calls.
    const QString description =
        QString::fromStdString(EntryDescription(at.command->word, at.objectLine));
    const QString entry = Latin1(EntryOf(*at.command));
    return description.isEmpty() ? entry : entry + QLatin1Char('\n') + description;
}

// What the model says of the line number at the place, when it is of the text as it stands.
QString NamedLineText(const ScriptModel& model, std::size_t line, std::size_t column) {
    const std::optional<NamedNumber> number = NumberAt(model.index, line, column);
    if (!number)
        return {};
    const QString name = Latin1(LineName(number->kind, number->number));
    if (!number->declaration)
        return QObject::tr("no %1 in this section").arg(name);
    // On a field, the line it names is quoted; otherwise the place is the declaration's own
    // number, and the fields naming it are counted.
    if (number->field)
        return QObject::tr("names %1:\n%2")
            .arg(name, Latin1(model.lines[number->declaration->line]).trimmed());
    const std::size_t count = FieldsNaming(*number->section, number->kind, number->number).size();
    return count == 1 ? QObject::tr("%1, named by 1 field").arg(name)
                      : QObject::tr("%1, named by %2 fields").arg(name).arg(count);
}
} // namespace

QString ScriptHover::textAt(std::size_t line, std::size_t column) const {
    if (line >= static_cast<std::size_t>(editor_->lines()))
        return {};
    QString lineText = editor_->text(static_cast<int>(line));
    // The editor returns a line with its line ending, which is no part of what is parsed.
    while (lineText.endsWith(QLatin1Char('\n')) || lineText.endsWith(QLatin1Char('\r')))
        lineText.chop(1);
    const std::string text = CoreBytes(lineText);
    const std::optional<PartAt> at = LinePartAt(text, column);
    if (!at)
        return {};
    if (texts_ && !texts_->set().empty()) {
        // For such a field the game text's entry is the whole answer, and the template's help for
        // it is not added.
        if (const auto number = TextNumberFieldAt(text, column, texts_->commandWords()))
            return Latin1(texts_->set().describe(number->text));
    }
    const auto& model = live_->model();
    const QString named =
        model && live_->isCurrent() ? NamedLineText(*model, line, column) : QString();
    switch (at->part) {
    case LinePart::Word:
        return at->command ? WordText(*at) : QString();
    case LinePart::Field: {
        const QString help = Latin1(FieldHelp(*at));
        // The named line is only an addition to the field's help: without help nothing is shown,
        // even if the model knows the line.
        return named.isEmpty() || help.isEmpty() ? help : help + QStringLiteral(": ") + named;
    }
    case LinePart::Number:
        return named;
    case LinePart::Position:
        return QObject::tr("the position (x,y,z)");
    case LinePart::Flag:
        return QObject::tr("1: the object stays through a RESET");
    }
    return {};
}
