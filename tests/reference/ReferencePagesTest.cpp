/*
 * Loads the mission template page and the ped remap page into real HtmlView widgets and compares
 * the resulting QTextDocument with the text, table cells and colours expected. Qt Test runs
 * initTestCase first and then the other slots in the order of their declaration, so the two views
 * it fills are shared by the later slots. The small functions at the top read a table through
 * cursors and cell formats. One slot leaves the pages aside and compares the program's
 * Windows-1250 table with Qt's decoder, and the last one drives the find dialog and reads its
 * result from the view's text cursor.
 */
#include "support/ModalWatcher.h"
#include "support/PageHost.h"
#include "support/TestMain.h"

#include "editor/CompletionEntries.h"
#include "editor/SearchDialog.h"
#include "reference/Documents.h"
#include "reference/HtmlView.h"
#include "reference/ReferenceText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {
// Puts a cursor at the start of each text block in turn; currentTable() is null outside a table,
// so the first block lying in one ends the walk. A document without tables gives nullptr, which
// the caller has to check.
QTextTable* FirstTable(QTextDocument* document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (QTextTable* table = cursor.currentTable())
            return table;
    }
    return nullptr;
}

// Selects from the cell's first cursor position to its last, so the text comes back exactly as
// stored: a no-break space stays U+00A0, where toPlainText() would turn it into a plain space.
QString CellText(QTextTable* table, int row, int column) {
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// A cell without a background has a NoBrush brush whose colour still reads as black. Returning an
// invalid QColor instead keeps "no fill" apart from a black fill, and it equals the default-built
// "none" in the samples.
QColor Fill(QTextTable* table, int row, int column) {
    const QBrush brush = table->cellAt(row, column).format().background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

QColor TextColour(QTextTable* table, int row, int column) {
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    // charFormat() describes the character before the cursor, so the cursor must first step over
    // the cell's first character; without the step it would not report the format of the cell's
    // own text.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().foreground().color();
}
} // namespace

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included at the end of the
// same source.
class ReferencePagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModalWatcher> watcher_;
    // Declared after watcher_, so it is destroyed first and the watcher outlives the host's pages.
    std::unique_ptr<PageHost> host_;
    HtmlView* missionTemplate_ = nullptr;
    HtmlView* pedRemaps_ = nullptr;

private slots:
    void initTestCase() {
        watcher_ = std::make_unique<ModalWatcher>();
        host_ = std::make_unique<PageHost>();
        missionTemplate_ = host_->show(new HtmlView);
        missionTemplate_->loadPage(MissionTemplateDocument());
        pedRemaps_ = host_->show(new HtmlView);
        pedRemaps_->loadPage(PedRemapsDocument());
    }

    void missionTemplate_holdsTitleSectionsAndEveryCommand() {
        QTextDocument* document = missionTemplate_->document();
        QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("GTA Template 22 Mission Description"));
        const QString text = document->toPlainText();
        qsizetype at = 0;
        for (const char* heading :
             {"GTA Mission Template Description", "January 21, 1998", "Note on this document",
              "Note on Coordinates", "Mission Object Creation", "Targets/Commands",
              "Notes on Triggers & Ordering", "Notes on Timed Objectives with zero timer.",
              "Line Numbering", "Line Number Zero", "Z-Values", "Startup & Multiphone triggering",
              "Doors", "Typical Errors", "GTA PED REMAPS", "A Guide to Ped Types in GTA",
              "Object types in GTA"}) {
            // Each search starts where the previous heading was found, so the list must stand in
            // page order; a heading that occurs only earlier in the text fails.
            const qsizetype found = text.indexOf(QString::fromLatin1(heading), at);
            QVERIFY2(found >= 0, heading);
            at = found;
        }
        for (std::string_view word : CommandWords())
            QVERIFY2(text.contains(QString::fromLatin1(word.data(), word.size())), word.data());
        for (QChar typographic : {QChar(0x201C), QChar(0x201D), QChar(0x2019), QChar(0x2026)})
            QVERIFY(text.contains(typographic));
    }

    // The page's own code page, as the program reads it for the hover texts, is the toolkit's.
    void windows1250_isReadAsTheToolkitReadsIt() {
        // Qt knows this code page only when built with wider codec support. QSKIP leaves the whole
        // slot, so the two EntryDescription checks below are passed over as well.
        QStringDecoder decoder("windows-1250");
        if (!decoder.isValid())
            QSKIP("this toolkit reads no code pages; the page is read by the program's own table");
        // Bytes below 0x80 are plain ASCII, so only the upper half can differ. Code points the
        // page leaves undefined are compared too: the program's table must give whatever Qt gives.
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            const QString expected = decoder.decode(QByteArray(1, byte));
            QCOMPARE(QString::fromStdString(Utf8OfWindows1250(std::string_view(&byte, 1))),
                     expected);
        }
        QCOMPARE(QString::fromStdString(EntryDescription("CAR", true)),
                 QStringLiteral("Puts a car of the given model on the map, turned to the given "
                                "angle."));
        QVERIFY(EntryDescription("CAR", false).empty());
    }

    void remapTable_rowsCellsAndColours() {
        QTextTable* table = FirstTable(pedRemaps_->document());
        QVERIFY(table);
        // One heading row and 64 remaps, in rows 1 to 64.
        QCOMPARE(table->rows(), 65);
        QCOMPARE(CellText(table, 0, 0), QStringLiteral("Remap number"));
        QCOMPARE(CellText(table, 1, 0), QStringLiteral("156"));
        QCOMPARE(CellText(table, 64, 0), QStringLiteral("149"));
        struct Sample {
            int row, column;
            const char* text;
            QColor fill, colour;
        };
        const QColor none, white(Qt::white), black(Qt::black);
        // Starts at row 1 to pass over the headings. An unknown remap gives -1, which the row > 0
        // check in the loop turns into a failure before any cell is read.
        auto rowOf = [table](const char* remap) {
            for (int row = 1; row < table->rows(); ++row) {
                if (CellText(table, row, 0) == QLatin1String(remap))
                    return row;
            }
            return -1;
        };
        // Equal words with different colours show that the colours come from the cell and not from
        // its text: "Dark Blue" is #0000FF for 181 but #000080 for 138, and "Green" is written in
        // white for 184 but in black for 139.
        const std::vector<Sample> samples = {
            {rowOf("156"), 2, "Blue", QColor("#0000FF"), white},
            {rowOf("156"), 3, "Red", QColor("#FF0000"), white},
            {rowOf("41"), 2, "Dark Cyan", QColor("#00BBBB"), black},
            {rowOf("41"), 6, "Tanned", QColor("#FFFFC1"), black},
            {rowOf("144"), 2, "White", none, black},
            {rowOf("181"), 2, "White", none, black},
            {rowOf("163"), 4, "Black", none, black},
            {rowOf("166"), 4, "Bald", none, black},
            {rowOf("181"), 3, "Dark Blue", QColor("#0000FF"), white},
            {rowOf("138"), 2, "Dark Blue", QColor("#000080"), white},
            {rowOf("182"), 4, "Ginger", QColor("#FFA748"), white},
            {rowOf("183"), 4, "Ginger", QColor("#FFA448"), white},
            {rowOf("184"), 3, "Green", QColor("#00FF00"), white},
            {rowOf("139"), 2, "Green", QColor("#00FF00"), black},
            {rowOf("145"), 8, "Yellow Shoulder piece", QColor("#FFFF00"), black},
            {rowOf("33"), 8, "Completely Grey!", QColor("#C0C0C0"), black},
            {rowOf("146"), 8, "White Cuffs", none, black},
        };
        for (const Sample& s : samples) {
            QVERIFY(s.row > 0);
            QCOMPARE(CellText(table, s.row, s.column), QString::fromLatin1(s.text));
            QCOMPARE(Fill(table, s.row, s.column), s.fill);
            QCOMPARE(TextColour(table, s.row, s.column), s.colour);
        }
        const int row143 = rowOf("143");
        QCOMPARE(Fill(table, row143, 8), QColor("#FF8000"));
        QCOMPARE(TextColour(table, row143, 8), white);
        QCOMPARE(CellText(table, row143, 10), QStringLiteral("1647"));
        QCOMPARE(CellText(table, rowOf("156"), 10), QString(QChar(0xA0)));
    }

    void findInPage_searchesTheTemplateBothWays() {
        HtmlView* mtd = missionTemplate_;
        mtd->showFindDialog();
        SearchDialog* dialog = mtd->findDialog();
        QVERIFY(dialog && dialog->isVisible());
        // The fields and buttons are found by object name, so renaming one in the dialog makes
        // findChild return null here. The lower-case text must find the heading in its own
        // capitals, so the search ignores case.
        dialog->findChild<QLineEdit*>("findText")->setText("line number zero");
        QTest::mouseClick(dialog->findChild<QPushButton*>("findNext"), Qt::LeftButton);
        QCOMPARE(mtd->textCursor().selectedText(), QStringLiteral("Line Number Zero"));
        // The upward search goes on from the selection the first search left, so the order of the
        // two matters. Comparing positions shows that the match lies before that heading.
        dialog->findChild<QRadioButton*>("up")->setChecked(true);
        dialog->findChild<QLineEdit*>("findText")->setText("Note on");
        QTest::mouseClick(dialog->findChild<QPushButton*>("findNext"), Qt::LeftButton);
        QCOMPARE(mtd->textCursor().selectedText(), QStringLiteral("Note on"));
        QVERIFY(mtd->textCursor().position() <
                mtd->document()->toPlainText().indexOf("Line Number Zero"));
    }
};

TESSARY_TEST_MAIN(ReferencePagesTest)
#include "ReferencePagesTest.moc"
