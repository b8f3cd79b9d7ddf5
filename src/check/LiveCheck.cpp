#include "check/LiveCheck.h"

#include "adapters/LatestWork.h"
#include "check/ScriptChecker.h"
#include "editor/ScriptEditor.h"
#include "text/LineFile.h"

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
        enabled_ && isCurrent() ? IndexFindings(model_->index) : std::vector<Diagnostic>{};
    emit checked();
    if (enabled_ && !isCurrent())
        pause_->start();
}

void LiveCheck::textChanged() {
    work_->cancel();
    pause_->start();
}

bool LiveCheck::isCurrent() const {
    return model_ && !readWhole_ && model_->generation == editor_->changeCount();
}

void LiveCheck::setCities(CityLookup cities) {
    cities_ = std::move(cities);
    readAllAgain();
}

void LiveCheck::readAllAgain() {
    work_->cancel();
    readWhole_ = true;
    pause_->start();
}

void LiveCheck::startReading() {
    work_->request<std::shared_ptr<const ScriptModel>>(
        [text = text_(), last = readWhole_ ? nullptr : model_, cities = cities_](
            const std::atomic<bool>& stop) { return Read(text, last, cities, &stop); },
        [this](std::shared_ptr<const ScriptModel> model) { take(std::move(model)); });
}

std::shared_ptr<const ScriptModel> LiveCheck::currentModel() {
    if (!isCurrent()) {
        work_->cancel();
        pause_->stop();
        take(Read(text_(), readWhole_ ? nullptr : model_, cities_, nullptr));
    }
    return model_;
}

// On the worker thread, or on the window's when a model is wanted at once. The last model is
// read only: the window's features may be reading it at the same time.
std::shared_ptr<const ScriptModel> LiveCheck::Read(std::shared_ptr<const TextSnapshot> text,
                                                   std::shared_ptr<const ScriptModel> last,
                                                   const CityLookup& cities,
                                                   const std::atomic<bool>* stop) {
    auto model = std::make_shared<ScriptModel>();
    model->generation = text->generation;
    model->text = SharedText(std::move(text));
    model->lines = EditorLineViews(*model->text);
    if (last) {
        model->index = last->index;
        UpdateIndex(model->index, model->lines, EditBetween(last->lines, model->lines), cities,
                    stop);
    } else {
        model->index = IndexScript(model->lines, stop, cities);
    }
    return model;
}

// A change drops the reading under way, so a reading comes back of the text as it stands, or of
// one changed since by an edit whose notice is still on its way.
void LiveCheck::take(std::shared_ptr<const ScriptModel> model) {
    model_ = std::move(model);
    readWhole_ = false;
    diagnostics_ = enabled_ ? IndexFindings(model_->index) : std::vector<Diagnostic>{};
    emit modelChanged();
    emit checked();
}
