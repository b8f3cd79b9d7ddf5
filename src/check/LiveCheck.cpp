#include "check/LiveCheck.h"

#include "adapters/LatestWork.h"
#include "check/ScriptChecker.h"
#include "document/LineFile.h"
#include "editor/ScriptEditor.h"

#include <QTimer>

#include <string>
#include <utility>

namespace {
constexpr int kPauseMilliseconds = 300;
} // namespace

LiveCheck::LiveCheck(ScriptEditor* editor, SnapshotSource text)
    : QObject(editor), editor_(editor), text_(std::move(text)), pause_(new QTimer(this)),
      work_(new LatestWork(this)) {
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
    last_ = {};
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
    work_->request<Checked>([text = SharedText(text_()), last = std::exchange(last_, {})](
                                const std::atomic<bool>& stop) { return Check(text, last, stop); },
                            [this](Checked result) { take(std::move(result)); });
}

// On the worker thread. A check that was stopped, or a result that was dropped, takes the last
// index with it: the next check reads the whole text.
LiveCheck::Checked LiveCheck::Check(std::shared_ptr<const std::string> text, Checked last,
                                    const std::atomic<bool>& stop) {
    std::vector<std::string_view> lines = EditorLineViews(*text);
    if (last.index) {
        UpdateIndex(*last.index, lines, EditBetween(last.lines, lines));
        return {std::move(text), std::move(lines), std::move(last.index)};
    }
    auto index = std::make_shared<ScriptIndex>(IndexScript(lines, &stop));
    return {std::move(text), std::move(lines), std::move(index)};
}

void LiveCheck::take(Checked result) {
    if (!enabled_)
        return;
    diagnostics_ = IndexFindings(*result.index);
    last_ = std::move(result);
    emit checked();
}
