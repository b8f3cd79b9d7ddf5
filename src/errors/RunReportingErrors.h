#pragma once

#include <QString>

#include <exception>

// Hands an error to the error report, as an unhandled error of the application is handed.
void ReportError(const QString& message);

// Runs a command that a control starts, and reports an error it throws right there, so that the
// error is reported as any unhandled one but does not unwind through the toolkit's own code.
template <typename Command> void RunReportingErrors(Command&& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ReportError(QString::fromLocal8Bit(error.what()));
    }
}
