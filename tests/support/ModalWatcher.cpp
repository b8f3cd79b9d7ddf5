/*
 * A 10 ms timer looks for the active modal widget, so answers run from the event loop, including
 * the nested one a blocking dialog starts. The poll and an application-wide event filter share the
 * mark of the dialog last answered: the poll sets it, and a hide event or a poll that finds no
 * visible modal clears it.
 */
#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

ModalWatcher::ModalWatcher() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
    timer_.start(10);
    QCoreApplication::instance()->installEventFilter(this);
}

// A dialog that closes is done with: shown again (the same object), it is a new one.
bool ModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == answered_)
        answered_ = nullptr;
    // False lets the event go on to its receiver; the filter only observes.
    return false;
}

void ModalWatcher::poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) {
        answered_ = nullptr;
        return;
    }
    if (dialog == answered_ && sinceAnswer_.elapsed() < 500)
        return;                // an answered dialog may stay open a while
    // With the mark cleared, a dialog still open after this reject counts as new at the next poll
    // and uses up another answer.
    if (dialog == answered_) { // the answer did not close it: give up on it
        answered_ = nullptr;
        if (auto* plain = qobject_cast<QDialog*>(dialog))
            plain->reject();
        return;
    }
    // Marked before the answer runs, so that a hide during the answer can clear the mark again.
    answered_ = dialog;
    sinceAnswer_.start();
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

ModalWatcher::Answer ModalWatcher::chooseFile(const QString& path) {
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the override.
        static_cast<QDialog*>(files)->accept(); // QFileDialog::accept() checks the name
    };
}

ModalWatcher::Answer ModalWatcher::click(const QString& caption) {
    return [caption](QWidget* dialog) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // "&Save" matches the caption "Save".
            if (button->text().remove('&') == caption) {
                button->click();
                return;
            }
        }
        // This leaves the dialog open; a poll 500 ms or more after the answer rejects it.
        QFAIL(qPrintable("no button " + caption));
    };
}

ModalWatcher::Answer ModalWatcher::press(QMessageBox::StandardButton button) {
    return [button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box && box->button(button));
        box->button(button)->click();
    };
}
