#pragma once

#include <QString>

#include <string>
#include <string_view>

// Between the core's byte strings and Qt's strings.

// Script bytes as the program's controls show them: one character per byte.
inline QString Latin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A control's text as the core takes it: one byte a character.
inline std::string CoreBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// File paths as the file system has them: bytes that need not be UTF-8. In a QString, valid
// UTF-8 is decoded and every other byte b is held as the lone surrogate U+DC00 + b (no valid
// decoding gives one), so the way back gives the same bytes. Qt's own file classes do not know
// these characters: paths that may hold them go to the file system through CorePath.
std::string CorePath(const QString& path);
QString FromCorePath(std::string_view path);

// Whether the path names a file of any kind, and a regular file (both through symbolic links).
bool IsExistingPath(const QString& path);
bool IsRegularFilePath(const QString& path);
// Whether the path names a folder (through symbolic links).
bool IsFolderPath(const QString& path);
// The folder part of a path ("." for a bare file name).
QString FolderOfPath(const QString& path);
// The path from the file system's root, without "." and ".." steps.
QString AbsoluteFilePath(const QString& path);
// Whether two paths name the same file, or would once it is made.
bool IsSameFilePath(const QString& first, const QString& second);
