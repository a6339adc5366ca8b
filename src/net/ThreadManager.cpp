/*
 * Runs queued callbacks on one background thread. enqueueSend fills a record, sets a flag and
 * signals; run wakes, moves the record's contents out, returns the record to the pool and then
 * makes the call. One mutex guards queue, pool and flag, and run holds it throughout a drain, so a
 * callback that calls enqueueSend or PooledRecords would deadlock.
 */
#include "net/ThreadManager.h"

namespace tez::sockets {

ThreadManager::~ThreadManager() {
    stop();
}

void ThreadManager::start() {
    if (_running.exchange(true)) return;
    if (!_outThread.joinable()) _outThread = std::thread([this] { run(); });
}

void ThreadManager::stop() {
    {
        std::lock_guard lock(_outQueueLocker);
        // Changed under the lock so that run cannot miss it between testing its condition and
        // going to sleep.
        _running = false;
    }
    _outWake.notify_all();
    if (_outThread.joinable()) _outThread.join();
    _outThread = std::thread();
}

void ThreadManager::enqueueSend(DataDelegate callback, std::string message) {
    {
        std::lock_guard lock(_outQueueLocker);
        std::unique_ptr<MessgaeThread> record;
        if (pool.empty()) {
            record = std::make_unique<MessgaeThread>();
        } else {
            record = std::move(pool.back());
            pool.pop_back();
        }
        record->_dataDelegate = std::move(callback);
        record->_message = std::move(message);
        _outThreadQueue.push_back(std::move(record));
        _outHasQueuedItems = true;
    }
    _outWake.notify_all();
}

std::size_t ThreadManager::PooledRecords() const {
    std::lock_guard lock(_outQueueLocker);
    return pool.size();
}

void ThreadManager::run() {
    std::unique_lock lock(_outQueueLocker);
    while (true) {
        _outWake.wait(lock, [this] { return _outHasQueuedItems || !_running; });
        // Tested before the queue: records left at a stop stay there with the flag still set, so
        // the next start runs them at once.
        if (!_running) return;
        while (!_outThreadQueue.empty()) {
            std::unique_ptr<MessgaeThread> record = std::move(_outThreadQueue.front());
            _outThreadQueue.pop_front();
            DataDelegate callback = std::move(record->_dataDelegate);
            std::string message = std::move(record->_message);
            record->_dataDelegate = nullptr;
            record->_message.clear();
            // Pooled before the call, so a callback that throws loses no record.
            pool.push_back(std::move(record));
            // A failing task must not end the thread (and with it the process): the engine's
            // tasks report their own failures.
            try {
                if (callback) callback(message);
            } catch (...) {
            }
        }
        _outHasQueuedItems = !_outThreadQueue.empty();
    }
}

}  // namespace tez::sockets
