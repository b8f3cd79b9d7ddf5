/*
 * Registers the font files found on disk, then sets the program-wide font; the application object
 * must exist first.
 */
#include "app/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

void LoadProgramFonts() {
#ifndef _WIN32 // Windows has them
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "marlett.ttf"}) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QString::fromLatin1(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
#endif
    QFont font(QStringLiteral("Tahoma"));
    // The hint guides the choice of a substitute when Tahoma is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QApplication::setFont(font);
}
