// The File menu's recent files: the last missions opened or saved, newest first.
#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "app/MainWindow.h"
#include "errors/RunReportingErrors.h"
#include "platform/Paths.h"
#include "settings/Settings.h"

#include <QMenu>

namespace {
QString WithoutAccessKeys(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "&1 name (folder)" to "&9 name (folder)", then "1&0 name (folder)": the digit is the access
// key; the folder tells the many files of one name apart (each mod has its MISSION.INI).
QString NumberedCaption(int index, const QString& path) {
    const QString number = index < 9 ? QStringLiteral("&%1").arg(index + 1) : QStringLiteral("1&0");
    const QString name = FromCorePath(FileNamePart(CorePath(path)));
    return number + QLatin1Char(' ') + WithoutAccessKeys(name) + QStringLiteral(" (") +
           WithoutAccessKeys(FolderOfPath(path)) + QLatin1Char(')');
}
} // namespace

void MainWindow::createRecentFilesMenu() {
    auto* fileMenu = findChild<QMenu*>(QStringLiteral("FileMenu"));
    recentMenu_ = Named(new QMenu(tr("Recent &files"), fileMenu), "FileRecentMenu");
    fileMenu->insertMenu(actions_.recentFilesPlace, recentMenu_);
    fillRecentFilesMenu();
    connect(&Settings::shared(), &Settings::recentFilesChanged, this,
            &MainWindow::fillRecentFilesMenu);
}

void MainWindow::fillRecentFilesMenu() {
    recentMenu_->clear();
    const QStringList recent = Settings::shared().recentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        QAction* action = recentMenu_->addAction(NumberedCaption(i, recent[i]));
        action->setStatusTip(recent[i]);
        ConnectReportingErrors(action, &QAction::triggered, this,
                               [this, path = recent[i]] { openRecentFile(path); });
    }
    recentMenu_->addSeparator();
    QAction* clear =
        Named(recentMenu_->addAction(tr("&Clear recent files")), "FileClearRecentItem");
    clear->setStatusTip(tr("Empty the list of recent files"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, &MainWindow::clearRecentFiles);
}

// Opened as Open opens; a file that is gone is reported as Open reports it, and leaves the list.
void MainWindow::openRecentFile(const QString& path) {
    if (!document_->maySaveChanges())
        return;
    document_->requireRecentFile(path);
    OpenDocument(path);
}

void MainWindow::clearRecentFiles() {
    document_->clearRecentFiles();
}
