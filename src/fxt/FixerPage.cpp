#include "fxt/FixerPage.h"

#include "adapters/CoreText.h"
#include "adapters/LatestWork.h"
#include "adapters/Named.h"
#include "editor/ScriptEditor.h"
#include "errors/Exceptions.h"
#include "errors/RunReportingErrors.h"
#include "fxt/BrokenReferences.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/FXTConv.h"
#include "fxt/FxtView.h"
#include "text/LineFile.h"
#include "widgets/FileChooser.h"
#include "widgets/FlatButton.h"
#include "widgets/GroupTitleOnFrame.h"
#include "widgets/MessageBox.h"
#include "widgets/PageAnchors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Thrown on the scan's thread to leave a scan that is no longer wanted.
struct ScanStopped {};

// The small pictures of the two buttons: a page of text, and a magnifier over it.
QImage ButtonPicture(bool magnifier) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255)); // the top-left colour is transparent on the button
    QPainter p(&image);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 9, 12);
    p.setPen(QColor(0, 0, 140));
    for (int y = 4; y < 12; y += 2)
        p.drawLine(4, y, 9, y);
    if (magnifier) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRect(7, 6, 6, 6));
        p.setPen(QPen(QColor(90, 50, 20), 2));
        p.drawLine(12, 12, 14, 14);
    }
    return image;
}
} // namespace

FixerPage::FixerPage(const ScriptEditor* script, SnapshotSource text, QWidget* parent)
    : QWidget(parent), script_(script), text_(std::move(text)), scan_(new LatestWork(this)) {
    output_ = Named(new QListWidget(this), "output");
    output_->setAccessibleName(tr("broken references"));
    connect(output_, &QListWidget::itemDoubleClicked, this, [this] {
        const QListWidgetItem* item = output_->currentItem();
        emit jumpRequested(item ? item->text().toLatin1() : QByteArray());
    });
    gameTextChooser_ = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"fxtdialog", tr("*.fxt (*.fxt)"), QFileDialog::AcceptOpen,
                                QFileDialog::ExistingFile, Settings::Folder::Fxt});

    // The designed places: the FXT panel beside the fixed group takes the rest of the width,
    // so that the decoded text shows whole entries; on a larger page the panel and the result
    // list share the extra height.
    QWidget* group = createFindGroup();
    group->setGeometry(0, 0, 137, 256);
    QWidget* panel = createFxtPanel();
    panel->setGeometry(141, 0, kDesignedPageSize.width() - 141, 256);
    output_->setGeometry(0, 262, kDesignedPageSize.width(), 63);
    auto* anchors = new PageAnchors(this);
    anchors->follow(group, {0, 0, 0, 0.5});
    anchors->follow(panel, {0, 0, 1, 0.5});
    anchors->follow(output_, {0, 0.5, 1, 1});
    resetCommandWords();
}

// Defined here because the header only declares the scan and file chooser classes, and a
// unique_ptr needs the complete type to delete its object.
FixerPage::~FixerPage() = default;

QWidget* FixerPage::createFindGroup() {
    auto* group = Named(new QGroupBox(tr(" Find "), this), "GroupBox1");
    PutTitleOnFrame(group);
    findButton_ = Named(new FlatButton(tr("find broken FXT calls"), group), "btn_findfxt");
    findButton_->setFixedHeight(23);
    findButton_->setGlyph(ButtonPicture(true));
    ConnectReportingErrors(findButton_, &FlatButton::clicked, this,
                           &FixerPage::findBrokenReferences);
    progress_ = Named(new QProgressBar(group), "progress");
    progress_->setFixedHeight(10);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(50);
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        if (scanned_)
            progress_->setValue(static_cast<int>(*scanned_ * progress_->maximum()));
    });
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(1, 6, 1, 6); // room for the caption, off the frame
    layout->addWidget(findButton_);
    layout->addStretch(1);
    layout->addWidget(progress_);
    return group;
}

QWidget* FixerPage::createFxtPanel() {
    auto* panel = Named(new QWidget(this), "Panel1");
    loadTextButton_ = Named(new FlatButton(tr("Load fxt"), panel), "btn_findfixloadfxt");
    loadTextButton_->setFixedHeight(23);
    loadTextButton_->setGlyph(ButtonPicture(false));
    ConnectReportingErrors(loadTextButton_, &FlatButton::clicked, this, &FixerPage::loadFxtFile);
    gameTextView_ = Named(new FxtView(panel), "fxtloaded");
    gameTextView_->setAccessibleName(tr("the game text"));
    matchTest_ = Named(new QPlainTextEdit(panel), "fxtmatchtest");
    matchTest_->setAccessibleName(tr("commands that have last param fxt num"));
    matchTest_->setFixedHeight(75);
    matchTest_->setLineWrapMode(QPlainTextEdit::NoWrap);
    matchTest_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(loadTextButton_);
    layout->addWidget(Named(new QLabel(tr("FXT file:"), panel), "Label_fxtcontent"));
    layout->addWidget(gameTextView_, 1);
    auto* commandsLabel =
        Named(new QLabel(tr("commands that have last param fxt num:"), panel), "Label6");
    commandsLabel->setWordWrap(true); // a pixel wider than the panel at the window's font
    layout->addWidget(commandsLabel);
    layout->addWidget(matchTest_);
    return panel;
}

void FixerPage::resetCommandWords() {
    matchTest_->setPlainText(Latin1(DefaultCommandWordText()));
}

void FixerPage::loadFxtFile() {
    if (const auto chosen = gameTextChooser_->choose(Settings::shared().lastFxtFile()))
        loadFxt(*chosen);
}

// The game text file of the last run, read again at the start and scanned, so that the missing
// text numbers are listed from the first: a file that is gone or unreadable is left alone.
void FixerPage::loadLastFxtFile() {
    const QString last = Settings::shared().lastFxtFile();
    if (last.isEmpty())
        return;
    if (!QFileInfo(last).isFile()) {
        emit lastGameTextUnreadable(tr("the game text file %1 is gone: text numbers are not "
                                       "checked")
                                        .arg(QDir::toNativeSeparators(last)));
        return;
    }
    try {
        loadFxt(last);
    } catch (const ETessaryError& error) {
        emit lastGameTextUnreadable(
            tr("%1: text numbers are not checked").arg(QString::fromLocal8Bit(error.what())));
        return;
    }
    findBrokenReferences();
}

void FixerPage::loadFxt(const QString& path) {
    FileReadStream file(CorePath(path));
    auto decoded = std::make_shared<const std::string>(DecodeFXTStream(file));
    if (const std::optional<std::string> fault = GameTextFault(*decoded))
        throw ETessaryError(CorePath(path) + ": " + *fault);
    gameTextView_->setPlainText(Latin1(EditorTextOf(*decoded))); // one entry a line
    fxtText_ = std::move(decoded);
    Settings::shared().setLastFxtFile(path);
    emit gameTextLoaded(path);
}

std::string FixerPage::commandWords() const {
    return CoreBytes(matchTest_->toPlainText());
}

void FixerPage::findBrokenReferences() {
    if (scanning())
        return;
    // The pointer is null until the first load; a file that decodes to no text counts as not
    // loaded.
    if (!fxtText_ || fxtText_->empty()) {
        ShowMessage(this, tr("please load the fxt file first!"));
        return;
    }
    startScan();
}

// The scan runs off the window's thread over a snapshot of the script. Meanwhile the FXT view is
// hidden, the result list empty and the find button off; the progress bar moves. Afterwards, also
// when the scan fails, the view is shown again with its caret at the start and the bar stands at 0.
void FixerPage::startScan() {
    const int lines = script_->lines();
    progress_->setMaximum(std::max(0, lines - 1));
    progress_->setValue(0);
    output_->setUpdatesEnabled(false);
    output_->clear();
    references_.clear();
    gameTextView_->hide();
    findButton_->setAcceptsInput(false);
    scanned_ = std::make_shared<std::atomic<double>>(0);
    scan_->request<ScanResult>(
        [script = SharedText(text_()), words = commandWords(), fxt = fxtText_,
         scanned = scanned_](const std::atomic<bool>& stop) {
            ScanResult result;
            try {
                result.references = FindBrokenReferenceLines(EditorLineViews(*script), words, *fxt,
                                                             [&stop, &scanned](double done) {
                                                                 if (stop)
                                                                     throw ScanStopped();
                                                                 *scanned = done;
                                                             });
            } catch (...) {
                result.error = std::current_exception();
            }
            return result;
        },
        [this](ScanResult result) {
            RunReportingErrors([this, &result] { finishScan(std::move(result)); });
        });
    progressTimer_->start();
}

void FixerPage::finishScan(ScanResult result) {
    progressTimer_->stop();
    scanned_.reset();
    const auto restore = qScopeGuard([this] {
        output_->setUpdatesEnabled(true);
        gameTextView_->moveCursor(QTextCursor::Start);
        progress_->setValue(0);
        gameTextView_->show();
        findButton_->setAcceptsInput(true);
        emit scanFinished();
    });
    if (result.error)
        std::rethrow_exception(result.error);
    references_ = std::move(result.references);
    for (const BrokenReference& reference : references_)
        output_->addItem(Latin1(reference.text));
    emit referencesListed(output_->count());
}
