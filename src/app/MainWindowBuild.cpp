// Building the main window's controls: toolbar, menu, pages and the components without a
// visible area.
#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "analysis/DebugPage.h"
#include "app/ErrorReportDialog.h"
#include "app/MainWindow.h"
#include "app/MenuShortcutsFirst.h"
#include "app/ToolbarGlyphs.h"
#include "check/LiveCheck.h"
#include "document/FileDropTarget.h"
#include "editor/ScriptEditor.h"
#include "editor/SearchDialog.h"
#include "errors/RunReportingErrors.h"
#include "fxt/FixerPage.h"
#include "fxt/GameTextPage.h"
#include "generators/CodeGeneratorPage.h"
#include "reference/HtmlView.h"
#include "widgets/FileChooser.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using Handler = void (MainWindow::*)();

// One toolbar button as addButton in createToolbar reads it. The rows are filled by position, so
// the order of the fields is part of their use; width stands last so that a row can leave it out,
// as every row but the find button's does.
struct ToolbarItem {
    const char* name;
    Glyph glyph;
    const char* tooltip; // nullptr: none
    Handler handler;     // nullptr: bound by the tool that owns the button
    // In pixels; the height is the same for every button and is set in addButton.
    int width = 24;
};

// One entry of a menu, filled by position like ToolbarItem. The defaults let a plain separator be
// written as a name and nullptr, while a separator that code needs later can still fill kept.
struct MenuItem {
    const char* name;
    const char* caption;        // nullptr: a separator
    const char* shortcuts = ""; // several separated by "; "
    const char* hint = "";
    Handler handler = nullptr;
    bool checkable = false;
    // A pointer to a member of KeptActions, not to an action: the table is shared and constant,
    // and createMenu uses this to choose which field of its own window's actions_ receives the new
    // action.
    QAction* MainWindow::KeptActions::*kept = nullptr; // where code finds the action later
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

// The menus in the order they appear on screen. The table is built on the first call and lives
// until the program ends, so the reference stays valid. Captions and hints are kept untranslated
// here and pass through tr() in createMenu. An entry with a caption but no handler, such as
// FileExitItem, needs its connection made by hand after the loop there.
const std::vector<Menu>& MenuTable() {
    static const std::vector<Menu> menus = {
        {"FileMenu",
         "&File",
         {{"FileNewItem", "&New", "Ctrl+N", "Create a new file", &MainWindow::newFile},
          {"FileOpenItem", "&Open...", "Ctrl+O", "Open an existing file", &MainWindow::openFile},
          {"FileSaveItem", "&Save", "Ctrl+S", "Save current file", &MainWindow::saveFile},
          {"FileSaveAsItem", "Save &As...", "Ctrl+Shift+S", "Save current file under a new name",
           &MainWindow::saveFileAs},
          {"FileGameFolderItem", "&Game folder...", "",
           "Choose the game's folder, whose city map files the debug map draws under a section",
           &MainWindow::chooseGameFolder},
          {"N1", nullptr, "", "", nullptr, false, &MainWindow::KeptActions::recentFilesPlace},
          {"FileExitItem", "E&xit", "Ctrl+Alt+X; Ctrl+Q", "Exit this application", nullptr, false,
           &MainWindow::KeptActions::exit}}},
        {"EditMenu",
         "&Edit",
         {{"Find1", "&Find", "Ctrl+F", "", &MainWindow::showFind},
          {"Findnext1", "Find &next", "F3", "", &MainWindow::findNext},
          {"ReplaceItem", "R&eplace...", "Ctrl+H", "Replace text in the script",
           &MainWindow::showReplace},
          {"GoToLineItem", "&Go to line...", "Ctrl+G", "Move the caret to a line of the script",
           &MainWindow::askForLineAndGo},
          {"GoToSectionItem", "Go to &section...", "Ctrl+Shift+O",
           "Choose a section of the script to jump to", &MainWindow::askForSectionAndGo},
          {"N7", nullptr},
          {"GoToDefinitionItem", "Go to &definition", "F12",
           "Move the caret to the line that the number at the caret names, or show the game "
           "text entry a text number names",
           &MainWindow::goToDefinition},
          {"FindReferencesItem", "Find refere&nces", "Shift+F12",
           "List every field that names the line of the number at the caret, or every line "
           "that uses the text number there",
           &MainWindow::findReferences},
          {"GoBackItem", "&Back", "Alt+Left", "Go back to where the caret jumped from",
           &MainWindow::goBack},
          {"GoForwardItem", "For&ward", "Alt+Right", "Go forward again", &MainWindow::goForward},
          {"RenameNumberItem", "Rena&me line number...", "F2",
           "Give the line of the number at the caret a new number, with every field naming it",
           &MainWindow::renameLineNumber},
          {"RenumberSectionItem", "Renumber sect&ion...", "",
           "Number the caret's section anew, with every field that names its lines",
           &MainWindow::renumberSection},
          {"_", nullptr},
          {"EditUndoItem", "&Undo", "Ctrl+Z", "Undo the last action", &MainWindow::undoEdit},
          {"redo1", "&Redo", "F4; Ctrl+Y; Ctrl+Shift+Z", "Redo the last action",
           &MainWindow::redoEdit},
          {"N2", nullptr},
          {"EditCutItem", "Cu&t", "Ctrl+X", "Delete selected item", &MainWindow::cutSelection},
          {"EditCopyItem", "&Copy", "Ctrl+C", "Copy selected item to clipboard",
           &MainWindow::copySelection},
          {"EditPasteItem", "&Paste", "Ctrl+V", "Paste contents of clipboard",
           &MainWindow::pasteClipboard},
          {"selectall1", "Select &all", "Ctrl+A", "", &MainWindow::selectAllText}}},
        {"ViewMenu",
         "&View",
         {{"ViewLineNumbersItem", "&Line numbers", "", "Show the line numbers beside the script",
           &MainWindow::toggleLineNumbers, true, &MainWindow::KeptActions::lineNumbers},
          {"N4", nullptr},
          {"ViewZoomInItem", "Zoom &in", "Ctrl++; Ctrl+=; Ctrl+Num++",
           "Show the script and the output boxes larger", &MainWindow::zoomIn},
          {"ViewZoomOutItem", "Zoom &out", "Ctrl+-; Ctrl+Num+-",
           "Show the script and the output boxes smaller", &MainWindow::zoomOut},
          {"ViewZoomResetItem", "&Normal size", "Ctrl+Num+0",
           "Show the script and the output boxes at their usual size", &MainWindow::resetZoom},
          {"N5", nullptr},
          {"ViewNextPageItem", "Ne&xt page", "Ctrl+Tab; Ctrl+PgDown", "Show the next page",
           &MainWindow::showNextPage},
          // One sequence for Ctrl+Shift+Tab: the window system may send it as Backtab, which the
          // shortcut map also tries as Shift+Tab, and two matches would make it ambiguous.
          {"ViewPreviousPageItem", "&Previous page", "Ctrl+Shift+Tab; Ctrl+PgUp",
           "Show the previous page", &MainWindow::showPreviousPage},
          {"N6", nullptr},
          {"ViewLiveCheckItem", "&Check while typing", "", "Mark the script's problems as you type",
           &MainWindow::toggleLiveCheck, true, &MainWindow::KeptActions::liveCheck},
          {"ViewProblemsItem", "Pro&blems", "", "Show the list of the script's problems",
           &MainWindow::toggleProblems, true, &MainWindow::KeptActions::problems},
          {"ViewOutlineItem", "O&utline", "", "Show the sections of the script and their lines",
           &MainWindow::toggleOutline, true, &MainWindow::KeptActions::outline},
          {"ViewNextProblemItem", "Next p&roblem", "F8",
           "Move the caret to the next problem of the script", &MainWindow::goToNextProblem},
          {"ViewPreviousProblemItem", "Pre&vious problem", "Shift+F8",
           "Move the caret to the previous problem of the script",
           &MainWindow::goToPreviousProblem}}},
        {"HelpMenu",
         "&Program",
         {{"HelpContentsItem", "&Instructions", "F1", "Display the help contents screen",
           &MainWindow::showHelpContents},
          {"N3", nullptr},
          {"HelpAboutItem", "&About...", "",
           "Show program version information and copyright information", &MainWindow::showAbout}}},
    };
    return menus;
}

// Puts content in a plain widget that carries the page's name, while content keeps its own. The
// layout makes page the parent of content, so the two are deleted together; page itself comes back
// without a parent, and the caller hands it to addPage, where the tab widget takes it over.
QWidget* PageFilledWith(QWidget* content, const char* name) {
    auto* page = Named(new QWidget, name);
    auto* layout = new QVBoxLayout(page);
    // Without this the style's default margins would leave an empty border around the content.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}
} // namespace

// Buttons, separators and the section list stand in the order they are added here, so moving a
// call moves the control.
void MainWindow::createToolbar() {
    toolbar_ = Named(new QToolBar(tr("File"), this), "Toolbar971");
    toolbar_->setMovable(true);
    toolbar_->setFloatable(true);
    toolbar_->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, toolbar_);

    const auto addButton = [this](const ToolbarItem& item) {
        // The action gets no text, so the glyph alone stands for it and the tooltip has to say
        // what it does.
        QAction* action = toolbar_->addAction(ToolbarGlyph(item.glyph), QString());
        action->setToolTip(item.tooltip ? tr(item.tooltip) : QString());
        // The toolbar makes the button itself when the action is added, so it can only be fetched
        // and named after addAction.
        auto* button = Named(toolbar_->widgetForAction(action), item.name);
        button->setFixedSize(item.width, 23);
        // A click must not take the keyboard focus: runEditCommand acts on the text control that
        // has it. If the cut button took the focus, a cut meant for a focused line edit would fall
        // through to the script.
        button->setFocusPolicy(Qt::NoFocus);
        if (!item.tooltip)
            button->setToolTip(QString());
        if (item.handler)
            ConnectReportingErrors(action, &QAction::triggered, this, item.handler);
    };
    // The name goes to the widget that the toolbar draws for the separator, as with the buttons,
    // not to the action.
    const auto addSeparator = [this](const char* name) {
        QAction* separator = toolbar_->addSeparator();
        Named(toolbar_->widgetForAction(separator), name);
    };

    addButton({"openbutton", Glyph::Folder, "open (Ctrl+O)", &MainWindow::openFile});
    addButton({"savebutton", Glyph::Disc, "save (Ctrl+S)", &MainWindow::saveFile});
    addSeparator("ToolbarSep971");
    addButton({"undobutton", Glyph::UndoArrow, "undo (Ctrl+Z)", &MainWindow::undoEdit});
    addButton({"redobutton", Glyph::RedoArrow, "redo (Ctrl+Y)", &MainWindow::redoEdit});
    addSeparator("ToolbarSep972");
    addButton({"cut", Glyph::Scissors, "cut (Ctrl+X)", &MainWindow::cutSelection});
    addButton({"copy_", Glyph::Pages, "copy (Ctrl+C)", &MainWindow::copySelection});
    addButton({"paste", Glyph::Clipboard, "paste (Ctrl+V)", &MainWindow::pasteClipboard});
    addSeparator("ToolbarSep973");
    addButton({"findbutton", Glyph::Magnifier, "find (Ctrl+F)", &MainWindow::showFind, 23});
    addButton(
        {"replacebutton", Glyph::MagnifierArrows, "replace (Ctrl+H)", &MainWindow::showReplace});
    // Ctrl+Space has no entry in MenuTable, so this tooltip is the one place among the toolbar and
    // menu texts that mentions it.
    addButton({"insertCommand", Glyph::InsertCommand, "insert command (Ctrl+Space)",
               &MainWindow::showCompletionList});
    addSeparator("ToolbarSep974");
    addButton({"btn_sectioninfo", Glyph::SectionInfo, "section information",
               &MainWindow::showSectionInfo});

    // Filled elsewhere; here it is only made and placed between the section information button and
    // the go button.
    sectionList_ = Named(new QComboBox(toolbar_), "sectiondropdown");
    sectionList_->setAccessibleName(tr("Sections"));
    sectionList_->setEditable(false);
    sectionList_->setMaxVisibleItems(20);
    sectionList_->setFixedWidth(238);
    // As with the buttons, choosing a section leaves the focus where it was.
    sectionList_->setFocusPolicy(Qt::NoFocus);
    sectionList_->installEventFilter(this); // the wheel over the closed list does nothing
    toolbar_->addWidget(sectionList_);
    // The activated signal comes only from a choice by the user, also when the same entry is
    // chosen again. With currentIndexChanged instead, clearing the list in newFile or filling it
    // anew could make the caret jump.
    ConnectReportingErrors(sectionList_, &QComboBox::activated, this,
                           &MainWindow::goToChosenSectionFromList);

    // Shares the list's handler, so the jump to the section already shown can be repeated without
    // opening the list.
    addButton({"btn_gotothissection", Glyph::GoArrow, "go to this section",
               &MainWindow::goToChosenSectionFromList});
    addButton({"btn_freshlist", Glyph::Refresh, "refresh section list selector",
               &MainWindow::refreshSections});
}

// Builds the menus from MenuTable in one pass, which also fills actions_ and gathers the
// shortcuts. The three steps after the loop rely on those results and cannot move before it.
void MainWindow::createMenu() {
    QList<QKeySequence> shortcuts;
    for (const Menu& table : MenuTable()) {
        QMenu* menu = Named(menuBar()->addMenu(tr(table.caption)), table.name);
        for (const MenuItem& item : table.items) {
            // A separator is an action too, so it runs through the same steps below; its empty
            // hint and shortcuts and its null handler leave it without effect.
            QAction* action =
                item.caption ? menu->addAction(tr(item.caption)) : menu->addSeparator();
            Named(action, item.name);
            action->setStatusTip(tr(item.hint));
            action->setCheckable(item.checkable);
            // Qt splits the text at "; " and shows the first sequence in the menu. "Ctrl+Alt+X;
            // Ctrl+Q" therefore gives Exit two shortcuts, with Ctrl+Alt+X beside its caption.
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcuts)));
            shortcuts << action->shortcuts();
            // For a checkable entry, triggered follows a click or a shortcut but not setChecked,
            // so code can set the tick through the kept action without running the handler.
            if (item.handler)
                ConnectReportingErrors(action, &QAction::triggered, this, item.handler);
            // Reads as actions_.*(item.kept): for N1 the separator itself is stored in
            // actions_.recentFilesPlace.
            if (item.kept)
                actions_.*item.kept = action;
        }
    }
    // Exit cannot use the table's handler field, since QWidget::close returns a bool and Handler
    // takes only methods of MainWindow that return nothing. Closing leads to closeEvent, which
    // asks about unsaved changes. FileExitItem must keep its kept entry, or there is no action to
    // connect here.
    connect(actions_.exit, &QAction::triggered, this, &QWidget::close);
    createRecentFilesMenu();
    // Takes the shortcuts of the whole table, so it is made once the loop has gathered them.
    new MenuShortcutsFirst(this, shortcuts);
}

// Makes the pages in the order of their tabs. The order also serves the objects: text_ comes
// before fixer_, which is given it, and both come before createGameText, which connects to them.
// createDocument needs text_, so it runs after this method, and nothing here may use document_ at
// once.
void MainWindow::createPages() {
    pages_ = Named(new QTabWidget(this), "PageControl1");
    setCentralWidget(pages_);
    // Connected before there is a page, so the first addPage already sends currentChanged. text_
    // is therefore made before that call.
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::focusScriptIfInFront);
    // The reference pages wait with loading until one of them comes to the front. The cast from
    // tab index to Page holds because addPage checks that the two agree.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (IsReferencePage(static_cast<Page>(page)))
            loadReferencePages();
    });

    text_ = Named(new ScriptEditor, "text_");
    text_->setAccessibleName(tr("Script"));
    ConnectReportingErrors(text_, &ScriptEditor::filesDropped, this,
                           &MainWindow::openFilesDroppedOnEditor);
    addPage(Page::Script, PageFilledWith(text_, "script"), tr("Script"));

    createReferencePages();

    generator_ = Named(new CodeGeneratorPage, "TabSheet1");
    addPage(Page::CodeGenerator, generator_, tr("Code generator"));

    // Looks document_ up on each call; the pointer copied now would be the one from before
    // createDocument.
    const auto snapshots = [this] {
        return document_->snapshot();
    };
    fixer_ = Named(new FixerPage(text_, snapshots), "Fixer");
    ConnectReportingErrors(fixer_, &FixerPage::jumpRequested, this, &MainWindow::goToReportedLine);
    // Three wordings, so that 0, 1 and 5 read as "no broken references found", "1 broken
    // reference" and "5 broken references".
    connect(fixer_, &FixerPage::referencesListed, this, [this](int count) {
        showStatus(count == 0   ? tr("no broken references found")
                   : count == 1 ? tr("1 broken reference")
                                : tr("%1 broken references").arg(count));
    });
    connect(fixer_, &FixerPage::lastGameTextUnreadable, this, &MainWindow::showStatus);
    // A doubled ampersand shows as one; a single one would mark a shortcut letter in the tab's
    // caption.
    addPage(Page::FindAndFix, fixer_, tr("Find && fix"));
    // Sets gameTextPage_, so it has to come before the page is added below.
    createGameText();
    addPage(Page::GameText, gameTextPage_, tr("Game text"));

    // Filled by position, so the order must follow the members of DebugPage::Links. Each function
    // captures the window and looks up text_ or liveCheck_ when it is called, not now.
    const DebugPage::Links debugLinks = {
        [this](const ScriptModel& model) { return goToSectionForCommand(model); },
        [this] { return liveCheck_->currentModel(); },
        [this](const ScriptModel& model) { return chosenSection(model); },
        [this](std::size_t line) { showScriptLine(line); },
        [this] { return scriptFolder(); },
        [this](std::size_t line, std::size_t begin, std::size_t end, const std::string& text) {
            text_->replaceInLine(line, begin, end, text);
        },
        [this](std::size_t line, const std::string& text) { text_->insertLineBefore(line, text); },
    };
    debugPage_ = Named(new DebugPage(debugLinks), "TabSheet5");
    addPage(Page::DebugMap, debugPage_, tr("DE-bug"));
    // Puts the debug map in front at the end of building; this works only once the page has been
    // added as a tab.
    pages_->setCurrentWidget(debugPage_);
}

// Pages are added in the order of their tabs, which Page names.
void MainWindow::addPage(Page page, QWidget* content, const QString& caption) {
    // The index is read only by the assertion, which release builds leave out; the attribute keeps
    // them from warning of an unused variable. Script is added first and gets 0, the tab whose
    // tooltip showDocumentName sets, and the debug map comes last with 6.
    [[maybe_unused]] const int at = pages_->addTab(content, caption);
    Q_ASSERT(at == static_cast<int>(page));
}

// Called between the script and the code generator, which gives these two pages the tabs 1 and 2.
// The views start without content; the currentChanged handler in createPages has it loaded.
void MainWindow::createReferencePages() {
    missionTemplateView_ = Named(new HtmlView, "missionTemplate");
    addPage(Page::MissionTemplate, PageFilledWith(missionTemplateView_, "tab_mtd"), tr("MTD.DOC"));
    pedRemapsView_ = Named(new HtmlView, "pedRemaps");
    addPage(Page::PedRemaps, PageFilledWith(pedRemapsView_, "tab_remaps"), tr("Ped remaps"));
}

// Has to run before createDocument, which gives errorReport_ the step that keeps the unsaved text
// before the program is terminated.
void MainWindow::createComponents() {
    const QString iniFilter = tr("ini files (*.ini)");
    // Open takes a typed name that does not exist, and reports it.
    openChooser_ = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"OpenDialog1", iniFilter, QFileDialog::AcceptOpen,
                                QFileDialog::AnyFile, Settings::Folder::Mission});
    // Shares the Mission folder setting with the open dialog.
    saveChooser_ = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"SaveDialog1", iniFilter, QFileDialog::AcceptSave,
                                QFileDialog::AnyFile, Settings::Folder::Mission});

    // Each dialog passes itself to findInScript, which reads the search text and options from it.
    // The menu's Find next uses this dialog, even after a search made from the replace dialog.
    findDialog_ = Named(new SearchDialog(SearchDialog::Mode::Find, this), "FindDialog1");
    ConnectReportingErrors(findDialog_, &SearchDialog::findNextClicked, this,
                           [this] { findInScript(findDialog_); });
    replaceDialog_ = Named(new SearchDialog(SearchDialog::Mode::Replace, this), "ReplaceDialog1");
    ConnectReportingErrors(replaceDialog_, &SearchDialog::findNextClicked, this,
                           [this] { findInScript(replaceDialog_); });
    ConnectReportingErrors(replaceDialog_, &SearchDialog::replaceClicked, this,
                           [this] { replaceInScript(false); });
    // True replaces every match and shows the count in the dialog; false, above, handles one match
    // at a time.
    ConnectReportingErrors(replaceDialog_, &SearchDialog::replaceAllClicked, this,
                           [this] { replaceInScript(true); });

    // Takes files dropped on the window; those dropped on the editor arrive through its own
    // signal, connected in createPages. Both handlers open the first file of the list.
    fileDrops_ = Named(new FileDropTarget(this), "fileDrops");
    fileDrops_->setActive(true);
    ConnectReportingErrors(fileDrops_, &FileDropTarget::filesDropped, this,
                           &MainWindow::openFilesDroppedOnWindow);

    errorReport_ = Named(new ErrorReportDialog(this), "errorReport");
    errorReport_->setTerminateButton(true);
}
