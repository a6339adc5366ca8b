/*
 * Runs real worker threads and checks the order and thread of delivery, cancelling, waiting and
 * failing work. Results gather in locals captured by reference. What the work itself writes is
 * read only after the completion was delivered, because the join inside it makes those writes
 * visible to the main thread.
 */
#include "platform/frame/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/frame/FaultReport.h"
#include "tests/support/FramePump.h"

namespace tez::platform {
namespace {

TEST(BackgroundWorker, DeliversReportsThenCompletionOnTheMainThreadInOrder) {
    BackgroundWorker worker;
    worker.WorkerReportsProgress = true;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workThread;
    std::vector<std::string> seen;
    worker.DoWork = [&](BackgroundWorker& w) {
        workThread = std::this_thread::get_id();
        for (int i = 0; i < 50; ++i) w.ReportProgress(i);
    };
    worker.ProgressChanged = [&](const std::any& r) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back(std::to_string(std::any_cast<int>(r)));
    };
    worker.RunWorkerCompleted = [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back("done");
    };
    ASSERT_TRUE(worker.RunWorkerAsync());
    EXPECT_TRUE(worker.IsBusy());
    EXPECT_FALSE(worker.RunWorkerAsync());  // one run at a time
    EXPECT_TRUE(seen.empty());              // nothing is delivered before a frame
    // The busy flag drops just before RunWorkerCompleted is called, but both happen within one
    // Deliver on this thread, so "done" is already recorded when the pump stops.
    ASSERT_TRUE(test::PumpFramesUntil([&] { return !worker.IsBusy(); }));
    EXPECT_NE(workThread, mainThread);
    // Reports 0 to 49 and the completion make 51 entries.
    ASSERT_EQ(seen.size(), 51u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(seen[i], std::to_string(i));
    EXPECT_EQ(seen.back(), "done");
    // Once delivered, it can run again.
    EXPECT_TRUE(worker.RunWorkerAsync());
    EXPECT_TRUE(test::PumpFramesUntil([&] { return !worker.IsBusy(); }));
}

TEST(BackgroundWorker, ReportsOnlyWhenAskedAndCancelsOnlyWhenSupported) {
    BackgroundWorker worker;
    int reports = 0;
    bool sawCancel = false;
    // Holds the work back until CancelAsync has been called, so a false CancellationPending shows
    // the request was ignored, not that it came late.
    std::atomic<bool> cancelAsked{false};
    worker.DoWork = [&](BackgroundWorker& w) {
        w.ReportProgress(1);
        while (!cancelAsked) std::this_thread::yield();
        sawCancel = w.CancellationPending();
    };
    worker.ProgressChanged = [&](const std::any&) { ++reports; };
    ASSERT_TRUE(worker.RunWorkerAsync());
    worker.CancelAsync();  // not supported: no effect
    cancelAsked = true;
    ASSERT_TRUE(test::PumpFramesUntil([&] { return !worker.IsBusy(); }));
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(sawCancel);

    worker.WorkerSupportsCancellation = true;
    cancelAsked = false;
    // This work ends only by seeing the flag, so the completion arriving is itself proof that the
    // request got through.
    worker.DoWork = [&](BackgroundWorker& w) {
        while (!w.CancellationPending()) std::this_thread::yield();
        sawCancel = true;
    };
    ASSERT_TRUE(worker.RunWorkerAsync());
    // Cannot be lost however early it comes: RunWorkerAsync clears the flag before it starts the
    // thread, not on the thread.
    worker.CancelAsync();
    ASSERT_TRUE(test::PumpFramesUntil([&] { return !worker.IsBusy(); }));
    EXPECT_TRUE(sawCancel);
}

TEST(BackgroundWorker, WaitDeliversEverythingWithoutAFrame) {
    BackgroundWorker worker;
    worker.WorkerReportsProgress = true;
    std::vector<int> seen;
    worker.DoWork = [](BackgroundWorker& w) {
        w.ReportProgress(1);
        w.ReportProgress(2);
    };
    worker.ProgressChanged = [&](const std::any& r) { seen.push_back(std::any_cast<int>(r)); };
    worker.RunWorkerCompleted = [&] { seen.push_back(0); };
    ASSERT_TRUE(worker.RunWorkerAsync());
    // Joins the thread, then runs the queue right here: 1 and 2 from the reports, then 0 from the
    // completion.
    worker.Wait();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(worker.IsBusy());
    worker.Wait();  // nothing more to deliver
    EXPECT_EQ(seen.size(), 3u);
}

TEST(BackgroundWorker, AnErrorOfTheWorkIsReportedAndTheCompletionStillComes) {
    BackgroundWorker worker;
    bool completed = false;
    // Caught on the worker thread and carried over as an exception_ptr; leaving the thread
    // function uncaught, it would end the program.
    worker.DoWork = [](BackgroundWorker&) { throw std::runtime_error("disk full"); };
    worker.RunWorkerCompleted = [&] { completed = true; };
    // Compared as a difference, so faults counted earlier do not matter.
    const uint64_t faults = FaultReport::Count();
    ASSERT_TRUE(worker.RunWorkerAsync());
    // The completion reports the error before it calls the handler, so the fault is already
    // counted once this flag is set.
    ASSERT_TRUE(test::PumpFramesUntil([&] { return completed; }));
    EXPECT_EQ(FaultReport::Count(), faults + 1);
    EXPECT_NE(FaultReport::LastText().find("disk full"), std::string::npos);
}

}  // namespace
}  // namespace tez::platform
