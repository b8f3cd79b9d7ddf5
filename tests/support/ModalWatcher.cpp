#include "ModalWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalWatcher::ModalWatcher() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
    timer_.start(10);
}

void ModalWatcher::poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible())
        return;
    objectNames << dialog->objectName();
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        texts << box->text();
    if (!answers_.isEmpty()) {
        answers_.takeFirst()(dialog);
    } else if (auto* plain = qobject_cast<QDialog*>(dialog)) {
        plain->reject();
    }
}
