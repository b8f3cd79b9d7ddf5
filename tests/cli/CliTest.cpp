// tessary-cli against the window: the same files give the same bytes.
#include "support/CityFile.h"
#include "support/ModalWatcher.h"
#include "support/SaveTargets.h"
#include "support/StyleFileBuilder.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "script/CheckRules.h"

#include "analysis/DebugPage.h"
#include "app/MainWindow.h"
#include "bitmap/BitmapFile.h"
#include "city/CityPicture.h"
#include "editor/ScriptEditor.h"
#include "fxt/FixerPage.h"
#include "fxt/GameTextFile.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <array>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What one run of the tool left behind. The exit code of -1 stays when the run did not end in
// time, so a comparison with any of the tool's own codes, 0 to 3, fails instead of passing on
// empty output.
struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the tool without a shell, so arguments reach it as they are, spaces and empty ones
// included, and waits up to 30 seconds. Standard output and standard error are collected apart,
// which lets the tests check that findings and messages go to the right one.
CliResult RunCli(const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(TESSARY_CLI_PATH), args);
    if (!cli.waitForFinished(30000))
        return {};
    return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
}

// The tool run with `input` as its standard input.
CliResult RunCliWithInput(const QStringList& args, const QByteArray& input) {
    QProcess cli;
    cli.start(QStringLiteral(TESSARY_CLI_PATH), args);
    cli.write(input);
    // Closing the channel marks the end of the input once the written bytes are out; without it a
    // command that reads to the end would wait until the timeout. The wait here is longer than in
    // RunCli because one test sends over 100 MB through this pipe.
    cli.closeWriteChannel();
    if (!cli.waitForFinished(120000))
        return {};
    return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
}

CliResult RunLsp(const QByteArray& input) {
    return RunCliWithInput({QStringLiteral("lsp")}, input);
}

// Puts the header of the language server protocol before a message. The length counts bytes, not
// characters, which is why the body is taken as a QByteArray.
QByteArray Framed(const QByteArray& body) {
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The bodies of the framed messages in the output, as JSON objects.
QList<QJsonObject> Messages(const QByteArray& output) {
    // Walks the output from frame to frame. "Content-Length: " is 16 characters, so the number
    // lies between at + 16 and the blank line, and the body starts 4 bytes after that: with a
    // length of 5 the blank line is found at 17, the body runs from 21 to 25 and the next frame
    // starts at 26. It relies on the length being a frame's only header; text without a blank line
    // ends the walk.
    QList<QJsonObject> messages;
    for (qsizetype at = 0; at < output.size();) {
        const qsizetype blank = output.indexOf("\r\n\r\n", at);
        if (blank < 0)
            break;
        const qsizetype length = output.mid(at + 16, blank - at - 16).toLongLong();
        messages << QJsonDocument::fromJson(output.mid(blank + 4, length)).object();
        at = blank + 4 + length;
    }
    return messages;
}

// Opens the script in the window and runs the broken-reference scan with the game text; false
// when the scan does not end.
bool ScanInWindow(MainWindow& window, const QString& script, const QString& fxt) {
    // The script has to be open and the game text loaded before the scan starts, as it works on
    // both. The wait at the end runs the event loop and counts only a signal that arrives during
    // it, so this depends on the page reporting the end of the scan after findBrokenReferences has
    // returned.
    window.OpenDocument(script);
    auto* page = window.findChild<FixerPage*>("Fixer");
    page->loadFxt(fxt);
    QSignalSpy finished(page, &FixerPage::scanFinished);
    page->findBrokenReferences();
    return finished.wait(30000);
}

// Joins lines in the form the merge command prints: LF after every line, the last one too.
QByteArray LfLines(const Lines& lines) {
    QByteArray bytes;
    for (const std::string& line : lines)
        bytes += QByteArray::fromStdString(line) + '\n';
    return bytes;
}
} // namespace

// Each private slot is a test that Qt Test calls by itself, and a slot named with _data at the end
// fills the rows for the slot of the same name. One temporary folder serves the whole class:
// m.ini, m.comments and empty.fxt are made once at the start and later tests only read them. Other
// names, such as refs.txt, are used by more than one test with different contents, so a test must
// write its files before it uses them.
class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ModalWatcher watcher_; // answers the window's messages

    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        WriteAll(path("empty.fxt"), {});
        WriteAll(path("m.ini"), "[1]\r\n1 (1,2,3) PLAYER 0 256\r\n\x01\xfe text \r\n-1\nlast");
        WriteAll(path("m.comments"), "// one\n\nx // three\n\n// five\n\n// seven\n\n");
    }

    // The window is the reference: the tool's output has to equal the editor's lines and the
    // entries of the section list, byte for byte. The last comparison spells the section name out,
    // so the two cannot agree on a wrong one. It also shows that the name is the header joined
    // with the line after it.
    void mergeAndSections_matchOpeningInTheWindow() {
        MainWindow window;
        window.OpenDocument(path("m.ini"));

        const CliResult merged = RunCli({"merge", path("m.ini")});
        QCOMPARE(merged.exitCode, 0);
        QCOMPARE(merged.out, LfLines(window.findChild<ScriptEditor*>("text_")->scriptLines()));

        const CliResult sections = RunCli({"sections", path("m.ini")});
        QCOMPARE(sections.exitCode, 0);
        auto* box = window.findChild<QComboBox*>("sectiondropdown");
        QByteArray names;
        for (int i = 0; i < box->count(); ++i)
            names += box->itemText(i).toLatin1() + '\n';
        QCOMPARE(sections.out, names);
        QCOMPARE(sections.out, QByteArray("[1] 1 (1,2,3) PLAYER 0 256\n"));
    }

    // A command never writes over a file it reads in the same run, by any of its names.
    void outputThatIsAnInput_isRefusedAndNothingIsWritten_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("kept");
        QTest::newRow("map over its mission")
            << QStringList{"map", "in.ini", "1", "in.ini"} << "in.ini";
        QTest::newRow("map over a link to it")
            << QStringList{"map", "in.ini", "1", "link.ini"} << "in.ini";
        QTest::newRow("map lines over the mission")
            << QStringList{"map", "in.ini", "1", "out.bmp", "--lines", "in.ini"} << "in.ini";
        QTest::newRow("map over the comments")
            << QStringList{"map", "in.ini", "1", "in.comments"} << "in.comments";
        QTest::newRow("split over its text")
            << QStringList{"split", "in.ini", "in.ini"} << "in.ini";
        QTest::newRow("split over the text as comments")
            << QStringList{"split", "in.comments", "in.ini"} << "in.comments";
    }

    void outputThatIsAnInput_isRefusedAndNothingIsWritten() {
        QFETCH(QStringList, args);
        QFETCH(QString, kept);
        QTemporaryDir folder;
        const QByteArray mission = "[1]\r\n1 (1,2,3) PLAYER 0 256\r\n-1\r\n-1\r\n";
        WriteAll(folder.filePath("in.ini"), mission);
        WriteAll(folder.filePath("in.comments"), "// one\r\n");
        // On Unix this makes a symbolic link, so link.ini and in.ini are two names of one file.
        QVERIFY(QFile::link(folder.filePath("in.ini"), folder.filePath("link.ini")));
        const QByteArray before = ReadAll(folder.filePath(kept));
        // Only arguments with a dot in them are file names here; the command, the section number
        // and "--lines" have none and stay as they are. Rows can therefore be written without
        // knowing the folder, which is new for each row.
        for (QString& arg : args) {
            if (arg.contains('.'))
                arg = folder.filePath(arg);
        }
        const CliResult run = RunCli(args);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("that the command reads; nothing was written"), run.err);
        QCOMPARE(ReadAll(folder.filePath(kept)), before);
        // One row gives a harmless bitmap and a listing that would overwrite the mission. The
        // bitmap must be missing too: the refusal comes before the first output is written, not
        // between the two.
        QVERIFY(!QFile::exists(folder.filePath("out.bmp")));
    }

    // Takes the same text down both ways: the window opens the pair and another window saves its
    // lines, while the tool merges the pair into a text and splits that again. Both resulting
    // files are compared, as the comments file is written by the same save.
    void split_matchesSavingInTheWindow() {
        MainWindow window;
        window.OpenDocument(path("m.ini"));
        MainWindow
            fresh; // a window that has read no comments file yet saves with CR LF, as the tool
        fresh.findChild<ScriptEditor*>("text_")->setLines(
            window.findChild<ScriptEditor*>("text_")->scriptLines());
        fresh.SaveDocument(path("window.ini"));

        WriteAll(path("text.txt"), RunCli({"merge", path("m.ini")}).out);
        const CliResult split = RunCli({"split", path("text.txt"), path("cli.ini")});
        QCOMPARE(split.exitCode, 0);
        QCOMPARE(ReadAll(path("cli.ini")), ReadAll(path("window.ini")));
        QCOMPARE(ReadAll(path("cli.comments")), ReadAll(path("window.comments")));
    }

    void split_toEachKindOfTarget_data() {
        AddSaveTargetColumns();
        // The name is as long as it can be with its companion: 246 + 4 characters for the mission,
        // but 246 + 9 = 255 for the comments file, the usual limit for a file name on Linux. One
        // more character and the pair could not be written although the mission's own name would
        // still fit.
        AddSaveTargetRows(QString(246, 'x') + ".ini", false);
    }

    void split_toEachKindOfTarget() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        MakeSaveTarget(folder, kind, name);
        // The listing is taken after the target is made and includes hidden entries, so a refused
        // save that left a temporary file behind would show up as a difference.
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden);
        WriteAll(path("split.txt"), "new // note\n");

        const CliResult split = RunCli({"split", path("split.txt"), folder.filePath(name)});
        // The text is cut where the comment begins, so the space before "//" stays with the
        // script: "new // note" gives "new " and "// note". Both files get CR LF although the text
        // had LF.
        VerifySaveTarget(folder, kind, name, written, "new \r\n");
        const QString comments = QFileInfo(name).completeBaseName() + ".comments";
        if (written) {
            QCOMPARE(split.exitCode, 0);
            QCOMPARE(ReadAll(folder.filePath(comments)), QByteArray("// note\r\n"));
        } else {
            QCOMPARE(split.exitCode, 1);
            QCOMPARE(split.err,
                     "tessary-cli: " + SaveRefusal(folder, name, reason).toLocal8Bit() + "\n");
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden), before);
        }
    }

    void map_toEachKindOfTarget_data() {
        AddSaveTargetColumns();
        // A bitmap has no companion file, so its own name may use the full 255 characters: 251 +
        // 4.
        AddSaveTargetRows(QString(251, 'x') + ".bmp", true);
    }

    void map_toEachKindOfTarget() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        MakeSaveTarget(folder, kind, name);
        // The map is first drawn into an ordinary file, and those bytes are what each kind of
        // target has to receive.
        QCOMPARE(RunCli({"map", path("m.ini"), "1", path("expected.bmp")}).exitCode, 0);
        const QByteArray bitmap = ReadAll(path("expected.bmp"));

        QProcess reader; // a pipe is written into only while something reads it
        reader.setStandardOutputFile(path("piped.bmp"));
        // Opening a named pipe for writing blocks until someone has it open for reading, so the
        // reader has to be started before the tool. It ends when the tool closes its end, and only
        // then is the copy in piped.bmp complete.
        if (kind == "pipe")
            reader.start("cat", {folder.filePath(name)});
        const CliResult map = RunCli({"map", path("m.ini"), "1", folder.filePath(name)});
        VerifySaveTarget(folder, kind, name, written, bitmap);
        if (kind == "pipe") {
            QVERIFY(reader.waitForFinished(30000));
            QCOMPARE(ReadAll(path("piped.bmp")), bitmap);
        }
        QCOMPARE(map.exitCode, written ? 0 : 1);
        QCOMPARE(map.err,
                 written
                     ? QByteArray()
                     : "tessary-cli: " + SaveRefusal(folder, name, reason).toLocal8Bit() + "\n");
    }

    // Owners and groups are kept. Root gives a new file the old owner and group; another user
    // rewrites a group-writable file of root's in place; a folder the user may not write is
    // refused. Only where the tests run as root can they act as another user.
    void split_keepsOwnerAndGroup_asRootAndAsAnotherUser() {
        if (::geteuid() != 0)
            QSKIP("acting as another user takes root");
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed");
        const uid_t nobody = 65534;
        const gid_t team = 4242; // a group nobody is given for the run
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        // Makes a file, or a folder when the name ends in a slash, with the given owner, group and
        // mode. The mode is set by chmod after creation, so the umask of the test run cannot trim
        // it. A QVERIFY that fails in here leaves only the lambda: the test is marked as failed,
        // yet its next lines still run.
        const auto make = [&folder](const QString& name, mode_t mode, uid_t owner, gid_t group) {
            const QByteArray path = QFile::encodeName(folder.filePath(name));
            if (name.endsWith('/'))
                QVERIFY(folder.mkpath(name));
            else
                WriteAll(folder.filePath(name), "old\r\n");
            QVERIFY(::chown(path, owner, group) == 0 && ::chmod(path, mode) == 0);
        };
        const QString cli = folder.filePath("tessary-cli"); // where the other user may run it
        QVERIFY(QFile::copy(QStringLiteral(TESSARY_CLI_PATH), cli));
        // QTemporaryDir makes its folder for its owner alone. Without opening it to 0755 the other
        // user could not even reach the copied tool, and each of that user's runs would fail for
        // the wrong reason.
        make("./", 0755, 0, 0);
        make("split.txt", 0644, 0, 0);
        WriteAll(folder.filePath("split.txt"), "new // note\n");
        make("shared/", 0777, 0, 0);
        make("shared/theirs.ini", 0640, nobody, team);
        make("shared/group.ini", 0664, 0, team);
        make("closed/", 0755, 0, 0);
        make("closed/open.ini", 0666, 0, 0);
        // As the other user, setpriv changes the user and the group and gives the supplementary
        // group "team" before it runs the tool. That membership is what makes shared/group.ini,
        // mode 0664, writable for a user who does not own it.
        const auto split = [&](const QString& mission, bool asNobody) {
            QProcess process;
            const QStringList args = {"split", folder.filePath("split.txt"),
                                      folder.filePath(mission)};
            if (asNobody)
                process.start(setpriv, QStringList{"--reuid=65534", "--regid=65534",
                                                   "--groups=" + QString::number(team), cli} +
                                           args);
            else
                process.start(cli, args);
            process.waitForFinished(30000);
            return CliResult{process.exitCode(), process.readAllStandardOutput(),
                             process.readAllStandardError()};
        };
        // Gives owner, group and permission bits in one list, so a single comparison covers the
        // three. The mask 07777 drops the file type that st_mode also carries.
        const auto owners = [&folder](const QString& name) {
            struct stat status {};
            ::stat(QFile::encodeName(folder.filePath(name)), &status);
            return QList<uint>{status.st_uid, status.st_gid, status.st_mode & 07777};
        };

        // Root could write any file, so success alone proves little; what counts is that the
        // mission still belongs to nobody and "team" with mode 0640, and did not become root's.
        QCOMPARE(split("shared/theirs.ini", false).err, QByteArray());
        QCOMPARE(ReadAll(folder.filePath("shared/theirs.ini")), QByteArray("new \r\n"));
        QCOMPARE(owners("shared/theirs.ini"), QList<uint>({nobody, team, 0640}));

        QCOMPARE(split("shared/group.ini", true).err, QByteArray());
        QCOMPARE(ReadAll(folder.filePath("shared/group.ini")), QByteArray("new \r\n"));
        QCOMPARE(owners("shared/group.ini"), QList<uint>({0, team, 0664}));
        // The umask can only be read by setting it, so it is set to 0 and put back at once. The
        // tool inherits the same value, which decides the mode of the new comments file: 0666 with
        // a umask of 0022 gives 0644.
        const mode_t umask = ::umask(0);
        ::umask(umask);
        QCOMPARE(owners("shared/group.comments"), QList<uint>({nobody, nobody, 0666 & ~umask}));

        // The mission itself may be written by anyone, but its folder belongs to root and the
        // comments file would have to be created there. The save has to find this out before it
        // touches the mission: the old text stays and no other file appears.
        const CliResult closed = split("closed/open.ini", true);
        QCOMPARE(closed.exitCode, 1);
        QCOMPARE(closed.err, "tessary-cli: Cannot create file " +
                                 QFile::encodeName(folder.filePath("closed/open.comments")) +
                                 ": its folder is not writable\n");
        QCOMPARE(ReadAll(folder.filePath("closed/open.ini")), QByteArray("old\r\n"));
        QCOMPARE(QDir(folder.filePath("closed")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"open.ini"}));
    }

    // Exit code 1 stands for a file that could not be read or written, 2 for a command line that
    // is wrong. The split into a missing folder names x.comments and not x.ini in its message, so
    // a change in which of the two is tried first shows up here.
    void errorsAndUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("firstErrorLine");
        const QString missing = path("missing.ini");
        QTest::newRow("missing file")
            << QStringList{"merge", missing} << 1
            << ("tessary-cli: Cannot open file " + missing + ": there is no such file or folder")
                   .toLocal8Bit();
        QTest::newRow("split into missing folder")
            << QStringList{"split", path("m.ini"), path("no/x.ini")} << 1
            << ("tessary-cli: Cannot create file " + path("no/x.comments") +
                ": its folder does not exist")
                   .toLocal8Bit();
        QTest::newRow("no command")
            << QStringList{} << 2 << QByteArray("tessary-cli: no command given");
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2
                                         << QByteArray("tessary-cli: unknown command frobnicate");
        QTest::newRow("missing argument")
            << QStringList{"merge"} << 2 << QByteArray("tessary-cli: merge takes 1 arguments");
        QTest::newRow("unknown option")
            << QStringList{"complete", "--x"} << 2 << QByteArray("tessary-cli: unknown option --x");
    }

    void errorsAndUsage() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, firstErrorLine);
        const CliResult result = RunCli(args);
        QCOMPARE(result.exitCode, exitCode);
        // Only the first line is compared, since a usage error goes on with a hint about --help.
        // Standard output has to stay empty, so that a failed command in a pipeline passes nothing
        // on.
        QCOMPARE(result.err.split('\n').first(), firstErrorLine);
        QCOMPARE(result.out, QByteArray());
    }

    // The command line as the README has it: options anywhere, a command's own help, "-" for
    // standard input and output, a short usage error, several scripts in one check.
    void theCommandLineTakesItsFormsAnywhere() {
        const QByteArray script = "[1]\nT\n1 1 1 1 1 1\n1 (3,4,4) CAR 5 0\n-1\n-1\n";
        WriteAll(path("a.ini"), script);
        WriteAll(path("b.ini"), "[1]\nT\n1 1 1 1 1 1\n0 (1,1,4) CRA 5 0\n-1\n-1\n");

        const CliResult help = RunCli({"check", "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("usage: tessary-cli check MISSION... [--fxt FXT]"));
        QVERIFY(help.out.contains("  --werror\n"));

        const CliResult usage = RunCli({"check"});
        QCOMPARE(usage.exitCode, 2);
        QCOMPARE(usage.err, QByteArray("tessary-cli: check takes 1 or more arguments\n"
                                       "Try 'tessary-cli --help'\n"));

        // The option and its value stand before the command word. The exit code of 1 shows that
        // the value "json" was not taken for the command and that the script was really checked.
        const CliResult before = RunCli({"--format", "json", "check", path("b.ini")});
        QCOMPARE(before.exitCode, 1);
        QVERIFY(before.out.startsWith("[\n  {\"file\""));

        // The script comes from standard input here and from a file on the next line, and the two
        // listings must be equal. The map is then tested the other way round, with "-" as the
        // output: the bytes of the bitmap on standard output have to match the file.
        const CliResult listed = RunCliWithInput({"sections", "-"}, script);
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.out, RunCli({"sections", path("a.ini")}).out);
        QCOMPARE(RunCli({"map", path("a.ini"), "1", path("a.bmp")}).exitCode, 0);
        const CliResult printed = RunCli({"map", path("a.ini"), "1", "-"});
        QCOMPARE(printed.exitCode, 0);
        QCOMPARE(printed.out, ReadAll(path("a.bmp")));

        // Both outputs name the same file, so one would overwrite the other. The command is
        // refused as a whole and the file is not created.
        const CliResult twice =
            RunCli({"map", path("a.ini"), "1", path("o.bmp"), "--lines", path("o.bmp")});
        QCOMPARE(twice.exitCode, 1);
        QVERIFY(!QFile::exists(path("o.bmp")));
        // Section numbers are read strictly: hexadecimal and a space before or after the digits
        // are usage errors, not numbers read as far as they go.
        for (const char* number : {"0x1", " 1", "1 "})
            QCOMPARE(RunCli({"summary", path("a.ini"), number}).exitCode, 2);

        // Each script checked; the status the worst of them, an unreadable one said apart.
        const CliResult both = RunCli({"check", path("a.ini"), path("b.ini"), path("none.ini")});
        QCOMPARE(both.exitCode, 3);
        QCOMPARE(both.out.count(": error: "), 1);
        // Columns count from 1: in "0 (1,1,4) CRA" the number takes column 1, the place columns 3
        // to 9, and the word starts at 11.
        QVERIFY(both.out.startsWith(path("b.ini").toUtf8() + ":4:11: error"));
        QVERIFY(both.err.contains("none.ini"));
        // Two scripts still give one JSON array, with one element here because a.ini has no
        // findings. An array per script could not be parsed as one document.
        const CliResult json = RunCli({"check", "--format", "json", path("a.ini"), path("b.ini")});
        QCOMPARE(QJsonDocument::fromJson(json.out).array().size(), 1);
        const CliResult rules = RunCli({"check", "--list-rules", "--format", "json"});
        QCOMPARE(QJsonDocument::fromJson(rules.out).array().first().toObject()["name"].toString(),
                 QStringLiteral("no-section"));
    }

    // Exit 0 without errors (warnings allowed), 1 with one, 2 for a usage error, 3 for a file
    // that cannot be read; findings on standard output, the rest on standard error.
    void check_exitStatusTellsFindingsFromFailures_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("firstErrorLine");
        const QByteArray head = "[1]\r\nTown, 22, nyc.cmp, 0,\r\n100 1 1 1 1 0\r\n";
        const QByteArray clean =
            head + "0 (1,1,4) CAR 1 0\r\n-1\r\n0 CHECK_CAR 0 0 0 -1 0\r\n-1\r\n";
        const QString file = path("check.ini");
        QTest::newRow("clean") << clean << QStringList() << 0 << QByteArray() << QByteArray();
        // The section's one action line is number 0, so the 7 in "0 CHECK_CAR 0 7 0 -1 0" points
        // nowhere. It stands in column 15: the word fills columns 3 to 11, the first field is at
        // 13 and the second at 15. A warning alone leaves the exit code at 0.
        QTest::newRow("warning only")
            << head + "0 (1,1,4) CAR 1 0\r\n-1\r\n0 CHECK_CAR 0 7 0 -1 0\r\n-1\r\n"
            << QStringList() << 0
            << (file + ":6:15: warning: [succ] names line 7, which is no action line of this "
                       "section [missing-jump]\n")
                   .toLocal8Bit()
            << QByteArray();
        QTest::newRow("error")
            << head + "0 (1,1,4) CAR 1\r\n-1\r\n-1\r\n"
            << QStringList() << 1
            << (file + ":4:11: error: CAR takes 2 fields after the word; this line has 1 "
                       "[field-count]\n")
                   .toLocal8Bit()
            << QByteArray();
        QTest::newRow("game text unreadable")
            << clean << QStringList{"--fxt", path("missing.fxt")} << 3 << QByteArray()
            << ("tessary-cli: Cannot open file " + path("missing.fxt") +
                ": there is no such file or folder")
                   .toLocal8Bit();
        QTest::newRow("unknown format")
            << clean << QStringList{"--format", "xml"} << 2 << QByteArray()
            << QByteArray("tessary-cli: --format takes text, json or sarif");

        // Nothing passes silently: a file that is no script, or no game text, says so.
        const QByteArray noScript =
            (file + ":1:1: error: no section header found: not a mission script? [no-section]\n")
                .toLocal8Bit();
        QTest::newRow("no section header")
            << QByteArray("# read me\r\n") << QStringList() << 1 << noScript << QByteArray();
        QTest::newRow("empty file")
            << QByteArray() << QStringList() << 1 << noScript << QByteArray();
        // The mark is the only finding expected: the section header behind it is still recognised,
        // so the file is not reported as having no section as well.
        QTest::newRow("byte order mark")
            << "\xEF\xBB\xBF" + clean << QStringList() << 1
            << (file + ":1:1: error: the file starts with a UTF-8 byte order mark, which the game "
                       "reads as text: save it without one [byte-order-mark]\n")
                   .toLocal8Bit()
            << QByteArray();
        // The first 3 characters, "[1]", are replaced by "[1", which leaves the line end in place.
        // One finding is expected, about the damaged header, and no second one saying that the
        // file has no section.
        QTest::newRow("damaged header")
            << "[1" + clean.mid(3) << QStringList() << 1
            << (file + ":1:1: error: '[1' is a damaged section header: the game starts a section "
                       "only at [n] alone on its line [damaged-header]\n")
                   .toLocal8Bit()
            << QByteArray();
        // The script is passed as its own game text. A file that opens but does not decode counts
        // as an unreadable input, so the code is 3 as for a missing one, and no findings are
        // printed even though the script was fine.
        QTest::newRow("the mission as game text")
            << clean << QStringList{"--fxt", file} << 3 << QByteArray()
            << ("tessary-cli: " + file +
                ": no game text file: entry 1 is not [name]text (a text file cannot be decoded "
                "as game text)")
                   .toLocal8Bit();
        QTest::newRow("empty game text")
            << clean << QStringList{"--fxt", path("empty.fxt")} << 3 << QByteArray()
            << ("tessary-cli: " + path("empty.fxt") + ": no game text file: it holds no entries")
                   .toLocal8Bit();

        // The switches of other linters.
        const QByteArray warned =
            head + "0 (1,1,4) CAR 1 0\r\n-1\r\n0 CHECK_CAR 0 7 0 -1 0\r\n-1\r\n";
        const QByteArray warning = (file + ":6:15: warning: [succ] names line 7, which is no "
                                           "action line of this section [missing-jump]\n")
                                       .toLocal8Bit();
        QTest::newRow("--werror") << warned << QStringList{"--werror"} << 1 << warning
                                  << QByteArray();
        QTest::newRow("--werror, notes only")
            << head + "0 (1,1,4) CAR 1 0\r\n-1\r\n0 DONOWT 0 0 0 0 0\r\n10 SURVIVE 0 -1 0 5 "
                      "0\r\n-1\r\n"
            << QStringList{"--werror"} << 0
            << (file + ":7:1: note: no trigger, jump or next line reaches action line 10 "
                       "[unreachable]\n")
                   .toLocal8Bit()
            << QByteArray();
        // The value is given with "=" and holds two rules separated by a comma; the next row gives
        // it as an argument of its own. The disabled finding is gone before --werror looks, so the
        // code is 0. A misspelt rule is a usage error, since ignoring it would leave the user
        // thinking the rule was off.
        QTest::newRow("--disable=RULE")
            << warned << QStringList{"--disable=word-case,missing-jump", "--werror"} << 0
            << QByteArray() << QByteArray();
        QTest::newRow("--disable an unknown rule")
            << warned << QStringList{"--disable", "missing-jumps"} << 2 << QByteArray()
            << QByteArray(
                   "tessary-cli: unknown rule missing-jumps (check --list-rules lists them)");
        // No findings still give a valid document, the empty array, so a program that parses the
        // output needs no special case.
        QTest::newRow("--format=json")
            << clean << QStringList{"--format=json"} << 0 << QByteArray("[]\n") << QByteArray();
        QTest::newRow("a flag with a value")
            << clean << QStringList{"--werror=yes"} << 2 << QByteArray()
            << QByteArray("tessary-cli: --werror takes no value");
        QTest::newRow("--stdin-name without -")
            << clean << QStringList{"--stdin-name", "x.ini"} << 2 << QByteArray()
            << QByteArray("tessary-cli: --stdin-name goes with - as the script");
    }

    void check_exitStatusTellsFindingsFromFailures() {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, firstErrorLine);
        // Each row writes the same file anew; the expected messages were put together with this
        // path before the file existed, which is why the path must stay the same in both
        // functions.
        WriteAll(path("check.ini"), script);
        const CliResult result = RunCli(QStringList{"check", path("check.ini")} + options);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.out, out);
        QCOMPARE(result.err.split('\n').first(), firstErrorLine);
    }

    void check_ofAMissingScript_exitsWithThree() {
        const CliResult result = RunCli({"check", path("nothing.ini")});
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, ("tessary-cli: Cannot open file " + path("nothing.ini") +
                              ": there is no such file or folder\n")
                                 .toLocal8Bit());
    }

    void check_readsStandardInputUnderTheNameGiven() {
        const QByteArray script = "[1]\nT\n1 1 1 1 1 1\n0 (1,1,4) CRA 1 0\n-1\n-1\n";
        for (const QStringList& options :
             {QStringList{"check", "-"}, QStringList{"check", "-", "--stdin-name=mods/m.ini"}}) {
            QProcess cli;
            cli.start(QStringLiteral(TESSARY_CLI_PATH), options);
            cli.write(script);
            cli.closeWriteChannel();
            QVERIFY(cli.waitForFinished(30000));
            QCOMPARE(cli.exitCode(), 1);
            // Without a name the findings are printed under "-"; with --stdin-name they carry the
            // given one, so an editor can match the results of unsaved text to its file. The named
            // file need not exist.
            const QByteArray shown = options.size() == 2 ? "-" : "mods/m.ini";
            QCOMPARE(cli.readAllStandardOutput(),
                     shown + ":4:11: error: 'CRA' is not a command word [unknown-word]\n");
        }
    }

    // Comments live in the comments file beside the mission, and the check reads them there.
    void check_readsIgnoreCommentsFromTheCommentsFile() {
        WriteAll(path("quiet.ini"), "[1]\nT\n1 1 1 1 1 1\n0 (1,1,4) CAR 1 0\n-1\n"
                                    "0 CHECK_CAR 0 7 0 -1 0\n-1\n");
        WriteAll(path("quiet.comments"), "\n\n\n\n\n// tessary: ignore missing-jump\n");
        QCOMPARE(RunCli({"check", path("quiet.ini"), "--werror"}).out, QByteArray());
        const CliResult alone = RunCli({"check", path("quiet.ini"), "--no-comments"});
        QVERIFY(alone.out.endsWith("[missing-jump]\n"));
    }

    void check_listRules_namesEveryRuleOnALineOfItsOwn() {
        const CliResult listed = RunCli({"check", "--list-rules"});
        QCOMPARE(listed.exitCode, 0);
        const QList<QByteArray> lines = listed.out.trimmed().split('\n');
        QCOMPARE(lines.size(), qsizetype(CheckRules().size()));
        for (std::size_t i = 0; i < CheckRules().size(); ++i) {
            const CheckRule& rule = CheckRules()[i];
            // The space after the name matters: without it a rule would also match a line whose
            // rule merely starts with the same letters. The listing has to keep the order of the
            // table, as line i is compared with rule i.
            QVERIFY(lines[qsizetype(i)].startsWith(
                QByteArray::fromStdString(std::string(rule.name)) + ' '));
            QVERIFY(lines[qsizetype(i)].contains(
                QByteArray::fromStdString(std::string(rule.severity))));
        }
    }

    // The form code-scanning services read: one run, its rules, each result with its region.
    void check_sarif_isOneRunWithItsRulesAndRegions() {
        // The space in the file's name is there for the address in the report, which has to be
        // percent-encoded; a plain name would pass without any encoding.
        WriteAll(path("sarif ini"), "[1]\nT\n1 1 1 1 1 1\n0 (1,1,4) CAR 1\n-1\n-1\n");
        const CliResult result = RunCli({"check", "--format", "sarif", path("sarif ini")});
        QCOMPARE(result.exitCode, 1);
        QJsonParseError error;
        const QJsonObject log = QJsonDocument::fromJson(result.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(log["version"].toString(), QStringLiteral("2.1.0"));
        const QJsonArray runs = log["runs"].toArray();
        QCOMPARE(runs.size(), 1);
        const QJsonArray rules = runs[0]["tool"]["driver"]["rules"].toArray();
        QCOMPARE(rules.size(), qsizetype(CheckRules().size()));
        const QJsonArray results = runs[0]["results"].toArray();
        QCOMPARE(results.size(), 1);
        const QJsonObject result0 = results[0].toObject();
        QCOMPARE(result0["ruleId"].toString(), QStringLiteral("field-count"));
        // A result names its rule twice, by id and by position in the list of rules. The position
        // is followed here and has to lead to the same id, or a reader using one would show a
        // different rule than a reader using the other.
        QCOMPARE(rules[result0["ruleIndex"].toInt()]["id"].toString(),
                 QStringLiteral("field-count"));
        QCOMPARE(result0["level"].toString(), QStringLiteral("error"));
        const QJsonObject location = result0["locations"][0]["physicalLocation"].toObject();
        QCOMPARE(location["artifactLocation"]["uri"].toString(),
                 QUrl::fromLocalFile(path("sarif ini")).toString(QUrl::FullyEncoded));
        const QJsonObject region = location["region"].toObject();
        // In "0 (1,1,4) CAR 1" the word starts in column 11 and the last field is in column 15.
        // The end column is the one after the marked text, so the region is 11 to 16.
        QCOMPARE(region["startLine"].toInt(), 4);
        QCOMPARE(region["startColumn"].toInt(), 11);
        QCOMPARE(region["endColumn"].toInt(), 16);
    }

    // One input rule for every command: a regular file over the limit is refused before a byte
    // is read (a 2 GiB sparse file here), the script and the game text alike.
    void inputOverTheLimit_isRefusedByEveryCommand_data() {
        // The code depends on the command, not on the fault: check answers 3 for an input it
        // cannot read, as 1 already means findings there, while the other commands answer 1.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("check") << QStringList{"check", "huge"} << 3;
        QTest::newRow("check --fxt") << QStringList{"check", "m.ini", "--fxt", "huge"} << 3;
        QTest::newRow("merge") << QStringList{"merge", "huge"} << 1;
        QTest::newRow("sections") << QStringList{"sections", "huge"} << 1;
        QTest::newRow("fxt-decode") << QStringList{"fxt-decode", "huge"} << 1;
        QTest::newRow("broken-refs") << QStringList{"broken-refs", "m.ini", "huge"} << 1;
        QTest::newRow("split") << QStringList{"split", "huge", "out.ini"} << 1;
    }

    void inputOverTheLimit_isRefusedByEveryCommand() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFile huge(path("huge"));
        // Growing an empty file by resize leaves a hole, so 2 << 30 = 2147483648 bytes, twice the
        // limit, take next to no room on the disk. The message gives the limit, 1073741824 bytes,
        // in the same words for every row.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{2} << 30));
        huge.close();
        for (QString& arg : args) {
            if (arg == "huge" || arg == "m.ini" || arg == "out.ini")
                arg = path(arg);
        }
        const CliResult result = RunCli(args);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.err, "tessary-cli: Cannot open file " + path("huge").toUtf8() +
                                 ": larger than 1073741824 bytes\n");
        QVERIFY(!QFile::exists(path("out.ini")));
    }

    // A game text file from a pipe is read as it comes: the reader goes back only among the
    // first bytes, which it keeps.
    void gameTextFromAPipe_isDecoded() {
        WriteAll(path("pipe-test.txt"), "[1000]Hello\n[1001]There\n");
        const QByteArray fxt = RunCli({"fxt-encode", path("pipe-test.txt")}).out;
        QProcess cli;
        // The tool gets /dev/stdin as an ordinary path, not "-", so it opens a pipe where it
        // expects a file. A pipe cannot be rewound, and the result is compared with decoding the
        // same bytes from a real file.
        cli.start(QStringLiteral(TESSARY_CLI_PATH), {"fxt-decode", "/dev/stdin"});
        QVERIFY(cli.waitForStarted());
        cli.write(fxt);
        cli.closeWriteChannel();
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.readAllStandardError(), QByteArray());
        QCOMPARE(cli.exitCode(), 0);
        const CliResult fromFile = [&] {
            WriteAll(path("pipe-test.fxt"), fxt);
            return RunCli({"fxt-decode", path("pipe-test.fxt")});
        }();
        QCOMPARE(cli.readAllStandardOutput(), fromFile.out);
        QVERIFY(fromFile.out.contains("Hello"));
    }

    // The path as the file system has it, the script's bytes as Latin-1.
    void check_json_writesOneArrayWithPathAsItIsAndScriptTextEscaped() {
        const QString file = path(QString::fromUtf8("caf\xc3\xa9.ini"));
        WriteAll(file, "[1]\nT\n1 1 1 1 1 1\n0 (1,1,4) CAF\xc9 1 0\n-1\n-1\n");
        const CliResult result = RunCli({"check", "--format", "json", file});
        QCOMPARE(result.exitCode, 1);
        const QByteArray dirBytes = QFile::encodeName(dir_.path());
        QCOMPARE(result.out, "[\n  {\"file\": \"" + dirBytes +
                                 "/caf\xc3\xa9.ini\", \"uri\": \"file://" + dirBytes +
                                 "/caf%C3%A9.ini\", \"line\": 4, \"column\": 11, "
                                 "\"end_column\": 15, \"severity\": \"error\", \"rule\": "
                                 "\"unknown-word\", \"message\": \"'CAF\\u00c9' is not a command "
                                 "word\"}\n]\n");
    }

    // With a game text file, the lines whose text number it lacks are warnings too, and the
    // window's Problems list shows the same findings as the tool.
    void check_withGameText_matchesTheProblemsListInTheWindow() {
        WriteAll(path("refs.txt"), "[1000]Hello\n");
        WriteAll(path("refs.fxt"), RunCli({"fxt-encode", path("refs.txt")}).out);
        WriteAll(path("problems.ini"), "[1]\r\nT\r\n1 1 1 1 1 1\r\n0 (1,1,4) CAR 1\r\n-1\r\n"
                                       "0 BRIEF 0 20 0 0 1000\r\n20 BRIEF 0 30 0 0 1001\r\n-1\r\n");
        const CliResult result = RunCli({"check", path("problems.ini"), "--fxt", path("refs.fxt")});
        QCOMPARE(result.exitCode, 1);
        const QByteArray prefix = path("problems.ini").toLocal8Bit();
        QCOMPARE(result.out, prefix +
                                 ":4:11: error: CAR takes 2 fields after the word; this line has 1 "
                                 "[field-count]\n" +
                                 prefix +
                                 ":7:12: warning: [succ] names line 30, which is no action line of "
                                 "this section [missing-jump]\n" +
                                 prefix +
                                 ":7:19: warning: the game text file has no entry [1001] "
                                 "[missing-text]\n");

        MainWindow window;
        QVERIFY(ScanInWindow(window, path("problems.ini"), path("refs.fxt")));
        auto* list = window.findChild<QTreeWidget*>("problemsList");
        // The list is filled through the event loop and may lag behind the end of the scan, so the
        // count is tried again for a while instead of once. After that the rows are put together
        // in the tool's own format: position from the first column, severity from its tooltip,
        // then message and rule.
        QTRY_COMPARE(list->topLevelItemCount(), 3);
        QByteArray shown;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            shown += prefix + ':' + item->text(0).toLatin1() + ": " + item->toolTip(0).toLatin1() +
                     ": " + item->text(1).toLatin1() + " [" + item->text(2).toLatin1() + "]\n";
        }
        QCOMPARE(shown, result.out);
    }

    // The tool is one file: copied alone into a folder of its own, it still draws a map.
    void map_byTheToolAlone() {
        const QString alone = path("alone");
        QVERIFY(QDir().mkpath(alone));
        const QString tool = alone + "/tessary-cli";
        QVERIFY(QFile::copy(QStringLiteral(TESSARY_CLI_PATH), tool));
        QProcess cli;
        cli.start(tool, {"map", path("m.ini"), "1", path("alone/map.bmp")});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(LoadBitmapFile(path("alone/map.bmp").toStdString()).width(), kMapSize);
    }

    void fxtEncodeThenDecode_givesTheTextBack() {
        // The bytes E9 and C3 stand alone here, which is not valid UTF-8. The text comes back
        // unchanged only if each byte is treated as a character of its own.
        WriteAll(path("game.txt"), "[1000]Hello\n[1001]Caf\xe9 \xc3\n");
        const CliResult encoded = RunCli({"fxt-encode", path("game.txt")});
        QCOMPARE(encoded.exitCode, 0);
        WriteAll(path("game.fxt"), encoded.out);
        const CliResult decoded = RunCli({"fxt-decode", path("game.fxt")});
        QCOMPARE(decoded.exitCode, 0);
        QCOMPARE(decoded.out, QByteArray("[1000]Hello\n[1001]Caf\xe9 \xc3\n"));
    }

    // A file stored as the game's own are (another offset and header base, an entry with line
    // breaks of its own) comes back whole from its decoded text; its entries read one by one.
    void gameTextFiles_comeBackAndTellTheirEntries() {
        const GameTextFile game{kGameFxt, {"[1001]Caf\xe9", "[\r\n[4000]GENIAL!", "[]\x1a", "[]"}};
        WriteAll(path("GAME.FXT"), QByteArray::fromStdString(game.write()));
        WriteAll(path("game-text.txt"), RunCli({"fxt-decode", path("GAME.FXT")}).out);
        // The decoded text does not tell how the file was stored, so --like takes that from the
        // original, and the result has to equal it byte for byte. Encoding without it must give
        // something else, or the comparison would prove nothing.
        const CliResult like =
            RunCli({"fxt-encode", path("game-text.txt"), "--like", path("GAME.FXT")});
        QCOMPARE(like.exitCode, 0);
        QCOMPARE(like.out, QByteArray::fromStdString(game.write()));
        QVERIFY(RunCli({"fxt-encode", path("game-text.txt")}).out != like.out);

        QCOMPARE(RunCli({"text", path("GAME.FXT"), "1001"}).out, QByteArray("Caf\xe9\n"));
        QCOMPARE(RunCli({"text", path("GAME.FXT"), "4000"}).out, QByteArray("GENIAL!\n"));
        const CliResult missing = RunCli({"text", path("GAME.FXT"), "7485"});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.err,
                 "tessary-cli: " + path("GAME.FXT").toUtf8() + " has no entry [7485]\n");

        WriteAll(path("uses.ini"), "[1]\r\n523 BRIEF 252 494 90 7485\r\n524 CHECK_CAR 7485 0 0 0 "
                                   "0\r\n525 MOBILE_BRIEF 0 0 0 0 7485\r\n");
        WriteAll(path("uses.comments"), "\n// Get to the phone\n");
        const QByteArray mission = path("uses.ini").toUtf8();
        QCOMPARE(RunCli({"text", path("GAME.FXT"), "--uses", path("uses.ini"), "7485"}).out,
                 mission + ":2:22: 523 BRIEF 252 494 90 7485// Get to the phone\n" + mission +
                     ":4:26: 525 MOBILE_BRIEF 0 0 0 0 7485\n");
    }

    // A style file read and told of; the city drawn from its tiles, and a section over them with
    // its car as the style's sprite.
    void styleFiles_areReadAndTheCityDrawnFromTheirTiles() {
        WriteAll(path("STYLE.G24"), QByteArray::fromStdString(StyleFileBuilder::OneCar().bytes()));
        QCOMPARE(
            RunCli({"style", path("STYLE.G24")}).out,
            QByteArray("side tiles: 1\nlid tiles: 2\nauxiliary tiles: 0\nanimations: 0 (0 "
                       "frames)\npalettes: 4\nobject records: 0\ncar records: 1\nsprites: 1\n"));
        QCOMPARE(RunCli({"style", path("STYLE.G24"), "--cars"}).out,
                 QByteArray("0 model 5 type 4 sprite 0 4x8\n"));
        WriteAll(path("BAD.G24"),
                 QByteArray::fromStdString(StyleFileBuilder::OneCar().bytes()).chopped(1));
        const CliResult damaged = RunCli({"style", path("BAD.G24")});
        QCOMPARE(damaged.exitCode, 1);
        QVERIFY(
            damaged.err.startsWith("tessary-cli: BAD.G24 is not a style file: its parts add up"));

        // The column in first place is what a block gets when nothing is placed on it, so the
        // whole city is paved with lid 1 and any area of it looks alike.
        CityFile city;
        city.blocks = {BlockType::Air, BlockType::Road};
        city.lids = {{}, {1, 0, 0}};
        city.columns = {{5, {1}}};
        WriteAll(path("T.CMP"), QByteArray::fromStdString(city.bytes()));
        QCOMPARE(RunCli({"city", path("T.CMP"), path("tiles.bmp"), "--style", path("STYLE.G24"),
                         "--scale", "4", "--area", "10,20,3,2"})
                     .exitCode,
                 0);
        const PixelBuffer tiles = LoadBitmapFile(path("tiles.bmp").toStdString());
        // An area of 3 by 2 blocks at 4 pixels a block gives 12 by 8 pixels: the picture is cut to
        // the area and does not keep the city's full size.
        QCOMPARE(QSize(tiles.width(), tiles.height()), QSize(12, 8));
        QCOMPARE(tiles.pixel(5, 5), (Rgb{20, 200, 30})); // lid 1: colour 2 of remap 0
        // A scale needs tiles to draw, so without a style it is a usage error. So is the area of
        // the next call: it starts at block 250 and is 10 wide, which ends at 260, past the city's
        // 256.
        QCOMPARE(RunCli({"city", path("T.CMP"), path("x.bmp"), "--scale", "4"}).exitCode, 2);
        QCOMPARE(RunCli({"city", path("T.CMP"), path("x.bmp"), "--style", path("STYLE.G24"),
                         "--area", "250,0,10,1"})
                     .exitCode,
                 2);

        WriteAll(path("cars.ini"), "[1]\r\nT, 22, t.cmp, 0,\r\n100 1 1 1 1 0\r\n"
                                   "1 (2,1,4) CAR 5 256\r\n-1\r\n-1\r\n");
        QCOMPARE(RunCli({"map", path("cars.ini"), "1", path("cars.bmp"), "--city", path("T.CMP"),
                         "--style", path("STYLE.G24"), "--scale", "64", "--area", "0,0,4,2"})
                     .exitCode,
                 0);
        const PixelBuffer cars = LoadBitmapFile(path("cars.bmp").toStdString());
        QCOMPARE(cars.width(), 4 * 64);
        // The car stands on block (2,1), whose middle at 64 pixels a block is (160, 96). Angle 256
        // faces east, so the nose lies to the right of the middle, and x = 163 is within it.
        QCOMPARE(cars.pixel(163, 96), (Rgb{10, 190, 31})); // the nose, facing east
        QCOMPARE(RunCli({"map", path("cars.ini"), "1", path("x.bmp"), "--style", path("STYLE.G24")})
                     .exitCode,
                 2);
    }

    void brokenRefs_matchesTheScanInTheWindow() {
        WriteAll(path("refs.txt"), "[1000]Hello\n[2000]x\n");
        WriteAll(path("refs.fxt"), RunCli({"fxt-encode", path("refs.txt")}).out);
        WriteAll(path("refs.ini"),
                 "[1]\r\n1 BRIEF 0 2 0 0 1000\r\n2  P_BRIEF 0 3 0 0 1001\r\n"
                 "3 MOBILE_BRIEF 0 0 0 0 1002\r\n4 SPEECH_BRIEF 0 0 0 0 3000\r\n");
        WriteAll(path("refs.comments"), "\n\n// missing\n");

        MainWindow window;
        QVERIFY(ScanInWindow(window, path("refs.ini"), path("refs.fxt")));
        QByteArray listed;
        auto* output = window.findChild<QListWidget*>("output");
        for (int i = 0; i < output->count(); ++i)
            listed += output->item(i)->text().toLatin1() + '\n';
        QCOMPARE(listed, QByteArray("2 P_BRIEF 0 3 0 0 1001\n3 MOBILE_BRIEF 0 0 0 0 1002\n"
                                    "4 SPEECH_BRIEF 0 0 0 0 3000\n"));
        QCOMPARE(RunCli({"broken-refs", path("refs.ini"), path("refs.fxt")}).out, listed);

        WriteAll(path("words.txt"), "SPEECH_BRIEF\n");
        QCOMPARE(RunCli({"broken-refs", "--commands", path("words.txt"), path("refs.ini"),
                         path("refs.fxt")})
                     .out,
                 QByteArray("4 SPEECH_BRIEF 0 0 0 0 3000\n"));
    }

    void summaryAndMap_matchTheWindow() {
        WriteAll(path("map.ini"),
                 "[1] // the first\r\nBank job // no alarm yet\r\n100 1 1 1 1 0\r\n"
                 "1 (10,10,3) PLAYER 0 0\r\n2 (45,60,3) CAR 5 0\r\n\r\n"
                 "3 (100,100,2) TRIGGER 20 4\r\n-1\r\n10 A\r\n11 B\r\n-1\r\n");
        const CliResult summary = RunCli({"summary", path("map.ini"), "1"});
        QCOMPARE(summary.exitCode, 0);
        // The comments on the first two lines are cut off and the empty line between the objects
        // is not counted, so there are 3 object lines and 2 action lines.
        QCOMPARE(summary.out, QByteArray("[1] Bank job\n100 1 1 1 1 0\n------------------\n"
                                         "object lines: 3\naction lines: 2\n"));
        QCOMPARE(RunCli({"summary", path("map.ini"), "2"}).err,
                 "tessary-cli: there is no section 2: " + path("map.ini").toUtf8() +
                     " has 1 section\n");

        MainWindow window;
        window.OpenDocument(path("map.ini"));
        auto* page = window.findChild<DebugPage*>("TabSheet5");
        page->drawMap();
        QCOMPARE(RunCli({"map", path("map.ini"), "1", path("cli.bmp")}).exitCode, 0);
        const PixelBuffer written = LoadBitmapFile(path("cli.bmp").toStdString());
        // The pixels are compared and not the files, as the window's picture was never saved.
        QCOMPARE(written.bytes(), page->picture().bytes());
        QCOMPARE(RunCli({"map", path("map.ini"), "1", path("cars.bmp"), "--only", "cars"}).exitCode,
                 0);
        // With only cars drawn, the car's pixel is blue, and the middle of the trigger at (100,
        // 100) is still white. This shows that the other kinds are left out and not just painted
        // over.
        const PixelBuffer cars = LoadBitmapFile(path("cars.bmp").toStdString());
        QCOMPARE(cars.pixel(45, 60), (Rgb{0, 0, 255}));
        QCOMPARE(cars.pixel(100, 100), (Rgb{255, 255, 255}));
        QCOMPARE(RunCli({"map", path("map.ini"), "1", path("x.bmp"), "--only", "boats"}).exitCode,
                 2);

        // A background the toolkit would refuse with a warning: a clear error, nothing else.
        SaveBitmapFile(PixelBuffer(8193, 1), path("wide.bmp").toStdString());
        // 8193 pixels is one more than the limit in one direction, and the picture is only one
        // pixel high, so the side lengths are what is checked, not the amount of data.
        const CliResult wide =
            RunCli({"map", path("map.ini"), "1", path("w.bmp"), "--background", path("wide.bmp")});
        QCOMPARE(wide.exitCode, 1);
        QCOMPARE(wide.err, QByteArray("tessary-cli: Bitmap image is too large: 8193 x 1 pixels, "
                                      "at most 8192 x 8192\n"));
        // A background that is no bitmap at all is treated more mildly than one that is too large:
        // the map is still drawn, on white, and the fault is a warning with exit code 0.
        const CliResult notABitmap =
            RunCli({"map", path("map.ini"), "1", path("n.bmp"), "--background", path("map.ini")});
        QCOMPARE(notABitmap.exitCode, 0); // the white map, and the tool's own warning only
        QCOMPARE(notABitmap.err, "tessary-cli: warning: the background " +
                                     path("map.ini").toUtf8() +
                                     " cannot be read, the map is drawn on white: Bitmap image "
                                     "is not valid\n");
    }

    // Every drawn pixel with the file line that drew it: the car on line 3, the trigger's square
    // (8 x 8 blocks round 100,100) on line 4; the bitmap is the same as without the listing.
    // The whole script comes out as merge prints it, with the chosen section numbered anew.
    void renumber_printsTheMergedScriptWithTheSectionNumberedAnew() {
        WriteAll(path("renumber.ini"), "[1]\r\nT\r\n100 1 1 1 1 0\r\n5 (1,1,4) CAR 1 0\r\n"
                                       "7 (2,2,4) TRIGGER 300 2\r\n-1\r\n300 CHECK_CAR 5 310 0 "
                                       "-1 0\r\n310 CHECK_CAR 9 300 0 -1 0\r\n-1\r\n");
        WriteAll(path("renumber.comments"), "// bank job\n\n\n\n\n\n// loops\n");
        // Each list is numbered from the start value by itself: the objects 5 and 7 become 100 and
        // 105, the actions 300 and 310 also become 100 and 105. References follow the list they
        // point into: the 5 after CHECK_CAR is an object and becomes 100, the trigger's 300 is an
        // action and becomes 100 as well. Car 9 does not exist, so it is left and counted as
        // missing; 0 and -1 are not counted at all.
        const CliResult renumbered =
            RunCli({"renumber", path("renumber.ini"), "1", "--start", "100", "--step", "5"});
        QCOMPARE(renumbered.exitCode, 0);
        QCOMPARE(renumbered.out,
                 QByteArray("[1]// bank job\nT\n100 1 1 1 1 0\n100 (1,1,4) CAR 1 0\n"
                            "105 (2,2,4) TRIGGER 100 2\n-1\n100 CHECK_CAR 100 105 0 -1 0"
                            "// loops\n105 CHECK_CAR 9 100 0 -1 0\n-1\n"));
        QCOMPARE(
            renumbered.err,
            QByteArray("4 lines and 4 references renumbered, 1 reference to missing lines left\n"));

        // There are two object lines and the step is 10 when none is given, so the second would be
        // 32767 + 10 = 32777. The section is refused before anything is printed; a script numbered
        // halfway would be worse than none.
        const CliResult refused =
            RunCli({"renumber", path("renumber.ini"), "1", "--start", "32767"});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.out, QByteArray());
        QCOMPARE(refused.err,
                 QByteArray("tessary-cli: section 1 is not renumbered: the numbers would "
                            "pass 32767: the object lines from 32767 in steps of 10 "
                            "would end at 32777\n"));
        QCOMPARE(RunCli({"renumber", path("renumber.ini"), "1", "--step", "ten"}).exitCode, 2);
    }

    // The script is read a run of sections at a time: the sections before and after the chosen
    // one, a section whose header is glued to a list's end and the comments beyond the last line
    // come out as merge writes them.
    void renumber_aSectionAmongOthers_leavesTheRestAsMergeWritesIt() {
        WriteAll(path("three.ini"), "[1]\r\nOne\r\n1 1 1 1 1 1\r\n5 (1,1,4) CAR 1 0\r\n-1\r\n"
                                    "-1[9]\r\nNine\r\n1 1 1 1 1 1\r\n-1\r\n-1\r\n[3]\r\nThree\r\n"
                                    "1 1 1 1 1 1\r\n7 (1,1,4) CAR 1 0\r\n-1\r\n"
                                    "20 CHECK_CAR 7 20 0 -1 0\r\n-1\r\n");
        WriteAll(path("three.comments"),
                 "// first\n" + QByteArray(12, '\n') + "// the car\n\n\n\n\n// after\n");
        const QByteArray merged = RunCli({"merge", path("three.ini")}).out;
        QVERIFY(merged.endsWith("-1\n\n// after\n"));
        const QList<std::array<QByteArray, 3>> renumbered = {
            {"1", "\n5 (1,1,4)", "\n100 (1,1,4)"},
            {"2", "", ""}, // [9], which has no lines to number
            {"3", "\n7 (1,1,4) CAR 1 0// the car\n-1\n20 CHECK_CAR 7 20",
             "\n100 (1,1,4) CAR 1 0// the car\n-1\n100 CHECK_CAR 100 100"}};
        // Sections are chosen by their place, not by the number in the header: 2 is the one headed
        // [9]. The expected text is the merged script with one passage replaced. Each passage
        // starts with a line end, so it can match only at the start of a line, and the rest of the
        // script has to stay as it was.
        for (const auto& [section, before, after] : renumbered) {
            const CliResult result =
                RunCli({"renumber", path("three.ini"), QString::fromUtf8(section), "--start", "100",
                        "--step", "5"});
            QCOMPARE(result.exitCode, 0);
            QCOMPARE(result.out,
                     before.isEmpty() ? merged : QByteArray(merged).replace(before, after));
        }
        QCOMPARE(RunCli({"renumber", path("three.ini"), "4"}).err,
                 "tessary-cli: there is no section 4: " + path("three.ini").toUtf8() +
                     " has 3 sections\n");
    }

    void flow_printsTheSectionAsAGraph() {
        WriteAll(path("flow.ini"), "[1]\nT\n100 1 1 1 1 0\n7 (2,2,4) TRIGGER 300 2\n-1\n"
                                   "300 CHECK_CAR 5 310 0 -1 0\n310 DONOWT 0 0 0 0 0\n"
                                   "320 KILL_PED 1 0 999 0 0\n-1\n");
        // A jump becomes an edge only where its field names a line: the zeros give none. From 300
        // two edges lead to 310, one for the jump and one for simply going on. DONOWT has no edge
        // to the next line, so 320 is never reached and is drawn grey. Its 999 leads to a node
        // made up for the missing line, so the bad jump stays visible.
        const CliResult flow = RunCli({"flow", path("flow.ini"), "1"});
        QCOMPARE(flow.exitCode, 0);
        QCOMPARE(flow.out, QByteArray("digraph \"section 1\" {\n"
                                      "    node [shape=box fontname=monospace]\n"
                                      "    a0 [label=\"300 CHECK_CAR\"]\n"
                                      "    a1 [label=\"310 DONOWT\"]\n"
                                      "    a2 [label=\"320 KILL_PED\" color=grey fontcolor=grey]\n"
                                      "    o0 [label=\"7 TRIGGER\" shape=ellipse]\n"
                                      "    o0 -> a0 [label=\"[line]\"]\n"
                                      "    a0 -> a1 [label=\"[succ]\"]\n"
                                      "    a0 -> a1 [label=\"next\"]\n"
                                      "    a2 -> missing999 [label=\"[fail]\"]\n"
                                      "    missing999 [label=\"999 (missing)\" style=dashed]\n"
                                      "}\n"));
    }

    // The language server over real pipes: its answers, its faults and how it ends.
    void lsp_answersOverPipes_readsPastFaults_andEndsAsTheProtocolSays() {
        const QByteArray initialize = Framed("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":"
                                             "\"initialize\",\"params\":{\"capabilities\":{}}}");
        const QByteArray open = Framed("{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/"
                                       "didOpen\",\"params\":{\"textDocument\":{\"uri\":\"file:///"
                                       "m.ini\",\"version\":1,\"text\":\"[1]\\nT\\n100 1 1 1 1 "
                                       "0\\n-1\\n10 DONOWT 0 0 0 0 0\\n-1\\n\"}}}");
        const QByteArray hover = Framed("{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"textDocument/"
                                        "hover\",\"params\":{\"textDocument\":{\"uri\":\"file:///"
                                        "m.ini\"},\"position\":{\"line\":4,\"character\":4}}}");
        const QByteArray cancel =
            Framed("{\"jsonrpc\":\"2.0\",\"method\":\"$/cancelRequest\",\"params\":{\"id\":2}}");
        const QByteArray shutdown =
            Framed("{\"jsonrpc\":\"2.0\",\"id\":3,\"method\":\"shutdown\"}");
        const QByteArray exit = Framed("{\"jsonrpc\":\"2.0\",\"method\":\"exit\"}");

        // Six messages go in and three answers come out, since opening, cancelling and exit are
        // notifications and get none. All of them are sent at once, so the server has the
        // cancellation before it answers the hover, and that request ends with the protocol's code
        // for a cancelled one.
        const CliResult clean = RunLsp(initialize + open + hover + cancel + shutdown + exit);
        QCOMPARE(clean.exitCode, 0);
        const QList<QJsonObject> answers = Messages(clean.out);
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers[1]["id"].toInt(), 2);
        QCOMPARE(answers[1]["error"].toObject()["code"].toInt(), -32800); // read before it
        QCOMPARE(answers[2]["id"].toInt(), 3);

        // Three faults lie between two good requests. Broken JSON is answered with the protocol's
        // parse error; a header without a length and a message that is too long are only reported
        // on standard error. The long body has to be read past by its stated length: otherwise its
        // 104857600 letters would be taken for headers and the hover behind it would be lost.
        QByteArray faults = initialize + Framed("{not json") + "X-Other: 1\r\n\r\n" +
                            "Content-Length: 104857600\r\n\r\n" + QByteArray(104857600, 'x') +
                            hover;
        const CliResult faulty = RunLsp(faults);
        QCOMPARE(faulty.exitCode, 1); // the input ended without an exit
        const QList<QJsonObject> replies = Messages(faulty.out);
        QCOMPARE(replies.size(), 3);
        QCOMPARE(replies[1]["error"].toObject()["code"].toInt(), -32700);
        QCOMPARE(replies[2]["id"].toInt(), 2); // answered after the faults
        QVERIFY(faulty.err.contains("a message has no Content-Length header"));
        QVERIFY(faulty.err.contains("a message of 104857600 bytes is over the limit"));
        QVERIFY(faulty.err.contains("the input ended without an exit"));

        // The protocol ties the exit code to the order of the last two messages: exit after
        // shutdown ends with 0, exit alone with 1.
        const CliResult unasked = RunLsp(initialize + exit); // an exit without a shutdown
        QCOMPARE(unasked.exitCode, 1);

        // A whole request is answered while the next message is still on its way.
        QProcess server;
        server.start(QStringLiteral(TESSARY_CLI_PATH), {QStringLiteral("lsp")});
        QVERIFY(server.waitForStarted());
        // The first request is complete, the second is cut in half and the pipe stays open. A
        // server that waits for more input before it handles what it has would never answer here.
        server.write(initialize + shutdown.left(shutdown.size() / 2));
        QByteArray answered;
        QElapsedTimer waited;
        waited.start();
        // Output can arrive in pieces, so it is gathered until the answer's id shows up or 10
        // seconds have passed. The wait is short in each round, and the loop's own clock sets the
        // limit.
        while (!answered.contains("\"id\":1") && waited.elapsed() < 10000) {
            server.waitForReadyRead(100);
            answered += server.readAllStandardOutput();
        }
        QVERIFY(answered.contains("\"capabilities\""));
        server.write(shutdown.mid(shutdown.size() / 2) + exit);
        server.closeWriteChannel();
        QVERIFY(server.waitForFinished(30000));
        QCOMPARE(server.exitCode(), 0);
    }

    // The game's city map file drawn and listed, and under a section's objects.
    void city_drawsAndListsTheMap_andMapDrawsOverIt() {
        WriteAll(path("nyc.cmp"), QByteArray::fromStdString(SampleCity().bytes()));
        const CliResult city = RunCli({"city", path("nyc.cmp"), path("city.bmp"), "--blocks",
                                       path("blocks.txt"), "--zones", path("zones.txt")});
        QCOMPARE(city.exitCode, 0);
        const PixelBuffer drawn = LoadBitmapFile(path("city.bmp").toStdString());
        // The expected picture is drawn by the library from the same bytes. It is used again at
        // the end of this test, where the map with a car has to agree with it wherever nothing was
        // drawn.
        PixelBuffer expected(256, 256);
        DrawCity(expected, CityMap::Read(SampleCity().bytes(), "nyc.cmp"));
        QCOMPARE(drawn.bytes(), expected.bytes());
        const QList<QByteArray> blocks = ReadAll(path("blocks.txt")).split('\n');
        // One line for each of the 256 * 256 = 65536 blocks, and an empty piece after the last
        // line end. The listing runs along x first, so the first seven lines are blocks (0,0) to
        // (6,0); a block of air has "-" in place of a level.
        QCOMPARE(blocks.size(), 256 * 256 + 1);
        QCOMPARE(blocks.mid(0, 7),
                 (QList<QByteArray>{"0 0 field 5", "1 0 water 5", "2 0 road 4", "3 0 road 3",
                                    "4 0 building 1", "5 0 building 0", "6 0 air -"}));
        QCOMPARE(ReadAll(path("zones.txt")), QByteArray("0 0 3 2 Nixon Island\n"));

        WriteAll(path("bad.cmp"), "not a map");
        const CliResult bad = RunCli({"city", path("bad.cmp"), path("bad.bmp")});
        QCOMPARE(bad.exitCode, 1);
        // The message has the file's name without its folder. Nothing was drawn yet when the file
        // was refused, so the bitmap does not exist either.
        QCOMPARE(bad.err, QByteArray("tessary-cli: bad.cmp is not a city map file: it is 9 bytes "
                                     "long, shorter than a map's header and base\n"));
        QVERIFY(!QFile::exists(path("bad.bmp")));

        WriteAll(path("onmap.ini"), "[1]\nCity, 22, nyc.cmp, 0,\n100 1 1 1 1 0\n"
                                    "1 (3,0,4) CAR 5 0\n-1\n-1\n");
        QCOMPARE(
            RunCli({"map", path("onmap.ini"), "1", path("onmap.bmp"), "--city", path("nyc.cmp")})
                .exitCode,
            0);
        WriteAll(path("wet.ini"), "[1]\nCity, 22, nyc.cmp, 0,\n100 1 1 1 1 0\n"
                                  "1 (1,0,4) CAR 5 0\n-1\n-1\n");
        const CliResult wet = RunCli({"check", path("wet.ini"), "--city", path("nyc.cmp")});
        QCOMPARE(wet.exitCode, 0);
        QCOMPARE(wet.out, path("wet.ini").toUtf8() +
                              ":4:3: warning: CAR at block (1,0) stands on water in the section's "
                              "city [off-street]\n");
        // Without a city the same script has no findings: the streets are checked only when a map
        // is given.
        QCOMPARE(RunCli({"check", path("wet.ini")}).out, QByteArray());

        // Each section on the map its title names, beside the one given (in any letter case) or
        // in a folder given; a map that is not there is said once, and its sections' streets go
        // unchecked. A map given that cannot be read is an input that cannot be read.
        QDir(dir_.path()).mkdir("maps");
        WriteAll(path("maps/UTL.CMP"), QByteArray::fromStdString(SampleCity().bytes()));
        // The folder holds UTL.CMP while the first title says utl.cmp, so letter case must not
        // matter. Sections 2 and 3 both name gone.cmp, which is absent: the warning appears once
        // for the two, and the car in section 2 is not reported although it stands on the same
        // block as the one in section 1.
        WriteAll(path("two.ini"), "[1]\nCity, 22, utl.cmp, 0,\n100 1 1 1 1 0\n1 (1,0,4) CAR 5 0\n"
                                  "-1\n-1\n[2]\nCity, 22, gone.cmp, 0,\n100 1 1 1 1 0\n"
                                  "1 (1,0,4) CAR 5 0\n-1\n-1\n[3]\nCity, 22, gone.cmp, 0,\n"
                                  "100 1 1 1 1 0\n-1\n-1\n");
        const CliResult two = RunCli({"check", path("two.ini"), "--city", path("maps")});
        QCOMPARE(two.exitCode, 0);
        QCOMPARE(two.out.count("[off-street]"), 1);
        QVERIFY(two.out.startsWith(path("two.ini").toUtf8() + ":4:3: warning"));
        QCOMPARE(two.err,
                 "tessary-cli: warning: sections are played on gone.cmp: no such file in " +
                     path("maps").toUtf8() + "; their streets are not checked\n");
        // Given a single file instead of the folder, the tool reports the same findings.
        QCOMPARE(RunCli({"check", path("two.ini"), "--city", path("maps/UTL.CMP")}).out, two.out);
        // A map that is there but broken is different from one that is absent: it was named on the
        // command line, so the run ends with 3 like any input that cannot be read.
        const CliResult unreadable = RunCli({"check", path("wet.ini"), "--city", path("bad.cmp")});
        QCOMPARE(unreadable.exitCode, 3);

        const PixelBuffer onMap = LoadBitmapFile(path("onmap.bmp").toStdString());
        QCOMPARE(onMap.pixel(1, 0), expected.pixel(1, 0)); // water
        QCOMPARE(onMap.pixel(3, 0), (Rgb{0, 0, 255}));     // the car, over the bridge
        QCOMPARE(onMap.pixel(100, 100), expected.pixel(100, 100));
    }

    void map_linesListsTheFileLineOfEveryDrawnPixel() {
        WriteAll(path("lines.ini"), "[1]\r\n1 (10,10,3) PLAYER 0 0\r\n2 (45,60,3) CAR 5 0\r\n"
                                    "3 (100,100,2) TRIGGER 20 4\r\n-1\r\n");
        QCOMPARE(RunCli({"map", path("lines.ini"), "1", path("plain.bmp")}).exitCode, 0);
        const CliResult map = RunCli(
            {"map", path("lines.ini"), "1", path("listed.bmp"), "--lines", path("lines.txt")});
        QCOMPARE(map.exitCode, 0);
        // Asking for the listing must not change the picture.
        QCOMPARE(ReadAll(path("listed.bmp")), ReadAll(path("plain.bmp")));
        const QList<QByteArray> listed = ReadAll(path("lines.txt")).split('\n');
        QCOMPARE(listed.size(), 1 + 64 + 1); // the last is empty: every line ends with LF
        QCOMPARE(listed.first(), QByteArray("45 60 3"));
        QCOMPARE(listed[1], QByteArray("96 96 4"));
        QCOMPARE(listed[64], QByteArray("103 103 4"));
    }

    void generators_printTheThreeBoxes() {
        // The contents and amounts are drawn at random, yet the numbers are compared as fixed
        // text. That works because the sequence starts from the same point in every run; a change
        // in how often something is drawn shows up here. The third call gives lists with one entry
        // each, which leaves nothing to chance.
        const CliResult second = RunCli({"powerups", "2", "0", "0", "0", "--press", "2"});
        QCOMPARE(second.exitCode, 0);
        const QList<QByteArray> lines = second.out.split('\n');
        QCOMPARE(lines[0], QByteArray("[objects]"));
        QCOMPARE(lines[3], QByteArray("0 (0,0,3) POWERUP 2 88"));
        QCOMPARE(lines[6], QByteArray("2 (0,0,3) POWERUP 2 99"));
        QCOMPARE(RunCli({"powerups", "1", "0", "0", "0", "--contents", "7", "--amounts", "5"})
                     .out.split('\n')[3],
                 QByteArray("0 (0,0,3) POWERUP 7 5"));

        const CliResult box =
            RunCli({"explosions", "3", "3", "8", "8", "3", "4", "0", "0", "--explode"});
        QCOMPARE(box.exitCode, 0);
        const QList<QByteArray> out = box.out.split('\n');
        // The header of the objects is the first line, so the position of the next header less one
        // is the number of object lines. Between two later headers the same holds for their
        // difference less one.
        QCOMPARE(out.indexOf("[actions]") - 1, 40);
        QCOMPARE(out.indexOf("[actions 2]") - out.indexOf("[actions]") - 1, 48);
        QCOMPARE(out[out.indexOf("[actions]") + 1], QByteArray("0 EXPLODE 0 0 0 0 0"));

        // The "--" ends the options, so the "-" behind it is a plain value. It is no number, and a
        // value that cannot be read ends with 1, not with the 2 of a usage error.
        const CliResult bad = RunCli({"explosions", "--", "-", "3", "8", "8", "3", "4", "0", "0"});
        QCOMPARE(bad.exitCode, 1);
        QCOMPARE(bad.err, QByteArray("tessary-cli: '-' is not a valid integer value\n"));
    }

    void aWriteErrorOnStandardOutput_endsWithExitOneAndAMessage_aClosedPipeQuietly_data() {
        QTest::addColumn<bool>("closedPipe");
        QTest::newRow("full disk") << false;
        QTest::newRow("closed pipe") << true;
    }

    void aWriteErrorOnStandardOutput_endsWithExitOneAndAMessage_aClosedPipeQuietly() {
        QFETCH(bool, closedPipe);
        QProcess cli;
        int pipeEnds[2] = {-1, -1};
        // The read end is closed first, so the very first write already fails. The write end is
        // put in place of standard output in the child, after the fork and before the tool starts.
        // The parent keeps its own copy open until the tool has ended, because the child needs it
        // at the moment of starting.
        if (closedPipe) { // a pipe whose reader is gone before anything is written
            QCOMPARE(pipe(pipeEnds), 0);
            close(pipeEnds[0]);
            cli.setChildProcessModifier([writeEnd = pipeEnds[1]] { dup2(writeEnd, 1); });
        } else {
            // Every write to /dev/full fails as if the disk were full, so the error is met without
            // filling one.
            cli.setStandardOutputFile(QStringLiteral("/dev/full"));
        }
        cli.start(QStringLiteral(TESSARY_CLI_PATH), {"complete", ""});
        QVERIFY(cli.waitForFinished(30000));
        if (closedPipe)
            close(pipeEnds[1]);
        // Writing to a closed pipe raises a signal that ends a process by default. A normal exit
        // shows that the tool was not ended by it and chose its exit code itself.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        // A reader that went away has all it wanted ("| head -1"): the command ends quietly.
        QCOMPARE(cli.exitCode(), closedPipe ? 0 : 1);
        QCOMPARE(cli.readAllStandardError(),
                 closedPipe ? QByteArray()
                            : QByteArray("tessary-cli: cannot write to standard output\n"));
    }

    // The presses before the K-th only draw; one that stopped at a bad entry does not stop the
    // K-th, as pressing the button again in the window goes on.
    void powerupPresses_goOnAfterAnEarlierError_andAreBounded() {
        QStringList contents(32, QStringLiteral("1"));
        contents[0] = QStringLiteral("x"); // the first press draws it; the second does not
        const QString list = contents.join(',');
        const CliResult first = RunCli({"powerups", "1", "0", "0", "0", "--contents", list});
        QCOMPARE(first.exitCode, 1);
        QCOMPARE(first.err, QByteArray("tessary-cli: 'x' is not a valid integer value\n"));
        // The same list with the bad first entry, but asking for the second press. The first press
        // runs into "x" and is dropped with its error, the second draws other entries, and the
        // command succeeds.
        const CliResult second =
            RunCli({"powerups", "1", "0", "0", "0", "--contents", list, "--press", "2"});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.out.split('\n')[3], QByteArray("0 (0,0,3) POWERUP 1 88"));

        // 112 presses of 90000 powerups make 10080000 draws, just over the limit of 10000000; 111
        // would make 9990000 and be allowed. The count is checked before drawing starts, so the
        // refusal comes at once.
        const CliResult tooMany = RunCli({"powerups", "90000", "0", "0", "0", "--press", "112"});
        QCOMPARE(tooMany.exitCode, 1);
        QCOMPARE(tooMany.err, QByteArray("tessary-cli: --press 112 with 90000 powerups draws more "
                                         "than 10000000 times\n"));
        // The range between the lowest and the highest 32-bit number has more steps than such a
        // number can hold, so a count kept in 32 bits would overflow and could slip under the
        // limit. The value with a minus sign is taken as a number here, without "--" before it.
        const CliResult tooLong =
            RunCli({"explosions", "0", "0", "0", "0", "-2147483648", "2147483647", "0", "0"});
        QCOMPARE(tooLong.exitCode, 1);
        QCOMPARE(tooLong.err,
                 QByteArray("tessary-cli: these fields would generate more than 1000000 lines\n"));
    }

    void split_underAFileSizeLimit_failsCleanly_data() {
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("replaced") << false;
        QTest::newRow("rewritten in place") << true;
    }

    // Under a file size limit a save is a write error: the old pair stays, nothing is left over.
    // A hard-linked mission is rewritten in place, so its old text comes back from the copy.
    void split_underAFileSizeLimit_failsCleanly() {
        QFETCH(bool, hardLinked);
        QTemporaryDir folder;
        const QString text = folder.filePath("text.txt");
        const QString mission = folder.filePath("m.ini");
        WriteAll(text, QByteArray(64 * 1024, 'x'));
        WriteAll(mission, "old\r\n");
        QStringList names = {"m.ini", "text.txt"};
        if (hardLinked) {
            // With a second name on the same file, replacing the mission by a new file would part
            // the two names. This row therefore takes the other way of saving, where the old text
            // is already being overwritten when the limit is hit.
            QVERIFY(::link(QFile::encodeName(mission),
                           QFile::encodeName(folder.filePath("twin"))) == 0);
            names << "twin";
        }
        QProcess shell;
        // The shell sets the limit and then becomes the tool through exec, so the exit status is
        // the tool's own. The first argument after the script is $0, here the tool's path. The
        // limit of 8 blocks is 4 or 8 KiB depending on the shell, in either case far below the 64
        // KiB to be written.
        shell.start("sh", {"-c", "ulimit -f 8 && exec \"$0\" split \"$1\" \"$2\"",
                           QStringLiteral(TESSARY_CLI_PATH), text, mission});
        QVERIFY(shell.waitForFinished(30000));
        // Going over the limit raises a signal that ends a process by default; the save has to see
        // a failed write instead, or it could not put the old text back.
        QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.exitCode(), 1);
        QCOMPARE(shell.readAllStandardError(), "tessary-cli: Cannot create file " +
                                                   mission.toLocal8Bit() +
                                                   ": the file is too large for its file system\n");
        QCOMPARE(ReadAll(mission), QByteArray("old\r\n"));
        // The listing includes hidden files and is sorted by name, so the expected names must be
        // in that order as well. A leftover temporary file, copy or comments file would appear in
        // it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    }

    void helpAndVersion_goToStandardOutput() {
        const CliResult help = RunCli({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("usage: tessary-cli merge MISSION\n"));
        // The last line of the help is compared with a constant set at build time, so the text in
        // the tool and the one built into this test must come from the same source.
        QVERIFY(help.out.endsWith("tessary-cli --help | --version\n\n" TESSARY_COMMENTS_FILE "\n"));
        QVERIFY(help.out.contains("mission.ini keeps them in mission.comments"));
        const QByteArray version = RunCli({"--version"}).out;
        QVERIFY2(version.startsWith("tessary-cli " TESSARY_VERSION "\nCopyright (C) "), version);
        QVERIFY(version.contains("\nLicense GPL-3.0-or-later: "));
    }

    void complete_keepsMatchingEntries_andDoubleDashEndsOptions() {
        QCOMPARE(RunCli({"complete", "kill_o"}).out,
                 QByteArray("KILL_OBJ [obj num] [succ] [fail] 0 [score]\n"));
        // The first "--" ends the options and the second is the text to complete. No entry starts
        // with it, which is an empty result and not an error. An empty text, as in the last check,
        // matches the whole list of 225 entries.
        const CliResult dashed = RunCli({"complete", "--", "--"});
        QCOMPARE(dashed.exitCode, 0);
        QCOMPARE(dashed.out, QByteArray());
        QCOMPARE(RunCli({"complete", ""}).out.count('\n'), 225);
    }
};

TESSARY_TEST_MAIN(CliTest)
#include "CliTest.moc"
