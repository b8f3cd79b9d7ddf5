#pragma once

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

    QStringList texts;       // message box texts, in order
    QStringList objectNames; // every modal dialog, in order

private:
    void poll();

    QTimer timer_;
    QList<Answer> answers_;
    QPointer<QWidget> answered_;
};
