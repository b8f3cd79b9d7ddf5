/*
 * Runs FindBrokenReferenceLines on a worker thread and keeps its result or its exception for
 * takeResult. Only done_ and stop_ are atomic, so broken_ and error_ may be read only after the
 * thread has finished.
 */
#include "fxt/BrokenReferenceScan.h"

#include "document/LineFile.h"
#include "fxt/BrokenReferences.h"

#include <QThread>

namespace {
// Thrown on the scan's thread to leave a scan that is no longer wanted.
struct ScanStopped {};
} // namespace

BrokenReferenceScan::BrokenReferenceScan(std::shared_ptr<const std::string> script,
                                         std::string commandWords,
                                         std::shared_ptr<const std::string> fxtText)
    : script_(std::move(script)), commandWords_(std::move(commandWords)),
      fxtText_(std::move(fxtText)), thread_(QThread::create([this] { run(); })) {
    connect(thread_.get(), &QThread::finished, this, &BrokenReferenceScan::finished);
}

BrokenReferenceScan::~BrokenReferenceScan() {
    // The thread uses this object's members, so it must end before they are destroyed.
    stop_ = true;
    thread_->wait();
}

void BrokenReferenceScan::start() {
    thread_->start();
}

void BrokenReferenceScan::run() {
    try {
        broken_ = FindBrokenReferenceLines(EditorLineViews(*script_), commandWords_, *fxtText_,
                                           [this](double done) {
                                               // The progress callback is the one place where a
                                               // stop takes effect: throwing unwinds the scan, and
                                               // run catches it.
                                               if (stop_)
                                                   throw ScanStopped();
                                               done_ = done;
                                           });
    } catch (...) {
        error_ = std::current_exception();
    }
}

std::vector<BrokenReference> BrokenReferenceScan::takeResult() {
    // The exchange clears error_, so a failure is thrown once.
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
    return std::move(broken_);
}
