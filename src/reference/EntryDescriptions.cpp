/*
 * Looks up an entry's description in a table parsed from the mission template page: the page is
 * decoded, matched entry by entry and stored under a key of line kind and word.
 */
#include "reference/EntryDescriptions.h"

#include "script/CommandWords.h"

#include "adapters/CoreText.h"
#include "reference/Documents.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {
// The page sets each entry as its template in bold, then its description in a paragraph's
// second font run.
QHash<QString, QString> ReadDescriptions() {
    // The dot has to match line breaks too, for a description may run over several lines; the lazy
    // group ends at the first closing tags.
    static const QRegularExpression entry(
        QStringLiteral("<b>([^<]+)</b></font><br>\\s*<font[^>]*>(.*?)</font></p>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString page = DecodedDocument(MissionTemplateDocument());
    QHash<QString, QString> descriptions;
    for (auto match = entry.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString entryText = QTextDocumentFragment::fromHtml(found.captured(1)).toPlainText();
        const std::string bytes = CoreBytes(entryText);
        // The prefix keeps a word's two kinds of line apart, as in "o CAR" and "a CAR";
        // EntryDescription must build its key the same way.
        const QString key =
            (entryText.startsWith(Latin1(kPositionedPrefix)) ? QStringLiteral("o ")
                                                             : QStringLiteral("a ")) +
            Latin1(CommandWordOf(bytes));
        descriptions.insert(
            key, QTextDocumentFragment::fromHtml(found.captured(2)).toPlainText().simplified());
    }
    return descriptions;
}
} // namespace

QString EntryDescription(std::string_view word, bool objectLine) {
    // The page is parsed once, at the first call.
    static const QHash<QString, QString> descriptions = ReadDescriptions();
    return descriptions.value((objectLine ? QStringLiteral("o ") : QStringLiteral("a ")) +
                              Latin1(word));
}
