#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class FileChooser;
class FlatButton;
class GameTextTable;
class GameTexts;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QUndoStack;

// The "Game text" page: the game text files as a table of entries, the shown language's text
// and the others', filtered by a number or words; texts edited in place, entries added and
// deleted, every change undoable, and the changed files saved as the game reads them.
class GameTextPage : public QWidget {
    Q_OBJECT
public:
    struct Links {
        // The highest text number the caret's section names, 0 for none: a new entry's number
        // follows it.
        std::function<std::int64_t()> highestSectionNumber;
        // Whether to write over a file that changed on disk since it was read.
        std::function<bool(const QString& fileName)> overwriteChanged;
    };
    GameTextPage(GameTexts* texts, Links links, QWidget* parent = nullptr);
    ~GameTextPage() override;

    // Shows the entry's row (the filter cleared when it hides it) with the caret on its text;
    // false when the shown file has no such entry.
    bool showEntry(const std::string& name);
    // The name of the entry at the table's caret; empty without one.
    std::string currentName() const;

    // Opens the text at the table's caret for editing (F2).
    void editCurrent();
    void addEntry();
    // Adds the entry of that name with an empty text to every file (the quick fix's).
    void addEntryNamed(const std::string& name);
    void deleteEntry();
    void newFile();
    bool save();
    QUndoStack* undoStack() const { return undo_; }

signals:
    void status(const QString& message);
    // The script lines that name the entry are wanted (its button, or Shift+F12 on the page).
    void usesRequested(const std::string& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createBar();
    void editText(std::size_t volume, const std::string& name, const std::string& text);
    void fillLanguages();
    void showSource();

    GameTexts* texts_;
    Links links_;
    GameTextTable* table_ = nullptr;
    QTableView* view_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QComboBox* language_ = nullptr;
    QLabel* source_ = nullptr;
    FlatButton* addButton_ = nullptr;
    FlatButton* deleteButton_ = nullptr;
    FlatButton* usesButton_ = nullptr;
    FlatButton* saveButton_ = nullptr;
    FlatButton* newFileButton_ = nullptr;
    std::unique_ptr<FileChooser> newFileChooser_;
    QUndoStack* undo_ = nullptr;
};
