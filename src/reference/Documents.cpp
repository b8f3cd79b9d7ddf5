#include "reference/Documents.h"

#include <QFile>

namespace {
QByteArray Resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray MissionTemplateDocument() {
    return Resource(QStringLiteral(":/reference/MissionTemplate.html"));
}

QByteArray PedRemapsDocument() {
    return Resource(QStringLiteral(":/reference/PedRemaps.html"));
}
