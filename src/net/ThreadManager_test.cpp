#include "net/ThreadManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tez::sockets {
namespace {

using namespace std::chrono_literals;

// What the tasks saw, filled on the send thread.
struct Ran {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> messages;
    std::vector<std::thread::id> threads;

    ThreadManager::DataDelegate Task() {
        return [this](const std::string& message) {
            {
                std::lock_guard lock(mutex);
                messages.push_back(message);
                threads.push_back(std::this_thread::get_id());
            }
            changed.notify_all();
        };
    }
    bool WaitFor(size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return messages.size() >= count; });
    }
};

TEST(ThreadManager, RunsTasksInQueueOrderOnOneThreadAndReusesTheRecords) {
    Ran ran;
    ThreadManager manager;
    // Queued before the thread exists, so all three records are in the queue at once.
    for (const char* m : {"a", "b", "c"}) manager.enqueueSend(ran.Task(), m);
    EXPECT_EQ(manager.PooledRecords(), 0u);
    manager.start();
    manager.start();  // a second start changes nothing
    ASSERT_TRUE(ran.WaitFor(3));
    EXPECT_EQ(ran.messages, (std::vector<std::string>{"a", "b", "c"}));
    for (const auto& id : ran.threads) {
        EXPECT_EQ(id, ran.threads[0]);
        EXPECT_NE(id, std::this_thread::get_id());
    }
    manager.stop();
    // Stopped, the three records are all back in the pool; the next task takes one of them.
    EXPECT_EQ(manager.PooledRecords(), 3u);
    manager.enqueueSend(ran.Task(), "d");
    EXPECT_EQ(manager.PooledRecords(), 2u);
}

TEST(ThreadManager, TasksQueuedWhileStoppedRunAfterTheNextStartAndAThrowingTaskEndsNothing) {
    Ran ran;
    ThreadManager manager;
    manager.enqueueSend([](const std::string&) { throw std::runtime_error("boom"); }, "x");
    manager.enqueueSend(ran.Task(), "after");
    // No thread exists before start: nothing can have run.
    EXPECT_TRUE(ran.messages.empty());
    manager.start();
    ASSERT_TRUE(ran.WaitFor(1));
    EXPECT_EQ(ran.messages, (std::vector<std::string>{"after"}));
    manager.stop();
    manager.stop();
    manager.enqueueSend(ran.Task(), "again");
    manager.start();
    ASSERT_TRUE(ran.WaitFor(2));
    EXPECT_EQ(ran.messages.back(), "again");
}

}  // namespace
}  // namespace tez::sockets
