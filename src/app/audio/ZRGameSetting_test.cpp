/*
 * Checks the settings by what they leave behind in the engine classes, the hooks and the settings
 * store. A test installs lambdas in the static hooks it needs, calls the setters, then reads back
 * Screen, QualitySettings, the camera, CookieUtils or AudioManager. Hooks and window framework
 * sizes outlive a test, so the fixture resets them before and after each one. The case tables use
 * SCOPED_TRACE to name the level, index or screen that failed.
 */
#include "app/audio/ZRGameSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/AudioTestFixture.h"
#include "app/audio/RU3BG.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/Screen.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

using platform::Camera;
using platform::Engine;
using platform::LogType;
using platform::QualitySettings;
using platform::Screen;

// The installed lambdas capture locals of a test body by reference, and those locals are gone once
// the body ends. The reset in the destructor keeps a later test from calling such a lambda; the
// one in the constructor clears what other suites in the process left.
class ZRGameSettingTest : public test::AudioTest {
  protected:
    ZRGameSettingTest() { Restore(); }
    ~ZRGameSettingTest() override { Restore(); }
    // The casts to the common base let hooks of different signatures share one loop. A test that
    // installs a further hook has to add it to this list.
    static void Restore() {
        for (ServiceHookBase* hook : {static_cast<ServiceHookBase*>(&ZRGameSetting::canModOpen),
                                      static_cast<ServiceHookBase*>(&ZRGameSetting::setFPS),
                                      static_cast<ServiceHookBase*>(&ZRGameSetting::setRenderQualityNow),
                                      static_cast<ServiceHookBase*>(&ZRGameSetting::setShowShadows),
                                      static_cast<ServiceHookBase*>(&ZRGameSetting::setPostProcess),
                                      static_cast<ServiceHookBase*>(&ZRGameSetting::battleWindowOpen),
                                      static_cast<ServiceHookBase*>(&ZRGameSetting::caseGenShadows),
                                      static_cast<ServiceHookBase*>(&RU3BG::isModOpen)})
            hook->ResetForTests();
        TezSceneBase::ResetForTests();
        UiConfig::ResetForTests();
    }
};

TEST_F(ZRGameSettingTest, AFreshAccountHasTheDefaults) {
    EXPECT_EQ(ZRGameSetting::GetRenderQuality(), 3);
    EXPECT_EQ(ZRGameSetting::GetPlaySpeedIndex(), 0);
    EXPECT_FALSE(ZRGameSetting::CaseSECLow());
    EXPECT_FALSE(ZRGameSetting::GetSkipEnemyAnimator());
    EXPECT_FALSE(ZRGameSetting::GetSkipMasterAdvice());
    ZRGameSetting::SetSkipEnemyAnimator(true);
    ZRGameSetting::SetSkipMasterAdvice(true);
    EXPECT_TRUE(ZRGameSetting::GetSkipEnemyAnimator());
    EXPECT_TRUE(ZRGameSetting::GetSkipMasterAdvice());
    // Asks the store itself: -1 here would mean that the setter wrote nothing in role scope.
    EXPECT_EQ(CookieUtils::GetRoleInt("skipEnemyAnimator", -1), 1);
    EXPECT_TRUE(ZRGameSetting::CaseBG());
    EXPECT_TRUE(ZRGameSetting::CaseSound());
    ZRGameSetting::SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(ZRGameSetting::GetSoundVolume(), 0.3f);
}

// Applies the four levels out of battle and then again in battle. Between the two rounds only the
// rendering path and the caseGenShadows count are expected to differ.
TEST_F(ZRGameSettingTest, RenderQualitySetsItsEngineSettingsByLevel) {
    struct Case {
        int level;
        int antiAliasing;
        float shadowDistance;
        int cascades;
        bool shadows;
        bool msaa;
        int width;
        int height;
        // How many low quality lines the log must hold: one for a factor below 1, none for level
        // 3.
        int lowLines;
    };
    // A 2400 x 1080 display held in landscape.
    const Case cases[] = {
        {0, 0, 300, 0, false, false, 1536, 691, 1},
        {1, 0, 1300, 0, false, false, 1968, 885, 1},
        {2, 0, 2300, 2, true, false, 2304, 1036, 1},
        {3, 2, 3300, 2, true, true, 2400, 1080, 0},
    };
    Camera* camera = platform::SceneObject::Create("Main Camera")->AddComponent<Camera>();
    // Camera::main() finds the camera by this tag; untagged, it would get neither the MSAA flag
    // nor the rendering path.
    camera->Object()->SetTag(Camera::kMainCameraTag);
    std::vector<int> levelsNow, fps;
    std::vector<bool> shadows;
    bool inBattle = false;
    ZRGameSetting::setRenderQualityNow.Install([&levelsNow](int level) { levelsNow.push_back(level); });
    ZRGameSetting::setFPS.Install([&fps](int type) { fps.push_back(type); });
    ZRGameSetting::setShowShadows.Install([&shadows](bool on) { shadows.push_back(on); });
    ZRGameSetting::battleWindowOpen.Install([&inBattle] { return inBattle; });
    int genShadows = 0;
    ZRGameSetting::caseGenShadows.Install([&genShadows] { ++genShadows; });
    // The board's rule reads the level in force, so it comes after it.
    std::vector<int> postProcessLevels;
    // Recording the last announced level checks the order of the calls. If setPostProcess ran
    // before setRenderQualityNow, it would record the level of the previous case, and on the very
    // first case levelsNow would be empty, where back() is undefined.
    ZRGameSetting::setPostProcess.Install([&] { postProcessLevels.push_back(levelsNow.back()); });
    for (const bool battle : {false, true}) {
        inBattle = battle;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.level) + (battle ? " in battle" : ""));
            // The previous case asked for another resolution, so the display and its measured
            // sides are put back to 2400 x 1080 each time.
            Screen::SetSize(2400, 1080);
            TezSceneBase::screenSizeMax = 2400;
            TezSceneBase::screenSizeMin = 1080;
            // Keeps the count of low quality lines to this case alone.
            log_.Clear();
            ZRGameSetting::SetRenderQuality(c.level);
            EXPECT_EQ(ZRGameSetting::GetRenderQuality(), c.level);
            EXPECT_EQ(levelsNow.back(), c.level);
            EXPECT_EQ(fps.back(), 1);
            EXPECT_EQ(shadows.back(), c.shadows);
            EXPECT_EQ(QualitySettings::antiAliasing(), c.antiAliasing);
            // An exact comparison of floats works because these whole numbers have an exact float
            // value.
            EXPECT_EQ(QualitySettings::shadowDistance(), c.shadowDistance);
            EXPECT_EQ(QualitySettings::shadowCascades(), c.cascades);
            EXPECT_EQ(camera->allowMSAA(), c.msaa);
            EXPECT_EQ(camera->renderingPath(), battle ? platform::RenderingPath::DeferredShading
                                                      : platform::RenderingPath::UsePlayerSettings);
            EXPECT_EQ(postProcessLevels.back(), c.level);
            ASSERT_TRUE(Screen::LastResolutionRequest().has_value());
            EXPECT_EQ(Screen::LastResolutionRequest()->width, c.width);
            EXPECT_EQ(Screen::LastResolutionRequest()->height, c.height);
            EXPECT_TRUE(Screen::FullScreen());
            EXPECT_EQ(Screen::fullScreenMode(), platform::FullScreenMode::FullScreenWindow);
            EXPECT_EQ(log_.Count(LogType::Error, "切换低画质啦: "), c.lowLines);
        }
    }
    // Only the battle round reaches caseGenShadows, once for each of 4 levels, while
    // setPostProcess runs in both rounds, 2 x 4 = 8 times.
    EXPECT_EQ(genShadows, 4);
    EXPECT_EQ(postProcessLevels.size(), 8u);
}

TEST_F(ZRGameSettingTest, LowQualityScalesTheResolutionAndTheUiDensity) {
    Screen::SetSize(2400, 1080);
    TezSceneBase::screenSizeMax = 2400;
    TezSceneBase::screenSizeMin = 1080;
    ZRGameSetting::SetRenderQuality(0);
    // Pins the exact text, with no space between the factor and "w:". The height is 1080 x 0.64 =
    // 691.2, cut to 691.
    EXPECT_EQ(log_.Count(LogType::Error, "切换低画质啦: 0.64w:1536, h:691"), 1);
    EXPECT_FLOAT_EQ(UiConfig::nearDpiScale, 0.64f);
    // Factor 1 keeps the last scale; portrait swaps the sides.
    Screen::SetSize(1080, 2400);
    // Called directly, SetResolution changes the screen but not the stored level. The measured
    // sides are still 2400 and 1080; the portrait screen makes the shorter one the width.
    ZRGameSetting::SetResolution(3);
    EXPECT_FLOAT_EQ(UiConfig::nearDpiScale, 0.64f);
    EXPECT_EQ(Screen::LastResolutionRequest()->width, 1080);
    EXPECT_EQ(Screen::LastResolutionRequest()->height, 2400);

    // -1 re-applies the stored level; low effects re-apply it too.
    ZRGameSetting::SetRenderQuality(2);
    ZRGameSetting::SetRenderQuality(-1);
    EXPECT_EQ(ZRGameSetting::GetRenderQuality(), 2);
    // 2 x 1000 + 300. Had -1 been used as a level, the distance would be -700.
    EXPECT_EQ(QualitySettings::shadowDistance(), 2300);
    // SetSECLow passes -1 on to SetRenderQuality, so the check below also shows that the stored
    // level stays 2 and is not replaced by -1.
    ZRGameSetting::SetSECLow(true);
    EXPECT_TRUE(ZRGameSetting::CaseSECLow());
    EXPECT_EQ(ZRGameSetting::GetRenderQuality(), 2);
}

// The hook unlocks speed_2x alone, so every other unlock is refused, autoFight included.
TEST_F(ZRGameSettingTest, ASpeedIndexNoLongerUnlockedFallsBackToZero) {
    std::vector<std::string> asked;
    ZRGameSetting::canModOpen.Install(
        [&asked](const std::string& mod, const std::string& act, bool msg, bool) {
            // Folds the window, the unlock and the message flag into one string; a trailing "!"
            // means that a message was asked for.
            asked.push_back(mod + "/" + act + (msg ? "!" : ""));
            return act == "speed_2x";
        });
    struct Case {
        int index;
        bool msgIfNot;
        bool allowed;
        const char* asked;  // "" for no unlock check
    };
    const Case cases[] = {{-3, true, true, ""},
                          {0, true, true, ""},
                          {1, true, true, "ZRGameSetting/speed_2x!"},
                          {2, false, false, "ZRGameSetting/speed_3x"},
                          {5, true, false, "ZRGameSetting/speed_3x!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        asked.clear();
        EXPECT_EQ(ZRGameSetting::CanSetPlaySpeedIndex(c.index, c.msgIfNot), c.allowed);
        // An empty list turns into "", which matches the table's mark for indexes that must not
        // reach the hook.
        EXPECT_EQ(asked.empty() ? std::string() : asked.front(), c.asked);
    }
    // The setter stores 2 without a check. Showing -1 then finds speed_3x locked, stores 0 and
    // gives 0 + 1 = 1.
    ZRGameSetting::SetPlaySpeedIndex(2);
    EXPECT_EQ(ZRGameSetting::GetPlaySpeedShow(-1), 1);
    // The default of -1 tells a written 0 from a missing value.
    EXPECT_EQ(CookieUtils::GetAccountInt("playSpeedScaleIndex", -1), 0);
    ZRGameSetting::SetPlaySpeedIndex(1);
    EXPECT_EQ(ZRGameSetting::GetPlaySpeedShow(-1), 2);
    // An index passed in is not checked, so 2 shows as 3 although speed_3x is locked.
    EXPECT_EQ(ZRGameSetting::GetPlaySpeedShow(2), 3);
    EXPECT_FALSE(ZRGameSetting::CanWarChessAuto(false));
}

// Each case opens one window, or none, and switches the music off and on again.
TEST_F(ZRGameSettingTest, MusicSwitchedOnPlaysTheTrackOfTheOpenScreen) {
    struct Case {
        const char* open;
        const char* prefix;  // of the track that plays; "" for none
    };
    const Case cases[] = {
        {"WarChessMod", "fight"}, {"WorldMapPVEMod", "map"}, {"LoginMainbtnListMod", "login"}, {"", ""}};
    std::string open;
    // Captures open by reference, so assigning it in the loop changes the open window without a
    // new install.
    RU3BG::isModOpen.Install([&open](const std::string& name) { return name == open; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        open = c.open;
        // Off has to come first: music is on by default and after each case, and SetBGSwitch
        // ignores a value that is already set.
        ZRGameSetting::SetBGSwitch(false);
        EXPECT_FALSE(ZRGameSetting::CaseBG());
        ZRGameSetting::SetBGSwitch(true);
        Engine::Step(2);
        const std::string playing = AudioManager::instance()->bgId;
        // Battle and map tracks are picked at random, so only the start of the id is fixed.
        EXPECT_EQ(playing.substr(0, std::string(c.prefix).size()), c.prefix);
        // An empty prefix matches any id in the comparison above, so silence needs its own check.
        if (std::string(c.prefix).empty()) EXPECT_EQ(playing, "");
        EXPECT_EQ(AudioManager::instance()->playerBG->source->isPlaying(), !playing.empty());
    }
    // The four battle tracks are all reachable: the whole part of a number in [0, 1) times 4.
    open = "WarChessMod";
    std::vector<bool> seen(4, false);
    // With four equally likely tracks, one given track is missed in 200 draws with a chance of
    // 0.75 to the power 200, about 1 in 10^25, so the test does not fail by chance.
    for (int i = 0; i < 200; ++i) {
        RU3BG::PlayFightBG();
        Engine::Step(1);
        // With no last track the id becomes "", which fails the assertion below with a readable
        // message.
        const std::string id = AudioManager::instance()->bg_id_last.value_or("");
        ASSERT_EQ(id.substr(0, 5), "fight");
        // The digit after "fight" is the index. at() throws for 4 or more, so a track outside the
        // four fails the test too.
        seen.at(std::stoi(id.substr(5))) = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

}  // namespace
}  // namespace tez
