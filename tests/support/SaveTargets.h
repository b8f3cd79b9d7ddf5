#pragma once

// The kinds of file a save can be aimed at, made in a test folder, and what a save must leave of
// each. Nothing here touches a file outside the test folder: the device is made with mknod.
// Windows has none of the links, devices, pipes and modes: there the rows are a new file, a
// regular and a read-only one, a folder and a long name, and tests/windows/faults.sh checks a
// file that another program holds open.
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

inline const QByteArray kOldContent = "old\r\n";

// Columns: the kind of target, the name the save is given, whether the new content is written,
// and the reason after "Cannot create file NAME" when it is refused.
inline void AddSaveTargetColumns() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("reason");
}

// One row for each kind of target. A save that writes into devices and pipes (a bitmap) differs
// from one that must refuse them (a mission and its comments file). longName has 255 bytes in
// the longest file name the save writes.
inline void AddSaveTargetRows(const QString& longName, bool writesIntoSpecialFiles) {
    const QString notRegular = QStringLiteral(": not a regular file");
    QTest::newRow("new file") << "new file"
                              << "target" << true << "";
    QTest::newRow("regular") << "regular"
                             << "target" << true << "";
    QTest::newRow("read-only") << "read-only"
                               << "target" << false << ": it is read-only";
#ifndef _WIN32
    QTest::newRow("symbolic link") << "symbolic link"
                                   << "target" << true << "";
    QTest::newRow("hard link") << "hard link"
                               << "target" << true << "";
    QTest::newRow("device") << "device"
                            << "target" << writesIntoSpecialFiles
                            << (writesIntoSpecialFiles ? "" : notRegular);
    QTest::newRow("pipe") << "pipe"
                          << "target" << writesIntoSpecialFiles
                          << (writesIntoSpecialFiles ? "" : notRegular);
#else
    static_cast<void>(writesIntoSpecialFiles);
#endif
    QTest::newRow("folder") << "folder"
                            << "target" << false << notRegular;
    QTest::newRow("255-byte name") << "new file" << longName << true << "";
}

// Makes a target of the kind at folder/name. A symbolic link points to real/name, a hard link
// has the second name twin. Skips the test for a device where it does not run as root.
#ifdef _WIN32
inline void MakeSaveTarget(const QDir& folder, const QString& kind, const QString& name) {
    if (kind == "regular" || kind == "read-only") {
        WriteAll(folder.filePath(name), kOldContent);
        if (kind == "read-only")
            QVERIFY(QFile::setPermissions(folder.filePath(name), QFileDevice::ReadOwner));
    } else if (kind == "folder") {
        QVERIFY(folder.mkdir(name));
    }
}

inline void VerifySaveTarget(const QDir& folder, const QString& kind, const QString& name,
                             bool written, const QByteArray& content) {
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        QVERIFY2(!entry.startsWith(".tessary-"), qPrintable(entry)); // no temporary file left
    const QFileInfo target(folder.filePath(name));
    if (kind == "folder") {
        QVERIFY(target.isDir());
    } else if (kind == "new file" && !written) {
        QVERIFY(!target.exists());
    } else {
        QCOMPARE(target.isWritable(), kind != "read-only");
        QCOMPARE(ReadAll(target.filePath()), written ? content : kOldContent);
    }
}
#else
inline void MakeSaveTarget(const QDir& folder, const QString& kind, const QString& name) {
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    if (kind == "regular" || kind == "read-only" || kind == "hard link") {
        WriteAll(folder.filePath(name), kOldContent);
        QVERIFY(::chmod(path, kind == "read-only" ? 0444 : 0640) == 0);
        if (kind == "hard link")
            QVERIFY(::link(path, QFile::encodeName(folder.filePath("twin"))) == 0);
    } else if (kind == "symbolic link") {
        QVERIFY(folder.mkdir("real"));
        WriteAll(folder.filePath("real/" + name), kOldContent);
        QVERIFY(QFile::link("real/" + name, folder.filePath(name)));
    } else if (kind == "device") {
        if (::geteuid() != 0)
            QSKIP("making a device takes root");
        QVERIFY(::mknod(path, S_IFCHR | 0666, makedev(1, 3)) == 0); // as /dev/null
    } else if (kind == "pipe") {
        QVERIFY(::mkfifo(path, 0600) == 0);
    } else if (kind == "folder") {
        QVERIFY(folder.mkdir(name));
    }
}

inline mode_t FileTypeAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Checks what the save left at folder/name: the content where it was written (a device or a pipe
// is still one), the old state where it was refused.
inline void VerifySaveTarget(const QDir& folder, const QString& kind, const QString& name,
                             bool written, const QByteArray& content) {
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        QVERIFY2(!entry.startsWith(".tessary-"), qPrintable(entry)); // no temporary file left
    const QString path = folder.filePath(name);
    const QByteArray expected = written ? content : kOldContent;
    if (kind == "device") {
        QCOMPARE(FileTypeAt(path), mode_t(S_IFCHR));
    } else if (kind == "pipe") {
        QCOMPARE(FileTypeAt(path), mode_t(S_IFIFO));
    } else if (kind == "folder") {
        QCOMPARE(FileTypeAt(path), mode_t(S_IFDIR));
    } else if (kind == "symbolic link") {
        QCOMPARE(FileTypeAt(path), mode_t(S_IFLNK));
        QCOMPARE(ReadAll(folder.filePath("real/" + name)), expected);
    } else if (kind == "new file") {
        QCOMPARE(FileTypeAt(path), written ? mode_t(S_IFREG) : mode_t(0));
        if (written)
            QCOMPARE(ReadAll(path), content);
    } else {
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(path), &status) == 0);
        QCOMPARE(status.st_mode & 07777, mode_t(kind == "read-only" ? 0444 : 0640));
        QCOMPARE(status.st_nlink, nlink_t(kind == "hard link" ? 2 : 1));
        QCOMPARE(ReadAll(path), expected);
        if (kind == "hard link")
            QCOMPARE(ReadAll(folder.filePath("twin")), expected);
    }
}
#endif

// The reason a refused save gives, in full.
inline QString SaveRefusal(const QDir& folder, const QString& failingName, const QString& reason) {
    return "Cannot create file " + folder.filePath(failingName) + reason;
}
