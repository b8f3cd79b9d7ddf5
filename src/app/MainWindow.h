#pragma once

#include "script/Diagnostic.h"

#include "analysis/SectionIndex.h"
#include "document/DiskState.h"
#include "document/RecoveryStore.h"
#include "document/ScriptFiles.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, SelectAll };

class DebugPage;
class FixerPage;
class LiveCheck;
class ProblemMarks;
class ProblemsDock;
class HtmlView;
class QAction;
class QComboBox;
class FileChooser;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class ScriptEditor;
class SearchDialog;
class FileDropTarget;
class ErrorReportDialog;

// The main window: the toolbar, the menu and the six pages. Its handlers read the controls,
// call the core with plain values and write the results back.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the program's command line, the program's name first.
    explicit MainWindow(const QStringList& arguments = {});
    ~MainWindow() override;

    static const QString kUnsavedText;

    // The pages, in the order of their tabs.
    enum class Page { Script, MissionTemplate, PedRemaps, CodeGenerator, FindAndFix, DebugMap };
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
        QAction* exit = nullptr;
        QAction* recentFilesPlace = nullptr; // the separator the recent files stand before
    };

    QString currentFileName() const { return currentFileName_; }

    // Where recovery files live: per user, among the program's data.
    static QString RecoveryFolder();
    RecoveryStore* recovery() const { return recovery_; }

    // The document.
    void OpenDocument(const QString& path);
    // Saves the pair; false when the author declined to replace an unreadable comments file.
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

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void showProblems();
    void showProblemsDock(bool shown);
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
    void rememberRecentFile(const QString& path);
    void forgetRecentFile(const QString& path);

    void showCaretPlace();
    void showLineBreak();
    void showStatus(const QString& message);
    void focusScriptIfInFront();

    void setCurrentFileName(const QString& path);
    void startNewFile(const QString& path);
    QString documentName() const;
    // Where a section that cannot be found is reported: the author's own section commands
    // show a message box, opening a file says it in the status bar.
    enum class SectionNotFound { InMessageBox, InStatusBar };
    void refreshSectionList(SectionNotFound report);
    std::size_t goToChosenSection(SectionNotFound report = SectionNotFound::InMessageBox);
    SectionEntry chosenSection() const;
    void runEditCommand(EditCommand command);
    void showMessage(const QString& text);
    QString chooseSaveName();
    bool saveUnderCurrentName();
    bool maySaveChanges();

    void createRecovery();
    void keepUnsavedTextNow();
    bool documentModified() const;
    bool isRestored(const QString& path) const;
    void followModification();
    void documentSettled();
    void showRecoveryProblem(const QString& message);
    void offerRecoveredTexts();
    void offerRecoveredText(RecoveryStore::Orphan& orphan);
    enum class RestoreAnswer { Restore, Discard, Later };
    RestoreAnswer askToRestore(const RecoveryRecord& record);
    void restore(RecoveryStore::Orphan& orphan);
    static QString RestoredFileName(const QString& recordedName);
    bool mayReplacePair(const QString& mission);
    void offerInterruptedSave(const QString& path);
    void rememberDiskState();
    std::optional<DiskState> changeOnDisk(const QString& path) const;
    bool mayOverwriteChangesOnDisk(const QString& path);
    void catchUpWithDisk();
    void reloadDocument();
    bool mayReplaceUnreadableComments(const QString& mission);

    QStringList arguments_;
    QString currentFileName_;
    QString unreadableComments_;   // the comments file that Open could not read, until a save
    bool restoredUnsaved_ = false; // a recovered text that is on no disk yet
    RecoveryStore* recovery_ = nullptr;
    std::optional<DiskState> diskState_;         // the files as last opened or saved
    std::optional<DiskState> declinedDiskState_; // a change the author chose not to reload
    bool shown_ = false;
    bool referencePagesLoaded_ = false;
    ScriptFiles files_;

    KeptActions actions_;
    QToolBar* toolbar_ = nullptr;
    QComboBox* sectionList_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ScriptEditor* text_ = nullptr;
    HtmlView* missionTemplateView_ = nullptr;
    HtmlView* pedRemapsView_ = nullptr;
    FixerPage* fixer_ = nullptr;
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
    std::vector<Diagnostic> textWarnings_; // the last text reference scan's, until a new text
    std::vector<Diagnostic> problems_;     // all that are shown, in line order
    QMenu* recentMenu_ = nullptr;
    QList<QWidget*> zoomedBoxes_; // the script editor and the output boxes
    int zoom_ = 0;
};
