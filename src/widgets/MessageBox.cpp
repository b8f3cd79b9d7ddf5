#include "widgets/MessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>

#include <utility>

namespace {
// Room for the caption in the window manager's title bar, beside its icon and buttons: a box
// with a short message would otherwise be narrower than its own title.
void MakeRoomForTheTitle(QMessageBox& box) {
    constexpr int kTitleBarExtras = 120; // the window's icon and three buttons, with margins
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The standard buttons' captions with an access key each, as a desktop's own questions have.
void GiveAccessKeys(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Save, QT_TRANSLATE_NOOP("MessageBox", "&Save")},
        {QMessageBox::Discard, QT_TRANSLATE_NOOP("MessageBox", "&Discard")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MessageBox", "&Cancel")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "&Yes")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "&No")},
    };
    for (const auto& [button, caption] : captions) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QCoreApplication::translate("MessageBox", caption));
    }
}
} // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    MakeRoomForTheTitle(box);
    box.exec();
}

QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text, buttons,
                    parent);
    GiveAccessKeys(box);
    MakeRoomForTheTitle(box);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool AskToProceed(QWidget* parent, const QString& text, const QString& proceedCaption) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Cancel, parent);
    GiveAccessKeys(box);
    MakeRoomForTheTitle(box);
    QPushButton* proceed = box.addButton(proceedCaption, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == proceed;
}
