/*
 * Hands out the reference pages as raw bytes, and turns such bytes into text by the character set
 * named in the page itself.
 */
#include "reference/Documents.h"

#include "reference/ReferenceText.h"

#include <QFile>
#include <QStringDecoder>

#include <cctype>

namespace {
// A resource that cannot be opened gives an empty array.
QByteArray Resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray MissionTemplateDocument() {
    const std::string_view page = MissionTemplatePage();
    return {page.data(), static_cast<qsizetype>(page.size())};
}

QByteArray PedRemapsDocument() {
    return Resource(QStringLiteral(":/reference/PedRemaps.html"));
}

QString DecodedDocument(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf("charset=");
    if (at >= 0) {
        // 8 is the length of "charset=": where windows-1250 and a closing quote follow it, the
        // scan stops at the quote and the name is windows-1250.
        qsizetype end = at + 8;
        while (end < bytes.size() && (std::isalnum(static_cast<unsigned char>(bytes[end])) ||
                                      bytes[end] == '-' || bytes[end] == '_'))
            ++end;
        QStringDecoder decoder(bytes.mid(at + 8, end - at - 8).constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromLatin1(bytes);
}
