#pragma once

#include <QObject>
#include <QString>

#include <string_view>

// Gives a control its designed name, which tests and the window look it up by.
template <typename T> T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Script bytes as the program's controls show them: one character per byte.
inline QString Latin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
