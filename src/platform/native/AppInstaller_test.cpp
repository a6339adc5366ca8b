/*
 * Checks the installer through answers scripted on the native bridge: which texts count as
 * started, what is passed on, and how failures surface. The single test builds on its earlier
 * calls, so the order of its steps matters.
 */
#include "platform/native/AppInstaller.h"

#include <gtest/gtest.h>

#include "platform/native/NativeBridge.h"

namespace tez::platform {
namespace {

TEST(AppInstaller, HandsThePathToTheNativeSideAndReadsItsAnswer) {
    EXPECT_NO_THROW(AppInstaller::RequireClass());
    // Nothing scripted: the call fails as a missing method would.
    EXPECT_THROW(AppInstaller::Install("/p/a.apk"), NativeBridgeException);

    struct Case {
        const char* answer;
        bool started;
    };
    const Case cases[] = {{"true", true}, {"false", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        NativeBridge::Script(AppInstaller::kClassName, AppInstaller::kInstallMethod,
                             [&](const std::vector<std::string>&) { return std::string(c.answer); });
        EXPECT_EQ(AppInstaller::Install("/p/game_1.2.3_7.apk"), c.started);
    }
    auto calls = NativeBridge::CallsOf(AppInstaller::kClassName, AppInstaller::kInstallMethod);
    // The unscripted call counts too, because the bridge records before it looks for an answer: 1
    // + 3 cases = 4.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls.back().args, std::vector<std::string>{"/p/game_1.2.3_7.apk"});

    // Replaces the answer left by the last case, as the bridge keeps one per class and method.
    NativeBridge::ScriptError(AppInstaller::kClassName, AppInstaller::kInstallMethod, "no permission");
    EXPECT_THROW(AppInstaller::Install("/p/a.apk"), NativeBridgeException);

    AppInstaller::SetClassMissing("ClassNotFoundException");
    EXPECT_THROW(AppInstaller::RequireClass(), NativeBridgeException);
}

}  // namespace
}  // namespace tez::platform
