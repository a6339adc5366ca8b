/*
 * Runs work on a thread of its own and passes all it produces to the main thread through one
 * mutex-guarded queue of closures. Posting only appends; Deliver, called by the frame hook or by
 * Wait, runs them. The completion is queued once the work has returned or thrown, and it alone
 * clears the busy flag, so no new run starts before it is delivered.
 */
#include "platform/frame/BackgroundWorker.h"

#include "platform/frame/Engine.h"
#include "platform/frame/FaultReport.h"

namespace tez::platform {

BackgroundWorker::~BackgroundWorker() {
    // Set even when WorkerSupportsCancellation is false, unlike in CancelAsync. Closures still
    // queued after the join are dropped undelivered.
    cancel_.store(true, std::memory_order_release);
    Join();
}

void BackgroundWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

bool BackgroundWorker::RunWorkerAsync() {
    if (busy_) return false;
    Join();
    busy_ = true;
    cancel_.store(false, std::memory_order_release);
    delivery_ = Engine::AddFrameHook([this] { Deliver(); });
    thread_ = std::thread([this] {
        // An escaping error is reported on the main thread, where the fault sink lives.
        std::exception_ptr error;
        try {
            if (DoWork) DoWork(*this);
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        posted_.push_back([this, error] {
            Join();
            // Cleared before the handler runs, so RunWorkerCompleted may itself call
            // RunWorkerAsync.
            busy_ = false;
            delivery_.Reset();
            if (error) FaultReport::Exception("BackgroundWorker.DoWork", error);
            if (RunWorkerCompleted) RunWorkerCompleted();
        });
    });
    return true;
}

void BackgroundWorker::ReportProgress(std::any report) {
    if (!WorkerReportsProgress) return;
    std::lock_guard lock(mutex_);
    posted_.push_back([this, r = std::move(report)] {
        if (ProgressChanged) ProgressChanged(r);
    });
}

void BackgroundWorker::CancelAsync() {
    if (WorkerSupportsCancellation) cancel_.store(true, std::memory_order_release);
}

void BackgroundWorker::Wait() {
    Join();
    Deliver();
}

void BackgroundWorker::Deliver() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Handlers then run with the mutex free and may post again without deadlock; those
        // closures wait for the next Deliver.
        batch.swap(posted_);
    }
    // One failing handler must not swallow the reports behind it.
    for (auto& call : batch) FaultReport::Guard("BackgroundWorker", call);
}

}  // namespace tez::platform
