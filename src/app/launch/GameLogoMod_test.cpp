/*
 * Tests when the logo window asks for its first window and what it does when the settings fail.
 * Open builds a window and answers its two waits by hand, so that only the clock and
 * getSettingState still hold it back. FirstModAsked then looks for the request among the pending
 * windows.
 */
#include "app/launch/GameLogoMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ApplicationEvent.h"
#include "app/LaunchManager.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModTestFixture.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

struct GameLogoModTest : ModTestFixture {
    void SetUp() override {
        ModTestFixture::SetUp();
        ResetHere();
    }
    void TearDown() override {
        ResetHere();
        ModTestFixture::TearDown();
    }
    // Runs at both ends of a test, because these classes keep static state that would carry over
    // into the next one.
    static void ResetHere() {
        GameLogoMod::ResetForTests();
        LaunchManager::ResetForTests();
        GameCFG::ResetForTests();
        MessageManager::ResetForTests();
    }
    // A logo window whose first window is "LoginStartMod", its sync answered at once.
    GameLogoMod* Open() {
        GameLogoMod* logo = NewMod<GameLogoMod>(GameLogoMod::kName);
        auto par = std::make_shared<ModPar_GameLogo>();
        par->firstModName = "LoginStartMod";
        logo->modPar = par;
        // The window's routine must have begun its sync before the event that ends it is sent,
        // hence one step first.
        platform::Engine::Step();
        Notice::DispatchEvent("GAME_CONFIGS_REFRESHED");
        // Set by hand, so the wait for the templates does not depend on a real preload.
        UIClass::preloadResDone = true;
        return logo;
    }
    static bool FirstModAsked() {
        for (const auto& request : UIClass::pendingModList) {
            // The opener is compared too, which shows that the logo window's own name reached
            // OpenFirstMod.
            if (request->modName == "LoginStartMod" && request->opener == GameLogoMod::kName) return true;
        }
        return false;
    }
};

// The first window opens once the settings are there, never sooner than 1 s after the start.
TEST_F(GameLogoModTest, FirstWindowNoSoonerThanOneSecond) {
    struct Case {
        const char* name;
        double settingsAt;  // seconds after the start
        double opensAt;
    };
    const Case cases[] = {
        {"settings early", 0.2, 1.0},
        {"settings late", 1.5, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A request left by the case before would count as an opening at once.
        UIClass::ResetForTests();
        GameLogoMod::ResetForTests();
        const double start = platform::Engine::RealtimeSinceStartup();
        GameLogoMod* logo = Open();
        bool set = false;
        double openedAt = -1;
        // 200 steps of 0.02 s end the loop after about 4 s; if nothing opened, openedAt is still
        // -1 and the lower bound fails.
        for (int i = 0; i < 200 && openedAt < 0; ++i) {
            const double now = platform::Engine::RealtimeSinceStartup() - start;
            if (!set && now >= c.settingsAt) {
                logo->getSettingState = 1;
                set = true;
            }
            RunSeconds(0.02);
            if (FirstModAsked()) openedAt = platform::Engine::RealtimeSinceStartup() - start;
        }
        EXPECT_GE(openedAt, c.opensAt - 1e-6);
        // The opening is noticed only after a step, so 0.1 s of delay, five steps, is allowed.
        EXPECT_LT(openedAt, c.opensAt + 0.1);
        EXPECT_EQ(GameLogoMod::firstModName, "LoginStartMod");
        EXPECT_EQ(GameLogoMod::modNameStr, GameLogoMod::kName);
        EXPECT_TRUE(LaunchManager::checkInitConfigDone);
        EXPECT_TRUE(ApplicationEvent::running);
        platform::SceneObject::Destroy(logo->Object());
        platform::Engine::Step();
    }
}

TEST_F(GameLogoModTest, FailedSettingsShowAMessageAndWaitAgain) {
    GameLogoMod* logo = Open();
    EXPECT_EQ(logo->TryEscapeAndStop(true), 2) << "the back key leaves, as on a root window";
    logo->getSettingState = -1;
    RunSeconds(0.1);
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, "获取基础配置信息出错，请检查网络后重试。");
    EXPECT_EQ(logo->getSettingState, 0);
    // Two seconds lie past the 1 s minimum, so only the settings can hold the window back, and a
    // state left at -1 would have shown more messages.
    RunSeconds(2);
    EXPECT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_FALSE(FirstModAsked());
}

}  // namespace
}  // namespace tez::test
