#pragma once

#include "script/Diagnostic.h"

#include "document/DocumentText.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LatestWork;
class QTimer;
class ScriptEditor;
class ScriptIndex;

// Checks the script editor's text as the author types. A short pause after the last change
// starts a check of a snapshot of the text on a worker thread, so typing never waits for it; a
// change stops a check under way, whose result is then dropped. The index of the text last
// checked is kept, and the next check reads again only the sections that changed since.
class LiveCheck : public QObject {
    Q_OBJECT
public:
    // editor: whose changes start a check; text: snapshots of its text.
    LiveCheck(ScriptEditor* editor, SnapshotSource text);
    ~LiveCheck() override; // stops a running check and waits for it to end

    // Off: the findings are cleared and the text is no longer checked.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The findings of the latest check, in line order.
    const std::vector<Diagnostic>& diagnostics() const { return diagnostics_; }

signals:
    // The findings have changed.
    void checked();

private:
    // A text, its lines and its index, which the next check starts from.
    struct Checked {
        std::shared_ptr<const std::string> text;
        std::vector<std::string_view> lines; // views into text
        std::shared_ptr<ScriptIndex> index;
    };
    static Checked Check(std::shared_ptr<const std::string> text, Checked last,
                         const std::atomic<bool>& stop);

    void textChanged();
    void startCheck();
    void take(Checked result);

    ScriptEditor* editor_;
    SnapshotSource text_;
    QTimer* pause_ = nullptr;
    LatestWork* work_ = nullptr;
    Checked last_; // handed to the check under way, which gives it back with its result
    bool enabled_ = true;
    std::vector<Diagnostic> diagnostics_;
};
