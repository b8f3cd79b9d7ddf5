#pragma once

#include "script/Diagnostic.h"
#include "script/ScriptIndex.h"
#include "script/ScriptModel.h"

#include "check/ScriptChecker.h"
#include "document/DocumentText.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LatestWork;
class QTimer;
class ScriptEditor;

// Reads the script editor's text as the author types, into the script model and the checker's
// findings. A short pause after the last change starts a reading of a snapshot of the text on a
// worker thread, so typing never waits for it; a change stops a reading under way, whose result
// is then dropped. Each reading starts from the last model and reads again only the sections
// that changed since. The model is kept up to date when the findings are switched off too.
class LiveCheck : public QObject {
    Q_OBJECT
public:
    // editor: whose changes start a check; text: snapshots of its text.
    LiveCheck(ScriptEditor* editor, SnapshotSource text);
    ~LiveCheck() override; // stops a running check and waits for it to end

    // Off: the findings are cleared and no longer shown.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The findings of the latest reading, in line order.
    const std::vector<Diagnostic>& diagnostics() const { return diagnostics_; }

    // The model of the text last read, which may be older than the editor's text; nullptr
    // before the first reading.
    const std::shared_ptr<const ScriptModel>& model() const { return model_; }
    // The cities the sections are played on, for the off-street rule; the text is read whole
    // again with them.
    void setCities(CityLookup cities);
    // Reads the whole text again at the next reading, as what it is checked against changed.
    void readAllAgain();

    // Whether model() is of the editor's text as it stands.
    bool isCurrent() const;
    // The model of the editor's text as it stands, read here and now when it changed since.
    std::shared_ptr<const ScriptModel> currentModel();

signals:
    // The findings have changed.
    void checked();
    // A newer model is in model().
    void modelChanged();

private:
    static std::shared_ptr<const ScriptModel> Read(std::shared_ptr<const TextSnapshot> text,
                                                   std::shared_ptr<const ScriptModel> last,
                                                   const CityLookup& cities,
                                                   const std::atomic<bool>* stop);

    void textChanged();
    void startReading();
    void take(std::shared_ptr<const ScriptModel> model);

    ScriptEditor* editor_;
    SnapshotSource text_;
    QTimer* pause_ = nullptr;
    LatestWork* work_ = nullptr;
    std::shared_ptr<const ScriptModel> model_;
    CityLookup cities_;
    bool readWhole_ = false; // the next reading starts from nothing
    bool enabled_ = true;
    std::vector<Diagnostic> diagnostics_;
};
