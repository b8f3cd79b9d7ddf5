/*
 * Keeps the installed handlers in one list shared by the program and passes each message to the
 * newest, or to a message box when the list is empty.
 */
#include "errors/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace {
std::vector<std::pair<const void*, ErrorHandler>>& Handlers() {
    static std::vector<std::pair<const void*, ErrorHandler>> handlers; // the last one reports
    return handlers;
}
} // namespace

void InstallErrorHandler(const void* owner, ErrorHandler handler) {
    Handlers().emplace_back(owner, std::move(handler));
}

void RemoveErrorHandler(const void* owner) {
    std::erase_if(Handlers(), [owner](const auto& entry) { return entry.first == owner; });
}

void ReportError(const QString& message) {
    if (!Handlers().empty())
        Handlers().back().second(message);
    else
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                              message);
}

void ReportCurrentException() {
    try {
        // Rethrowing sorts the exception by type. bad_alloc derives from std::exception, so its
        // catch has to come first. With no exception being handled, this throw would call
        // std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        ReportError(QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        ReportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(QStringLiteral("unknown error"));
    }
}
