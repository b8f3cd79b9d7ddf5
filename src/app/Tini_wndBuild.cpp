// Building the main window's controls: toolbar, menu, pages and the components without a
// visible area.
#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "analysis/DebugPage.h"
#include "app/MenuShortcutsFirst.h"
#include "app/Tini_wnd.h"
#include "app/ToolbarGlyphs.h"
#include "document/TVKO_dragdrop.h"
#include "editor/ScriptEditor.h"
#include "editor/SearchDialog.h"
#include "errors/RunReportingErrors.h"
#include "errors/TVKO_friendlyexception.h"
#include "fxt/FixerPage.h"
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
using Handler = void (Tini_wnd::*)();

// One toolbar button, as addButton in createToolbar takes it. A row that leaves out the width gets
// 24 pixels; the find button passes 23.
struct ToolbarItem {
    const char* name;
    Glyph glyph;
    const char* tooltip; // nullptr: none
    Handler handler;     // nullptr: bound by the tool that owns the button
    int width = 24;
};

// One row of a menu. The defaults let a separator be written with its name and a null caption
// alone, and let an ordinary item leave out the checkable flag.
struct MenuItem {
    const char* name;
    const char* caption;        // nullptr: a separator
    // The first sequence is the action's primary one, which the menu shows beside the caption:
    // "F4; Ctrl+Y; Ctrl+Shift+Z" shows F4, and the other two work as well.
    const char* shortcuts = ""; // several separated by "; "
    const char* hint = "";
    Handler handler = nullptr;
    bool checkable = false;
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

// The whole menu bar as data: menus and rows appear in the order written here. The table is built
// on the first call and stays for the life of the program, so the reference returned remains
// valid. Captions and hints are plain literals here, and createMenu passes them through tr() when
// it builds the actions.
const std::vector<Menu>& MenuTable() {
    static const std::vector<Menu> menus = {
        {"FileMenu",
         "&File",
         {{"FileNewItem", "&New", "Ctrl+N", "Create a new file", &Tini_wnd::FileNewItemClick},
          {"FileOpenItem", "&Open...", "Ctrl+O", "Open an existing file",
           &Tini_wnd::openbuttonClick},
          {"FileSaveItem", "&Save", "Ctrl+S", "Save current file", &Tini_wnd::FileSaveItemClick},
          {"FileSaveAsItem", "Save &As...", "Ctrl+Shift+S", "Save current file under a new name",
           &Tini_wnd::FileSaveAsItemClick},
          {"N1", nullptr},
          {"FileExitItem", "E&xit", "Ctrl+Alt+X; Ctrl+Q", "Exit this application", nullptr}}},
        {"EditMenu",
         "&Edit",
         {{"Find1", "&Find", "Ctrl+F", "", &Tini_wnd::findbuttonClick},
          {"Findnext1", "Find &next", "F3", "", &Tini_wnd::Findnext1Click},
          {"ReplaceItem", "R&eplace...", "Ctrl+H", "Replace text in the script",
           &Tini_wnd::replacebuttonClick},
          {"GoToLineItem", "&Go to line...", "Ctrl+G", "Move the caret to a line of the script",
           &Tini_wnd::GoToLineItemClick},
          {"GoToSectionItem", "Go to &section...", "Ctrl+Shift+O",
           "Choose a section of the script to jump to", &Tini_wnd::GoToSectionItemClick},
          {"_", nullptr},
          {"EditUndoItem", "&Undo", "Ctrl+Z", "Undo the last action", &Tini_wnd::undobuttonClick},
          {"redo1", "&Redo", "F4; Ctrl+Y; Ctrl+Shift+Z", "Redo the last action",
           &Tini_wnd::redobuttonClick},
          {"N2", nullptr},
          {"EditCutItem", "Cu&t", "Ctrl+X", "Delete selected item", &Tini_wnd::cutClick},
          {"EditCopyItem", "&Copy", "Ctrl+C", "Copy selected item to clipboard",
           &Tini_wnd::copy_Click},
          {"EditPasteItem", "&Paste", "Ctrl+V", "Paste contents of clipboard",
           &Tini_wnd::pasteClick},
          {"selectall1", "Select &all", "Ctrl+A", "", &Tini_wnd::selectall1Click}}},
        {"ViewMenu",
         "&View",
         {{"ViewLineNumbersItem", "&Line numbers", "", "Show the line numbers beside the script",
           &Tini_wnd::ViewLineNumbersItemClick, true},
          {"N4", nullptr},
          {"ViewZoomInItem", "Zoom &in", "Ctrl++; Ctrl+=; Ctrl+Num++",
           "Show the script and the output boxes larger", &Tini_wnd::ViewZoomInItemClick},
          {"ViewZoomOutItem", "Zoom &out", "Ctrl+-; Ctrl+Num+-",
           "Show the script and the output boxes smaller", &Tini_wnd::ViewZoomOutItemClick},
          {"ViewZoomResetItem", "&Normal size", "Ctrl+Num+0",
           "Show the script and the output boxes at their usual size",
           &Tini_wnd::ViewZoomResetItemClick},
          {"N5", nullptr},
          {"ViewNextPageItem", "Ne&xt page", "Ctrl+Tab; Ctrl+PgDown", "Show the next page",
           &Tini_wnd::ViewNextPageItemClick},
          // One sequence for Ctrl+Shift+Tab: the window system may send it as Backtab, which the
          // shortcut map also tries as Shift+Tab, and two matches would make it ambiguous.
          {"ViewPreviousPageItem", "&Previous page", "Ctrl+Shift+Tab; Ctrl+PgUp",
           "Show the previous page", &Tini_wnd::ViewPreviousPageItemClick},
          {"N6", nullptr},
          {"ViewLiveCheckItem", "&Check while typing", "", "Mark the script's problems as you type",
           &Tini_wnd::ViewLiveCheckItemClick, true},
          {"ViewProblemsItem", "Pro&blems", "", "Show the list of the script's problems",
           &Tini_wnd::ViewProblemsItemClick, true},
          {"ViewNextProblemItem", "Next p&roblem", "F8",
           "Move the caret to the next problem of the script", &Tini_wnd::ViewNextProblemItemClick},
          {"ViewPreviousProblemItem", "Pre&vious problem", "Shift+F8",
           "Move the caret to the previous problem of the script",
           &Tini_wnd::ViewPreviousProblemItemClick}}},
        {"HelpMenu",
         "&Program",
         {{"HelpContentsItem", "&Instructions", "F1", "Display the help contents screen",
           &Tini_wnd::HelpContentsItemClick},
          {"N3", nullptr},
          {"HelpAboutItem", "&About...", "",
           "Show program version information and copyright information",
           &Tini_wnd::HelpAboutItemClick}}},
    };
    return menus;
}

// Wraps the content in a named page whose layout has no margins, so that it reaches the edges of
// the tab. The layout makes the content a child of the page; the page itself has no parent until
// the caller adds it to the tab widget.
QWidget* PageFilledWith(QWidget* content, const char* name) {
    auto* page = Named(new QWidget, name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}
} // namespace

// Builds the toolbar from left to right: each addButton, addSeparator or addWidget call appends at
// the end, so the order of the calls is the order on screen. The section list has to be added
// between the section information button and the arrow that goes with it.
void Tini_wnd::createToolbar() {
    Toolbar971 = Named(new QToolBar(tr("File"), this), "Toolbar971");
    Toolbar971->setMovable(true);
    Toolbar971->setFloatable(true);
    Toolbar971->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, Toolbar971);

    // The toolbar makes a tool button for the action. The action carries the glyph, the tooltip
    // and the handler, while the object name, the size and the focus policy belong to the button,
    // which has to be fetched with widgetForAction.
    const auto addButton = [this](const ToolbarItem& item) {
        QAction* action = Toolbar971->addAction(ToolbarGlyph(item.glyph), QString());
        action->setToolTip(item.tooltip ? tr(item.tooltip) : QString());
        auto* button = Named(Toolbar971->widgetForAction(action), item.name);
        button->setFixedSize(item.width, 23);
        // A click must not take the keyboard focus from the control being worked in, such as the
        // script editor.
        button->setFocusPolicy(Qt::NoFocus);
        if (!item.tooltip)
            button->setToolTip(QString());
        if (item.handler)
            ConnectReportingErrors(action, &QAction::triggered, this, item.handler);
    };
    // A separator is an action too; as with the buttons, the name goes to the widget that shows
    // it.
    const auto addSeparator = [this](const char* name) {
        QAction* separator = Toolbar971->addSeparator();
        Named(Toolbar971->widgetForAction(separator), name);
    };

    addButton({"openbutton", Glyph::Folder, "open (Ctrl+O)", &Tini_wnd::openbuttonClick});
    addButton({"savebutton", Glyph::Disc, "save (Ctrl+S)", &Tini_wnd::savebuttonClick});
    addSeparator("ToolbarSep971");
    addButton({"undobutton", Glyph::UndoArrow, "undo (Ctrl+Z)", &Tini_wnd::undobuttonClick});
    addButton({"redobutton", Glyph::RedoArrow, "redo (Ctrl+Y)", &Tini_wnd::redobuttonClick});
    addSeparator("ToolbarSep972");
    addButton({"cut", Glyph::Scissors, "cut (Ctrl+X)", &Tini_wnd::cutClick});
    addButton({"copy_", Glyph::Pages, "copy (Ctrl+C)", &Tini_wnd::copy_Click});
    addButton({"paste", Glyph::Clipboard, "paste (Ctrl+V)", &Tini_wnd::pasteClick});
    addSeparator("ToolbarSep973");
    addButton({"findbutton", Glyph::Magnifier, "find (Ctrl+F)", &Tini_wnd::findbuttonClick, 23});
    addButton({"replacebutton", Glyph::MagnifierArrows, "replace (Ctrl+H)",
               &Tini_wnd::replacebuttonClick});
    addButton({"ToolbarButton9718", Glyph::InsertCommand, "insert command (Ctrl+Space)",
               &Tini_wnd::ToolbarButton9718Click});
    addSeparator("ToolbarSep974");
    addButton({"btn_sectioninfo", Glyph::SectionInfo, "section information",
               &Tini_wnd::btn_sectioninfoClick});

    // Kept in a member because the code that fills the list and reads the chosen section needs it
    // later. The list is not editable, so a section can only be picked, and one with more than 20
    // entries scrolls.
    sectiondropdown = Named(new QComboBox(Toolbar971), "sectiondropdown");
    sectiondropdown->setEditable(false);
    sectiondropdown->setMaxVisibleItems(20);
    sectiondropdown->setFixedWidth(238);
    sectiondropdown->setFocusPolicy(Qt::NoFocus);
    sectiondropdown->installEventFilter(this); // the wheel over the closed list does nothing
    Toolbar971->addWidget(sectiondropdown);
    // Qt emits activated only when the user picks an entry, even the one already shown. Filling
    // the list from code therefore does not move the caret, and picking the same section again
    // jumps to it again. With currentIndexChanged both would be the other way round.
    ConnectReportingErrors(sectiondropdown, &QComboBox::activated, this,
                           &Tini_wnd::sectiondropdownClick);

    // Shares the list's handler, so the arrow repeats the jump to the section shown without
    // opening the list.
    addButton({"btn_gotothissection", Glyph::GoArrow, "go to this section",
               &Tini_wnd::sectiondropdownClick});
    addButton({"btn_freshlist", Glyph::Refresh, "refresh section list selector",
               &Tini_wnd::btn_freshlistClick});
}

// Turns each row of MenuTable into an action and gathers the shortcuts on the way. The steps after
// the loop depend on it: the Exit item is looked up by the name it was given there, and
// MenuShortcutsFirst needs the complete list of shortcuts.
void Tini_wnd::createMenu() {
    QList<QKeySequence> shortcuts;
    for (const Menu& table : MenuTable()) {
        QMenu* menu = Named(menuBar()->addMenu(tr(table.caption)), table.name);
        for (const MenuItem& item : table.items) {
            // Separators pass through the same steps as items; their row's defaults leave them
            // without a hint, a check or a handler.
            QAction* action =
                item.caption ? menu->addAction(tr(item.caption)) : menu->addSeparator();
            Named(action, item.name);
            action->setStatusTip(tr(item.hint));
            action->setCheckable(item.checkable);
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcuts)));
            // Only shortcuts from the table are gathered. One given to an action elsewhere still
            // works, but a focused control that wants the same key can claim it first.
            shortcuts << action->shortcuts();
            if (item.handler)
                ConnectReportingErrors(action, &QAction::triggered, this, item.handler);
        }
    }
    // QWidget::close returns a bool and so does not fit the table's Handler type, which is why the
    // Exit row has a null handler and is connected here. Closing this way runs closeEvent, as the
    // window's own close button does. The name must match the one in the table: otherwise nothing
    // is found and Exit does nothing.
    connect(findChild<QAction*>(QStringLiteral("FileExitItem")), &QAction::triggered, this,
            &QWidget::close);
    createRecentFilesMenu();
    // The window becomes the parent and deletes the filter, so no pointer is kept. The filter
    // holds its own list, so shortcuts added to the local one after this line would not reach it.
    new MenuShortcutsFirst(this, shortcuts);
}

// Builds the six tabs, whose positions follow from the order of the addTab calls: script 0, the
// two reference pages 1 and 2, code generator 3, find and fix 4, DE-bug 5. The editor comes first
// because the fixer and debug pages are given a pointer to it.
void Tini_wnd::createPages() {
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    setCentralWidget(PageControl1);
    connect(PageControl1, &QTabWidget::currentChanged, this, &Tini_wnd::focusScriptIfInFront);
    // The reference pages are loaded when one of them comes to the front, which keeps that work
    // out of start-up. The test goes by position, so a tab inserted before them, or between them,
    // means changing these numbers.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1 || page == 2) // a reference page
            loadReferencePages();
    });

    // Adding the first tab already emits currentChanged, which runs focusScriptIfInFront; text_ is
    // therefore set before its tab is added.
    text_ = Named(new ScriptEditor, "text_");
    ConnectReportingErrors(text_, &ScriptEditor::filesDropped, this, &Tini_wnd::text_DropFiles);
    PageControl1->addTab(PageFilledWith(text_, "script"), tr("Script"));

    // Has to stand between the script and the code generator, since the handler above expects
    // these pages at positions 1 and 2.
    createReferencePages();

    // No member points to this page; the tab widget owns it.
    PageControl1->addTab(Named(new CodeGeneratorPage, "TabSheet1"), tr("Code generator"));

    fixer_ = Named(new FixerPage(text_), "Fixer");
    ConnectReportingErrors(fixer_, &FixerPage::jumpRequested, this, &Tini_wnd::outputDblClick);
    // Each case is a whole phrase of its own for translation: 0 gives "no broken references
    // found", 1 gives "1 broken reference" and 7 gives "7 broken references".
    connect(fixer_, &FixerPage::referencesListed, this, [this](int count) {
        showStatus(count == 0   ? tr("no broken references found")
                   : count == 1 ? tr("1 broken reference")
                                : tr("%1 broken references").arg(count));
    });
    // A single & in a tab's label would mark a shortcut letter; the doubled one shows as "Find &
    // fix".
    PageControl1->addTab(fixer_, tr("Find && fix"));

    // What the debug page needs from the window, handed over as three functions so that it can use
    // these private members without knowing the class. They are matched by position. The first
    // calls goToChosenSection with its default, so a section that is not found is reported in a
    // message box.
    const DebugPage::Links debugLinks = {
        [this] { return goToChosenSection(); },
        [this] { return chosenSection(); },
        [this](std::size_t line) { showScriptLine(line); },
    };
    debugPage_ = Named(new DebugPage(text_, debugLinks), "TabSheet5");
    PageControl1->addTab(debugPage_, tr("DE-bug"));
    // The window starts on the DE-bug page, not on the script. The page must already be a tab for
    // this to work, and its position, 5, does not set off the loading of the reference pages.
    PageControl1->setCurrentWidget(debugPage_);
}

// Adds the two views without giving them a document; loadReferencePages is called for that once
// one of them is shown.
void Tini_wnd::createReferencePages() {
    EmbeddedWB1 = Named(new HtmlView, "EmbeddedWB1");
    PageControl1->addTab(PageFilledWith(EmbeddedWB1, "tab_mtd"), tr("MTD.DOC"));
    EmbeddedWB2 = Named(new HtmlView, "EmbeddedWB2");
    PageControl1->addTab(PageFilledWith(EmbeddedWB2, "tab_remaps"), tr("Ped remaps"));
}

void Tini_wnd::createComponents() {
    const QString iniFilter = tr("ini files (*.ini)");
    // Open takes a typed name that does not exist, and reports it.
    OpenDialog1 = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"OpenDialog1", iniFilter, QFileDialog::AcceptOpen,
                                QFileDialog::AnyFile, Settings::Folder::Mission});
    // The name picked here is not yet the one written: chooseSaveName derives the mission file's
    // name from it, and mayReplacePair then asks about that file and its comments file.
    SaveDialog1 = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"SaveDialog1", iniFilter, QFileDialog::AcceptSave,
                                QFileDialog::AnyFile, Settings::Folder::Mission});

    // Both search dialogs lead to FindDialog1Find, so the lambda passes the dialog whose button
    // was clicked.
    FindDialog1 = Named(new SearchDialog(SearchDialog::Mode::Find, this), "FindDialog1");
    ConnectReportingErrors(FindDialog1, &SearchDialog::findNextClicked, this,
                           [this] { FindDialog1Find(FindDialog1); });
    ReplaceDialog1 = Named(new SearchDialog(SearchDialog::Mode::Replace, this), "ReplaceDialog1");
    ConnectReportingErrors(ReplaceDialog1, &SearchDialog::findNextClicked, this,
                           [this] { FindDialog1Find(ReplaceDialog1); });
    // Replace and Replace all share one handler; the flag is false for a single replacement and
    // true for all of them.
    ConnectReportingErrors(ReplaceDialog1, &SearchDialog::replaceClicked, this,
                           [this] { ReplaceDialog1Replace(false); });
    ConnectReportingErrors(ReplaceDialog1, &SearchDialog::replaceAllClicked, this,
                           [this] { ReplaceDialog1Replace(true); });

    // A second way in for dropped files, beside the editor's own filesDropped signal. Either
    // handler opens just the first path of the list, so a drop of three files opens one.
    VKO_dragdrop1 = Named(new TVKO_dragdrop(this), "VKO_dragdrop1");
    VKO_dragdrop1->setActive(true);
    ConnectReportingErrors(VKO_dragdrop1, &TVKO_dragdrop::onfilesdropped, this,
                           &Tini_wnd::VKO_dragdrop1filesdropped);

    VKO_friendlyexception1 = Named(new TVKO_friendlyexception(this), "VKO_friendlyexception1");
    VKO_friendlyexception1->setTerminateButton(true);
}
