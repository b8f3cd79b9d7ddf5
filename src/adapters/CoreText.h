#pragma once

#include <QFile>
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

// A file path as the core takes it (the file system's own bytes), and back.
inline std::string CorePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline QString FromCorePath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}
