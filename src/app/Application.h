#pragma once

#include <QApplication>

#include <functional>
#include <utility>
#include <vector>

// The application object. No exception ever leaves an event handler: notify() catches it and
// hands its message to the error handler, which the error report component installs.
class TApplication : public QApplication {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const QString& message)>;

    TApplication(int& argc, char** argv);

    static TApplication* instance();

    // Makes handler the one that reports unhandled errors, until its owner removes it; the
    // handler it replaces takes over again then. Owners may go in any order.
    void installErrorHandler(const void* owner, ErrorHandler handler);
    void removeErrorHandler(const void* owner);
    void reportError(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::vector<std::pair<const void*, ErrorHandler>> errorHandlers_; // the last one reports
};
