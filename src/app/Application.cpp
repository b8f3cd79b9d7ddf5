#include "app/Application.h"

#include <QMessageBox>

#include <exception>
#include <utility>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tessary"));
    setApplicationDisplayName(QStringLiteral("Tessary"));
}

TApplication* TApplication::instance() {
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

TApplication::ErrorHandler TApplication::setErrorHandler(ErrorHandler handler) {
    return std::exchange(errorHandler_, std::move(handler));
}

void TApplication::reportError(const QString& message) {
    if (errorHandler_)
        errorHandler_(message);
    else
        QMessageBox::critical(activeWindow(), applicationName(), message);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QStringLiteral("unknown error"));
    }
    return false;
}
