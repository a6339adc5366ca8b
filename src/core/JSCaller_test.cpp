/*
 * Follows one JSCaller from creation through start to destruction, and checks that its calls end
 * up in the log as warnings.
 */
#include "core/JSCaller.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using platform::LogType;
using platform::SceneObject;

TEST(JSCaller, StartsAndLogsCalls) {
    test::LogCapture capture;
    SceneObject::Create("SingletonComponent");
    JSCaller* caller = JSCaller::instance();
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(JSCaller::Instance(), nullptr);  // set when it starts
    caller->StartIfNeeded();
    EXPECT_EQ(JSCaller::Instance(), caller);
    JSCaller::CallJsFun("ShowAd", "");
    // The parameter holds a placeholder itself; it must reach the log as it is, not be expanded a
    // second time.
    JSCaller::CallJsFun("hm_game_die", "{0}");
    EXPECT_EQ(capture.Count(LogType::Warning, "CallJsFun: ShowAd,"), 1);
    EXPECT_EQ(capture.Count(LogType::Warning, "CallJsFun: hm_game_die,{0}"), 1);
    // Destruction runs OnDestroy, which clears the pointer that Start had set.
    caller->DestroySelf();
    EXPECT_EQ(JSCaller::Instance(), nullptr);
    EXPECT_EQ(JSCaller::GameStart, "GameStart");
    EXPECT_EQ(JSManager::clickAvatar, JSCaller::clickAvatar);
    SceneObject::ResetForTests();
}

}  // namespace
}  // namespace tez
