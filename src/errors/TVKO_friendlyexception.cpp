/*
 * Registers itself as the application's error handler and shows each message in a modal box. The
 * destructor sets an empty handler, so the captured this is not used afterwards.
 */
#include "errors/TVKO_friendlyexception.h"

#include "app/Application.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

TVKO_friendlyexception::TVKO_friendlyexception(QWidget* owner) : QObject(owner), owner_(owner) {
    if (TApplication* app = TApplication::instance())
        app->setErrorHandler([this](const QString& message) { showError(message); });
}

TVKO_friendlyexception::~TVKO_friendlyexception() {
    if (TApplication* app = TApplication::instance())
        app->setErrorHandler({});
}

void TVKO_friendlyexception::showError(const QString& message) {
    // Emitted before exec(), so listeners hear of the error before the box blocks.
    emit errorShown(message);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("errorReport"));
    QPushButton* terminate = box.addButton(tr("terminate program"), QMessageBox::DestructiveRole);
    box.exec();
    // _Exit ends the process without running destructors.
    if (box.clickedButton() == terminate)
        std::_Exit(0);
}
