#pragma once

#include <QObject>

// The error report component: while it exists, every error that no handler catches is shown
// in its dialog, which also offers to end the program.
class TVKO_friendlyexception : public QObject {
    Q_OBJECT
public:
    explicit TVKO_friendlyexception(QWidget* owner);
    ~TVKO_friendlyexception() override;

    void showError(const QString& message);

signals:
    void errorShown(const QString& message);

private:
    QWidget* owner_;
};
