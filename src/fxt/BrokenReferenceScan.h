#pragma once

#include "fxt/BrokenReferences.h"

#include <QObject>

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <vector>

class QThread;

// The broken-reference scan on a thread of its own, over a snapshot of the script and its own copy
// of the command word list, so the window stays responsive. done() can be read at any time; when
// the thread has finished, finished() is emitted on the thread that started it. Destroying a
// running scan stops it and waits for its thread.
class BrokenReferenceScan : public QObject {
    Q_OBJECT
public:
    BrokenReferenceScan(std::shared_ptr<const std::string> script, std::string commandWords,
                        std::shared_ptr<const std::string> fxtText);
    ~BrokenReferenceScan() override;

    void start();
    // How far the scan has come, from 0 to 1.
    double done() const { return done_; }
    // The broken lines once finished; throws what stopped the scan.
    std::vector<BrokenReference> takeResult();

signals:
    void finished();

private:
    void run();

    const std::shared_ptr<const std::string> script_;
    const std::string commandWords_;
    const std::shared_ptr<const std::string> fxtText_;
    std::atomic<double> done_ = 0;
    std::atomic<bool> stop_ = false;
    std::vector<BrokenReference> broken_;
    std::exception_ptr error_;
    std::unique_ptr<QThread> thread_;
};
