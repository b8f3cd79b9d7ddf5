#pragma once

#include <QApplication>

#include <functional>

// The application object. No exception ever leaves an event handler: notify() catches it and
// hands its message to the error handler, which the error report component installs.
class TApplication : public QApplication {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const QString& message)>;

    TApplication(int& argc, char** argv);

    static TApplication* instance();

    // Installs the handler of unhandled errors and returns the one it replaces.
    ErrorHandler setErrorHandler(ErrorHandler handler);
    void reportError(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorHandler errorHandler_;
};
