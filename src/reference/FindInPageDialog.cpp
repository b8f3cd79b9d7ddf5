/*
 * Builds the find dialog and runs its searches on the text view it was given. The view is also the
 * dialog's parent, so Qt deletes the dialog along with it.
 */
#include "reference/FindInPageDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

FindInPageDialog::FindInPageDialog(QTextBrowser* view) : QDialog(view), view_(view) {
    setWindowTitle(tr("Find"));
    setObjectName(QStringLiteral("findInPage"));
    text_ = new QLineEdit(this);
    matchCase_ = new QCheckBox(tr("Match &case"), this);
    wholeWord_ = new QCheckBox(tr("Match &whole word only"), this);
    auto* direction = new QGroupBox(tr("Direction"), this);
    up_ = new QRadioButton(tr("&Up"), direction);
    auto* down = new QRadioButton(tr("&Down"), direction);
    // The two buttons share the group box as their parent, which makes them exclude each other, so
    // findNext need only ask up_.
    down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* findNextButton =
        buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
    // Enter in the text field presses the default button.
    findNextButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(findNextButton, &QPushButton::clicked, this, &FindInPageDialog::findNext);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Fi&nd what:"), this), 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(matchCase_, 1, 0, 1, 2);
    layout->addWidget(wholeWord_, 2, 0);
    layout->addWidget(direction, 2, 1);
    layout->addWidget(buttons, 0, 2, 3, 1);
}

bool FindInPageDialog::findNext() {
    QTextDocument::FindFlags flags;
    if (matchCase_->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWord_->isChecked())
        flags |= QTextDocument::FindWholeWords;
    if (up_->isChecked())
        flags |= QTextDocument::FindBackward;
    // An empty text is not searched for and gives false. A match becomes the view's selection, so
    // the next call goes on from there. The search does not wrap: past the last match in its
    // direction it returns false and leaves the cursor where it was.
    return !text_->text().isEmpty() && view_->find(text_->text(), flags);
}
