#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// What the benchmarks that open the main window share: the program's per-user data and settings
// in the benchmark's own folder, so that a run leaves nothing behind, and a mission file there.

// The process's resident memory in MiB, as the system counts it (Linux); 0 where it cannot be read.
inline double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * 4096 / (1 << 20) : 0;
}

inline void UseDataFolder(const QTemporaryDir& dir) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
}

// The mission's path; empty when it cannot be written.
inline QString WriteMission(const QTemporaryDir& dir, const QByteArray& text) {
    const QString mission = dir.filePath("mission.ini");
    QFile file(mission);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return mission;
}
