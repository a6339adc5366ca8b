/*
 * Checks the log through a LogCapture that listens beside the handlers under test: which threads
 * are heard, when stack text is asked for, unsubscribing during delivery, and filtering.
 */
#include "platform/frame/EngineLog.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

TEST(EngineLog, DeliversOnMainThreadOnly) {
    test::LogCapture capture;
    EngineLog::SetStackTraceProvider([](LogType t) { return t == LogType::Log ? "never" : "stack"; });
    EngineLog::Log("hello");
    EngineLog::LogWarning("warn");
    // Joined before the checks, so a wrongly delivered third message would already be counted.
    std::thread([] { EngineLog::LogError("from a worker"); }).join();
    ASSERT_EQ(capture.Messages().size(), 2u);
    EXPECT_EQ(capture.Messages()[0].stackTrace, "");
    EXPECT_EQ(capture.Messages()[1].stackTrace, "stack");
    EXPECT_EQ(capture.Messages()[1].type, LogType::Warning);
}

TEST(EngineLog, HandlerMayUnsubscribeItself) {
    test::LogCapture capture;
    int calls = 0;
    // Declared before it is assigned because the handler captures it by reference and resets it
    // while being called.
    Hook hook;
    hook = EngineLog::AddLogMessageReceived([&](const std::string&, const std::string&, LogType) {
        ++calls;
        hook.Reset();
    });
    EngineLog::Log("one");
    EngineLog::Log("two");
    EXPECT_EQ(calls, 1);
    // The capture still gets both messages, so removing one subscriber during delivery does not
    // disturb another.
    EXPECT_EQ(capture.Messages().size(), 2u);
}

// The filter sees every message before the listeners do (the program masks secrets with it).
TEST(EngineLog, FilterRewritesEveryMessage) {
    test::LogCapture capture;
    EngineLog::SetMessageFilter([](std::string_view m) { return "<" + std::string(m) + ">"; });
    EngineLog::Log("one");
    EngineLog::LogException("two");
    ASSERT_EQ(capture.Messages().size(), 2u);
    EXPECT_EQ(capture.Messages()[0].message, "<one>");
    EXPECT_EQ(capture.Messages()[1].message, "<two>");
}

}  // namespace
}  // namespace tez::platform
