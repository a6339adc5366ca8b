#include "net/handlers/RTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTime.h"
#include "app/TimeTaskManager.h"
#include "core/Logger.h"
#include "login/base/LoginManager.h"
#include "net/LongConnection.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReConnectLog.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;

// The heartbeat service on a stepped clock at 50 frames a second, ticked by the timer service
// in every fixed step; a push is the clock's re-anchoring, which stops the watchdog.
class Heartbeat : public ::testing::Test {
  protected:
    // The handlers' registration wires the clock's re-anchoring to the watchdog.
    Heartbeat() : engine(50) {
        RegisterNetHandlers();
        LoginManager::needReConnect = true;
        tick = Engine::AddFixedStepHook(&TimeTaskManager::Tick);
    }
    // The dialog's entry passed its check (the dialog itself is the login library's).
    int Dialogs() const { return log.Count(LogType::Warning, "no reconnection dialog in this build"); }
    int Heartbeats() const { return log.Count(LogType::Log, "[RTime] Heart c2s_heart 1"); }
    static void Push() { GameTime::ReTimeSyns(0, 1'700'000'000'000 + Engine::FrameCount() * 1000); }
    // Real time passes; the fixed steps catch up before the test goes on.
    static void Advance(double s) {
        test::FreshEngine::Clock().AdvanceSeconds(s);
        RunSeconds(1);
    }
    static void RunSeconds(double s) { Engine::Step(static_cast<int>(s * 50 + 0.5)); }

    test::FreshEngine engine;
    test::LogCapture log;
    platform::Hook tick;
};

TEST_F(Heartbeat, FirstOnTheFirstTickThenEveryFifteenSecondsOfRealTime) {
    test::FreshEngine::Clock().AdvanceSeconds(100);
    Engine::Step();
    RTime::instance().Start();
    EXPECT_EQ(log.Count(LogType::Log, "[RTime] InitEvt 00"), 1);
    std::vector<double> sentAt;
    for (int frame = 0; frame < 50 * 47; ++frame) {
        const int before = Heartbeats();
        Engine::Step();
        if (Heartbeats() > before) {
            sentAt.push_back(Engine::RealtimeSinceStartup());
            Push();  // the server's answer: no watchdog fires
        }
    }
    ASSERT_EQ(sentAt.size(), 4u);
    EXPECT_NEAR(sentAt[0], 100.0, 0.05);
    for (size_t i = 1; i < sentAt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(sentAt[i] - sentAt[i - 1], 15.0 - 1e-3);
        EXPECT_LE(sentAt[i] - sentAt[i - 1], 16.0 + 1e-3) << "on the first one-second tick after 15 s";
    }
    EXPECT_TRUE(test::ReConnectCalls(log).empty());
}

struct WatchdogCase {
    const char* name;
    double pushAt;  // seconds of game time after the heartbeat; < 0: never
    size_t reconnects;
    size_t dialogs;
};

class Watchdog : public Heartbeat, public ::testing::WithParamInterface<WatchdogCase> {};

TEST_P(Watchdog, ReconnectsThenTellsThePlayer) {
    const WatchdogCase& c = GetParam();
    Advance(20);
    RTime::instance().Start();
    Engine::Step();
    ASSERT_EQ(Heartbeats(), 1);
    log.Clear();
    const double sentAt = Engine::Time();
    while (Engine::Time() - sentAt < 11.5) {
        Engine::Step();
        const double t = Engine::Time() - sentAt;
        if (c.pushAt >= 0 && t >= c.pushAt && t < c.pushAt + 0.02) Push();
        if (t < 3.58) EXPECT_TRUE(test::ReConnectCalls(log).empty()) << t;
        if (t < 10.78) EXPECT_TRUE((Dialogs() == 0)) << t;
    }
    EXPECT_EQ(test::ReConnectCalls(log).size(), c.reconnects);
    if (c.reconnects > 0) EXPECT_TRUE(test::ReConnectCalls(log)[0]) << "forced";
    EXPECT_EQ(static_cast<size_t>(Dialogs()), c.dialogs);
    EXPECT_EQ(log.Count(LogType::Error, "心跳后3秒没有消息回来，尝试一下重连"),
              static_cast<int>(c.reconnects));
    EXPECT_EQ(log.Count(LogType::Error, "心跳后6秒内没有收到任何消息"), static_cast<int>(c.dialogs));
}

INSTANTIATE_TEST_SUITE_P(Pushes, Watchdog,
                         ::testing::Values(WatchdogCase{"a push 2 s later", 2.0, 0, 0},
                                           WatchdogCase{"a push 5 s later", 5.0, 1, 0},
                                           WatchdogCase{"silence", -1, 1, 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Heartbeat, AMinuteInTheBackgroundDoesNotCount) {
    Advance(20);
    RTime::instance().Start();
    Engine::Step();
    ASSERT_EQ(Heartbeats(), 1);
    // No other heartbeat restarts the watch while the game stands still.
    TimeTaskManager::DelTimer(RTime::instance().ls_id);
    Engine::SetTimeScale(0);
    RunSeconds(60);
    Engine::SetTimeScale(1);
    RunSeconds(11);
    EXPECT_EQ(test::ReConnectCalls(log).size(), 1u);
    EXPECT_TRUE((Dialogs() == 0));
    EXPECT_EQ(log.Count(LogType::Error, "协程开始到现在超过了30秒"), 1);
}

TEST_F(Heartbeat, StoppingEndsTheTimerAndTheWatchdog) {
    Advance(20);
    RTime::instance().Start();
    Engine::Step();
    ASSERT_EQ(Heartbeats(), 1);
    const uint32_t id = RTime::instance().ls_id;
    RTime::instance().Stop();
    EXPECT_EQ(log.Count(LogType::Log, "DelTimer " + std::to_string(id)), 1);
    EXPECT_EQ(log.Count(LogType::Log, "[RTime] DisEvt"), 1);
    EXPECT_EQ(RTime::instance().ls_id, 0u);
    RunSeconds(40);
    EXPECT_EQ(Heartbeats(), 1);
    EXPECT_TRUE(test::ReConnectCalls(log).empty());

    // The spacing survives the stop: a quick restart waits for the 15 s.
    RTime::heart_lastTimestamp = static_cast<float>(Engine::RealtimeSinceStartup()) - 5;
    RTime::instance().Start();
    RunSeconds(9);
    EXPECT_EQ(Heartbeats(), 1);
    RunSeconds(2);
    EXPECT_EQ(Heartbeats(), 2);
}

}  // namespace
}  // namespace tez
