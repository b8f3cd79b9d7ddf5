#include "ModalWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>

ModalWatcher::ModalWatcher() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
    timer_.start(10);
}

void ModalWatcher::poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) {
        answered_ = nullptr;
        return;
    }
    if (dialog == answered_)
        return; // an answered dialog may stay open a while
    answered_ = dialog;
    objectNames << dialog->objectName();
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        texts << box->text();
    else if (auto* report = dialog->findChild<QPlainTextEdit*>(QStringLiteral("message")))
        texts << report->toPlainText();
    if (!answers_.isEmpty()) {
        answers_.takeFirst()(dialog);
    } else if (auto* plain = qobject_cast<QDialog*>(dialog)) {
        plain->reject();
    }
}
