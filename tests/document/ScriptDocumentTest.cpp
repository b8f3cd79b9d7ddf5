/*
 * Runs a ScriptDocument against real files in a temporary folder, with a plain string in place of
 * the editor and preset answers in place of dialogs. A test writes files, opens or types a text,
 * sets the answers and calls the document; then it compares the files on disk, the text, the
 * document's state and the list of questions asked. The document works on the same text and
 * answers objects that the test changes, so both must outlive it. The recent files live in
 * settings shared by the whole process and are emptied before each test.
 */
#include "document/ScriptDocument.h"

#include "support/QtPosixFixtures.h"
#include "support/SaveTargets.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "document/RecoveryFile.h"
#include "errors/Exceptions.h"
#include "platform/SaveLeftovers.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>

namespace {
// The document's text as a plain string: what the editor is to the window.
class PlainText : public DocumentText {
public:
    // The view points into text_, so it holds only until the next setBytes or type.
    std::string_view bytes() const override { return text_; }
    std::uint64_t changeCount() const override { return changes_; }
    // Replacing the whole text counts as a change but leaves it unmodified, as after an open. A
    // test that needs a modified text must call type or setModified afterwards.
    void setBytes(std::string_view text) override {
        text_ = text;
        ++changes_;
        modified_ = false;
    }
    bool isModified() const override { return modified_; }
    void setModified(bool modified) override { modified_ = modified; }

    // The author types at the end.
    void type(std::string_view typed) {
        // Typing does not notify the document. A test that depends on the notice, such as the one
        // for the recovery file, calls textChanged itself.
        text_ += typed;
        ++changes_;
        modified_ = true;
    }

private:
    std::string text_;
    std::uint64_t changes_ = 0;
    bool modified_ = false;
};

// Answers each question as the test set it, and notes it as "question: names".
class SetAnswers : public DocumentQuestions {
public:
    // Questions are kept in the order they came, so a test can check both that a question was
    // asked and that no further one followed.
    QStringList asked;
    // The preset answers all decline: cancel, no name, no, later. A question that a test did not
    // expect therefore does not lead to a write or a replaced text.
    SaveAnswer saveChanges = SaveAnswer::Cancel;
    std::optional<QString> saveName;
    bool proceed = false; // every yes-or-no question
    RestoreAnswer restore = RestoreAnswer::Later;

    SaveAnswer askToSaveChanges(const QString& name) override {
        asked << "save changes: " + name;
        return saveChanges;
    }
    std::optional<QString> askForSaveName() override {
        asked << QStringLiteral("save name");
        return saveName;
    }
    bool askToReplaceFiles(const QStringList& names) override {
        return note("replace: " + names.join(QLatin1Char(',')));
    }
    bool askToReplaceUnreadableComments(const QString& name) override {
        return note("replace unreadable comments: " + name);
    }
    bool askToOverwriteChangeOnDisk(const QString& name) override {
        return note("overwrite change on disk: " + name);
    }
    bool askToReloadChangeOnDisk(const QString& name) override {
        return note("reload change on disk: " + name);
    }
    bool askToRestoreInterruptedSave(const QString& name, const QString& copy) override {
        // Only the copy's file name is noted, while the restore question below notes the record's
        // whole path; expected strings must follow the same forms.
        return note("restore interrupted save: " + name + " from " + QFileInfo(copy).fileName());
    }
    RestoreAnswer askToRestore(const RecoveryRecord& record) override {
        asked << "restore: " + QString::fromStdString(record.fileName);
        return restore;
    }

private:
    bool note(const QString& question) {
        asked << question;
        return proceed;
    }
};

// Line n of the comments file belongs to line n of the mission. Opened, "[1]" and "// start" join
// to "[1]// start", CR LF becomes a single newline, and the break that ends the last line is not
// part of the text.
const QByteArray kMission = "[1]\r\n1 (118,129,4) PLAYER 0 256\r\n";
const QByteArray kComments = "// start\r\n// the player\r\n";
const std::string kOpened = "[1]// start\n1 (118,129,4) PLAYER 0 256// the player";
} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot named with _data if
// there is one. init and cleanup run around each row, so rows share no document or folder.
class ScriptDocumentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Members are destroyed in reverse order, so document_ goes before the text, the answers and
    // the folder it works with. Keep it declared last.
    PlainText text_;
    SetAnswers answers_;
    std::unique_ptr<ScriptDocument> document_;

    // Paths are brought to the form in which the document reports its file name, so that they can
    // be compared with fileName and the recent files directly.
    QString path(const QString& name) const { return ShownPath(dir_->filePath(name)); }

    // The comments file drops only the last extension: x.txt is paired with x.comments. It is
    // written straight into the temporary folder, so name must not contain a folder.
    QString writeMission(const QString& name = QStringLiteral("mission.ini")) {
        WriteAll(path(name), kMission);
        WriteAll(path(QFileInfo(name).completeBaseName() + ".comments"), kComments);
        return path(name);
    }

    // A document of its own over text, in the same recovery folder.
    std::unique_ptr<ScriptDocument> documentOver(PlainText& text) {
        // The shared folder lets one document find the text another left. The short timing keeps
        // tests that wait for the recovery file quick.
        return std::make_unique<ScriptDocument>(text, answers_, path("recovery"),
                                                RecoveryStore::Timing{20, 50});
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // The objects are assigned, not replaced by new ones, and cleanup has already ended the
        // earlier document, so none sees its text change underneath it.
        text_ = PlainText();
        answers_ = SetAnswers();
        Settings::shared().setRecentFiles({});
        document_ = documentOver(text_);
    }

    void cleanup() {
        document_.reset(); // before the folder it keeps its recovery file in
    }

    // The file is opened by a relative name, which means something only while the current folder
    // stays the same. The document must report the full path, and the recent files must hold that
    // path too.
    void open_mergesTheCommentsAndNamesTheFileFromTheRoot() {
        const QString mission = writeMission();
        QDir::setCurrent(dir_->path());
        QSignalSpy named(document_.get(), &ScriptDocument::fileNameChanged);
        document_->open(QStringLiteral("mission.ini"));
        QCOMPARE(text_.bytes(), kOpened);
        QCOMPARE(document_->fileName(), mission);
        QCOMPARE(document_->displayName(), QStringLiteral("mission.ini"));
        QCOMPARE(named.size(), 1);
        QVERIFY(!document_->isModified());
        QCOMPARE(document_->lineBreak(), LineBreak::CrLf);
        QCOMPARE(Settings::shared().recentFiles(), QStringList({mission}));
        QVERIFY(answers_.asked.isEmpty());
    }

    // The text holds every byte except LF and CR, which would be read as line breaks. Spaces
    // before a comment, after a comment and at the end of the last line must survive the split
    // into two files and the merge.
    void saveThenOpen_givesTheSameText() {
        std::string everyByte;
        for (int b = 0; b < 256; ++b) {
            if (b != '\n' && b != '\r')
                everyByte += static_cast<char>(b);
        }
        const std::string text =
            "[1] // bank job\n  1 (1,2,3) CAR 1 0   // car \n" + everyByte + "\nx ";
        text_.setBytes(text);
        QVERIFY(document_->save(path("round.ini")));
        // Emptying the text first makes sure the final comparison sees what open read and not what
        // setBytes left.
        document_->startNew();
        QCOMPARE(text_.bytes(), "");
        document_->open(path("round.ini"));
        QCOMPARE(text_.bytes(), text);
    }

    // Each of the three lines gives one line to each file, empty where it has nothing for it. "//
    // header" leaves an empty mission line and "PED 3 4" an empty comments line, which keeps the
    // pair aligned. Saving under the current name keeps x.txt, where Save As would choose x.ini.
    void save_writesThePairAndSettlesTheDocument() {
        document_->open(writeMission(QStringLiteral("x.txt")));
        text_.setBytes("CAR 1 2 // fast car\n// header\nPED 3");
        // setBytes has just cleared the modified state, so typing is what makes this text count as
        // unsaved.
        text_.type(" 4");
        QSignalSpy saved(document_.get(), &ScriptDocument::saved);
        QSignalSpy modified(document_.get(), &ScriptDocument::modifiedChanged);
        QVERIFY(document_->saveUnderCurrentName());
        QCOMPARE(ReadAll(path("x.txt")), QByteArray("CAR 1 2 \r\n\r\nPED 3 4\r\n"));
        QCOMPARE(ReadAll(path("x.comments")), QByteArray("// fast car\r\n// header\r\n\r\n"));
        QVERIFY(!document_->isModified());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(modified.constLast().at(0).toBool(), false);
    }

    // An .ini extension stays in the case it was typed, another extension is replaced, and a name
    // without one gets .ini. The dot in my.dir belongs to the folder and must not be taken for an
    // extension.
    void saveAs_namesThePair_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("mission");
        QTest::addColumn<QString>("comments");
        QTest::newRow("MISSION.INI") << "MISSION.INI"
                                     << "MISSION.INI"
                                     << "MISSION.comments";
        QTest::newRow("m.Ini") << "m.Ini"
                               << "m.Ini"
                               << "m.comments";
        QTest::newRow("notes.txt") << "notes.txt"
                                   << "notes.ini"
                                   << "notes.comments";
        QTest::newRow("m") << "m"
                           << "m.ini"
                           << "m.comments";
        QTest::newRow("dotted folder") << "my.dir/mission"
                                       << "my.dir/mission.ini"
                                       << "my.dir/mission.comments";
    }

    void saveAs_namesThePair() {
        QFETCH(QString, chosen);
        QFETCH(QString, mission);
        QFETCH(QString, comments);
        // The folder has to exist beforehand, because a save into a missing folder fails.
        QDir(dir_->path()).mkpath("my.dir");
        text_.setBytes("A // b");
        answers_.saveName = path(chosen);
        QVERIFY(document_->saveAs());
        QCOMPARE(ReadAll(path(mission)), QByteArray("A \r\n"));
        QCOMPARE(ReadAll(path(comments)), QByteArray("// b\r\n"));
        QCOMPARE(document_->fileName(), path(mission));
    }

    // Save As onto a pair that is there and is not the document's own asks first; Save of the
    // unsaved text is Save As.
    void saveAs_ontoFilesThatAreThere_asks_data() {
        // The question names just the files that are there, so a comments file alone is enough to
        // ask. In the own-pair row the answer is set to no, yet the save goes through, which shows
        // that nothing was asked.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("ownPair");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("written");
        const QStringList both = {"MISSION.INI", "MISSION.comments"};
        QTest::newRow("nothing there")
            << QStringList() << false << false << QStringList({"save name"}) << true;
        QTest::newRow("both, replace")
            << both << false << true
            << QStringList({"save name", "replace: MISSION.INI,MISSION.comments"}) << true;
        QTest::newRow("both, keep")
            << both << false << false
            << QStringList({"save name", "replace: MISSION.INI,MISSION.comments"}) << false;
        QTest::newRow("comments only")
            << QStringList({"MISSION.comments"}) << false << true
            << QStringList({"save name", "replace: MISSION.comments"}) << true;
        QTest::newRow("the document's own pair")
            << both << true << false << QStringList({"save name"}) << true;
    }

    void saveAs_ontoFilesThatAreThere_asks() {
        QFETCH(QStringList, present);
        QFETCH(bool, ownPair);
        QFETCH(bool, replace);
        QFETCH(QStringList, asked);
        QFETCH(bool, written);
        for (const QString& name : present)
            WriteAll(path(name), "old\r\n");
        const QString mission = path("MISSION.INI");
        // Opening the mission is what makes the pair the document's own. The other rows start from
        // an unsaved text, so plain Save has to take the Save As path and ask for a name.
        if (ownPair)
            document_->open(mission);
        text_.setBytes("new");
        answers_.saveName = mission;
        answers_.proceed = replace;
        QCOMPARE(ownPair ? document_->saveAs() : document_->saveUnderCurrentName(), written);
        QCOMPARE(answers_.asked, asked);
        // When the author declines, the old bytes stay and the document remains unsaved; it must
        // not take the chosen name before the files are written.
        QCOMPARE(ReadAll(mission), written ? QByteArray("new\r\n") : QByteArray("old\r\n"));
        QCOMPARE(document_->fileName(), written ? mission : ScriptDocument::kUnsavedText);
    }

    // saveName is still empty here, which stands for a cancelled file dialog. The result is false
    // and no exception, unlike a save that fails.
    void saveOfTheUnsavedText_cancelled_changesNothing() {
        text_.type("typed");
        QVERIFY(!document_->saveUnderCurrentName());
        QCOMPARE(answers_.asked, QStringList({"save name"}));
        QVERIFY(document_->isUnsaved());
        QVERIFY(document_->isModified());
        QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
    }

    // The parent folders do not exist, so writing throws. Name, modified state and recent files
    // may change only after a successful write; otherwise the author could close the window
    // believing the edit was kept.
    void save_failing_keepsTheNameAndTheModifiedState() {
        text_.type("edit");
        QSignalSpy named(document_.get(), &ScriptDocument::fileNameChanged);
        QVERIFY_THROWS_EXCEPTION(std::exception, document_->save(path("no/such/m.ini")));
        QVERIFY(document_->isUnsaved());
        QVERIFY(document_->isModified());
        QCOMPARE(named.size(), 0);
        QVERIFY(Settings::shared().recentFiles().isEmpty());
    }

    void save_toEachKindOfTarget_data() {
        AddSaveTargetColumns();
        // The long name has 246 + 4 = 250 characters, and its comments file 246 + 9 = 255, the
        // longest name common file systems take. A temporary name built by adding to it would not
        // fit.
        AddSaveTargetRows(QString(246, 'x') + ".ini", false);
    }

    void save_toEachKindOfTarget() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        const QDir folder(path("targets"));
        QVERIFY(folder.mkpath("."));
        MakeSaveTarget(folder, kind, name);
        // The listing is taken after the target is made and includes hidden names, so a temporary
        // file left by a refused save shows up as a difference.
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden);
        text_.setBytes("new // note");
        QString error;
        // The message is caught instead of letting the exception pass, so that one body can check
        // both outcomes: no message and a written pair, or the expected refusal and an untouched
        // folder.
        try {
            document_->save(folder.filePath(name));
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        VerifySaveTarget(folder, kind, name, written, "new \r\n");
        const QString comments = QFileInfo(name).completeBaseName() + ".comments";
        if (written) {
            QCOMPARE(error, QString());
            QCOMPARE(ReadAll(folder.filePath(comments)), QByteArray("// note\r\n"));
        } else {
            QCOMPARE(error, SaveRefusal(folder, name, reason));
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden), before);
        }
    }

    // A file that is not there, a folder and a pipe are refused, the pipe without waiting on it.
    void open_failing_changesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
    }

    // Opening must fail before it touches the text, the name or the recent files. A pipe needs
    // care: opening one for reading normally waits until something opens it for writing, which
    // would hang the window.
    void open_failing_changesNothing() {
        QFETCH(QString, kind);
        const QString target = path("target.ini");
        if (kind == "folder")
            QVERIFY(QDir(dir_->path()).mkdir("target.ini"));
        if (kind == "pipe" && !MakeNamedPipe(QFile::encodeName(target).toStdString()))
            QSKIP("a folder holds no pipes on Windows; the folder row stands for them");
        text_.setBytes("kept");
        QVERIFY_THROWS_EXCEPTION(EFOpenError, document_->open(target));
        QCOMPARE(text_.bytes(), "kept");
        QVERIFY(document_->isUnsaved());
        QVERIFY(Settings::shared().recentFiles().isEmpty());
    }

    // The mission text comes in; the comments file that could not be read is replaced only when
    // the author says so, and asked about once.
    void unreadableComments_areReplacedOnlyWhenTheAuthorSaysSo() {
        const QString mission = path("m.ini");
        const QString comments = path("m.comments");
        WriteAll(mission, "[2]\r\n");
        WriteUnreadableFile(comments);
        QVERIFY_THROWS_EXCEPTION(ETessaryError, document_->open(mission));
        QCOMPARE(text_.bytes(), "[2]");
        QCOMPARE(document_->fileName(), mission);
        text_.setBytes("[2] // kept?");
        // Declining stops the whole save: the mission keeps its bytes too, since writing one file
        // alone would break the pairing of lines.
        QVERIFY(!document_->save(mission));
        QCOMPARE(answers_.asked, QStringList({"replace unreadable comments: m.ini"}));
        QCOMPARE(ReadAll(mission), QByteArray("[2]\r\n"));
        // The file is one byte over the input limit, which is what makes it unreadable; the
        // unchanged size shows it was not replaced.
        QCOMPARE(QFileInfo(comments).size(), qint64(kMaxInputBytes) + 1);
        answers_.proceed = true;
        QVERIFY(document_->save(mission));
        QCOMPARE(ReadAll(comments), QByteArray("// kept?\r\n"));
        QVERIFY(document_->save(mission)); // the comments file is the program's own now
        // Two questions for three saves: one declined, one accepted, and none once the document
        // has written the comments file itself.
        QCOMPARE(answers_.asked.size(), 2);
    }

    // Before a modified text goes: Save (a failing one counts as Cancel), Discard and Cancel do
    // what they say; an unmodified text goes without a question.
    void maySaveChanges_data() {
        // goesOn is whether the caller may drop the text. The unmodified row has Cancel as its
        // answer, so it passes only if no question is put.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("goesOn");
        using A = DocumentQuestions::SaveAnswer;
        QTest::newRow("unmodified") << false << int(A::Cancel) << false << true;
        QTest::newRow("save") << true << int(A::Save) << false << true;
        QTest::newRow("failing save") << true << int(A::Save) << true << false;
        QTest::newRow("discard") << true << int(A::Discard) << false << true;
        QTest::newRow("cancel") << true << int(A::Cancel) << false << false;
    }

    void maySaveChanges() {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, goesOn);
        const QString mission = writeMission();
        document_->open(mission);
        if (modified)
            text_.type("\nedit");
        if (saveFails) { // the mission file has become a folder: overwriting it fails
            QFile::remove(mission);
            QDir(dir_->path()).mkdir("mission.ini");
            // The vanished file may count as a change on disk. Saying yes lets the save get as far
            // as the write that fails, and a question about it may follow the first one in the
            // list.
            answers_.proceed = true;
        }
        answers_.saveChanges = static_cast<DocumentQuestions::SaveAnswer>(answer);
        const bool saves = answers_.saveChanges == DocumentQuestions::SaveAnswer::Save;
        // If the save throws, mayGo stays false, so a failure counts as not going on.
        bool mayGo = false;
        try {
            mayGo = document_->maySaveChanges();
        } catch (const EFCreateError&) {
            QVERIFY(saveFails);
        }
        QCOMPARE(mayGo, goesOn);
        QCOMPARE(answers_.asked.mid(0, 1),
                 modified ? QStringList({"save changes: mission.ini"}) : QStringList());
        // Only a successful save clears the modified state. After Discard the result is true but
        // the text is still modified: the caller replaces it, not maySaveChanges. After a failed
        // save or Cancel it is modified as well.
        QCOMPARE(document_->isModified(), modified && !(goesOn && saves));
        if (!saveFails)
            QCOMPARE(ReadAll(mission).contains("edit"), saves && modified);
    }

    // A run killed while it rewrote the file in place: its old text is offered back at open.
    void interruptedSave_isOfferedBackAtOpen() {
        QSKIP_WITHOUT_POSIX_FIXTURES("no save rewrites a file in place, so none leaves a copy");
        const QString mission = path("mission.ini");
        // The file holds 13 bytes, while the copy's name below says the new text was to have 40.
        // Being shorter, the file counts as cut off in the middle of a write.
        WriteAll(mission, "[1]\r\nhalf wri");
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(mission).constData(), &status), 0);
        // The copy's name ties it to the file by inode and to a run by process number. The number
        // is one that no running process has, since a copy of a live run would be left alone.
        const QString copy =
            path(QString::fromStdString(OldTextCopyName(2147483000, status.st_ino, 40)));
        WriteAll(copy, kMission + kComments);
        answers_.proceed = true;
        document_->open(mission);
        QCOMPARE(answers_.asked, QStringList({"restore interrupted save: mission.ini from " +
                                              QFileInfo(copy).fileName()}));
        QCOMPARE(ReadAll(mission), kMission + kComments);
        QVERIFY(!QFile::exists(copy));
        // The old text came back as the mission alone and there is no comments file, so the first
        // line is "[1]" without "// start".
        QVERIFY(text_.bytes().starts_with("[1]\n1 (118,129,4)"));
    }

    // Two documents on one file: the later save asks before it replaces the earlier one's work.
    void fileChangedSinceOpened_isOverwrittenOnlyWhenTheAuthorSaysSo() {
        // Both documents remember the file as it was when they opened it. The first one's save
        // makes the second one's memory out of date, and that difference is what brings up the
        // question.
        const QString mission = writeMission();
        PlainText otherText;
        auto other = documentOver(otherText);
        document_->open(mission);
        other->open(mission);
        text_.type("\nfrom first");
        QVERIFY(document_->save(mission));
        otherText.type("\nfrom second");
        QVERIFY(!other->save(mission));
        QCOMPARE(answers_.asked, QStringList({"overwrite change on disk: mission.ini"}));
        QVERIFY(ReadAll(mission).contains("from first"));
        QVERIFY(other->isModified());
        answers_.proceed = true;
        QVERIFY(other->save(mission));
        QVERIFY(ReadAll(mission).contains("from second"));
        // A save must record the new state on disk afterwards, or the document would take its own
        // write for someone else's.
        QVERIFY(other->save(mission)); // its own save is no change on disk
        QCOMPARE(answers_.asked.size(), 2);
    }

    // An unmodified text follows its file without a question; a modified one asks, once for each
    // change on disk.
    void changeOnDisk_isReloadedAtOnceOrWhenTheAuthorSaysSo() {
        const QString mission = writeMission();
        document_->open(mission);
        QVERIFY(!document_->wantsReloadFromDisk());
        WriteAll(mission, "[2]\r\n");
        // wantsReloadFromDisk only answers; it does not load. The caller opens the file again, as
        // the next steps do, and that also records the new state on disk.
        QVERIFY(document_->wantsReloadFromDisk());
        QVERIFY(answers_.asked.isEmpty());
        document_->open(mission);
        text_.type("mine");
        // The versions have 33, 5, 13 and 16 bytes, so each differs from the one before in size as
        // well as in text.
        WriteAll(mission, "[3]\r\nlonger\r\n");
        QVERIFY(!document_->wantsReloadFromDisk());
        QVERIFY(!document_->wantsReloadFromDisk()); // declined: not asked again
        QCOMPARE(answers_.asked, QStringList({"reload change on disk: mission.ini"}));
        // Declining covers just the version that was on disk then. A further change is a new
        // question, so the count rises to two.
        WriteAll(mission, "[4]\r\nand again\r\n");
        answers_.proceed = true;
        QVERIFY(document_->wantsReloadFromDisk());
        QCOMPARE(answers_.asked.size(), 2);
        // The preset answer is still yes, so the false result comes from the missing file and not
        // from the author. Reloading would have nothing to read.
        QFile::remove(mission); // a file that is gone comes back with the next save
        QVERIFY(!document_->wantsReloadFromDisk());
    }

    // A modified text is kept in the recovery file; saved, it needs none.
    void modifiedText_isKeptForRecoveryUntilSaved() {
        document_->open(writeMission());
        text_.type("typed");
        // The notice starts the delayed write, and the check for the file has to retry until it
        // appears.
        document_->textChanged();
        const QString file = document_->recovery()->filePath();
        QTRY_VERIFY(QFile::exists(file));
        // The file may exist while a write is still under way, so its content is read only after
        // waiting. Its removal after the save is waited for in the same way.
        document_->recovery()->waitForWrites();
        const auto record = DecodeRecovery(ReadAll(file).toStdString());
        QVERIFY(record);
        QCOMPARE(QString::fromStdString(record->fileName), path("mission.ini"));
        QCOMPARE(record->text, kOpened + "typed");
        QVERIFY(document_->save(document_->fileName()));
        document_->recovery()->waitForWrites();
        QVERIFY(!QFile::exists(file));
    }

    // A text a run left is restored as the document, modified under its file name, and taken
    // over by the document's own recovery file; Discard removes it, Later keeps it.
    void recoveredText_isRestoredDiscardedOrKept_data() {
        // restored is also what offerRecoveredTexts returns; left is whether the ended run's file
        // is still there afterwards. Only Later leaves it to be offered again.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("left");
        using A = DocumentQuestions::RestoreAnswer;
        QTest::newRow("restore") << int(A::Restore) << true << false;
        QTest::newRow("discard") << int(A::Discard) << false << false;
        QTest::newRow("later") << int(A::Later) << false << true;
    }

    void recoveredText_isRestoredDiscardedOrKept() {
        QFETCH(int, answer);
        QFETCH(bool, restored);
        QFETCH(bool, left);
        const QString mission = writeMission();
        QString leftFile;
        {
            // The block plays the run that ended. keepUnsavedTextNow writes without waiting for
            // the delay, and ending a document with a modified text must not remove its recovery
            // file. endedText is declared first so that it outlives the document.
            PlainText endedText;
            auto ended = documentOver(endedText);
            ended->open(mission);
            endedText.type("unsaved");
            ended->keepUnsavedTextNow();
            leftFile = ended->recovery()->filePath();
        } // its run ends without a save: the file stays
        QVERIFY(QFile::exists(leftFile));
        answers_.restore = static_cast<DocumentQuestions::RestoreAnswer>(answer);
        QCOMPARE(document_->offerRecoveredTexts(), restored);
        QCOMPARE(answers_.asked, QStringList({"restore: " + mission}));
        QCOMPARE(QFile::exists(leftFile), left);
        QCOMPARE(document_->isModified(), restored);
        if (restored) {
            QCOMPARE(text_.bytes(), kOpened + "unsaved");
            QCOMPARE(document_->fileName(), mission);
            QVERIFY(document_->isRestored(mission));
            QCOMPARE(ReadAll(mission), kMission); // nothing written until the author saves
            // The restored text is still unsaved, so the document must have a recovery file of its
            // own by now; with the ended run's file gone, a second crash would otherwise lose the
            // text.
            document_->recovery()->waitForWrites();
            QVERIFY(QFile::exists(document_->recovery()->filePath()));
        }
    }

    // Another program's save while the window ran is not lost by saving the restored text.
    void restoredText_asksBeforeItReplacesAChangeOnDisk() {
        const QString mission = writeMission();
        {
            PlainText endedText;
            auto ended = documentOver(endedText);
            ended->open(mission);
            endedText.type("unsaved");
            // The change comes after the open but before the text is kept. The record must
            // therefore carry the state seen at the open; a state read while keeping the text
            // would already include this change and hide it.
            WriteAll(mission, "[1]\r\nanother program's line\r\n");
            ended->keepUnsavedTextNow();
        }
        answers_.restore = DocumentQuestions::RestoreAnswer::Restore;
        QVERIFY(document_->offerRecoveredTexts());
        // The recorded state on disk differs from the present one, so save asks, and the preset no
        // keeps the other program's line.
        QVERIFY(!document_->save(mission));
        QCOMPARE(answers_.asked,
                 QStringList({"restore: " + mission, "overwrite change on disk: mission.ini"}));
        QVERIFY(ReadAll(mission).contains("another program's line"));
    }

    void restoredFileName_isKnownForSureOrNone_data() {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("kept");
        // FOLDER is a placeholder because Qt Test calls the _data slot before init has made the
        // folder for the row. The file itself need not exist, just its folder: a relative name
        // could point elsewhere in a new run, and a name in a missing folder could not be saved.
        QTest::newRow("absolute, folder there") << "FOLDER/m.ini" << true;
        QTest::newRow("relative") << "m.ini" << false;
        QTest::newRow("folder gone") << "FOLDER/gone/m.ini" << false;
        QTest::newRow("unsaved text") << ScriptDocument::kUnsavedText << false;
    }

    void restoredFileName_isKnownForSureOrNone() {
        QFETCH(QString, recorded);
        QFETCH(bool, kept);
        recorded.replace(QStringLiteral("FOLDER"), dir_->path());
        QCOMPARE(RestoredFileName(recorded), kept ? recorded : ScriptDocument::kUnsavedText);
    }

    // Background work of one version of the text shares one copy of it.
    void snapshots_areSharedUntilTheTextChanges() {
        text_.setBytes("[1]");
        const auto first = document_->snapshot();
        // This compares the pointers, not the texts: asking again without a change must give back
        // the same copy.
        QCOMPARE(document_->snapshot(), first);
        QCOMPARE(first->text, "[1]");
        text_.type("\n2");
        const auto second = document_->snapshot();
        QVERIFY(second != first);
        QCOMPARE(second->text, "[1]\n2");
        // The growing generation lets background work tell a newer version from an older one, and
        // a result for an old text can be recognised.
        QVERIFY(second->generation > first->generation);
        QCOMPARE(first->text, "[1]"); // a reader of the old version keeps it
    }

    // Opened and saved files go to the front of the list, ten at most; one that is gone leaves
    // it when asked for.
    void recentFiles_keepTheLastTenAndLoseOnesThatAreGone() {
        // Eleven opens and one save offer twelve names for ten places, so m1 and m2 fall off and
        // the list runs from saved.ini through m11 down to m3.
        for (int i = 1; i <= 11; ++i)
            document_->open(writeMission(QStringLiteral("m%1.ini").arg(i)));
        QVERIFY(document_->save(path("saved.ini")));
        QStringList recent = Settings::shared().recentFiles();
        QCOMPARE(recent.size(), 10);
        QCOMPARE(recent.mid(0, 3),
                 QStringList({path("saved.ini"), path("m11.ini"), path("m10.ini")}));
        QFile::remove(path("m10.ini"));
        // Asking for a missing file both throws and takes it off the list. m9.ini is still there,
        // so asking for it neither throws nor moves it to the front, and the list afterwards is
        // the old one without m10.ini.
        QVERIFY_THROWS_EXCEPTION(EFOpenError, document_->requireRecentFile(path("m10.ini")));
        document_->requireRecentFile(path("m9.ini"));
        recent.removeAll(path("m10.ini"));
        QCOMPARE(Settings::shared().recentFiles(), recent);
        document_->clearRecentFiles();
        QVERIFY(Settings::shared().recentFiles().isEmpty());
    }
};

TESSARY_TEST_MAIN(ScriptDocumentTest)
#include "ScriptDocumentTest.moc"
