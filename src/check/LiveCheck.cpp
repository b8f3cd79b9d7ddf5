#include "check/LiveCheck.h"

#include "check/ScriptChecker.h"
#include "document/LineFile.h"
#include "editor/ScriptEditor.h"

#include <QThread>
#include <QTimer>

#include <string>

namespace {
constexpr int kPauseMilliseconds = 300;
} // namespace

LiveCheck::LiveCheck(ScriptEditor* editor)
    : QObject(editor), editor_(editor), pause_(new QTimer(this)),
      thread_(std::make_unique<QThread>()), worker_(new QObject) {
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMilliseconds);
    connect(pause_, &QTimer::timeout, this, &LiveCheck::startCheck);
    connect(editor_, &QsciScintilla::textChanged, this, &LiveCheck::textChanged);
    worker_->moveToThread(thread_.get());
    connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

// A result still on its way is dropped with this object; a check that is running ends early,
// so that a closing window does not wait for it.
LiveCheck::~LiveCheck() {
    stop_->store(true);
    thread_->quit();
    thread_->wait();
}

void LiveCheck::setEnabled(bool enabled) {
    enabled_ = enabled;
    ++generation_;
    diagnostics_.clear();
    emit checked();
    if (enabled_)
        pause_->start();
    else
        pause_->stop();
}

void LiveCheck::textChanged() {
    ++generation_;
    if (enabled_)
        pause_->start();
}

void LiveCheck::startCheck() {
    const std::uint64_t generation = generation_;
    QMetaObject::invokeMethod(
        worker_,
        [this, generation, stop = stop_, text = std::string(editor_->bytes())] {
            Findings findings = std::make_shared<const std::vector<Diagnostic>>(
                CheckScript(EditorLineViews(text), stop.get()));
            QMetaObject::invokeMethod(
                this, [this, generation, findings] { take(generation, findings); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void LiveCheck::take(std::uint64_t generation, const Findings& findings) {
    if (generation != generation_ || !enabled_)
        return;
    diagnostics_ = *findings;
    emit checked();
}
