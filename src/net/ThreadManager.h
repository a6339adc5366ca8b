// The socket engine's send thread: tasks queued by the main thread run on it one at a time, in
// queue order. Queue records come from a pool and go back to it. The queue and the pool are
// shared with the callers under one lock (_outQueueLocker), which the thread holds while it
// drains the queue, so a caller waits while a write is in progress.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tez::sockets {

// One queued task: its callback and the text it is called with.
struct MessgaeThread {
    std::function<void(const std::string&)> _dataDelegate;
    std::string _message;
};

class ThreadManager {
  public:
    using DataDelegate = std::function<void(const std::string&)>;

    ThreadManager() = default;
    // Stops the thread; tasks still queued are dropped.
    ~ThreadManager();
    ThreadManager(const ThreadManager&) = delete;
    ThreadManager& operator=(const ThreadManager&) = delete;

    void start();
    // Ends the thread and waits for it, after the drain in progress; tasks queued later stay
    // queued for a later start. Never call it from a task.
    void stop();
    void enqueueSend(DataDelegate callback, std::string message);

    // Records waiting in the pool for reuse.
    std::size_t PooledRecords() const;

  private:
    void run();

    std::vector<std::unique_ptr<MessgaeThread>> pool;
    std::atomic<bool> _running{false};
    std::thread _outThread;
    bool _outHasQueuedItems = false;
    std::deque<std::unique_ptr<MessgaeThread>> _outThreadQueue;
    mutable std::mutex _outQueueLocker;
    // Wakes the thread for a new record or for stop, in place of polling.
    std::condition_variable _outWake;
};

}  // namespace tez::sockets
