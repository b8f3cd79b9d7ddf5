#pragma once

#include "script/Diagnostic.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QThread;
class QTimer;
class ScriptEditor;

// Checks the script editor's text as the author types. A short pause after the last change
// starts a check of a copy of the text on a worker thread, so typing never waits for it; a
// result that arrives after a newer change is dropped.
class LiveCheck : public QObject {
    Q_OBJECT
public:
    explicit LiveCheck(ScriptEditor* editor);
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
    using Findings = std::shared_ptr<const std::vector<Diagnostic>>;
    void textChanged();
    void startCheck();
    void take(std::uint64_t generation, const Findings& findings);

    ScriptEditor* editor_;
    QTimer* pause_ = nullptr;
    std::unique_ptr<QThread> thread_;
    QObject* worker_ = nullptr;    // lives on thread_
    std::uint64_t generation_ = 0; // counts the changes of the text
    // Raised when the checks' results are no longer wanted; shared with the worker's tasks.
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    bool enabled_ = true;
    std::vector<Diagnostic> diagnostics_;
};
