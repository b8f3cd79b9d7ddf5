#include "app/MainWindow.h"

#include "adapters/CoreText.h"
#include "analysis/DebugPage.h"
#include "app/AfterFirstPaint.h"
#include "app/WindowPlace.h"
#include "editor/ScriptEditor.h"
#include "editor/WelcomeText.h"
#include "errors/RunReportingErrors.h"
#include "fxt/FixerPage.h"
#include "fxt/GameTexts.h"
#include "navigation/OutlineDock.h"
#include "reference/Documents.h"
#include "reference/HtmlView.h"
#include "settings/Settings.h"
#include "text/ProgramNotice.h"
#include "widgets/AccessibleNames.h"
#include "widgets/FileChooser.h"
#include "widgets/FocusChain.h"
#include "widgets/MessageBox.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <Qsci/qsciglobal.h>

MainWindow::MainWindow(const QStringList& arguments) : arguments_(arguments) {
    setObjectName(QStringLiteral("ini_wnd"));
    setWindowTitle(QStringLiteral("Tessary[*]"));
    createToolbar();
    createMenu();
    createPages();
    createComponents();
    createDocument();
    createStatusBar();
    createProblems();
    createNavigation();
    setUpView();
    NameControlsForAssistiveTechnology(this);
    placeWindow();
    text_->setLines(WelcomeText());
    setInitialChoices();
}

// The docks hide as the window goes, after its own part has gone: they tell it nothing then.
MainWindow::~MainWindow() {
    outlineDock_->disconnect(this);
}

// The designed place and size, the pages keeping their size above the status bar, unless a
// remembered place fits on the screens; either fitted into the screen, and moved off the windows
// of the program that are open already.
void MainWindow::placeWindow() {
    const QRect designedPlace(QPoint(221, 188), QSize(720, 403 + statusBar()->sizeHint().height()));
    const auto remembered = Settings::shared().windowPlace();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect();
    const QRect place = OffsetForOtherWindows(
        OpeningGeometry(remembered ? std::optional(remembered->geometry) : std::nullopt, screens,
                        primaryArea, designedPlace),
        RecoveryStore::OtherWindowsRunning(RecoveryFolder()), primaryArea);
    if (place == designedPlace) {
        move(designedPlace.topLeft()); // the frame's corner, as designed
        resize(designedPlace.size());
    } else
        setGeometry(place);
    if (remembered && place == remembered->geometry && remembered->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::rememberWindowPlace() {
    Settings::shared().setWindowPlace({normalGeometry(), isMaximized()});
}

void MainWindow::setInitialChoices() {
    debugPage_->checkAllCategories();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        RunReportingErrors([this] { startWorking(); });
    }
}

void MainWindow::startWorking() {
    const auto focus = qScopeGuard([this] { focusScriptIfInFront(); });
    showPage(Page::Script);
    RunAfterFirstPaint(pages_, [this] { loadReferencePages(); });
    showDocumentName();
    if (document_->offerRecoveredTexts())
        refreshSectionList(SectionNotFound::InStatusBar); // the section list, as after Open
    if (arguments_.size() > 1 && !document_->isRestored(arguments_[1]) &&
        document_->maySaveChanges()) {
        if (IsRegularFilePath(arguments_[1]))
            OpenDocument(arguments_[1]);
        else if (!IsExistingPath(arguments_[1]))
            startNewFile(arguments_[1]);
    }
    fixer_->resetCommandWords();
    fixer_->loadLastFxtFile(); // reads the game texts with the file it loads
    if (gameTexts_->set().empty())
        gameTexts_->reload();
}

// The reference pages take long to lay out and the window's first sight does not show them: they
// load once it has been painted, or earlier when one of them is needed first.
void MainWindow::loadReferencePages() {
    if (referencePagesLoaded_)
        return;
    referencePagesLoaded_ = true;
    missionTemplateView_->loadPage(MissionTemplateDocument());
    pedRemapsView_->loadPage(PedRemapsDocument());
}

void MainWindow::showMessage(const QString& text) {
    ShowMessage(this, text);
}

void MainWindow::chooseGameFolder() {
    debugPage_->askForGameFolder();
}

// The README, which tells the author everything the program does, in a window of its own
// beside the script.
void MainWindow::showHelpContents() {
    if (!instructions_) {
        instructions_ = new QDialog(this);
        instructions_->setObjectName(QStringLiteral("instructions"));
        instructions_->setWindowTitle(tr("Tessary: Instructions"));
        auto* view = new QTextBrowser(instructions_);
        view->setObjectName(QStringLiteral("instructionsText"));
        view->setAccessibleName(tr("Instructions"));
        view->setOpenExternalLinks(true);
        QFile readme(QStringLiteral(":/instructions/README.md"));
        if (readme.open(QIODevice::ReadOnly))
            view->setMarkdown(QString::fromUtf8(readme.readAll()));
        auto* layout = new QVBoxLayout(instructions_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        instructions_->resize(820, 620);
    }
    instructions_->show();
    instructions_->raise();
    instructions_->activateWindow();
}

void MainWindow::showAbout() {
    const QString released =
        QLocale::c().toString(QDate::fromString(QStringLiteral(TESSARY_RELEASE_DATE), Qt::ISODate),
                              QStringLiteral("MMMM yyyy"));
    const QStringList lines = {
        QStringLiteral("Tessary " TESSARY_VERSION),
        QString(),
        tr("released in %1 by the Tessary developers").arg(released),
        QString(),
        QString::fromUtf8(kProgramNotice),
        QString(),
        tr("use on your own responsibility !"),
        QString(),
        tr("please report errors to the Tessary developers"),
        tr("updates come with the Tessary project"),
        QString(),
        tr("uses Qt version %1, ").arg(QString::fromLatin1(qVersion())),
        tr("and QScintilla version %1").arg(QStringLiteral(QSCINTILLA_VERSION_STR)),
        QString(),
        QString(),
    };
    showMessage(lines.join(QLatin1Char('\n')));
}

// Tab and Shift+Tab go round the controls the author can see: never into a dock tabbed behind
// another, where the next keys would be lost.
bool MainWindow::focusNextPrevChild(bool next) {
    return FocusNextShownControl(this, next);
}
