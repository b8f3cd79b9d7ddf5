/*
 * Fetches the two reference documents as raw bytes and turns such bytes into text, choosing the
 * decoder by the first "charset=" found in them.
 */
#include "reference/Documents.h"

#include "reference/ReferenceText.h"

#include <QFile>
#include <QStringDecoder>

#include <cctype>

namespace {
// A resource that cannot be opened gives the same empty array as an empty one.
QByteArray Resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray MissionTemplateDocument() {
    const std::string_view page = MissionTemplatePage();
    // The array gets its own copy of the page's bytes.
    return {page.data(), static_cast<qsizetype>(page.size())};
}

QByteArray PedRemapsDocument() {
    return Resource(QStringLiteral(":/reference/PedRemaps.html"));
}

QString DecodedDocument(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf("charset=");
    if (at >= 0) {
        // 8 is the length of "charset="; for "charset=utf-8" the scan stops after the 8 and leaves
        // "utf-8".
        qsizetype end = at + 8;
        while (end < bytes.size() && (std::isalnum(static_cast<unsigned char>(bytes[end])) ||
                                      bytes[end] == '-' || bytes[end] == '_'))
            ++end;
        const QByteArray charset = bytes.mid(at + 8, end - at - 8);
        // The reference page's own code page, read by the program's table: the toolkit for
        // Windows reads no code pages but the Unicode ones and Latin-1.
        if (charset.compare("windows-1250", Qt::CaseInsensitive) == 0)
            return QString::fromStdString(
                Utf8OfWindows1250({bytes.constData(), static_cast<std::size_t>(bytes.size())}));
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    // Latin-1 gives every byte a character, so this last resort cannot fail.
    return QString::fromLatin1(bytes);
}
