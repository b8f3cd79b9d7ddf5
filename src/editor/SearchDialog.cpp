/*
 * Builds a find or replace dialog out of widgets and leaves the searching itself to whoever
 * listens to its signals. The constructor creates the controls for the chosen mode and forwards
 * button clicks as signals. A listener then reads the texts and options straight from the widgets,
 * and reports back through the status line. The replacement field is created only in replace mode,
 * so its pointer stays null in find mode and the other methods test it.
 */
#include "editor/SearchDialog.h"

#include "adapters/Named.h"
#include "text/SearchReplace.h"
#include "widgets/GroupTitleOnFrame.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

SearchDialog::SearchDialog(Mode mode, QWidget* parent) : QDialog(parent) {
    const bool replace = mode == Mode::Replace;
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    setModal(false);

    findText_ = Named(new QLineEdit(this), "findText");
    matchCase_ = Named(new QCheckBox(tr("Match &case"), this), "matchCase");
    wholeWord_ = Named(new QCheckBox(tr("Match &whole word only"), this), "wholeWord");
    auto* direction = Named(new QGroupBox(tr("Direction"), this), "direction");
    PutTitleOnFrame(direction);
    up_ = Named(new QRadioButton(tr("&Up"), direction), "up");
    auto* down = Named(new QRadioButton(tr("&Down"), direction), "down");
    down->setChecked(true);
    // The direction is one stop for Tab, on its checked button; the arrows choose the other.
    for (QRadioButton* button : {up_, down}) {
        // Checking one button unchecks the other, so both handlers run and the Tab stop moves with
        // the check mark.
        connect(button, &QRadioButton::toggled, button, [button](bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    // The Down button was checked before the handlers were connected, so no toggled signal has set
    // the policies yet; Up must be taken out of the Tab order by hand.
    up_->setFocusPolicy(Qt::ClickFocus);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    const auto addButton = [&](const QString& caption, const char* name, auto signal) {
        QPushButton* button =
            Named(buttons->addButton(caption, QDialogButtonBox::ActionRole), name);
        // Connects signal to signal: the click is re-emitted by the dialog, which stays open
        // because the button has only an action role.
        connect(button, &QPushButton::clicked, this, signal);
        return button;
    };
    // As the default button, it is also pressed by Enter in a text field.
    addButton(tr("&Find Next"), "findNext", &SearchDialog::findNextClicked)->setDefault(true);
    if (replace) {
        addButton(tr("&Replace"), "replace", &SearchDialog::replaceClicked);
        addButton(tr("Replace &All"), "replaceAll", &SearchDialog::replaceAllClicked);
    }
    Named(buttons->addButton(QDialogButtonBox::Cancel), "cancel");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);

    // A label's access key goes to its field.
    const auto labelFor = [this](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        return label;
    };
    auto* layout = new QGridLayout(this);
    int row = 0;
    layout->addWidget(labelFor(tr("Fi&nd what:"), findText_), row, 0);
    layout->addWidget(findText_, row++, 1);
    if (replace) {
        replacementText_ = Named(new QLineEdit(this), "replacementText");
        layout->addWidget(labelFor(tr("Re&place with:"), replacementText_), row, 0);
        layout->addWidget(replacementText_, row++, 1);
    }
    layout->addWidget(wholeWord_, row++, 0, 1, 2);
    layout->addWidget(matchCase_, row, 0);
    layout->addWidget(direction, row++, 1);
    status_ = Named(new QLabel(this), "status");
    layout->addWidget(status_, row, 0, 1, 2);
    // The button column spans all rows used: in find mode the status line is in row 3, so it spans
    // 4; in replace mode it spans 5.
    layout->addWidget(buttons, 0, 2, row + 1, 1);
    // textEdited fires only for typing by the user, so setting the text from code leaves the
    // status standing.
    connect(findText_, &QLineEdit::textEdited, status_, &QLabel::clear);
    setTabOrderTopToBottom(down);
}

// Tab walks the fields as they read: the texts, the options, the direction, then the buttons.
void SearchDialog::setTabOrderTopToBottom(QRadioButton* down) {
    QList<QWidget*> chain = {findText_};
    if (replacementText_)
        chain << replacementText_;
    chain << wholeWord_ << matchCase_ << up_ << down;
    // The buttons are looked up by the names given in the constructor, so this must run after they
    // exist and the names must match. In find mode the two replace buttons are not found and are
    // left out.
    for (const char* name : {"findNext", "replace", "replaceAll", "cancel"}) {
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            chain << button;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void SearchDialog::showInFront() {
    show();
    raise();
    activateWindow();
}

void SearchDialog::showStatus(const QString& text) {
    status_->setText(text);
}

void SearchDialog::showReplacedCount(int count) {
    if (count == 0)
        showStatus(tr("no occurrence found"));
    else if (count == 1)
        showStatus(tr("1 occurrence replaced"));
    else
        showStatus(tr("%1 occurrences replaced").arg(count));
}

QByteArray SearchDialog::findText() const {
    // Latin-1 gives one byte for each character, so offsets in the result count characters.
    return findText_->text().toLatin1();
}

QByteArray SearchDialog::replacementText() const {
    return replacementText_ ? replacementText_->text().toLatin1() : QByteArray();
}

SearchOptions SearchDialog::options() const {
    // The values are matched to the fields of SearchOptions by position, so their order here must
    // follow the struct's. Down needs no flag: it is Up unchecked.
    return {matchCase_->isChecked(), wholeWord_->isChecked(), up_->isChecked()};
}
