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
    connect(pause_, &QTimer::timeout, this, &LiveCheck::startReading);
    connect(editor_, &QsciScintilla::textChanged, this, &LiveCheck::textChanged);
}

// A result still on its way is dropped with the worker; a reading that is running ends early,
// so that a closing window does not wait for it.
LiveCheck::~LiveCheck() = default;

void LiveCheck::setEnabled(bool enabled) {
    enabled_ = enabled;
    diagnostics_ =
        enabled_ && model_ && !stale_ ? IndexFindings(model_->index) : std::vector<Diagnostic>{};
    emit checked();
    if (enabled_ && (stale_ || !model_))
        pause_->start();
}

void LiveCheck::textChanged() {
    work_->cancel();
    stale_ = true;
    pause_->start();
}

void LiveCheck::startReading() {
    work_->request<std::shared_ptr<const ScriptModel>>(
        [text = SharedText(text_()), last = model_](const std::atomic<bool>& stop) {
            return Read(text, last, &stop);
        },
        [this](std::shared_ptr<const ScriptModel> model) { take(std::move(model)); });
}

std::shared_ptr<const ScriptModel> LiveCheck::currentModel() {
    if (stale_ || !model_) {
        work_->cancel();
        pause_->stop();
        take(Read(SharedText(text_()), model_, nullptr));
    }
    return model_;
}

// On the worker thread, or on the window's when a model is wanted at once. The last model is
// read only: the window's features may be reading it at the same time.
std::shared_ptr<const ScriptModel> LiveCheck::Read(std::shared_ptr<const std::string> text,
                                                   std::shared_ptr<const ScriptModel> last,
                                                   const std::atomic<bool>* stop) {
    auto model = std::make_shared<ScriptModel>();
    model->lines = EditorLineViews(*text);
    model->text = std::move(text);
    if (last) {
        model->index = last->index;
        UpdateIndex(model->index, model->lines, EditBetween(last->lines, model->lines));
    } else {
        model->index = IndexScript(model->lines, stop);
    }
    return model;
}

// Only a reading of the editor's text as it stands comes back: a change drops the one under way.
void LiveCheck::take(std::shared_ptr<const ScriptModel> model) {
    model_ = std::move(model);
    stale_ = false;
    diagnostics_ = enabled_ ? IndexFindings(model_->index) : std::vector<Diagnostic>{};
    emit modelChanged();
    emit checked();
}
