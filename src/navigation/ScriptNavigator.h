#pragma once

#include "navigation/PlaceHistory.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class LiveCheck;
class ScriptEditor;
class QWidget;
struct NamedNumber;
struct ScriptModel;

// A field of the script that names a line, as the References list shows it.
struct ReferenceEntry {
    std::size_t line = 0;
    std::size_t column = 0;
    QString text;  // the line's
    QString field; // the template's name of the field, "[fail]"; the declaration's "declared"
};

// Reads the script as a program: from a field to the line it names and back through the places
// jumped from, to the fields that name a line, and new numbers for a line or a section with
// every field that names them. Works on the script model at the editor's caret; asks the author
// with dialogs over `dialogParent` and tells what it did through `status`.
class ScriptNavigator : public QObject {
    Q_OBJECT
public:
    ScriptNavigator(ScriptEditor* editor, LiveCheck* live, QWidget* dialogParent);

    void goToDefinition();
    void goBack();
    void goForward();
    // Lists the fields that name the number at the caret; false when there is none there.
    bool findReferences();
    // The list again after an edit, for the number at the caret, saying nothing.
    void refreshReferences();
    void renameAtCaret();
    void renumberSection();
    // A jump of the author's from a list: the caret's place is kept to go back to.
    void jumpTo(std::size_t line, std::size_t column);

    PlaceHistory& history() { return history_; }

signals:
    void status(const QString& message);
    // The fields that name a line, for the References list.
    void referencesFound(const QString& title, const std::vector<ReferenceEntry>& references);
    // The same list, read again after an edit, for a list that is open already.
    void referencesChanged(const QString& title, const std::vector<ReferenceEntry>& references);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlaceHistory::Place caret() const;
    bool listReferences(bool asked);
    std::optional<QString> askForNumber(const QString& lineName, std::int64_t number);
    // The model of the text as it stands and the number at the caret, or a status saying why not.
    std::optional<NamedNumber> numberAtCaret(std::shared_ptr<const ScriptModel>& model);
    // The same, when a line of the section declares the number; `missing` ("No %1 ...") says
    // so in the status bar when none does.
    std::optional<NamedNumber> declaredAtCaret(std::shared_ptr<const ScriptModel>& model,
                                               const QString& missing);
    void goTo(const std::optional<PlaceHistory::Place>& place);

    ScriptEditor* editor_;
    LiveCheck* live_;
    QWidget* dialogParent_;
    PlaceHistory history_;
};
