#pragma once

#include "document/DocumentText.h"
#include "fxt/BrokenReferences.h"

#include <QWidget>

#include <atomic>
#include <exception>
#include <memory>
#include <string>

class LatestWork;
class FxtView;
class FileChooser;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class ScriptEditor;
class FlatButton;

// The "Find && fix" page: load a game text file, list the script lines whose text number it
// lacks, and ask for a jump to a listed line.
class FixerPage : public QWidget {
    Q_OBJECT
public:
    // script: the editor whose lines the scan reads.
    // script: the editor whose lines are scanned; text: snapshots of its text.
    FixerPage(const ScriptEditor* script, SnapshotSource text, QWidget* parent = nullptr);
    ~FixerPage() override; // stops a running scan

    // Puts the ten default words back into the command word list.
    void resetCommandWords();

    void loadFxtFile();
    void loadLastFxtFile();
    void findBrokenReferences();
    // Loads a game text file as "Load fxt" does after its dialog.
    void loadFxt(const QString& path);

    // The command word list's text: the commands whose last field is a text number.
    std::string commandWords() const;

    bool scanning() const { return scanned_ != nullptr; }
    // The lines the last finished scan listed, with where they stand in the script.
    const std::vector<BrokenReference>& brokenReferences() const { return references_; }

signals:
    // A double click on a listed line: its text, or nothing when no entry is selected.
    void jumpRequested(const QByteArray& lineText);
    // A scan has listed its lines.
    void referencesListed(int count);
    // The game text file of the last run could not be read again at the start, and why.
    void lastGameTextUnreadable(const QString& message);
    // A game text file was loaded ("Load fxt", or the last run's again).
    void gameTextLoaded(const QString& path);
    // A scan has ended, with its lines listed or its error reported.
    void scanFinished();

private:
    QWidget* createFindGroup();
    QWidget* createFxtPanel();
    // What a scan found, or the error that ended it.
    struct ScanResult {
        std::vector<BrokenReference> references;
        std::exception_ptr error;
    };
    void startScan();
    void finishScan(ScanResult result);

    const ScriptEditor* script_;
    SnapshotSource text_;
    std::shared_ptr<const std::string> fxtText_;   // the decoded game text shown in fxtloaded
    LatestWork* scan_ = nullptr;                   // runs the scan off the window's thread
    std::shared_ptr<std::atomic<double>> scanned_; // how far the running scan has come; or none
    std::vector<BrokenReference> references_;
    QTimer* progressTimer_ = nullptr;
    QListWidget* output_ = nullptr;
    FlatButton* findButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    FlatButton* loadTextButton_ = nullptr;
    FxtView* gameTextView_ = nullptr;
    QPlainTextEdit* matchTest_ = nullptr;
    std::unique_ptr<FileChooser> gameTextChooser_;
};
