/*
 * Passes the message to the TApplication instance, or shows a critical box without one.
 */
#include "errors/RunReportingErrors.h"

#include "app/Application.h"

#include <QMessageBox>

void ReportError(const QString& message) {
    if (TApplication* app = TApplication::instance())
        app->reportError(message);
    else
        QMessageBox::critical(nullptr, QStringLiteral("Tessary"), message);
}
