#include "app/Application.h"

#include "errors/ErrorReport.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Tessary"));
    setApplicationName(QStringLiteral("Tessary"));
    // No display name: the toolkit would append it to every window title.
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
    }
    return false;
}
