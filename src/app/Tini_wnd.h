#pragma once

#include "analysis/SectionIndex.h"
#include "check/Diagnostic.h"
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
class TVKO_dragdrop;
class TVKO_friendlyexception;

// The main window: the toolbar, the menu and the six pages. Its handlers read the controls,
// call the core with plain values and write the results back.
class Tini_wnd : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the program's command line, the program's name first.
    explicit Tini_wnd(const QStringList& arguments = {});
    ~Tini_wnd() override;

    static const QString kUnsavedText;

    QString currentFileName() const { return currentFileName_; }

    // Where recovery files live: per user, among the program's data.
    static QString RecoveryFolder();
    RecoveryStore* recovery() const { return recovery_; }

    // The document.
    void OpenDocument(const QString& path);
    // Saves the pair; false when the author declined to replace an unreadable comments file.
    bool SaveDocument(const QString& path);

    // Handlers.
    void FormCreate();
    void FormShow();
    void openbuttonClick();
    void savebuttonClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void FileNewItemClick();
    void text_DropFiles(const QStringList& paths);
    void VKO_dragdrop1filesdropped(int numitems, const QStringList& list);
    void btn_freshlistClick();
    void sectiondropdownClick();
    void btn_sectioninfoClick();
    void HelpContentsItemClick();
    void HelpAboutItemClick();
    void undobuttonClick();
    void redobuttonClick();
    void cutClick();
    void copy_Click();
    void pasteClick();
    void selectall1Click();
    void findbuttonClick();
    void Findnext1Click();
    void replacebuttonClick();
    void FindDialog1Find(SearchDialog* dialog);
    void ReplaceDialog1Replace(bool all);
    void ToolbarButton9718Click();
    void showScriptLine(std::size_t line);
    void outputDblClick(const QByteArray& lineText);
    void GoToLineItemClick();
    void GoToSectionItemClick();
    void ViewNextPageItemClick();
    void ViewPreviousPageItemClick();
    void ViewLineNumbersItemClick();
    void ViewZoomInItemClick();
    void ViewZoomOutItemClick();
    void ViewZoomResetItemClick();
    void ViewLiveCheckItemClick();
    void ViewProblemsItemClick();
    void ViewNextProblemItemClick();
    void ViewPreviousProblemItemClick();
    void FileClearRecentItemClick();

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
    void createReferencePages();
    void loadReferencePages();
    void createStatusBar();
    void createProblems();
    void showProblems();
    void showProblemsDock(bool shown);
    void takeTextWarnings();
    void goToProblem(std::size_t line, std::size_t column);
    void goToNeighbourProblem(bool next);
    void createRecentFilesMenu();
    void setUpView();
    void applyZoom(int steps);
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

    QToolBar* Toolbar971 = nullptr;
    QComboBox* sectiondropdown = nullptr;
    QTabWidget* PageControl1 = nullptr;
    ScriptEditor* text_ = nullptr;
    HtmlView* EmbeddedWB1 = nullptr;
    HtmlView* EmbeddedWB2 = nullptr;
    FixerPage* fixer_ = nullptr;
    DebugPage* debugPage_ = nullptr;
    std::unique_ptr<FileChooser> OpenDialog1;
    std::unique_ptr<FileChooser> SaveDialog1;
    SearchDialog* FindDialog1 = nullptr;
    SearchDialog* ReplaceDialog1 = nullptr;
    TVKO_dragdrop* VKO_dragdrop1 = nullptr;
    TVKO_friendlyexception* VKO_friendlyexception1 = nullptr;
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
