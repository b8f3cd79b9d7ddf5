#pragma once

#include <QObject>
#include <QString>

// Gives a control its designed name, which tests and the window look it up by.
template <typename T> T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
