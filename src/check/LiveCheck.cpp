#include "check/LiveCheck.h"

#include "adapters/LatestWork.h"
#include "check/ScriptChecker.h"
#include "document/LineFile.h"
#include "editor/ScriptEditor.h"

#include <QTimer>

#include <string>

namespace {
constexpr int kPauseMilliseconds = 300;
} // namespace

LiveCheck::LiveCheck(ScriptEditor* editor)
    : QObject(editor), editor_(editor), pause_(new QTimer(this)), work_(new LatestWork(this)) {
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMilliseconds);
    connect(pause_, &QTimer::timeout, this, &LiveCheck::startCheck);
    connect(editor_, &QsciScintilla::textChanged, this, &LiveCheck::textChanged);
}

// A result still on its way is dropped with the worker; a check that is running ends early, so
// that a closing window does not wait for it.
LiveCheck::~LiveCheck() = default;

void LiveCheck::setEnabled(bool enabled) {
    enabled_ = enabled;
    work_->cancel();
    diagnostics_.clear();
    emit checked();
    if (enabled_)
        pause_->start();
    else
        pause_->stop();
}

void LiveCheck::textChanged() {
    work_->cancel();
    if (enabled_)
        pause_->start();
}

void LiveCheck::startCheck() {
    work_->request<std::vector<Diagnostic>>(
        [text = std::string(editor_->bytes())](const std::atomic<bool>& stop) {
            return CheckScript(EditorLineViews(text), &stop);
        },
        [this](std::vector<Diagnostic> findings) { take(std::move(findings)); });
}

void LiveCheck::take(std::vector<Diagnostic> findings) {
    if (!enabled_)
        return;
    diagnostics_ = std::move(findings);
    emit checked();
}
