#pragma once

#include <QApplication>

// The application object. No exception ever leaves an event handler: notify() catches it and
// hands its message to the error report.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
