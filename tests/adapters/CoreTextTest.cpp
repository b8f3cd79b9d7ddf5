// File paths between the file system's bytes and Qt's strings.
#include "adapters/CoreText.h"

#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {
// How a byte that is no part of valid UTF-8 stands in a path string.
QString Escaped(std::initializer_list<int> bytes) {
    // Byte 0xE9 becomes U+DCE9, a lone low surrogate, which valid UTF-8 never decodes to, so it
    // cannot be confused with a real character.
    QString escaped;
    for (int byte : bytes)
        escaped += QChar(static_cast<char16_t>(0xDC00 + byte));
    return escaped;
}
} // namespace

class CoreTextTest : public QObject {
    Q_OBJECT

private slots:
    void pathBytes_comeBackAsTheyWent_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown"); // what the window shows of the name
        QTest::newRow("ascii") << QByteArray("/tmp/m.ini") << "/tmp/m.ini";
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x9a\x97.ini")
                               << QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x9a\x97.ini");
        // 0xE9 would open a three-byte sequence, but a full stop follows it.
        QTest::newRow("latin-1") << QByteArray("caf\xe9.ini") << "caf" + Escaped({0xe9}) + ".ini";
        QTest::newRow("cut sequence") << QByteArray("a\xe2\x82") << "a" + Escaped({0xe2, 0x82});
        // These bytes are a two-byte spelling of '/'; they must stay escaped and not turn into a
        // path separator.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << Escaped({0xc0, 0xaf});
        // Decoded by bit pattern alone, this would be U+D800, a surrogate that UTF-8 may not
        // encode.
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << Escaped({0xed, 0xa0, 0x80});
        // The same reading here gives U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << Escaped({0xf4, 0x90, 0x80, 0x80});
    }

    void pathBytes_comeBackAsTheyWent() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString path = FromCorePath(bytes.toStdString());
        QCOMPARE(path, shown);
        QCOMPARE(CorePath(path), bytes.toStdString());
    }

    // The file system's questions about a path keep its name outside ASCII (on Windows, where the
    // standard library reads a narrow path in the system's code page, too).
    void pathsOutsideAscii_keepTheirNames() {
        QTemporaryDir dir;
        const QString folder =
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("Misi\u00f3n \u0436")));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QDir::separator() + QStringLiteral("se\u00f1al.ini");
        QFile(file).open(QIODevice::WriteOnly);
        QVERIFY(IsFolderPath(folder));
        QVERIFY(IsRegularFilePath(file));
        QCOMPARE(FolderOfPath(file), folder);
        QCOMPARE(AbsoluteFilePath(file), file);
        QVERIFY(IsSameFilePath(file, QDir::fromNativeSeparators(file)));
    }

    void randomBytes_comeBackAsTheyWent() {
        // The fixed seed gives the same inputs on every run, so a failure can be repeated.
        std::mt19937 random(5);
        for (int round = 0; round < 2000; ++round) {
            // Lengths run from 0 to 11, which includes the empty path.
            std::string bytes(random() % 12, '\0');
            // About three bytes in four are 128 or above, so broken sequences are common, while
            // the rest put ASCII, zero bytes included, between them.
            for (char& byte : bytes)
                byte = static_cast<char>(random() % 4 == 0 ? random() % 128 : 128 + random() % 128);
            QCOMPARE(CorePath(FromCorePath(bytes)), bytes);
        }
    }
};

TESSARY_TEST_MAIN(CoreTextTest)
#include "CoreTextTest.moc"
