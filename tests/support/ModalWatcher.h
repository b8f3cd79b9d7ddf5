#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs that the code under test opens: each one that appears is recorded
// (its object name, and its text for a message box or an error report) and handed to the next
// answer in line, or closed when no answer is left.
class ModalWatcher : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget* dialog)>;

    ModalWatcher();

    void answerNext(Answer answer) { answers_ << std::move(answer); }

    // An answer for a file dialog: choose path and accept.
    static Answer chooseFile(const QString& path);
    // An answer for a dialog: click the button of that caption (access keys aside).
    static Answer click(const QString& caption);
    // An answer for a message box: press one of its standard buttons.
    static Answer press(QMessageBox::StandardButton button);

    QStringList texts;       // message box texts, in order
    QStringList objectNames; // every modal dialog, in order

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();

    QTimer timer_;
    QList<Answer> answers_;
    QPointer<QWidget> answered_;
    QElapsedTimer sinceAnswer_;
};
