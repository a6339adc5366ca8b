// Work on a thread of its own whose progress reports and completion reach the main thread: the
// reports the work posts (ReportProgress, any thread) and then its completion are delivered in
// the order posted, by a frame hook, at the next frames. Start, the handlers and the destructor
// belong to the main thread; the work must end when asked (CancellationPending), since the
// destructor waits for it.
#pragma once

#include <any>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/frame/HookList.h"

namespace tez::platform {

class BackgroundWorker {
  public:
    std::function<void(BackgroundWorker& worker)> DoWork;         // on the worker thread
    std::function<void(const std::any& report)> ProgressChanged;  // main thread
    std::function<void()> RunWorkerCompleted;                     // main thread

    bool WorkerReportsProgress = false;  // without it ReportProgress posts nothing
    bool WorkerSupportsCancellation = false;

    BackgroundWorker() = default;
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // Starts DoWork on a new thread; false (nothing started) while the last run is not delivered.
    bool RunWorkerAsync();
    // True from the start until the completion has been delivered.
    bool IsBusy() const { return busy_; }
    void ReportProgress(std::any report);
    // Asks the work to end; it reads CancellationPending.
    void CancelAsync();
    bool CancellationPending() const { return cancel_.load(std::memory_order_acquire); }
    // Blocks until the work has ended, then delivers what it posted (its completion last).
    void Wait();

  private:
    void Deliver();
    void Join();

    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;  // guarded by mutex_
    std::thread thread_;
    Hook delivery_;
    std::atomic<bool> cancel_{false};
    bool busy_ = false;
};

}  // namespace tez::platform
