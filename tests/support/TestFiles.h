#pragma once

#include "text/LineFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// A path as the program shows it: with the system's own separators ("C:\\Temp\\mission.ini" on
// Windows, where the toolkit's paths have "/").
inline QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A child program's text output with its lines ending as the tests write them: a Windows program
// ends them with CR LF.
inline QByteArray WithLfLineEnds(QByteArray text) {
#ifdef _WIN32
    text.replace("\r\n", "\n");
#endif
    return text;
}

// Whole-file reads and writes for test fixtures.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A regular file that is there but cannot be read: one byte larger than the largest input the
// programs read. It is sparse, so it takes no room on the disk.
inline void WriteUnreadableFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(static_cast<qint64>(kMaxInputBytes) + 1));
}
