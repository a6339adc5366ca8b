/*
 * Drives the component in a fresh engine and checks a running clock and an unchanged instance
 * after a scene load.
 */
#include "app/launch/CommonSingleMono.h"

#include <gtest/gtest.h>

#include "app/GameTime.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "tests/support/FreshEngine.h"

namespace tez {
namespace {

// Made on first use, it starts the game clock and stays across a scene load.
TEST(CommonSingleMono, StartsTheClockAndOutlivesTheScene) {
    test::FreshEngine engine;
    // The clock's state is static, so it is reset before and after the run.
    GameTime::ResetForTests();
    platform::Scenes::Register("Next", [] {});
    platform::SceneObject::DontDestroyOnLoad(platform::SceneObject::Create("SingletonComponent"));
    CommonSingleMono* host = CommonSingleMono::instance();
    ASSERT_NE(host, nullptr);
    platform::Engine::Step();
    EXPECT_TRUE(GameTime::running);

    (void)platform::Scenes::LoadAsync("Next");
    // The load is asynchronous, so frames are stepped until it lands, ten at most.
    for (int i = 0; i < 10 && platform::Scenes::ActiveSceneName() != "Next"; ++i) platform::Engine::Step();
    ASSERT_EQ(platform::Scenes::ActiveSceneName(), "Next");
    EXPECT_EQ(CommonSingleMono::instance(), host);
    GameTime::ResetForTests();
}

}  // namespace
}  // namespace tez
