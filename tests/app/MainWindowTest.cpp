/*
 * Drives a real MainWindow from outside: the tests find its children by object name, feed it
 * arguments, keys, clicks and dropped files, and compare the carets, titles, settings, dialogs and
 * saved bytes that come of it. Before a test, init() makes a fresh WindowTestBed, whose folder and
 * dialog watcher the tests reach through dir_ and watcher_. A modal dialog holds up the call that
 * opens it, so a test queues its answer with answerNext() before the call and reads the watcher's
 * texts and objectNames afterwards. Object names, captions and page numbers are therefore part of
 * what is tested: a renamed child makes findChild() return null. Work done later in the event loop
 * is waited for with the QTRY_ macros or a signal spy.
 */
#include "app/MainWindow.h"

#include "support/Drops.h"
#include "support/ModalWatcher.h"
#include "support/QtPosixFixtures.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/WindowTestBed.h"

#include "adapters/CoreText.h"
#include "analysis/DebugPage.h"
#include "app/WindowPlace.h"
#include "document/FileBytes.h"
#include "editor/CompletionList.h"
#include "editor/ScriptEditor.h"
#include "editor/SearchDialog.h"
#include "editor/WelcomeText.h"
#include "errors/Exceptions.h"
#include "fxt/FXTConv.h"
#include "fxt/FixerPage.h"
#include "platform/SaveLeftovers.h"
#include "reference/HtmlView.h"
#include "settings/Settings.h"
#include "widgets/FlatButton.h"
#include "widgets/NumberField.h"
#include "widgets/OutputMemo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDate>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace {
// Looks the editor up afresh and returns its lines by value, so a result kept from before an
// action can be compared with the text after it.
Lines EditorLines(MainWindow& w) {
    return w.findChild<ScriptEditor*>("text_")->scriptLines();
}

// The title as the window shows it: Qt's "[*]" becomes "*" while the text is modified.
QString ShownTitle(const QWidget& window) {
    // windowTitle() returns the raw text with the placeholder still in it, so the copy is edited
    // here: "x[*]" comes out as "x*" for a modified window and as "x" for an unmodified one.
    QString title = window.windowTitle();
    return title.replace(QStringLiteral("[*]"),
                         window.isWindowModified() ? QStringLiteral("*") : QString());
}

// Where the window's keys go: its focus widget, or the window when none has the focus.
QWidget* KeyTarget(QWidget& window) {
    // focusWidget() of a window is the child that has the focus or gets it once the window is
    // active. It changes with the page in front, so the tests ask again for each key and keep no
    // pointer.
    return window.focusWidget() ? window.focusWidget() : &window;
}

// Gives the column as x and the line as y, both counted from zero, while getCursorPosition() fills
// in the line first. QPoint(0, 4) therefore means the start of the fifth line.
QPoint CaretAt(const ScriptEditor& text) {
    int line = 0, column = 0;
    text.getCursorPosition(&line, &column);
    return {column, line};
}

// Keeps the order of the list, so a comparison checks the order of the sections as well as their
// texts. An empty box gives an empty QStringList.
QStringList DropdownItems(MainWindow& w) {
    auto* box = w.findChild<QComboBox*>("sectiondropdown");
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

const QByteArray kMission = "[1]\r\n1 (118,129,4) PLAYER 0 256\r\n-1\r\n[1001]\r\n"
                            "100 (50,50,2) POWERUP 3 0\r\n";
// Goes with kMission line by line: "// start" ends up behind "[1]" and "// the player" behind the
// PLAYER line when the two files are opened together. The three mission lines after that have no
// comment line and stay bare.
const QByteArray kComments = "// start\r\n// the player\r\n";
} // namespace

// Qt Test runs the private slots as tests, so helpers and fields have to stay in the plain private
// part above them. A slot whose name ends in _data is no test: it fills the table for the slot of
// the same name, which then runs once for each row, with init() before every run.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // The first argument stands for the program's name, as in argv, and a file to open comes
    // second. The caller owns the window, which goes at the end of the test while the bed is still
    // there. show() does not wait: a test that needs the focus or a painted window waits for it
    // itself.
    std::unique_ptr<MainWindow> shownWindow(const QStringList& args = {QStringLiteral("tessary")}) {
        auto window = std::make_unique<MainWindow>(args);
        window->show();
        return window;
    }

    // Writes a mission and the comments file beside it and returns the mission's path.
    // completeBaseName() drops the last suffix alone, so "x.txt" gets "x.comments". A second call
    // with the same name writes the same two files again.
    QString writeMission(const QString& name = QStringLiteral("mission.ini")) {
        const QString path = filePath(name);
        WriteAll(path, kMission);
        WriteAll(filePath(QFileInfo(name).completeBaseName() + ".comments"), kComments);
        return path;
    }

    // The path goes through ShownPath, as does the folder's below, so that it can be compared as
    // text with the document's name and with the paths in messages.
    QString filePath(const QString& name) const { return ShownPath(dir_->filePath(name)); }
    QString folderPath() const { return ShownPath(dir_->path()); }

    // Owns the test's surroundings; the two pointers below point into it and hold until the next
    // init() puts another bed in its place.
    std::unique_ptr<WindowTestBed> bed_;
    QTemporaryDir* dir_ = nullptr;
    ModalWatcher* watcher_ = nullptr;

private slots:
    // The new bed is built before the assignment destroys the one before, so from the second run
    // on two exist for a moment. The borrowed pointers are set last, since the old ones go with
    // the old bed.
    void init() {
        bed_ = std::make_unique<WindowTestBed>();
        dir_ = &bed_->files;
        watcher_ = &bed_->watcher;
    }

    // Pins the state of a start without a file: unnamed document, script page in front, welcome
    // text as if it were a freshly opened script, no sections listed and no dialog shown.
    void startUp_showsWelcomeTextOnScriptPage() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary"));
        QCOMPARE(w->document()->fileName(), QStringLiteral("unsaved text"));
        QCOMPARE(w->findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(),
                 QStringLiteral("script"));
        // The welcome text's length is pinned apart from its content, because the next line
        // compares the editor with the same function that supplies the text. A line added to the
        // welcome text has to be counted here too.
        QCOMPARE(text->scriptLines().size(), 248u);
        QVERIFY(text->scriptLines() == WelcomeText());
        // Filling in the welcome text must leave no undo step and no modified mark, or the first
        // undo would empty the editor and closing an untouched window would ask about saving.
        QVERIFY(!text->isUndoAvailable());
        QVERIFY(!text->isModified());
        QCOMPARE(text->caretLine(), 0);
        QCOMPARE(DropdownItems(*w), QStringList());
        auto* categories = w->findChild<QListWidget*>("drawobjects");
        QCOMPARE(categories->count(), 6);
        for (int i = 0; i < categories->count(); ++i)
            QCOMPARE(categories->item(i)->checkState(), Qt::Checked);
        // split() also counts an empty piece after a final line break, so the 10 depends on the
        // exact layout of the default words. One word stands there twice, and the count of 2 keeps
        // it so.
        const QStringList words =
            w->findChild<QPlainTextEdit*>("fxtmatchtest")->toPlainText().split('\n');
        QCOMPARE(words.size(), 10);
        QCOMPARE(words.count(QStringLiteral("SPEECH_BRIEF")), 2);
        QVERIFY(watcher_->objectNames.isEmpty());
    }

    void toolbar_holdsItsControlsInOrder_neverTakingFocus() {
        auto w = shownWindow();
        auto* toolbar = w->findChild<QToolBar*>("Toolbar971");
        QStringList names;
        // actions() gives the toolbar's entries in the order they stand, separators included,
        // which findChildren() does not promise. Each entry is turned into its widget because the
        // object names are on the widgets.
        for (QAction* action : toolbar->actions())
            names << toolbar->widgetForAction(action)->objectName();
        QCOMPARE(names, QStringList({"openbutton", "savebutton", "ToolbarSep971", "undobutton",
                                     "redobutton", "ToolbarSep972", "cut", "copy_", "paste",
                                     "ToolbarSep973", "findbutton", "replacebutton",
                                     "insertCommand", "ToolbarSep974", "btn_sectioninfo",
                                     "sectiondropdown", "btn_gotothissection", "btn_freshlist"}));
        QStringList tooltips;
        for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
            if (button->objectName().isEmpty())
                continue; // the toolbar's own extension button
            // A button that took the focus when clicked would take it from the text box that Cut,
            // Copy and Paste are meant for; editCommands_actWhereTheFocusIs relies on the focus
            // staying put.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            // A button without a tooltip is left out here and then shows up as a missing entry in
            // the comparison, which names all thirteen buttons.
            if (!button->toolTip().isEmpty())
                tooltips << button->objectName() + "=" + button->toolTip();
        }
        // findChildren() follows the order in which the children were added, so the list is sorted
        // to keep the comparison independent of it. The expected list has to be in sorted order as
        // well.
        tooltips.sort();
        // Every button says what it does, with its key where it has one.
        QCOMPARE(tooltips,
                 QStringList({"btn_freshlist=refresh section list selector",
                              "btn_gotothissection=go to this section",
                              "btn_sectioninfo=section information", "copy_=copy (Ctrl+C)",
                              "cut=cut (Ctrl+X)", "findbutton=find (Ctrl+F)",
                              "insertCommand=insert command (Ctrl+Space)",
                              "openbutton=open (Ctrl+O)", "paste=paste (Ctrl+V)",
                              "redobutton=redo (Ctrl+Y)", "replacebutton=replace (Ctrl+H)",
                              "savebutton=save (Ctrl+S)", "undobutton=undo (Ctrl+Z)"}));
    }

    // One row for a menu item: the menu it stands in, its object name, its caption with the access
    // key, and its keys. Several keys are written with "; " between them, the form
    // QKeySequence::listFromString() splits, as for "F4; Ctrl+Y; Ctrl+Shift+Z".
    void menu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        const QList<QStringList> rows = {
            {"FileMenu", "FileNewItem", "&New", "Ctrl+N"},
            {"FileMenu", "FileOpenItem", "&Open...", "Ctrl+O"},
            {"FileMenu", "FileSaveItem", "&Save", "Ctrl+S"},
            {"FileMenu", "FileSaveAsItem", "Save &As...", "Ctrl+Shift+S"},
            {"FileMenu", "FileExitItem", "E&xit", "Ctrl+Alt+X; Ctrl+Q"},
            {"EditMenu", "Find1", "&Find", "Ctrl+F"},
            {"EditMenu", "Findnext1", "Find &next", "F3"},
            {"EditMenu", "ReplaceItem", "R&eplace...", "Ctrl+H"},
            {"EditMenu", "EditUndoItem", "&Undo", "Ctrl+Z"},
            {"EditMenu", "redo1", "&Redo", "F4; Ctrl+Y; Ctrl+Shift+Z"},
            {"EditMenu", "EditCutItem", "Cu&t", "Ctrl+X"},
            {"EditMenu", "EditCopyItem", "&Copy", "Ctrl+C"},
            {"EditMenu", "EditPasteItem", "&Paste", "Ctrl+V"},
            {"EditMenu", "selectall1", "Select &all", "Ctrl+A"},
            {"HelpMenu", "HelpContentsItem", "&Instructions", "F1"},
            {"HelpMenu", "HelpAboutItem", "&About...", ""},
        };
        // The item's object name serves as the row's name, since it differs from row to row and
        // the menu's does not.
        for (const QStringList& r : rows)
            QTest::newRow(qPrintable(r[1])) << r[0] << r[1] << r[2] << r[3];
    }

    void menu() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        auto w = shownWindow();
        auto* action = w->findChild<QAction*>(item);
        QVERIFY(action);
        // Being found in the window is not enough, as an action can belong to the window and stand
        // in no menu; the menu itself has to list it.
        QVERIFY(w->findChild<QMenu*>(menu)->actions().contains(action));
        QCOMPARE(action->text(), caption);
        // Two lists are compared, so the order of the keys counts too. Qt shows the first one
        // beside the caption.
        QCOMPARE(action->shortcuts(), QKeySequence::listFromString(shortcut));
    }

    // Other tests switch pages by bare number, and this order gives the numbers their meaning: 0
    // is the script, 3 the code generator, 4 the find and fix page, 5 the game text and 6 the
    // debug page. A page put in between shifts them all. The "&&" in a caption shows as a single
    // "&".
    void menuHeadingsAndPages_areInOrder() {
        auto w = shownWindow();
        QStringList headings;
        for (const char* name : {"FileMenu", "EditMenu", "HelpMenu"})
            headings << w->findChild<QMenu*>(name)->title();
        QCOMPARE(headings, QStringList({"&File", "&Edit", "&Program"}));
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        QStringList captions, names;
        for (int i = 0; i < pages->count(); ++i) {
            captions << pages->tabText(i);
            names << pages->widget(i)->objectName();
        }
        QCOMPARE(captions, QStringList({"Script", "MTD.DOC", "Ped remaps", "Code generator",
                                        "Find && fix", "Game text", "DE-bug"}));
        QCOMPARE(names, QStringList({"script", "tab_mtd", "tab_remaps", "TabSheet1", "Fixer",
                                     "gameTextPage", "TabSheet5"}));
    }

    // The second file named does not exist, and still nothing is reported: arguments after the
    // first are not even looked at. The test also shows what opening does with a mission and its
    // comments, joined line by line, and with the section list, whose entries are header and
    // title.
    void commandLine_opensFirstArgumentOnly() {
        const QString path = writeMission();
        auto w = shownWindow({"tessary", path, filePath("other.ini")});
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: mission.ini"));
        QCOMPARE(w->document()->fileName(), path);
        QVERIFY(EditorLines(*w) == Lines({"[1]// start", "1 (118,129,4) PLAYER 0 256// the player",
                                          "-1", "[1001]", "100 (50,50,2) POWERUP 3 0"}));
        QCOMPARE(DropdownItems(*w), QStringList({"[1] 1 (118,129,4) PLAYER 0 256",
                                                 "[1001] 100 (50,50,2) POWERUP 3 0"}));
        QCOMPARE(w->findChild<ScriptEditor*>("text_")->caretLine(), 1); // the first title line
        QVERIFY(watcher_->objectNames.isEmpty());
    }

    // After a jump the caret stands before the section's title and typing inserts.
    void typingAfterAJump_insertsBeforeTheTitle() {
        auto w = shownWindow({"tessary", writeMission()});
        auto* text = w->findChild<ScriptEditor*>("text_");
        // Key events go to the active window's focus widget, so the test waits for the window to
        // be active before it types.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        text->setFocus();
        QTest::keyClicks(text, "X");
        QCOMPARE(EditorLines(*w)[1], std::string("X1 (118,129,4) PLAYER 0 256// the player"));

        // Setting the index from code is not a user's choice and emits no activated() signal, so
        // the jump is asked for in the next line.
        w->findChild<QComboBox*>("sectiondropdown")->setCurrentIndex(1);
        w->goToChosenSectionFromList();
        QTest::keyClicks(text, "X");
        QCOMPARE(EditorLines(*w)[4], std::string("X100 (50,50,2) POWERUP 3 0"));
    }

    // Answered without a display: no window system is touched.
    void commandLine_helpAndVersion_needNoDisplay() {
        // Runs the built program as a process of its own, because this process already has its
        // application object and platform. With the three variables removed, a start that tried to
        // reach a display would fail instead of printing and exiting with 0.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSARY_PATH), {"--version"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        // The output is brought to LF line ends first, so that one expected text serves wherever
        // the test runs.
        const QByteArray version = WithLfLineEnds(program.readAllStandardOutput());
        QVERIFY2(version.startsWith("Tessary " TESSARY_VERSION "\nCopyright (C) "), version);
        QVERIFY(version.contains("\nLicense GPL-3.0-or-later: "));
        program.start(QStringLiteral(TESSARY_PATH), {"--help"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().contains("[options] [FILE]"));
        // An unknown option is no file name to open.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // QProcess took a copy of the environment earlier, so the changed one has to be handed
        // over again. With the offscreen platform the program could come up, which makes exit code
        // 2 the answer to the unknown option and not to a missing display.
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSARY_PATH), {"--bogus"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(WithLfLineEnds(program.readAllStandardError())
                    .contains("tessary: unknown option --bogus\nTry 'tessary --help'\n"));
    }

    // The reference pages load after the window's first paint, or when first shown if earlier.
    void referencePages_loadAfterTheFirstPaintOrWhenShown() {
        auto w = shownWindow();
        auto* mtd = w->findChild<HtmlView*>("missionTemplate");
        auto* remaps = w->findChild<HtmlView*>("pedRemaps");
        // Waits, because the loading happens in the event loop after the first paint. The second
        // page is then checked without waiting: once the first is filled, the other has to be as
        // well.
        QTRY_VERIFY(!mtd->document()->isEmpty());
        QVERIFY(!remaps->document()->isEmpty());

        // This window is never shown, so no paint can set off the loading. Its page must be empty
        // until it is brought to the front, and filled as soon as setCurrentIndex() returns.
        MainWindow unpainted;
        unpainted.startWorking();
        QVERIFY(unpainted.findChild<HtmlView*>("pedRemaps")->document()->isEmpty());
        unpainted.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);
        QVERIFY(!unpainted.findChild<HtmlView*>("pedRemaps")->document()->isEmpty());
    }

    // A file named on the command line that is not there: an empty document under its name,
    // said in the status bar; Save creates it.
    void commandLine_missingFile_startsItEmpty() {
        const QString missing = filePath("missing.ini");
        auto w = shownWindow({"tessary", missing});
        // An empty editor counts as no lines, not as one empty line; the tests of New rely on the
        // same.
        QCOMPARE(EditorLines(*w).size(), 0u);
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: missing.ini"));
        QCOMPARE(w->document()->fileName(), missing);
        QCOMPARE(w->statusBar()->currentMessage(), "missing.ini is a new file: Save creates it");
        QVERIFY(watcher_->objectNames.isEmpty());
        // Opening must not create the file; that is left to the save below.
        QVERIFY(!QFile::exists(missing));
        w->findChild<ScriptEditor*>("text_")->setLines({"[1] // new"});
        w->saveFile();
        // Saving cuts the line at its comment and keeps what stands before it to the letter: "[1]
        // // new" leaves "[1] " with the space, and the "// new" goes into the comments file.
        QCOMPARE(ReadAll(missing), QByteArray("[1] \r\n"));
        QVERIFY(watcher_->objectNames.isEmpty());
    }

    // A file name that is not UTF-8 opens from the command line and saves under its own bytes.
    void commandLine_nameThatIsNotUtf8_opensAndSavesUnderItsBytes() {
        QSKIP_WITHOUT_POSIX_FIXTURES("names are UTF-16; faults.sh saves names in other scripts");
        const std::string folder = CorePath(folderPath());
        // Declared before the window, so it runs after the window is gone, and after folder, so
        // the reference it holds is still good when it runs.
        const auto removeFiles = qScopeGuard([&folder] { // names Qt's own removal cannot take
            std::filesystem::remove(folder + "/caf\xe9.ini");
            std::filesystem::remove(folder + "/caf\xe9.comments");
        });
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before the window opens it. The byte e9 followed by a dot is not valid UTF-8,
        // which makes this name a test of the way from bytes to QString and back.
        std::ofstream(folder + "/caf\xe9.ini", std::ios::binary) << "[1]\r\n";
        auto w = shownWindow({"tessary", FromCorePath(folder + "/caf\xe9.ini")});
        QVERIFY(EditorLines(*w) == Lines({"[1]"}));
        QCOMPARE(CorePath(w->document()->fileName()), folder + "/caf\xe9.ini");
        w->findChild<ScriptEditor*>("text_")->setLines({"[2] // two"});
        w->saveFile();
        QCOMPARE(ReadFileBytes(folder + "/caf\xe9.ini"), std::string("[2] \r\n"));
        QCOMPARE(ReadFileBytes(folder + "/caf\xe9.comments"), std::string("// two\r\n"));
        // Counting the entries shows that the save left just the mission and its comments: no
        // helper file and no second file under a re-encoded name.
        const std::filesystem::directory_iterator entries(folder);
        QCOMPARE(std::distance(begin(entries), end(entries)), 2);
    }

    // The editor takes lines up to 1 MiB; a longer one is refused, naming it, before the editor
    // is touched.
    void open_lineLongerThanTheEditorTakes_isRefusedNamingIt() {
        // The two files stand on either side of the limit: 1048576 bytes in a line are taken,
        // 1048577 are refused. The CRLF does not count, as the size compared after opening shows.
        const QString longest = filePath("longest.ini");
        WriteAll(longest, "[1]\r\n" + QByteArray(kMaxEditorLineBytes, 'x') + "\r\n");
        const QString tooLong = filePath("too-long.ini");
        WriteAll(tooLong, "[1]\r\n" + QByteArray(kMaxEditorLineBytes + 1, 'x') + "\r\n");
        auto w = shownWindow();
        w->OpenDocument(longest);
        QCOMPARE(EditorLines(*w)[1].size(), kMaxEditorLineBytes);
        // Goes back to an unnamed, empty document, so that the checks at the end can tell whether
        // the refused file left a name or text behind.
        w->newFile();
        try {
            w->OpenDocument(tooLong);
            QFAIL("opened");
        } catch (const EFOpenError& error) {
            QCOMPARE(QString(error.what()),
                     "Cannot open file " + tooLong + ": line 2 is longer than 1048576 bytes");
        }
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary"));
        QVERIFY(EditorLines(*w).size() <= 1);
    }

    void commandLine_unreadableFile_isReportedAndWindowStillComesUp() {
        QSKIP_WITHOUT_POSIX_FIXTURES("no /proc/self/mem; a file too large to read stands for it");
        const QString path = filePath("locked.ini");
        // A link made before the start, so that the file is there and can be named, and the
        // failure comes from the reading and not from a missing file.
        QFile::link("/proc/self/mem", path); // an existing file whose reading fails
        auto w = shownWindow({"tessary", path});
        // The report may come once the event loop runs, after shownWindow() has returned, so it is
        // waited for. The checks below then find the window as after a start without a file:
        // script page, welcome text and default words.
        QTRY_COMPARE(watcher_->texts, QStringList({"Cannot open file " + path +
                                                   ": the disk could not be read or written"}));
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
        QVERIFY(EditorLines(*w) == WelcomeText());
        QCOMPARE(w->findChild<QPlainTextEdit*>("fxtmatchtest")->toPlainText().split('\n').size(),
                 10);
    }

    void dropOnWindow_opensFirstExistingFile() {
        const QString path = writeMission();
        auto w = shownWindow();
        // The folder and the missing file are passed over without a message, the third path is
        // opened, and the fourth, though it exists, is not. The two files are written while the
        // list is put together, before the drop is sent.
        DropFiles(w.get(), {folderPath(), filePath("missing.ini"), path, writeMission("b.ini")});
        QCOMPARE(w->document()->fileName(), path);
        QCOMPARE(DropdownItems(*w).size(), 2);
        QVERIFY(watcher_->texts.isEmpty());
    }

    // A drop opens the script but does not bring its page to the front; the author stays on the
    // page the file was dropped on.
    void dropOnWindow_leavesActivePageAsItWas() {
        const QString path = writeMission();
        auto w = shownWindow();
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        pages->setCurrentIndex(5);
        DropFiles(pages->currentWidget(), {path});
        QCOMPARE(w->document()->fileName(), path);
        QCOMPARE(pages->currentIndex(), 5);
    }

    void dropOnMemo_opensTheFileInsteadOfInsertingItsName() {
        const QString path = writeMission();
        auto w = shownWindow();
        auto* memo = w->findChild<QPlainTextEdit*>("fxtmatchtest");
        const QString words = memo->toPlainText();
        // A text box gets its drops through its viewport, and by itself it would insert the file's
        // address as text. The words are compared with those from before the drop to show that the
        // window took it instead.
        DropFiles(memo->viewport(), {path});
        QCOMPARE(w->document()->fileName(), path);
        QCOMPARE(memo->toPlainText(), words);
    }

    // Unlike a drop on the rest of the window, one on the editor does not look for the first
    // usable file: it takes the first path as it is. With the folder first, the good file behind
    // it is ignored and the folder reported; with the order turned round, the same two paths open
    // the file.
    void dropOnEditor_opensFirstPathUnchecked() {
        const QString path = writeMission();
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        DropFiles(text->viewport(), {folderPath(), path});
        QCOMPARE(watcher_->texts,
                 QStringList({"Cannot open file " + folderPath() + ": it is a folder"}));
        QCOMPARE(w->document()->fileName(), QStringLiteral("unsaved text"));
        QVERIFY(text->scriptLines() == WelcomeText());

        DropFiles(text->viewport(), {path, folderPath()});
        QCOMPARE(w->document()->fileName(), path);
    }

    void save_writesMissionAndCommentsUnderCurrentName() {
        const QString path = writeMission(QStringLiteral("x.txt"));
        auto w = shownWindow({"tessary", path});
        auto* text = w->findChild<ScriptEditor*>("text_");
        // Traced through the save: the first line splits into "CAR 1 2 " and "// fast car", the
        // second leaves an empty mission line and "// header", the third has no comment and gives
        // an empty comments line. Both files thus have three lines, which is what lets them be
        // joined again when opened.
        text->setLines({"CAR 1 2 // fast car", "// header", "PED 3"});
        // setLines() leaves no line end after the last line, so the appended text joins it and
        // "PED 3" becomes "PED 3 4". It also makes sure that the text counts as modified before
        // the save.
        text->append(QStringLiteral(" 4"));
        w->saveFile();
        QCOMPARE(ReadAll(path), QByteArray("CAR 1 2 \r\n\r\nPED 3 4\r\n"));
        QCOMPARE(ReadAll(filePath("x.comments")), QByteArray("// fast car\r\n// header\r\n\r\n"));
        QVERIFY(!text->isModified());
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: x.txt"));
    }

    // Save As onto a pair that is there and is not the document's own asks first.
    void saveAs_ontoFilesThatAreThere_asks_data() {
        // A row lists the files there beforehand, whether the document was opened from them, the
        // question expected, the answer to it, and whether the new text must then be in the file.
        // NoButton goes with an empty question: nothing is queued because nothing may be asked.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("ownPair");
        QTest::addColumn<QString>("question"); // empty: none
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("written");
        const QString both = "MISSION.INI and MISSION.comments already exist.\n"
                             "Do you want to replace them?";
        QTest::newRow("nothing there")
            << QStringList() << false << "" << QMessageBox::NoButton << true;
        QTest::newRow("both, replace") << QStringList({"MISSION.INI", "MISSION.comments"}) << false
                                       << both << QMessageBox::Yes << true;
        QTest::newRow("both, keep") << QStringList({"MISSION.INI", "MISSION.comments"}) << false
                                    << both << QMessageBox::No << false;
        // A comments file alone is enough for the question, since the save would replace it too.
        // The wording follows the number of files: "exists" and "it" for one, "exist" and "them"
        // for two.
        QTest::newRow("comments only")
            << QStringList({"MISSION.comments"}) << false
            << "MISSION.comments already exists.\nDo you want to replace it?" << QMessageBox::Yes
            << true;
        QTest::newRow("the document's own pair") << QStringList({"MISSION.INI", "MISSION.comments"})
                                                 << true << "" << QMessageBox::NoButton << true;
    }

    void saveAs_ontoFilesThatAreThere_asks() {
        QFETCH(QStringList, present);
        QFETCH(bool, ownPair);
        QFETCH(QString, question);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, written);
        for (const QString& name : present)
            WriteAll(filePath(name), "old\r\n");
        const QString mission = filePath("MISSION.INI");
        auto w = shownWindow();
        // Opening the mission makes the pair the document's own, and then saving onto it must
        // raise no question, although both files are there.
        if (ownPair)
            w->OpenDocument(mission);
        w->findChild<ScriptEditor*>("text_")->setLines({"new"});
        // Cleared so that the comparison below sees just what saveFileAs() brings up.
        watcher_->texts.clear();
        // Answers are used in the order the dialogs appear: the file dialog first, then the
        // question about replacing. The file dialog adds nothing to texts, which is why a row
        // without a question expects that list to be empty.
        watcher_->answerNext(ModalWatcher::chooseFile(mission));
        if (answer != QMessageBox::NoButton)
            watcher_->answerNext(ModalWatcher::press(answer));
        w->saveFileAs();
        QCOMPARE(watcher_->texts, question.isEmpty() ? QStringList() : QStringList({question}));
        // When the answer is No, both the file and the document must be as they were: "old" still
        // on the disk and the document still without a name.
        QCOMPARE(ReadAll(mission), written ? QByteArray("new\r\n") : QByteArray("old\r\n"));
        QCOMPARE(w->document()->fileName(), written ? mission : QStringLiteral("unsaved text"));
    }

    void save_unnamed_asksForName_cancelChangesNothing() {
        auto w = shownWindow();
        w->saveFile(); // the watcher cancels the dialog
        QCOMPARE(watcher_->objectNames, QStringList({"SaveDialog1"}));
        QCOMPARE(w->document()->fileName(), QStringLiteral("unsaved text"));
        // The cancelled dialog must not leave as much as an empty file behind. The watcher had no
        // answer queued, and in that case it cancels.
        QVERIFY(QDir(folderPath()).isEmpty());
    }

    void open_unreadableComments_keepsMissionTextWithoutRefresh() {
        QSKIP_WITHOUT_POSIX_FIXTURES("no /proc/self/mem; a file too large to read stands for it");
        const QString first = writeMission(QStringLiteral("first.ini"));
        const QString path = filePath("m.ini");
        WriteAll(path, "[2]\r\n2 (1,1,1) PLAYER 0 0\r\n");
        QFile::link("/proc/self/mem", filePath("m.comments"));
        auto w = shownWindow({"tessary", first});
        // The exception comes after the mission's text and name were taken and before the section
        // list was refreshed. Hence the odd mixture checked below: text and title are those of
        // m.ini, while the list still holds the two sections of first.ini.
        QVERIFY_THROWS_EXCEPTION(std::exception, w->OpenDocument(path));
        QVERIFY(EditorLines(*w) == Lines({"[2]", "2 (1,1,1) PLAYER 0 0"}));
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: m.ini"));
        QCOMPARE(DropdownItems(*w), QStringList({"[1] 1 (118,129,4) PLAYER 0 256",
                                                 "[1001] 100 (50,50,2) POWERUP 3 0"}));
    }

    // Cancel and Save are the two ways out of the question; the test works out from the answer
    // which files may have changed.
    void save_afterUnreadableComments_asksBeforeReplacingThem_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("cancel saves nothing") << QMessageBox::Cancel;
        QTest::newRow("save replaces them") << QMessageBox::Save;
    }

    void save_afterUnreadableComments_asksBeforeReplacingThem() {
        QFETCH(QMessageBox::StandardButton, answer);
        const QString path = filePath("m.ini");
        const QString comments = filePath("m.comments");
        WriteAll(path, "[2]\r\n");
        // The file is there but too long to be read, one byte over kMaxInputBytes, so opening
        // fails on the comments while the mission itself is readable.
        WriteUnreadableFile(comments);
        auto w = shownWindow();
        QVERIFY_THROWS_EXCEPTION(std::exception, w->OpenDocument(path));
        w->findChild<ScriptEditor*>("text_")->setLines({"[2] // kept?"});
        watcher_->texts.clear();
        watcher_->answerNext(ModalWatcher::press(answer));
        w->saveFile();
        QCOMPARE(watcher_->texts, QStringList({"The comments file could not be read when m.ini was "
                                               "opened; replacing it loses its comments."}));
        const bool saved = answer == QMessageBox::Save;
        // Checked by its size, since the content is more than the program reads: after Cancel the
        // file must have its full length still.
        if (!saved)
            QCOMPARE(QFileInfo(comments).size(), qint64(kMaxInputBytes) + 1);
        QCOMPARE(ReadAll(path), saved ? QByteArray("[2] \r\n") : QByteArray("[2]\r\n"));
        if (saved) {
            QCOMPARE(ReadAll(comments), QByteArray("// kept?\r\n"));
            // The first save wrote the comments file, so the document knows what is in it, and a
            // second save has nothing to ask about. The count of messages therefore stays at 1.
            w->saveFile(); // asked once: the comments file is the program's own now
            QCOMPARE(watcher_->texts.size(), 1);
        }
    }

    // The mark follows the editor's modified state both ways: an edit sets it and a save takes it
    // away, with no other part of the title changing.
    void modifiedText_marksTheTitle() {
        auto w = shownWindow({"tessary", writeMission()});
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: mission.ini"));
        w->findChild<ScriptEditor*>("text_")->append(QStringLiteral("x"));
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: mission.ini*"));
        w->saveFile();
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: mission.ini"));
    }

    // New, Open, a drop and closing ask before a modified text goes; Save (failing counts as
    // Cancel), Discard and Cancel do what they say.
    void discardingModifiedText_asksFirst_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("saveFails");
        // Four operations with four outcomes each give sixteen rows. The failing save has the same
        // answer as the plain one and differs in the flag alone.
        for (const char* operation : {"new", "open", "drop", "close"}) {
            QTest::addRow("%s, save", operation) << operation << QMessageBox::Save << false;
            QTest::addRow("%s, discard", operation) << operation << QMessageBox::Discard << false;
            QTest::addRow("%s, cancel", operation) << operation << QMessageBox::Cancel << false;
            QTest::addRow("%s, failing save", operation) << operation << QMessageBox::Save << true;
        }
    }

    void discardingModifiedText_asksFirst() {
        QFETCH(QString, operation);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, saveFails);
        const QString mission = writeMission();
        const QString other = filePath("other.ini");
        WriteAll(other, "[2]\r\n");
        auto w = shownWindow({"tessary", mission});
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->append(QStringLiteral("edit"));
        // Done after the window has opened the mission, so that opening succeeds and the later
        // save meets a folder under the file's name, where no file can be written.
        if (saveFails) { // the mission file has become a folder
            QFile::remove(mission);
            QDir(folderPath()).mkdir("mission.ini");
        }
        // The one condition the checks below hang on: the operation goes through after Discard or
        // after a save that worked. A save that failed must count like Cancel, or the text would
        // be lost.
        const bool goesOn =
            answer == QMessageBox::Discard || (answer == QMessageBox::Save && !saveFails);
        watcher_->texts.clear();
        watcher_->answerNext(ModalWatcher::press(answer));
        // Open shows its file dialog just when the question lets it go on, so the second answer is
        // queued for that case alone; queued in the others it would be left over.
        if (operation == "open" && goesOn)
            watcher_->answerNext(ModalWatcher::chooseFile(other));
        bool closed = false;
        if (operation == "new")
            w->findChild<QAction*>("FileNewItem")->trigger();
        else if (operation == "open")
            w->findChild<QAction*>("FileOpenItem")->trigger();
        else if (operation == "drop")
            DropFiles(w->findChild<QTabWidget*>("PageControl1"), {other});
        else
            closed = w->close();

        // The question has to be the first message. A failing save can add a report of its own
        // behind it, so the rest of the list is not compared; value(0) gives an empty string if
        // nothing was shown.
        QCOMPARE(watcher_->texts.value(0), QStringLiteral("Save changes to mission.ini?"));
        if (answer == QMessageBox::Save && !saveFails)
            QVERIFY(ReadAll(mission).contains("edit"));
        // With a failing save the path is a folder and there is no text to read. In the other rows
        // the edit may be in the file after Save and after nothing else.
        if (!saveFails)
            QVERIFY(answer == QMessageBox::Save || !ReadAll(mission).contains("edit"));
        if (operation == "close") {
            QCOMPARE(closed, goesOn);
        } else if (operation == "new") {
            QCOMPARE(EditorLines(*w).empty(), goesOn);
        } else {
            QCOMPARE(w->document()->fileName(), goesOn ? other : mission);
        }
        // An operation that was stopped must leave the text modified and its title marked, so that
        // the next attempt asks again.
        if (!goesOn) {
            QVERIFY(text->isModified());
            QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary: mission.ini*"));
        }
    }

    // The counterpart of the test above: a drop, New and closing follow one another on an
    // unmodified text. The list of dialog names is checked as well as the texts, so even a dialog
    // without a text would show.
    void unmodifiedText_goesWithoutAQuestion() {
        const QString other = filePath("other.ini");
        WriteAll(other, "[2]\r\n");
        auto w = shownWindow({"tessary", writeMission()});
        watcher_->texts.clear();
        DropFiles(w->findChild<QTabWidget*>("PageControl1"), {other});
        w->newFile();
        QVERIFY(w->close());
        QVERIFY(watcher_->objectNames.isEmpty());
    }

    void new_emptiesTheDocument() {
        const QString path = writeMission();
        auto w = shownWindow({"tessary", path});
        w->newFile();
        QCOMPARE(EditorLines(*w).size(), 0u);
        QCOMPARE(w->document()->fileName(), QStringLiteral("unsaved text"));
        QCOMPARE(ShownTitle(*w), QStringLiteral("Tessary"));
        // New also drops the undo history, so undo cannot bring the old script back into the
        // unnamed document.
        QVERIFY(!w->findChild<ScriptEditor*>("text_")->isUndoAvailable());
        QCOMPARE(DropdownItems(*w), QStringList()); // no section of the old script stays
    }

    void goTo_putsCaretOnLabelOrSaysWhyNot() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setLines({"[1]", "1 (118,129,4) PLAYER 0 256", "x", "[2]", "", "second section"});
        w->refreshSections();
        // Refreshing the list includes a jump to the chosen section, which is the first one, so
        // the caret moves although goToChosenSectionFromList() was not called yet.
        QCOMPARE(CaretAt(*text), QPoint(0, 1)); // column, line: the title line
        QVERIFY(!text->hasSelectedText());

        auto* box = w->findChild<QComboBox*>("sectiondropdown");
        box->setCurrentIndex(1);
        w->goToChosenSectionFromList();
        QCOMPARE(text->caretLine(), 5);

        text->setLines({"[1]", "edited away", "x"});
        text->setCursorPosition(2, 0);
        w->goToChosenSectionFromList();
        QCOMPARE(watcher_->texts, QStringList({"cannot find section, try refresh button."}));
        QCOMPARE(text->caretLine(), 2);
    }

    // However the author arrives at the script, typing lands in it.
    void focus_isInTheScriptAfterEachWayThere_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"start-up", "start-up with a file", "open", "new", "drop",
                                "section jump", "broken-reference jump", "script tab"})
            QTest::newRow(way) << way;
    }

    void focus_isInTheScriptAfterEachWayThere() {
        QFETCH(QString, way);
        const QString mission = writeMission();
        auto w = shownWindow(way == "start-up with a file" ? QStringList{"tessary", mission}
                                                           : QStringList{"tessary"});
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* text = w->findChild<ScriptEditor*>("text_");
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        // The start-up rows test the focus the window gives by itself, so theirs is left alone. In
        // the others it is taken away, and the way under test has to bring it back.
        if (!way.startsWith("start-up"))
            text->clearFocus();
        if (way == "open") {
            watcher_->answerNext(ModalWatcher::chooseFile(mission));
            w->openFile();
        } else if (way == "new") {
            w->newFile();
        } else if (way == "drop") {
            DropFiles(w.get(), {mission});
        } else if (way == "section jump") {
            w->OpenDocument(mission);
            // Opening the mission has already put the focus into the script, so it is taken away
            // again; otherwise the jump would pass without doing anything.
            text->clearFocus();
            w->goToChosenSectionFromList();
        } else if (way == "broken-reference jump") {
            pages->setCurrentIndex(4);
            // The signal is emitted from here in place of a double-click or button on that page,
            // which tests the window's side of the connection without a scan for broken
            // references.
            emit w->findChild<FixerPage*>("Fixer")->jumpRequested("x");
        } else if (way == "script tab") {
            pages->setCurrentIndex(4);
            pages->setCurrentIndex(0);
        }
        QCOMPARE(w->focusWidget(), text); // the window's focus, the keys' target while it is active
        // A copy, because the editor's bytes change with the key. One byte more afterwards shows
        // that the key was typed into the script and not taken by something else.
        const std::string before(text->bytes());
        QTest::keyClicks(w->focusWidget(), "X");
        QCOMPARE(std::string(text->bytes()).size(), before.size() + 1);
    }

    // A toolbar button that still believes the mouse is on it when the window becomes active
    // again (a dialog closed over it, the mouse gone) loses its hover state.
    void toolbarButtons_loseAStaleHoverWhenTheWindowIsActiveAgain() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* paste = w->findChild<QToolButton*>("paste");
        QCursor::setPos(paste->mapToGlobal(QPoint(-50, 200))); // well away from the button
        // Sets by hand the state that a closed dialog can leave behind, and then sends the
        // activation event directly, so the result does not depend on a window system moving the
        // mouse or the focus.
        paste->setAttribute(Qt::WA_UnderMouse, true);
        QEvent activated(QEvent::ActivationChange);
        QApplication::sendEvent(w.get(), &activated);
        QVERIFY(!paste->underMouse());
    }

    void statusBar_showsCaretSelectionLineBreakAndMessages() {
        WriteAll(filePath("lf.ini"), "A\n");
        WriteAll(filePath("lf.comments"), "// a\n");
        WriteAll(filePath("none.ini"), "no sections here\r\n");
        auto w = shownWindow({"tessary", writeMission()});
        // Reads the label anew for each check, as the texts change with nearly every step below.
        const auto label = [&w](const char* name) {
            return w->findChild<QLabel*>(name)->text();
        };
        auto* text = w->findChild<ScriptEditor*>("text_");
        QCOMPARE(label("caretStatus"), QStringLiteral("Ln 2, Col 1")); // the first title line
        QCOMPARE(label("lineBreakStatus"), QStringLiteral("CRLF"));
        QVERIFY(!w->findChild<QLabel*>("selectionStatus")->isVisibleTo(w.get()));

        text->setLines({"\tAB", "xyz"});
        // The editor counts columns from zero and the status bar from one, so column 2 shows as
        // "Col 3".
        text->setCursorPosition(0, 2); // after the tab and "A": a tab is one column
        QCOMPARE(label("caretStatus"), QStringLiteral("Ln 1, Col 3"));
        text->setSelection(0, 1, 1, 2);
        QCOMPARE(label("caretStatus"), QStringLiteral("Ln 2, Col 3"));
        QCOMPARE(label("selectionStatus"), QStringLiteral("5 selected"));
        QVERIFY(w->findChild<QLabel*>("selectionStatus")->isVisibleTo(w.get()));
        // Typing over one selected character while a call tip shows: nothing is selected then.
        text->setLines({"10 CHECK_CAR 1 0"});
        text->setFocus();
        // Column 14 is right behind the "1" of "10 CHECK_CAR 1 0", and the typed space brings up
        // the tip. The "1" itself, from column 13 to 14, is then selected and typed over.
        text->setCursorPosition(0, 14);
        QTest::keyClick(text, Qt::Key_Space); // the tip of CHECK_CAR's fields
        text->setSelection(0, 13, 0, 14);
        QTest::keyClicks(text, "2");
        // Waited for, since the label may be brought up to date after the key has been handled.
        QTRY_VERIFY(!w->findChild<QLabel*>("selectionStatus")->isVisibleTo(w.get()));

        w->OpenDocument(filePath("lf.ini"));
        QCOMPARE(label("lineBreakStatus"), QStringLiteral("LF"));
        w->SaveDocument(filePath("lf.ini"));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("saved lf.ini"));

        // A file without a section header says so down here, not in a message box.
        w->OpenDocument(filePath("none.ini"));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("no section header in none.ini"));
        QVERIFY(watcher_->texts.isEmpty());

        // Sends the item's status text as highlighting it in the menu would, without opening the
        // menu.
        w->findChild<QAction*>("FileNewItem")->showStatusText(w.get()); // a highlighted item
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Create a new file"));

        // The pages keep their designed height above the status bar.
        QCOMPARE(w->height(), 403 + w->statusBar()->sizeHint().height());
    }

    void brokenReferenceScan_tellsItsCountInTheStatusBar() {
        auto w = shownWindow();
        // Of the two text numbers, 7 is in the game text written below and 8 is not, so one
        // reference is broken. The message has to use the singular for it.
        w->findChild<ScriptEditor*>("text_")->setLines({"1 BRIEF 0 7", "2 BRIEF 0 8"});
        auto* fixer = w->findChild<FixerPage*>("Fixer");
        WriteAll(filePath("g.fxt"), QByteArray::fromStdString(EncodeFXT("[7]x\n")));
        fixer->loadFxt(filePath("g.fxt"));
        // The spy is set up before the scan starts, so the finishing signal cannot slip by between
        // the start and the wait. The scan is given up to 30 seconds.
        QSignalSpy finished(fixer, &FixerPage::scanFinished);
        fixer->findBrokenReferences();
        QVERIFY(finished.wait(30000));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("1 broken reference"));
    }

    // Line numbers: on by default, switched in the View menu, remembered for the next window.
    void lineNumbers_areSwitchedInTheViewMenuAndRemembered() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        auto* item = w->findChild<QAction*>("ViewLineNumbersItem");
        QVERIFY(item->isChecked());
        QVERIFY(text->lineNumbersShown());
        // The numbers stand in margin 1 of the editor, and a width of 0 is what hides them;
        // checking the width shows that the setting reaches the screen and not just the flag.
        QVERIFY(text->marginWidth(1) > 0);
        item->trigger();
        QVERIFY(!text->lineNumbersShown());
        QCOMPARE(text->marginWidth(1), 0);
        // Opened while the first window is still there, so the setting must have been stored when
        // it was switched, not when a window closes. The two windows together then serve to show a
        // change reaching both.
        auto next = shownWindow();
        QVERIFY(!next->findChild<QAction*>("ViewLineNumbersItem")->isChecked());
        QVERIFY(!next->findChild<ScriptEditor*>("text_")->lineNumbersShown());
        // Switched in one window, the setting changes the other's check and editor with it.
        next->findChild<QAction*>("ViewLineNumbersItem")->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(text->lineNumbersShown());
        QVERIFY(Settings::shared().lineNumbers());
    }

    // The live check and the Problems list follow their settings wherever they change.
    void viewSettings_moveTheMenuChecksAndWhatTheyGovern() {
        auto w = shownWindow();
        auto* live = w->findChild<QAction*>("ViewLiveCheckItem");
        auto* problems = w->findChild<QAction*>("ViewProblemsItem");
        // Found by type and without a name, which works as long as the window has one dock; with a
        // second one it would be open which is found.
        auto* dock = w->findChild<QDockWidget*>();
        QVERIFY(dock);
        // Each setting is changed from both sides. Set through Settings, the menu's check and the
        // dock have to follow; triggered in the menu, the setting and the dock have to. One
        // direction alone could pass with the other unconnected.
        Settings::shared().setProblemsShown(true);
        QVERIFY(problems->isChecked());
        QVERIFY(dock->isVisible());
        Settings::shared().setLiveChecking(false);
        QVERIFY(!live->isChecked());
        live->trigger();
        QVERIFY(Settings::shared().liveChecking());
        problems->trigger();
        QVERIFY(!Settings::shared().problemsShown());
        QVERIFY(!dock->isVisible());
    }

    void goToLine_movesTheCaretToALineStart_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caretLine");
        QTest::newRow("first") << "1" << 0;
        QTest::newRow("last") << "4" << 3;
        QTest::newRow("past the last: the last") << "99999" << 3;
        QTest::newRow("zero: refused") << "0" << 1;
    }

    void goToLine_movesTheCaretToALineStart() {
        QFETCH(QString, typed);
        QFETCH(int, caretLine);
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setLines({"a", "bb", "cc", "dd"});
        text->setCursorPosition(1, 1);
        // Another page is brought to the front first, to show that the key works from there and
        // that a jump leads back to the script.
        w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(4);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        int shownValue = 0;
        // Runs while the dialog is open, that is inside the keyClick() further down, and so may
        // fill the local variable by reference. The value is read before the typing replaces it.
        watcher_->answerNext([&](QWidget* dialog) {
            auto* spin = dialog->findChild<QSpinBox*>();
            shownValue = spin->value();
            spin->selectAll();
            QTest::keyClicks(spin, typed);
            QTest::keyClick(spin, Qt::Key_Return);
        });
        QTest::keyClick(w->focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(watcher_->objectNames, QStringList({"GoToLineDialog"}));
        QCOMPARE(shownValue, 2);                // the caret's line
        QCOMPARE(text->caretLine(), caretLine); // refused: the caret's line stays
        if (caretLine != 1) { // taken: the script page in front, the caret at the line start
            QCOMPARE(CaretAt(*text), QPoint(0, caretLine));
            QCOMPARE(w->findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
        }
    }

    // The zoom keys act on the script and the output boxes together, and the level is kept.
    void zoom_keysAndWheelZoomTheScriptAndOutputBoxes() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        auto* memo = w->findChild<OutputMemo*>("out_obj");
        auto* list = w->findChild<QListWidget*>("output");
        auto* preview = w->findChild<QWidget*>("fxtloaded");
        // The drawn sizes, whichever unit each box's font is given in.
        const auto drawn = [](QWidget* box) {
            return QFontInfo(box->font()).pixelSize();
        };
        // The sizes at the start are kept, to check the growth against them and to see that the
        // reset returns to them exactly. The lower bound of 8 rules out a size that was never set.
        const int listPixels = drawn(list), previewPixels = drawn(preview);
        QVERIFY(listPixels >= 8 && previewPixels >= 8);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const auto zoom = [](QsciScintilla* box) {
            return static_cast<int>(box->SendScintilla(QsciScintilla::SCI_GETZOOM));
        };
        // Ctrl with plus and Ctrl with equals both zoom in, so the two keys together give level 2.
        // The script and the output box have to report the same level, and the list and the
        // preview have to be drawn at least 2 pixels larger.
        QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(zoom(text), 2);
        QCOMPARE(zoom(memo), 2);
        QVERIFY(drawn(list) >= listPixels + 2);
        QVERIFY(drawn(preview) >= previewPixels + 2);
        QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoom(text), 1);
        // A wheel delta of 120 is one notch. The event goes to the output box and the level is
        // read from the script, which shows that they share it: from 1 it goes to 2.
        QWheelEvent wheel(QPointF(5, 5), text->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(memo->viewport(), &wheel);
        QCOMPARE(zoom(text), 2);
        // A window made for this one statement, which reads the stored level as it starts and is
        // gone afterwards.
        QCOMPARE(shownWindow()->findChild<ScriptEditor*>("text_")->SendScintilla(
                     QsciScintilla::SCI_GETZOOM),
                 2); // remembered
        // With the keypad flag the 0 resets the zoom; the same key without it is something else,
        // as the last step shows.
        QTest::keyClick(text, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(zoom(text), 0);
        QCOMPARE(drawn(list), listPixels);
        QCOMPARE(drawn(preview), previewPixels);
        text->setCursorPosition(0, 0);
        QTest::keyClick(text, Qt::Key_0, Qt::ControlModifier); // a bookmark key, not the zoom
        QCOMPARE(zoom(text), 0);
    }

    // A path typed into the Open dialog and taken while its completion list is open: the list
    // goes with the dialog (it is a window of its own and would take the next keys), and the
    // keys go into the script.
    void openWhileTheCompletionListIsOpen_leavesNoListBehind() {
        const QString mission = writeMission("typed.ini");
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Set inside the answer and used again after openFile() has returned, so the file dialog
        // and its list have to outlive that call.
        QAbstractItemView* completions = nullptr;
        watcher_->answerNext([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            // QVERIFY returns from the function it stands in, here the lambda: a failure is
            // recorded, but the test itself goes on after openFile().
            QVERIFY(files && name && name->completer());
            files->setDirectory(folderPath());
            completions = name->completer()->popup();
            completions->show(); // as typing fast leaves it
            QVERIFY(completions->isVisible());
            files->selectFile(mission);
            // QFileDialog declares its own accept() as protected, so it is reached through
            // QDialog, where it is public.
            static_cast<QDialog*>(files)->accept();
        });
        w->openFile();
        QCOMPARE(w->document()->fileName(), mission);
        QVERIFY(completions && !completions->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), w->findChild<ScriptEditor*>("text_"));
    }

    // The question before unsaved changes go answers to Alt and a letter, as a desktop's own.
    void saveChangesQuestion_hasAccessKeys() {
        auto w = shownWindow({"tessary", writeMission()});
        w->findChild<ScriptEditor*>("text_")->insertAt("edit", 0, 0);
        QStringList captions;
        // The captions are read while the box is open, and Cancel then ends it with the text as it
        // was. The "&" in a caption marks the letter that works with Alt, so the comparison
        // includes it.
        watcher_->answerNext([&captions](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            for (auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                captions << box->button(button)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        w->newFile();
        QCOMPARE(captions, QStringList({"&Save", "&Discard", "&Cancel"}));
    }

    // A named pipe chosen in the Open dialog is refused at once, not waited on.
    void openingAPipe_isRefusedWithoutWaiting() {
        QSKIP_WITHOUT_POSIX_FIXTURES("a folder holds no pipes; the folder case of open");
        auto w = shownWindow();
        const QString pipe = filePath("pipe.ini");
        // Opening a pipe for reading waits until something opens it for writing. Nothing does
        // here, so a window that opened it before checking its kind would hang the test.
        QVERIFY(MakeNamedPipe(QFile::encodeName(pipe).toStdString()));
        watcher_->answerNext(ModalWatcher::chooseFile(pipe));
        try {
            w->openFile();
            QFAIL("opened");
        } catch (const EFOpenError& error) {
            QCOMPARE(QString::fromStdString(error.what()),
                     "Cannot open file " + pipe + ": not a regular file");
        }
        QCOMPARE(w->document()->fileName(), ScriptDocument::kUnsavedText);
    }

    // A run killed while it rewrote the file in place: its old text is offered back at Open.
    void interruptedSave_isOfferedBackAtOpen() {
        QSKIP_WITHOUT_POSIX_FIXTURES("no save rewrites a file in place, so none leaves a copy");
        const QString mission = filePath("mission.ini");
        WriteAll(mission, "[1]\r\nhalf wri");
        struct stat status {};
        // The copy's name contains the mission file's inode number, so the file has to exist
        // before the name can be made, and it must not be replaced by another file afterwards.
        QCOMPARE(::stat(QFile::encodeName(mission).constData(), &status), 0);
        const QString copy =
            filePath(QString::fromStdString(OldTextCopyName(2147483000, status.st_ino, 40)));
        WriteAll(copy, kMission);
        // Queued before the window is made, because the file is opened, and the question asked,
        // during the start.
        watcher_->answerNext(ModalWatcher::click("Restore"));
        auto w = shownWindow({"tessary", mission});
        QCOMPARE(watcher_->texts,
                 QStringList({"A save of mission.ini was interrupted; the previous "
                              "text is in " +
                              copy + "; restore it?"}));
        QCOMPARE(ReadAll(mission), kMission);
        QVERIFY(!QFile::exists(copy));
        // The restored text has to be in the editor too, not just on the disk. The editor holds it
        // with LF line ends, while the file has CRLF.
        QVERIFY(w->findChild<ScriptEditor*>("text_")->text().startsWith("[1]\n1 (118,129,4)"));
    }

    // Two windows on one file: the later save asks before it replaces the earlier one's work.
    void fileChangedSinceOpened_isOverwrittenOnlyWhenTheAuthorSaysSo() {
        const QString mission = writeMission();
        // Both windows read the same version of the file before either saves, so the second one's
        // knowledge of it is out of date as soon as the first has saved.
        auto first = shownWindow({"tessary", mission});
        auto second = shownWindow({"tessary", mission});
        first->findChild<ScriptEditor*>("text_")->insertAt("from first ", 0, 0);
        first->saveFile();
        QVERIFY(watcher_->texts.isEmpty());
        second->findChild<ScriptEditor*>("text_")->insertAt("from second ", 0, 0);
        watcher_->answerNext(ModalWatcher::press(QMessageBox::Cancel));
        second->saveFile();
        QCOMPARE(watcher_->texts, QStringList({"mission.ini changed on disk since it was opened. "
                                               "Overwrite it, or cancel?"}));
        QVERIFY(ReadAll(mission).startsWith("from first "));
        // After Cancel the second window keeps its text and its modified mark, and the file keeps
        // the first window's work. The next save therefore asks again, and this time it is told to
        // go ahead.
        QVERIFY(second->isWindowModified());
        watcher_->answerNext(ModalWatcher::click("Overwrite"));
        second->saveFile();
        QVERIFY(ReadAll(mission).startsWith("from second "));
        second->saveFile(); // its own save is no change on disk
        // Two questions in all: the cancelled save and the overwriting one. The third save adds
        // none, as the window has to take its own writing as the file's known state.
        QCOMPARE(watcher_->texts.size(), 2);
    }

    // Coming to the front, a window catches up with its file: an unmodified text is read again,
    // a modified one only when the author says so, and once asked it is not asked again.
    void fileChangedOnDisk_isReloadedWhenTheWindowComesToTheFront() {
        const QString mission = filePath("mission.ini");
        WriteAll(mission, kMission);
        auto w = shownWindow({"tessary", mission});
        auto other = shownWindow();
        // The QVERIFY in here ends the lambda and not the test. The windows take turns at the
        // front because the check runs when a window becomes active, so the one under test has to
        // lose that state first.
        const auto bringToFront = [](QWidget* window) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        };
        bringToFront(w.get());
        bringToFront(other.get());
        WriteAll(mission, "[2]\r\nchanged elsewhere\r\n");
        bringToFront(w.get());
        auto* text = w->findChild<ScriptEditor*>("text_");
        QTRY_VERIFY(text->text().startsWith("[2]\nchanged elsewhere"));
        QVERIFY(!w->isWindowModified());
        QVERIFY(watcher_->texts.isEmpty());
        QCOMPARE(w->statusBar()->currentMessage(), "reloaded mission.ini: it changed on disk");

        // The edit goes in after the reload, so the text begins with "mine [2]", and that start
        // shows whether it survives the next change on the disk.
        text->insertAt("mine ", 0, 0);
        bringToFront(other.get());
        WriteAll(mission, "[3]\r\nchanged again\r\n");
        watcher_->answerNext(ModalWatcher::press(QMessageBox::Cancel));
        bringToFront(w.get());
        QTRY_COMPARE(
            watcher_->texts,
            QStringList({"mission.ini changed on disk. Reload it and lose your changes?"}));
        QVERIFY(text->text().startsWith("mine [2]"));
        // Coming to the front again with no new change must not repeat the question. The pending
        // events are worked off before counting, so that a late question would be seen.
        bringToFront(other.get());
        bringToFront(w.get());
        QCoreApplication::processEvents();
        QCOMPARE(watcher_->texts.size(), 1);
        // Another change to the file after the refused one counts as new and is asked about again.
        // The answer is queued before the window comes to the front.
        WriteAll(mission, "[4]\r\nand again\r\n");
        watcher_->answerNext(ModalWatcher::click("Reload"));
        bringToFront(other.get());
        bringToFront(w.get());
        QTRY_VERIFY(text->text().startsWith("[4]\nand again"));
        QVERIFY(!w->isWindowModified());
    }

    // Recent files: newest first, ten at most, numbered; a file gone is reported and dropped.
    void recentFiles_listTheLastTenOpenedOrSaved() {
        auto w = shownWindow();
        // Eleven files opened and one saved make twelve names for ten places. saved.ini comes
        // first, then m11.ini down to m3.ini, and m1.ini and m2.ini have dropped off.
        for (int i = 1; i <= 11; ++i)
            w->OpenDocument(writeMission(QStringLiteral("m%1.ini").arg(i)));
        w->SaveDocument(filePath("saved.ini"));
        auto* menu = w->findChild<QMenu*>("FileRecentMenu");
        QStringList captions;
        for (QAction* action : menu->actions())
            captions << action->text();
        QCOMPARE(captions.size(), 12); // ten files, a separator, "Clear recent files"
        const QString folder = " (" + folderPath() + ")";
        QCOMPARE(captions.mid(0, 3), QStringList({"&1 saved.ini" + folder, "&2 m11.ini" + folder,
                                                  "&3 m10.ini" + folder}));
        // The tenth entry takes its access key from the 0, as the 1 belongs to the first.
        QCOMPARE(captions[9], "1&0 m3.ini" + folder);
        QCOMPARE(menu->actions()[1]->statusTip(), filePath("m11.ini"));

        QFile::remove(filePath("m10.ini"));
        // Entry 2, counted from zero, is m10.ini. When opening it fails it leaves the list, so
        // m9.ini moves up to the same place, and triggering that place again opens m9.ini and puts
        // it first. The actions are fetched anew each time because the list changes.
        menu->actions()[2]->trigger();
        QCOMPARE(watcher_->texts, QStringList({"Cannot open file " + filePath("m10.ini")}));
        QCOMPARE(menu->actions()[2]->text(), "&3 m9.ini" + folder);
        menu->actions()[2]->trigger();
        QCOMPARE(w->document()->fileName(), filePath("m9.ini"));
        QCOMPARE(menu->actions()[0]->text(), "&1 m9.ini" + folder);

        w->findChild<QAction*>("FileClearRecentItem")->trigger();
        // The separator and the clearing item stay in the menu, and the item is disabled as there
        // is nothing left to clear.
        QCOMPARE(menu->actions().size(), 2);
        QVERIFY(!w->findChild<QAction*>("FileClearRecentItem")->isEnabled());
    }

    // A settings file that cannot be read or written gives the defaults and stops nothing.
    void settingsThatCannotBeReadOrWritten_stopNothing() {
        // Makes a folder where the settings file should be, so neither reading nor writing can
        // succeed. It has to be there before the window first asks for a setting.
        QVERIFY(QDir().mkpath(QSettings().fileName())); // a folder
        auto w = shownWindow();
        QVERIFY(w->findChild<QAction*>("ViewLineNumbersItem")->isChecked());
        const QString mission = writeMission();
        w->OpenDocument(mission);
        // Zooming is a setting that is stored as it changes, so this step tries a write that must
        // fail without a message or an exception.
        w->findChild<QAction*>("ViewZoomInItem")->trigger();
        QCOMPARE(w->document()->fileName(), mission);
        QVERIFY(Settings::shared().recentFiles().isEmpty());
        w->close();
    }

    // The window's place is remembered where it fits on the screens; otherwise the designed size
    // is centred on the primary screen. Either is fitted into a screen too small for it (a
    // display scale of 2 on 1280 x 1024 leaves 640 x 512).
    void openingGeometry_restoresOnlyWhatFitsOnAScreen_data() {
        QTest::addColumn<std::optional<QRect>>("remembered");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("opening");
        // Two screens side by side: the second begins at x = 1920, where the first ends, so a
        // window can lie across both.
        const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        // Narrower than the designed 720 pixels, so that width is cut to 640 in the rows that use
        // it.
        const QList<QRect> scaled = {QRect(0, 0, 640, 488)};
        const QRect designed(221, 188, 720, 428);
        // With nothing remembered the designed place is used as it stands, if it fits; the
        // centring is for a remembered place that had to be given up.
        QTest::newRow("nothing remembered") << std::optional<QRect>() << screens << designed;
        QTest::newRow("on the first screen")
            << std::optional(QRect(100, 100, 800, 500)) << screens << QRect(100, 100, 800, 500);
        QTest::newRow("on the second screen")
            << std::optional(QRect(2000, 50, 800, 500)) << screens << QRect(2000, 50, 800, 500);
        // The centred place worked out: (1920 - 720) / 2 = 600 and (1080 - 428) / 2 = 326. The
        // remembered size is dropped together with the place.
        QTest::newRow("off every screen")
            << std::optional(QRect(-3000, 5000, 800, 500)) << screens << QRect(600, 326, 720, 428);
        // From x = 1500 the window would reach to 2300, past the first screen's edge at 1920.
        // Neither screen holds all of it, so it does not count as fitting.
        QTest::newRow("across two screens")
            << std::optional(QRect(1500, 100, 800, 500)) << screens << QRect(600, 326, 720, 428);
        QTest::newRow("larger than any screen")
            << std::optional(QRect(0, 0, 4000, 2000)) << screens << QRect(600, 326, 720, 428);
        // The designed place is moved, not centred: the width shrinks to 640 at x = 0, and y goes
        // from 188 up to 488 - 428 = 60, where the bottom just fits.
        QTest::newRow("nothing remembered, screen scaled")
            << std::optional<QRect>() << scaled << QRect(0, 60, 640, 428);
        // A remembered place that begins at x = -40 does not fit, so the designed size is centred
        // and then narrowed: y is (488 - 428) / 2 = 30, unlike the 60 of the row above.
        QTest::newRow("remembered, screen scaled")
            << std::optional(QRect(-40, 100, 720, 428)) << scaled << QRect(0, 30, 640, 428);
    }

    // Calls the calculation with made-up screens, so arrangements can be tested that the offscreen
    // platform does not have.
    void openingGeometry_restoresOnlyWhatFitsOnAScreen() {
        QFETCH(std::optional<QRect>, remembered);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, opening);
        QCOMPARE(OpeningGeometry(remembered, screens, screens[0], QRect(221, 188, 720, 428)),
                 opening);
    }

    // A later window opens a step down and to the right of the ones open, inside the screen.
    void laterWindows_openOffTheEarlierOnes_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("others");
        QTest::addColumn<QRect>("opening");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("alone") << QRect(221, 188, 720, 428) << 0 << QRect(221, 188, 720, 428);
        // One step is 28 pixels in both directions: 221 + 28 = 249 and 188 + 28 = 216. The size
        // stays.
        QTest::newRow("one open") << QRect(221, 188, 720, 428) << 1 << QRect(249, 216, 720, 428);
        // This place touches the screen's right and lower edges, 560 + 720 = 1280 and 596 + 428 =
        // 1024, so a step on would leave the screen. The window starts again one step from the
        // upper left corner.
        QTest::newRow("at the screen's edge")
            << QRect(560, 596, 720, 428) << 1 << QRect(28, 28, 720, 428);
    }

    void laterWindows_openOffTheEarlierOnes() {
        QFETCH(QRect, place);
        QFETCH(int, others);
        QFETCH(QRect, opening);
        QCOMPARE(OffsetForOtherWindows(place, others, QRect(0, 0, 1280, 1024)), opening);
    }

    void windowPlace_isRememberedWhenTheWindowCloses() {
        auto w = shownWindow();
        w->setGeometry(QRect(10, 20, 760, 450)); // on the offscreen screen of 800 x 600
        w->close();
        const auto place = Settings::shared().windowPlace();
        // Checked before it is used, since the place is optional and reading an empty one is not
        // allowed.
        QVERIFY(place);
        QCOMPARE(place->geometry.size(), QSize(760, 450));
        // The next start opens where the window was, not moved off its own earlier self, and
        // maximized when it was quit so.
        auto again = shownWindow();
        QCOMPARE(again->geometry(), place->geometry);
        again->showMaximized();
        again->close();
        QVERIFY(Settings::shared().windowPlace()->maximized);
        auto maximized = shownWindow();
        QVERIFY(maximized->isMaximized());
        // The place for the window when it is no longer maximized has to be kept beside the
        // maximized state, or leaving that state would give a window of some other size.
        QCOMPARE(maximized->normalGeometry(), place->geometry);
    }

    // A screen reader names every control of the window, and Tab leaves every text box.
    void everyControlHasANameAndTabLeavesEveryBox() {
        auto w = shownWindow();
        QStringList unnamed;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            // The kinds of control that a user can reach and a screen reader has to announce.
            // Frames, labels and plain containers are not among them and need no name.
            const bool announced =
                qobject_cast<QToolButton*>(control) || qobject_cast<FlatButton*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                qobject_cast<NumberField*>(control) || qobject_cast<ScriptEditor*>(control);
            const QString name = control->objectName();
            // Left out are controls without an object name, Qt's own inner ones with names in
            // "qt_", hidden ones, and the parts of line edits and combo boxes, for which the outer
            // control speaks.
            if (!announced || name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
                control->isHidden() || // a hidden list, a popup not shown
                qobject_cast<QLineEdit*>(control->parentWidget()) ||
                qobject_cast<QComboBox*>(control->parentWidget()))
                continue;
            // Asks for the name as a screen reader would get it, whatever source it comes from.
            // The missing ones are collected, so one run names them all instead of stopping at the
            // first.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            if (!accessible || accessible->text(QAccessible::Name).isEmpty())
                unnamed << name;
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        for (QPlainTextEdit* box : w->findChildren<QPlainTextEdit*>())
            QVERIFY2(box->tabChangesFocus(), qPrintable(box->objectName()));
        // The zoom field gets its name from the label beside it, which works through the buddy.
        QCOMPARE(w->findChild<QLabel*>("zoomLabel")->buddy(), w->findChild<QWidget*>("zoomChoice"));
    }

    // The Open dialog starts in the open script's folder; the game text file of the last run is
    // read again at the start, and its missing text numbers listed.
    void dialogsStartAtTheScript_andTheLastGameTextIsReadAtTheStart() {
        QDir(folderPath()).mkpath("mods");
        const QString mission = filePath("mods/m.ini");
        // The action line refers to text 1001, while the game text below holds just 1000. The one
        // warning waited for further down is that missing number, which shows that the game text
        // was read without anyone opening it.
        WriteAll(mission, "[1]\r\nT\r\n1 1 1 1 1 1\r\n-1\r\n0 BRIEF 0 0 0 0 1001\r\n-1\r\n");
        const QString fxt = filePath("ENGLISH.FXT");
        WriteAll(fxt, QByteArray::fromStdString(EncodeFXT("[1000]Hi\n")));
        // Has to be set before the window is made, as the window reads it when it starts.
        Settings::shared().setLastFxtFile(fxt);
        auto w = shownWindow({"tessary", mission});
        QTRY_VERIFY(w->findChild<QLabel*>("problemStatus")->text().contains("1 warning"));
        QString startedIn;
        watcher_->answerNext([&startedIn](QWidget* dialog) {
            // The folder is read before the dialog is rejected, while it still shows what it was
            // opened with.
            startedIn = static_cast<QFileDialog*>(dialog)->directory().absolutePath();
            static_cast<QFileDialog*>(dialog)->reject();
        });
        w->openFile();
        QCOMPARE(startedIn, QFileInfo(mission).absolutePath());

        // A game text that cannot be read is said in the status line.
        WriteAll(fxt, "not a game text file");
        // The file is now no game text any more, and a new window is needed to read it again. The
        // message belongs in the status line, so it is looked for there and not among the dialogs.
        auto again = shownWindow({"tessary", mission});
        QTRY_VERIFY(again->statusBar()->currentMessage().contains("text numbers are not checked"));
    }

    // The mission dialogs open where the last mission was chosen; names that are not UTF-8 keep
    // their bytes in the settings.
    void settings_keepTheMissionFolderAndExactNames() {
        QDir(folderPath()).mkpath("missions");
        auto w = shownWindow();
        w->findChild<ScriptEditor*>("text_")->setLines({"A"});
        watcher_->answerNext(ModalWatcher::chooseFile(filePath("missions/m.ini")));
        w->saveFileAs();
        QString openedIn;
        watcher_->answerNext([&openedIn](QWidget* dialog) {
            openedIn = static_cast<QFileDialog*>(dialog)->directory().absolutePath();
            static_cast<QDialog*>(dialog)->reject();
        });
        // A new window without a script of its own, so the folder can come from nowhere but the
        // settings that the first window's save wrote. The window lasts until the end of the
        // statement.
        shownWindow()->openFile();
        QCOMPARE(ShownPath(openedIn), filePath("missions"));

        const std::string latin1 = CorePath(folderPath()) + "/caf\xe9.ini";
        // Goes through the settings and back, which a plain conversion to UTF-8 would not survive:
        // the byte e9 would come back changed.
        Settings::shared().setRecentFiles({FromCorePath(latin1)});
        QCOMPARE(CorePath(Settings::shared().recentFiles().value(0)), latin1);
    }

    // At the designed size every control keeps its designed place; in a larger window the
    // named ones grow and no two controls of a page overlap.
    void pages_keepTheirDesignedPlacesAndGrowWithTheWindow() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        // geometry() is relative to the parent, so places of controls in different panels cannot
        // be compared with each other; the expected values are in the same terms.
        const auto place = [&w](const char* name) {
            return w->findChild<QWidget*>(name)->geometry();
        };
        const std::vector<std::tuple<int, const char*, QRect>> designed = {
            {3, "PageControl2", {4, 59, 277, 263}}, {3, "out_obj", {290, 0, 423, 100}},
            {3, "out_act", {290, 101, 423, 100}},   {3, "out_act2", {290, 202, 423, 120}},
            {4, "GroupBox1", {0, 0, 137, 256}},     {4, "Panel1", {141, 0, 575, 256}},
            {4, "output", {0, 262, 716, 63}},       {6, "btn_debug", {3, 3, 117, 23}},
            {6, "drawobjects", {3, 32, 195, 130}},  {6, "Panel2", {203, 32, 510, 258}},
            {6, "report", {1, 1, 256, 256}}};
        for (const auto& [page, name, rect] : designed) {
            // The page comes to the front before its controls are measured, because a page that
            // has not been shown may not have been laid out.
            pages->setCurrentIndex(page);
            QCOMPARE(place(name), rect);
        }

        w->resize(1200, 900);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QWidget* shown = pages->currentWidget();
            // Direct children alone: a control within a panel lies inside that panel's rectangle
            // and would count as an overlap.
            const auto controls = shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* a : controls) {
                for (QWidget* b : controls) {
                    if (a != b && a->isVisibleTo(shown) && b->isVisibleTo(shown))
                        QVERIFY2(!a->geometry().intersects(b->geometry()),
                                 qPrintable(a->objectName() + " overlaps " + b->objectName()));
                }
            }
            if (page <= 2) // the script editor and the reference views fill their pages
                QCOMPARE(shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                             .constFirst()
                             ->geometry(),
                         shown->rect());
        }
        // The designed page is 716 by 325, which the table bears out: output reaches from 262 over
        // 63 to 325 and is 716 wide. Whatever the page has beyond that is what the growing
        // controls must have taken up.
        const int extraWidth = pages->currentWidget()->width() - 716;
        const int extraHeight = pages->currentWidget()->height() - 325;
        // Makes sure that the resize took effect; with no extra room the checks below would pass
        // on controls that do not grow.
        QVERIFY(extraWidth > 400 && extraHeight > 400);
        pages->setCurrentIndex(3);
        // The three output boxes stand one above the other and share the extra height in thirds,
        // while each gets the whole extra width.
        QCOMPARE(place("out_obj").size(), QSize(423 + extraWidth, 100 + extraHeight / 3));
        // bottom() is the last row inside the rectangle, top plus height minus 1: at the designed
        // size 202 + 120 - 1 = 321. The lowest box must end at the page's lower edge again,
        // whatever the rounding of the thirds above it.
        QCOMPARE(place("out_act2").bottom(), 321 + extraHeight);
        QCOMPARE(place("PageControl2"), QRect(4, 59, 277, 263));
        pages->setCurrentIndex(4);
        // The FXT panel and the result list share the extra height.
        QVERIFY(qAbs(place("output").top() - (262 + extraHeight / 2)) <= 1);
        QCOMPARE(place("output").bottom(), 324 + extraHeight);
        QCOMPARE(place("output").width(), 716 + extraWidth);
        QCOMPARE(place("Panel1").width(), 575 + extraWidth);
        // Halving an odd number of pixels leaves one over, so a difference of 1 is let through;
        // the lower edge of output, in contrast, has to be exact.
        QVERIFY(qAbs(place("Panel1").height() - (256 + extraHeight / 2)) <= 1);
        QCOMPARE(place("GroupBox1").width(), 137);
        pages->setCurrentIndex(6);
        // The panel takes all the extra room, and tileMap fills it, while the picture and the list
        // of categories keep their sizes.
        QCOMPARE(place("Panel2"), QRect(203, 32, 510 + extraWidth, 258 + extraHeight));
        QCOMPARE(place("tileMap"), place("Panel2"));
        QCOMPARE(place("report"), QRect(1, 1, 256, 256));
        QCOMPARE(place("drawobjects"), QRect(3, 32, 195, 130));
    }

    // A window narrower than designed (a display scale of 2 on 1280 x 1024 leaves 640 pixels)
    // cuts no control at the page's right edge, and still no two overlap.
    void pages_narrowerThanDesigned_cutNoControl() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->resize(640, 470);
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        // Starts at page 3, since the pages before it are filled by a single view that simply
        // shrinks with them.
        for (int page = 3; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QWidget* shown = pages->currentWidget();
            // Confirms that the page really is narrower than its design; otherwise nothing would
            // have been squeezed and the test would show nothing.
            QVERIFY(shown->width() < 716);
            const auto controls = shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* a : controls) {
                if (!a->isVisibleTo(shown))
                    continue;
                QVERIFY2(a->geometry().right() < shown->width(), qPrintable(a->objectName()));
                for (QWidget* b : controls) {
                    if (a != b && b->isVisibleTo(shown))
                        QVERIFY2(!a->geometry().intersects(b->geometry()),
                                 qPrintable(a->objectName() + " overlaps " + b->objectName()));
                }
            }
        }
        pages->setCurrentIndex(4);
        QWidget* load = w->findChild<QWidget*>("btn_findfixloadfxt");
        QVERIFY(load);
        // The loop looks at the direct children of a page. For this button the corner is converted
        // to the page's coordinates, so the check holds however deep in panels it sits.
        QVERIFY(QRect(QPoint(), pages->currentWidget()->size())
                    .contains(QRect(load->mapTo(pages->currentWidget(), QPoint()), load->size())));
    }

    // Sections that share a title: the list tells them apart by their headers, and the second
    // one leads to the second section, for the go-to step and for the map that follows the text.
    void sectionsSharingATitle_areToldApartAndEachFound() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setLines({"[1]", "Not much here", "1 1 1 1 1 1", "10 (10,10,4) CAR 5 0", "-1", "-1",
                        "[2]", "Not much here", "1 1 1 1 1 1", "20 (50,50,4) CAR 5 0", "-1", "-1"});
        w->refreshSections();
        QCOMPARE(DropdownItems(*w), QStringList({"[1] Not much here", "[2] Not much here"}));
        w->findChild<QComboBox*>("sectiondropdown")->setCurrentIndex(1);
        w->goToChosenSectionFromList();
        QCOMPARE(text->caretLine(), 7);
        auto* page = w->findChild<DebugPage*>("TabSheet5");
        page->drawMap();
        // The second section's car has its colour at (50,50), and (10,10) has stayed white: the
        // first section, with the same title, was not drawn instead or as well.
        QCOMPARE(page->picture().pixel(50, 50), (Rgb{0, 0, 255}));
        QCOMPARE(page->picture().pixel(10, 10), (Rgb{255, 255, 255}));
        page->findChild<QCheckBox*>("redrawWhileTyping")->click();
        text->insertAt("21 (60,60,4) CAR 5 0\n", 10, 0);
        QTRY_COMPARE(page->picture().pixel(60, 60), (Rgb{0, 0, 255}));
        QCOMPARE(page->picture().pixel(10, 10), (Rgb{255, 255, 255}));
    }

    void refresh_onWelcomeText_leavesListEmptyWithMessage() {
        auto w = shownWindow();
        // The welcome text has no section, so the list stays empty, and the jump that belongs to
        // refreshing has nowhere to go and says so.
        w->refreshSections();
        QCOMPARE(DropdownItems(*w), QStringList());
        QCOMPARE(watcher_->texts, QStringList({"cannot find section, try refresh button."}));
    }

    void sectionInformation_reportsTheCountsBelowTheAnchor() {
        auto w = shownWindow();
        // Counted below the title, the first "-1" ends the objects and the second the actions. The
        // empty line among the objects is not counted, so there are 3 and not 4, and the comment
        // behind the title does not appear in the message.
        w->findChild<ScriptEditor*>("text_")->setLines(
            {"[1] // the first", "Bank job, 22, nyc.cmp, 0, // no alarm yet", "100 1 1 1 1 0",
             "1 (10,10,3) PLAYER 0 0", "2 (11,10,3) CAR 5 0", "", "3 (12,10,3) CAR 5 0", "-1",
             "10 A", "11 B", "12 C", "13 D", "-1"});
        w->refreshSections();
        QTest::mouseClick(w->findChild<QWidget*>("btn_sectioninfo"), Qt::LeftButton);
        QCOMPARE(watcher_->texts,
                 QStringList({"[1] Bank job, 22, nyc.cmp, 0,\n100 1 1 1 1 0\n------------------\n"
                              "object lines: 3\naction lines: 4"}));
    }

    void sectionInformation_withAnEmptyList_firstSaysSo() {
        auto w = shownWindow();
        w->findChild<ScriptEditor*>("text_")->setLines({"x", "h", "o"});
        w->refreshSections();
        // Refreshing has already given the same message once; it is cleared so that the first
        // entry below is the one from showSectionInfo().
        watcher_->texts.clear();
        w->showSectionInfo();
        QCOMPARE(watcher_->texts.value(0),
                 QStringLiteral("cannot find section, try refresh button."));
        // The information is still shown after the message, with its two quoted lines empty and
        // both counts 0.
        QCOMPARE(watcher_->texts.value(1),
                 QStringLiteral("\n\n------------------\nobject lines: 0\naction lines: 0"));
    }

    // Another script opened: the page shows its map, not the one before, and a page shown for
    // the first time shows the chosen section's map; the caret stays where it is.
    void debugMap_followsTheScriptOpenedAndIsDrawnWhenFirstShown() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        const QString first = filePath("first.ini"), second = filePath("second.ini");
        WriteAll(first, "[1]\r\nT\r\n1 1 1 1 1 1\r\n1 (5,5,4) CAR 1 0\r\n-1\r\n-1\r\n");
        WriteAll(second, "[1]\r\nT\r\n1 1 1 1 1 1\r\n1 (9,9,4) CAR 1 0\r\n-1\r\n-1\r\n");
        w->OpenDocument(first);
        auto* page = w->findChild<DebugPage*>("TabSheet5");
        text->setCursorPosition(4, 1);
        w->showPage(MainWindow::Page::DebugMap);
        QTRY_COMPARE(page->picture().pixel(5, 5), (Rgb{0, 0, 255}));
        QCOMPARE(text->caretLine(), 4);
        w->OpenDocument(second);
        // Checked without waiting: with the debug page in front, the map has to be redrawn by the
        // time OpenDocument() returns, and the mark of the script before must be gone.
        QCOMPARE(page->picture().pixel(9, 9), (Rgb{0, 0, 255}));
        QCOMPARE(page->picture().pixel(5, 5), (Rgb{255, 255, 255}));
    }

    // The debug map starts with the go-to step and draws the section below the anchor it leaves;
    // when the label is gone, the message comes first and the map is drawn below the caret.
    void debugMap_drawsBelowTheAnchorOfTheGoToStep() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setLines({"[1]", "first section", "1 (1,1,1) CAR 1 0", "-1", "[2]", "second section",
                        "2 (2,2,2) CAR 1 0", "-1"});
        w->refreshSections();
        w->findChild<QComboBox*>("sectiondropdown")->setCurrentIndex(1);
        // The caret goes to the first section while the list has the second one chosen, so the map
        // shows which of the two it goes by.
        text->setCursorPosition(0, 0);
        auto* page = w->findChild<DebugPage*>("TabSheet5");
        QTest::mouseClick(w->findChild<FlatButton*>("btn_debug"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(page->picture().pixel(2, 2), (Rgb{0, 0, 255}));
        QCOMPARE(page->picture().pixel(1, 1), (Rgb{255, 255, 255}));
        QCOMPARE(text->caretLine(), 5);

        // The chosen section no longer exists, but the list still has it. The jump fails with its
        // message, the caret stays at the top, and the map is drawn from there, so the first
        // section's car appears.
        text->setLines({"[1]", "first section", "1 (1,1,1) CAR 1 0", "-1"});
        QTest::mouseClick(w->findChild<FlatButton*>("btn_debug"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(watcher_->texts, QStringList({"cannot find section, try refresh button."}));
        QCOMPARE(page->picture().pixel(1, 1), (Rgb{0, 0, 255}));
    }

    // A click on a mark of the map shows the script with the caret at the start of the line that
    // drew it, nothing selected.
    void debugMapClick_putsTheCaretOnTheLineThatDrewTheMark() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setLines({"[1]", "first section", "100 1 1 1 1 0", "1 (1,1,1) CAR 1 0",
                        "2 (576,576,64) PED 1 0", "-1"});
        w->refreshSections();
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        pages->setCurrentIndex(5);
        QTest::mouseClick(w->findChild<FlatButton*>("btn_debug"), Qt::LeftButton, {}, {5, 5});
        // Something is selected on another line first, so the final check shows that the click
        // cleared the selection and moved the caret.
        text->setSelection(0, 0, 0, 5);
        QTest::mouseClick(w->findChild<QLabel*>("report"), Qt::LeftButton, {}, {9, 9});
        QCOMPARE(pages->currentIndex(), 0);
        int line = 0, column = 0;
        text->getCursorPosition(&line, &column);
        QCOMPARE(QPoint(column, line), QPoint(0, 4));
        QVERIFY(!text->hasSelectedText());
    }

    void fixerJump_goesToTheFirstPlaceTheTextStands_data() {
        QTest::addColumn<QByteArray>("listed");
        QTest::addColumn<int>("line");
        // "12 BRIEF 0 3 0 0 1002" stands inside "112 BRIEF 0 3 0 0 1002", and the plain search for
        // text finds it there. The caret still goes to the start of the line, not to the match.
        QTest::newRow("inside a longer line") << QByteArray("12 BRIEF 0 3 0 0 1002") << 1;
        // The script has this action with more spaces between its fields, so the listed form is
        // not found to the letter, and the caret goes to the top of the script. An empty entry
        // ends there as well.
        QTest::newRow("folded spaces stand nowhere") << QByteArray("100 BRIEF 0 1000") << 0;
        QTest::newRow("no entry selected") << QByteArray() << 0;
    }

    void fixerJump_goesToTheFirstPlaceTheTextStands() {
        QFETCH(QByteArray, listed);
        QFETCH(int, line);
        auto w = shownWindow();
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        pages->setCurrentIndex(4);
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setLines({"[1]", "112 BRIEF 0 3 0 0 1002", "100  BRIEF   0 1000"});
        text->setCursorPosition(2, 3);
        emit w->findChild<FixerPage*>("Fixer")->jumpRequested(listed);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(CaretAt(*text), QPoint(0, line));
        QVERIFY(!text->hasSelectedText());
    }

    void filesDroppedOnTheGameTextView_areIgnored() {
        const QString mission = writeMission();
        auto w = shownWindow();
        // The view of the loaded game text takes no files, and neither does the window behind it
        // on its behalf, unlike the words box on the find and fix page.
        DropFiles(w->findChild<QPlainTextEdit*>("fxtloaded")->viewport(), {mission});
        QCOMPARE(w->document()->fileName(), QStringLiteral("unsaved text"));
    }

    void open_loneCrEndsALineAsInTheEditor() {
        // Three kinds of line end in one file: a lone CR, a CRLF and none at the end. All three
        // lines are found, and saving writes a CRLF after each, the last included.
        WriteAll(filePath("cr.ini"), "a\rb\r\nc");
        auto w = shownWindow();
        w->OpenDocument(filePath("cr.ini"));
        QVERIFY(EditorLines(*w) == Lines({"a", "b", "c"}));
        w->SaveDocument(filePath("cr.ini"));
        QCOMPARE(ReadAll(filePath("cr.ini")), QByteArray("a\r\nb\r\nc\r\n"));
    }

    // Qt asks the focused widget first whether it wants a key for itself, and an editor that
    // claimed Ctrl+N would keep the menu from getting it. The window has to be active, or no
    // shortcut is looked for at all.
    void menuShortcut_comesBeforeEditorBinding() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(text->scriptLines().size(), 0u); // New, not the editor's own Ctrl+N
    }

    // The edit commands act on the text control that has the focus, by its own rules, and on
    // the script when the focus is on anything else.
    void editCommands_actWhereTheFocusIs() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        auto* script = w->findChild<ScriptEditor*>("text_");
        // A copy to compare with after the commands have worked on other controls: none of them
        // may reach the hidden script.
        const std::string scriptBytes(script->bytes());

        pages->setCurrentIndex(4);
        auto* words = w->findChild<QPlainTextEdit*>("fxtmatchtest");
        words->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("PASTED"));
        QTest::keyClick(words, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(words->toPlainText().startsWith("PASTED"));

        pages->setCurrentIndex(3);
        auto* objects = w->findChild<OutputMemo*>("out_obj");
        objects->setFocus();
        // The first four characters of the box's "objects", so that a copy taken from the script
        // or from the whole box would differ from "obje".
        objects->setSelection(0, 0, 0, 4);
        QTest::keyClick(objects, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("obje"));
        QTest::keyClick(objects, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(objects->selectedText(), QStringLiteral("objects"));
        QTest::keyClick(objects, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(objects->plainText(), QStringLiteral("objects")); // read-only: nothing cut
        QCOMPARE(std::string(script->bytes()), scriptBytes);
        QVERIFY(!script->hasSelectedText());

        // The tab bar is no text control, so from here the same key selects the script.
        pages->tabBar()->setFocus();
        QTest::keyClick(pages->tabBar(), Qt::Key_A, Qt::ControlModifier);
        // fromLatin1() makes one character of each byte, so the sizes agree if the whole script is
        // selected and each of its bytes counts as one character.
        QCOMPARE(script->selectedText().size(), QString::fromLatin1(script->bytes()).size());
    }

    void findDialog_searchesFromTheCaret_andF3Repeats() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* text = w->findChild<ScriptEditor*>("text_");
        // Chosen for the whole-word rule: "CARBOMB" must be passed over, while "CAR_ON" has to
        // match, as an underscore ends a word here. The different cases show that the search
        // ignores case unless told otherwise.
        text->setLines({"CARBOMB car", "x CAR_ON"});
        text->setFocus();
        QTest::keyClick(text, Qt::Key_F3); // nothing typed in the find dialog yet
        QVERIFY(!text->hasSelectedText());
        QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
        auto* find = w->findChild<SearchDialog*>("FindDialog1");
        QVERIFY(find->isVisible());
        find->findChild<QLineEdit*>("findText")->setText("car");
        find->findChild<QCheckBox*>("wholeWord")->setChecked(true);
        QTest::mouseClick(find->findChild<QPushButton*>("findNext"), Qt::LeftButton);
        QCOMPARE(text->caretLine(), 0);
        QCOMPARE(text->selectedText(), QStringLiteral("car"));
        w->findNext();
        QCOMPARE(text->caretLine(), 1);
        w->findNext(); // nothing after the last match: no wrap
        QCOMPARE(text->caretLine(), 1);
        QCOMPARE(text->selectedText(), QStringLiteral("CAR"));
        // Closing the dialog must not forget what was searched for, and the replace dialog keeps a
        // text of its own, which is still empty.
        find->hide();
        w->showFind();
        QCOMPARE(find->findChild<QLineEdit*>("findText")->text(), QStringLiteral("car"));
        QCOMPARE(w->findChild<SearchDialog*>("ReplaceDialog1")->findText(), QByteArray());
    }

    void searchDialogs_tabWalksTheFieldsAsTheyRead_data() {
        // The names in the order Tab visits them, with the first one again at the end to show that
        // the walk is a circle. Of the two directions just "down" appears, as Tab stops at the
        // chosen button of a group.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("find") << "FindDialog1"
                              << QStringList{"findText", "wholeWord", "matchCase", "down",
                                             "findNext", "cancel",    "findText"};
        QTest::newRow("replace") << "ReplaceDialog1" << QStringList{"findText",  "replacementText",
                                                                    "wholeWord", "matchCase",
                                                                    "down",      "findNext",
                                                                    "replace",   "replaceAll",
                                                                    "cancel",    "findText"};
    }

    // Tab walks the fields top to bottom; the labels' access keys show underlined, and lead to
    // their fields.
    void searchDialogs_tabWalksTheFieldsAsTheyRead() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, order);
        auto w = shownWindow();
        auto* search = w->findChild<SearchDialog*>(dialog);
        search->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(search));
        search->findChild<QLineEdit*>("findText")->setFocus();
        QStringList walked;
        // Notes the focus before each Tab, so the first name is where the walk starts. The dialog
        // has to be active by then, or there would be no focus widget to ask.
        for (qsizetype step = 0; step < order.size(); ++step) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, order);
        for (QLabel* label : search->findChildren<QLabel*>()) {
            if (label->text().contains('&'))
                QVERIFY2(label->buddy(), qPrintable(label->text())); // shown as an access key
        }
        QTest::keyClick(search, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("findText"));
    }

    // Replace All covers the whole script, wherever the caret is and whichever the direction.
    void replaceAll_replacesEveryOccurrenceInTheScript() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        // Six single letters to replace, one of them inside "xa", as whole words are not asked
        // for. The caret in the middle and the direction "up" would leave some of them out if
        // Replace All searched like Find next.
        text->setLines({"a a", "xa a", "a a"});
        text->setCursorPosition(1, 2);
        w->showReplace();
        auto* replace = w->findChild<SearchDialog*>("ReplaceDialog1");
        replace->findChild<QLineEdit*>("findText")->setText("a");
        replace->findChild<QLineEdit*>("replacementText")->setText("bb");
        replace->findChild<QRadioButton*>("up")->setChecked(true);
        QTest::mouseClick(replace->findChild<QPushButton*>("replaceAll"), Qt::LeftButton);
        QVERIFY(text->scriptLines() == Lines({"bb bb", "xbb bb", "bb bb"}));
        QCOMPARE(text->caretLine(), 1); // the caret stays on its line
        auto* status = replace->findChild<QLabel*>("status");
        QCOMPARE(status->text(), QStringLiteral("6 occurrences replaced"));
        // One undo has to take back all six replacements.
        text->undo();
        QVERIFY(text->scriptLines() == Lines({"a a", "xa a", "a a"})); // one undo step

        replace->findChild<QLineEdit*>("findText")->setText("zz");
        QTest::mouseClick(replace->findChild<QPushButton*>("replaceAll"), Qt::LeftButton);
        QCOMPARE(status->text(), QStringLiteral("no occurrence found"));
        // A change to the text searched for clears the last result, which no longer says anything
        // about it.
        QTest::keyClick(replace->findChild<QLineEdit*>("findText"), Qt::Key_Backspace);
        QCOMPARE(status->text(), QString());
    }

    // Ctrl+F on a reference page searches that page; on every other page, the script.
    void find_searchesTheReferencePageInFrontOrElseTheScript_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("opens"); // the view whose dialog opens, or findDialog_
        QTest::newRow("Script") << 0 << "FindDialog1";
        QTest::newRow("MTD.DOC") << 1 << "missionTemplate";
        QTest::newRow("Ped remaps") << 2 << "pedRemaps";
        QTest::newRow("Code generator") << 3 << "FindDialog1";
        QTest::newRow("Find && fix") << 4 << "FindDialog1";
        QTest::newRow("DE-bug") << 5 << "FindDialog1";
    }

    void find_searchesTheReferencePageInFrontOrElseTheScript() {
        QFETCH(int, page);
        QFETCH(QString, opens);
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        pages->setCurrentIndex(page);
        QTest::keyClick(KeyTarget(*w), Qt::Key_F, Qt::ControlModifier);
        for (const char* name : {"missionTemplate", "pedRemaps"}) {
            // A reference view has no dialog until one is needed, so the pointer may be null and
            // is tested first.
            SearchDialog* dialog = w->findChild<HtmlView*>(name)->findDialog();
            QCOMPARE(dialog && dialog->isVisible(), opens == name);
        }
        QCOMPARE(w->findChild<SearchDialog*>("FindDialog1")->isVisible(), opens == "FindDialog1");
        // Searching the script brings its page to the front; searching a reference page leaves
        // that page where it is.
        QCOMPARE(pages->currentIndex(), opens == "FindDialog1" ? 0 : page);
    }

    // F3 goes on searching the page in front: a reference page its own text, never the hidden
    // script.
    void findNext_onAReferencePage_searchesThatPage() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* text = w->findChild<ScriptEditor*>("text_");
        // The script contains the word too, with the caret before it, so a search that went to the
        // hidden script would move that caret and be noticed at the end.
        text->setLines({"PLAYER PLAYER PLAYER"});
        text->setCursorPosition(0, 0);
        w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        auto* view = w->findChild<HtmlView*>("missionTemplate");
        QTest::keyClick(KeyTarget(*w), Qt::Key_F3); // nothing searched yet: the dialog opens
        QVERIFY(view->findDialog() && view->findDialog()->isVisible());
        view->findDialog()->findChild<QLineEdit*>("findText")->setText("PLAYER");
        // The dialog has taken the activation, and F3 is meant to come from the main window, so
        // that is made active again. The text is just typed in and never searched for from the
        // dialog: F3 has to pick it up.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(KeyTarget(*w), Qt::Key_F3);
        QTest::keyClick(KeyTarget(*w), Qt::Key_F3);
        // Compared in upper case, since the search may find the word in any case.
        QCOMPARE(view->textCursor().selectedText().toUpper(), QStringLiteral("PLAYER"));
        QVERIFY(view->textCursor().selectionStart() > 0); // the second match, further on
        QCOMPARE(CaretAt(*text), QPoint(0, 0));
        QVERIFY(!text->hasSelectedText());
    }

    // The wheel over the closed section list changes nothing; Ctrl+Shift+O opens it from
    // anywhere, the arrows and Enter jump.
    void sectionList_wheelDoesNothing_keysChooseAndJump() {
        auto w = shownWindow({"tessary", writeMission()});
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* box = w->findChild<QComboBox*>("sectiondropdown");
        auto* text = w->findChild<ScriptEditor*>("text_");
        QCOMPARE(box->currentIndex(), 0);
        // One notch down, which on an ordinary closed combo box would choose the next entry, and
        // so without a click change the section.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 0);

        w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(3);
        QTest::keyClick(KeyTarget(*w), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(box->view()->isVisible());
        // The open list is a window of its own and has the keys, so they are sent to its view and
        // not to the box. Waiting for it to open comes first, and waiting for it to close before
        // the result is read.
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(text->caretLine(), 4); // "100 (50,50,2) POWERUP 3 0"
    }

    // Ctrl+Tab and Ctrl+PgDown go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp back, also
    // while the script editor has the keys.
    void pageKeys_switchPagesFromTheScriptToo() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        auto* text = w->findChild<ScriptEditor*>("text_");
        // Sent to the editor itself, which could otherwise take Ctrl+Tab and the page keys for its
        // own; the last check makes sure that none of them left a trace in the text.
        QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QTest::keyClick(KeyTarget(*w), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 2);
        QTest::keyClick(KeyTarget(*w), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages->currentIndex(), 1); // as the X window system sends Ctrl+Shift+Tab
        QTest::keyClick(KeyTarget(*w), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages->currentIndex(), 0);
        QTest::keyClick(KeyTarget(*w), Qt::Key_PageDown, Qt::ControlModifier);
        QTest::keyClick(KeyTarget(*w), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 0);
        QTest::keyClick(text, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 6);       // round to the last
        QCOMPARE(EditorLines(*w), WelcomeText()); // no tab typed into the script
    }

    void insertCommandButton_insertsAtTheCaretFromAnotherPage() {
        auto w = shownWindow();
        auto* text = w->findChild<ScriptEditor*>("text_");
        text->setLines({"1 "});
        text->setCursorPosition(0, 2);
        w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(3);
        w->showCompletionList();
        auto* list = text->completionList();
        QVERIFY(list->isVisible());
        // 50 right of and 100 below the window's corner (the offscreen platform adds a 2-pixel
        // frame to the popup's place).
        QVERIFY((list->pos() - (w->pos() + QPoint(50, 100))).manhattanLength() <= 4);
        // Pins the number of commands offered; it has to change together with the list of
        // commands.
        QCOMPARE(list->count(), 225);
        QTest::keyClick(list, Qt::Key_Return);
        // Return takes the first entry, and the inserted text follows the "1 " at the caret,
        // although the list was opened from another page.
        QVERIFY(text->scriptLines() == Lines({"1 ADD_A_LIFE 0 [succ] -1 -1 [score]"}));
    }

    void undoRightAfterOpen_doesNothing() {
        const QString path = writeMission();
        auto w = shownWindow({"tessary", path});
        // Opening must clear the history. A step left over from loading would let undo take the
        // opened text away again.
        const Lines opened = EditorLines(*w);
        w->undoEdit();
        QVERIFY(EditorLines(*w) == opened);
    }

    void helpMessages() {
        auto w = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F1); // the instructions: the README
        // Looked for after the key, and waited for, since the instructions need not exist before
        // they are first asked for. They are no modal dialog, so the watcher's list holds just the
        // About box below.
        auto* instructions = w->findChild<QTextBrowser*>("instructionsText");
        QVERIFY(instructions);
        QTRY_VERIFY(instructions->isVisible());
        QVERIFY(instructions->toPlainText().contains("Set up and start the editor"));
        w->showAbout();
        QCOMPARE(watcher_->texts.size(), 1);
        const QString about = watcher_->texts[0];
        QVERIFY(about.startsWith("Tessary " TESSARY_VERSION "\n\n"));
        const QDate released = QDate::fromString(TESSARY_RELEASE_DATE, Qt::ISODate);
        QVERIFY(about.contains("released in " + QLocale::c().toString(released, "MMMM yyyy")));
        QVERIFY(about.contains("Copyright (C) " + QString::number(released.year()) +
                               " the Tessary developers\nLicense GPL-3.0-or-later"));
        QVERIFY(about.endsWith("\n\n"));
    }

    void exit_closesTheWindow() {
        auto w = shownWindow();
        // Exit closes the window without destroying it, as the test still owns it, so its
        // visibility can be asked afterwards.
        w->findChild<QAction*>("FileExitItem")->trigger();
        QVERIFY(!w->isVisible());
    }
};

// Supplies the program's main() for this class. The class with Q_OBJECT is declared in a .cpp, so
// the code moc makes for it is included below, after the whole class.
TESSARY_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
