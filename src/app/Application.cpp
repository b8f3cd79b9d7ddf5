#include "app/Application.h"

#include <QMessageBox>

#include <algorithm>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tessary"));
    setApplicationDisplayName(QStringLiteral("Tessary"));
}

TApplication* TApplication::instance() {
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::installErrorHandler(const void* owner, ErrorHandler handler) {
    errorHandlers_.emplace_back(owner, std::move(handler));
}

void TApplication::removeErrorHandler(const void* owner) {
    std::erase_if(errorHandlers_, [owner](const auto& entry) { return entry.first == owner; });
}

void TApplication::reportError(const QString& message) {
    if (!errorHandlers_.empty())
        errorHandlers_.back().second(message);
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
