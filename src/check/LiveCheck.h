#pragma once

#include "script/Diagnostic.h"

#include <QObject>

#include <vector>

class LatestWork;
class QTimer;
class ScriptEditor;

// Checks the script editor's text as the author types. A short pause after the last change
// starts a check of a copy of the text on a worker thread, so typing never waits for it; a
// change stops a check under way, whose result is then dropped.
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
    void textChanged();
    void startCheck();
    void take(std::vector<Diagnostic> findings);

    ScriptEditor* editor_;
    QTimer* pause_ = nullptr;
    LatestWork* work_ = nullptr;
    bool enabled_ = true;
    std::vector<Diagnostic> diagnostics_;
};
