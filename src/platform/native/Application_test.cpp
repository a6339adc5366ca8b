/*
 * Checks that a quit is both recorded and passed to the engine, and that the address rule lets
 * through only what it should. The records are read back through the public getters.
 */
#include "platform/native/Application.h"

#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

TEST(Application, QuitIsRecordedAndEndsTheRun) {
    int quitListeners = 0;
    Hook listener = Engine::AddQuitListener([&] { ++quitListeners; });
    Application::Quit();
    EXPECT_EQ(Application::QuitRequests(), 1);
    EXPECT_TRUE(Engine::IsQuitting());
    // The listener has run by the time Quit returns, with no engine step in between.
    EXPECT_EQ(quitListeners, 1);
}

TEST(Application, OpensOnlySecureOrLoopbackAddresses) {
    test::LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.com/agreement.html"));
    EXPECT_TRUE(Application::OpenURL("http://127.0.0.1:8080/x"));
    EXPECT_FALSE(Application::OpenURL("http://example.com/agreement.html"));
    EXPECT_FALSE(Application::OpenURL("intent://scan/#Intent;end"));
    EXPECT_EQ(Application::OpenedUrls().size(), 2u);
    // The refused two are plain http on a remote host and a foreign scheme.
    EXPECT_EQ(log.Count(LogType::Warning, "OpenURL refused"), 2);
}

}  // namespace
}  // namespace tez::platform
