#include "app/Application.h"

#include "errors/ErrorReport.h"
#include "platform/Memory.h"

#include <QDir>
#include <QIcon>

namespace {
// The icon's sizes, rendered from its drawing into the program's resources at build time.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const QString& size : QDir(QStringLiteral(":/icons")).entryList())
        icon.addFile(QStringLiteral(":/icons/") + size);
    return icon;
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    ReturnLargeBlocksWhenFreed(); // each edit makes a copy of the text for the live check
    setOrganizationName(QStringLiteral("Tessary"));
    setApplicationName(QStringLiteral("Tessary"));
    // No display name: the toolkit would append it to every window title.
    setDesktopFileName(QStringLiteral("org.tessary.Tessary")); // the desktop entry's name
    setWindowIcon(ApplicationIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
    }
    return false;
}
