#pragma once

#include "script/Diagnostic.h"

#include "document/ScriptDocument.h"
#include "editor/CompletionList.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, SelectAll };

class CodeGeneratorPage;
class DebugPage;
class FixerPage;
class GameTextPage;
class GameTexts;
class LiveCheck;
class OccurrenceMarks;
class OutlineDock;
class ReferencesDock;
class ScriptNavigator;
struct ProblemFix;
struct ReferenceEntry;
struct ScriptModel;
struct ScriptSection;
class ProblemMarks;
class ProblemsDock;
class HtmlView;
class QAction;
class QComboBox;
class QDialog;
class QDockWidget;
class FileChooser;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QTreeView;
class ScriptEditor;
class SearchDialog;
class FileDropTarget;
class ErrorReportDialog;

// The main window: the toolbar, the menu and the seven pages. Its handlers read the controls,
// call the core with plain values and write the results back. It asks the document's questions
// with dialogs.
class MainWindow : public QMainWindow, private DocumentQuestions {
    Q_OBJECT
public:
    // arguments: the program's command line, the program's name first.
    explicit MainWindow(const QStringList& arguments = {});
    ~MainWindow() override;

    // The pages, in the order of their tabs.
    enum class Page {
        Script,
        MissionTemplate,
        PedRemaps,
        CodeGenerator,
        FindAndFix,
        GameText,
        DebugMap
    };
    static bool IsReferencePage(Page page) {
        return page == Page::MissionTemplate || page == Page::PedRemaps;
    }
    Page currentPage() const;
    void showPage(Page page);

    // The menu's actions that code reaches after the menu is made.
    struct KeptActions {
        QAction* lineNumbers = nullptr;
        QAction* liveCheck = nullptr;
        QAction* problems = nullptr;
        QAction* outline = nullptr;
        QAction* exit = nullptr;
        QAction* recentFilesPlace = nullptr; // the separator the recent files stand before
    };

    ScriptDocument* document() const { return document_; }

    // Where recovery files live: per user, among the program's data.
    static QString RecoveryFolder();

    // The document opened from path or saved under it, with what the window shows of it.
    void OpenDocument(const QString& path);
    // False when the author declined a question on the way.
    bool SaveDocument(const QString& path);

    // Handlers.
    void setInitialChoices();
    void startWorking();
    void openFile();
    void saveFile();
    void saveFileAs();
    void newFile();
    void openFilesDroppedOnEditor(const QStringList& paths);
    void openFilesDroppedOnWindow(int numitems, const QStringList& list);
    void refreshSections();
    void goToChosenSectionFromList();
    void showSectionInfo();
    void showHelpContents();
    void showAbout();
    void undoEdit();
    void redoEdit();
    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void selectAllText();
    void showFind();
    void findNext();
    void showReplace();
    void findInScript(SearchDialog* dialog);
    void replaceInScript(bool all);
    void showCompletionList();
    void showScriptLine(std::size_t line);
    void goToReportedLine(const QByteArray& lineText);
    void askForLineAndGo();
    void askForSectionAndGo();
    void showNextPage();
    void showPreviousPage();
    void toggleLineNumbers();
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void toggleLiveCheck();
    void toggleProblems();
    void goToNextProblem();
    void goToPreviousProblem();
    void clearRecentFiles();
    void goToDefinition();
    void findReferences();
    void goBack();
    void goForward();
    void renameLineNumber();
    void renumberSection();
    void toggleOutline();
    void chooseGameFolder();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createToolbar();
    void createMenu();
    void createPages();
    void createComponents();
    void addPage(Page page, QWidget* content, const QString& caption);
    void createReferencePages();
    void loadReferencePages();
    // The reference page in front, loaded; nullptr when another page is.
    HtmlView* referenceInFront();
    void createStatusBar();
    void createProblems();
    void useGameCities();
    void createNavigation();
    void createOutline();
    void createGameText();
    std::int64_t highestTextNumberOfSection() const;
    std::optional<std::string> textNumberAtCaret() const;
    void showTypedTextNumber();
    std::optional<CompletionChoices> textNumberChoices(std::string_view line,
                                                       std::size_t column) const;
    void goToGameText(const std::string& name);
    void listTextUses(const std::string& name);
    void addGameTextEntry(const std::string& name);
    bool maySaveGameText();
    std::vector<ProblemFix> gameTextFixes(const Diagnostic& problem);
    void showReferences(const QString& title, const std::vector<ReferenceEntry>& entries);
    void goToReference(std::size_t line, std::size_t column);
    void offerGeneratorNumbers();
    void showProblems();
    void showProblemsDock(bool shown);
    void fitDockToRows(QDockWidget* dock, QTreeView* list);
    void refreshShownReferences();
    QString scriptFolder() const;
    void takeTextWarnings();
    void goToProblem(std::size_t line, std::size_t column);
    void goToNeighbourProblem(bool next);
    void createRecentFilesMenu();
    void setUpView();
    void showLineNumbers(bool shown);
    void applyZoom(int steps);
    void followLiveChecking(bool live);
    void followProblemsShown(bool shown);
    void placeWindow();
    void rememberWindowPlace();

    void fillRecentFilesMenu();
    void openRecentFile(const QString& path);

    void showCaretPlace();
    void showLineBreak();
    void showStatus(const QString& message);
    void focusScriptIfInFront();

    void createDocument();
    void showDocumentName();
    void startNewFile(const QString& path);
    // Where a section that cannot be found is reported: the author's own section commands
    // show a message box, opening a file says it in the status bar.
    enum class SectionNotFound { InMessageBox, InStatusBar };
    void refreshSectionList(SectionNotFound report);
    void goToChosenSection(SectionNotFound report = SectionNotFound::InMessageBox);
    const ScriptSection* goToChosenSection(const ScriptModel& model, SectionNotFound report);
    const ScriptSection* chosenSection(const ScriptModel& model) const;
    const ScriptSection* goToSectionForCommand(const ScriptModel& model);
    void runEditCommand(EditCommand command);
    void showMessage(const QString& text);
    void showRecoveryProblem(const QString& message);
    void catchUpWithDisk();
    void reloadDocument();

    // The document's questions, asked with dialogs.
    SaveAnswer askToSaveChanges(const QString& documentName) override;
    std::optional<QString> askForSaveName() override;
    bool askToReplaceFiles(const QStringList& fileNames) override;
    bool askToReplaceUnreadableComments(const QString& documentName) override;
    bool askToOverwriteChangeOnDisk(const QString& documentName) override;
    bool askToReloadChangeOnDisk(const QString& documentName) override;
    bool askToRestoreInterruptedSave(const QString& fileName, const QString& copyPath) override;
    RestoreAnswer askToRestore(const RecoveryRecord& record) override;

    QStringList arguments_;
    ScriptDocument* document_ = nullptr;
    bool shown_ = false;
    bool referencePagesLoaded_ = false;

    KeptActions actions_;
    QToolBar* toolbar_ = nullptr;
    QComboBox* sectionList_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ScriptEditor* text_ = nullptr;
    HtmlView* missionTemplateView_ = nullptr;
    HtmlView* pedRemapsView_ = nullptr;
    FixerPage* fixer_ = nullptr;
    GameTexts* gameTexts_ = nullptr;
    GameTextPage* gameTextPage_ = nullptr;
    CodeGeneratorPage* generator_ = nullptr;
    DebugPage* debugPage_ = nullptr;
    std::unique_ptr<FileChooser> openChooser_;
    std::unique_ptr<FileChooser> saveChooser_;
    SearchDialog* findDialog_ = nullptr;
    SearchDialog* replaceDialog_ = nullptr;
    FileDropTarget* fileDrops_ = nullptr;
    ErrorReportDialog* errorReport_ = nullptr;
    QLabel* caretStatus_ = nullptr;
    QLabel* selectionStatus_ = nullptr;
    QLabel* lineBreakStatus_ = nullptr;
    QLabel* problemStatus_ = nullptr;
    LiveCheck* liveCheck_ = nullptr;
    ProblemMarks* problemMarks_ = nullptr;
    ProblemsDock* problemsDock_ = nullptr;
    QDialog* instructions_ = nullptr; // made when first asked for
    ScriptNavigator* navigator_ = nullptr;
    OccurrenceMarks* occurrences_ = nullptr;
    ReferencesDock* referencesDock_ = nullptr;
    OutlineDock* outlineDock_ = nullptr;
    std::vector<Diagnostic> textWarnings_; // the last text reference scan's, until a new text
    std::vector<Diagnostic> problems_;     // all that are shown, in line order
    QMenu* recentMenu_ = nullptr;
    QList<QWidget*> zoomedBoxes_; // the script editor and the output boxes
    int zoom_ = 0;
};
