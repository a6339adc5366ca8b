/*
 * Drives the loading screen from show to close and checks the bar, the closing count, the deferred
 * reports, the tips and the window order. Tests act through the three statics as loaders do, then
 * step the engine and read the window's public fields. ShowLoadingMod only asks for the window;
 * Place has to deliver the template and run the queue before there is one to inspect. Time moves
 * when a test steps the engine or advances the clock, so the expected numbers of steps can be
 * exact.
 */
#include "login/GameLoadingMod.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/MathUtils.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "login/LoginRegistration.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Text.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/ProgressBarControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/ModManage.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;

std::string ReadSample(const std::string& key) {
    std::ifstream in(std::string(TEZ_SAMPLE_UI) + "/" + key);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The other fields keep their defaults, with which the tip text changes by itself.
std::shared_ptr<ModPar_GameLoadingMod> Record(const std::string& key) {
    auto par = std::make_shared<ModPar_GameLoadingMod>();
    par->globalKey = key;
    return par;
}

// The loading screen from its sample template, through the login library's registration and the
// window manager's queue, on a clock of one fixed step per frame.
class GameLoadingModTest : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        // One frame at 50 per second lasts 0.02 s, the length of a fixed step, so frames and fixed
        // steps can be counted as one.
        Engine::SetFixedDeltaTime(0.02);
        Engine::SetTargetFrameRate(50);
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        // The managers' host, which the launch scene makes.
        platform::SceneObject::DontDestroyOnLoad(
            platform::SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::RegisterPlatformAssets();
        RegisterUiControls();
        RegisterLogin();
    }
    void TearDown() override {
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        ManagerTestFixture::TearDown();
    }
    // Writes the keys gameloading_tips0 up to count - 1, all with the same value; a count of 0
    // gives an empty object. It has to run before the window opens, as the tip routine counts the
    // keys once when it starts.
    static void Tips(int count) {
        std::string json = "{";
        for (int i = 0; i < count; ++i)
            json += (i > 0 ? ", " : "") + std::string("\"gameloading_tips") + std::to_string(i) + "\": \"t\"";
        GameCFG::SetConfigForTests("language", TezJson::JsonMapper::ToObject(json + "}"));
    }
    // Lets the template arrive and the queue place the window.
    GameLoadingMod* Place() {
        // The screen's template gets its sample text, and whatever else is waiting gets a bare
        // object. The loop walks a copy, since an arrival may change the waiting map. The result
        // is null if the window did not open.
        const std::string path = bridge->GetModPrefabPath(GameLoadingMod::kModName);
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, ReadSample("Prefab/UI/GameLoadingMod.prefab"));
        for (const auto& [waiting, _] : std::map(bridge->waiting))
            bridge->Arrive(waiting, R"({"name": "Res"})");
        UIClass::RunMod();
        Engine::Step();
        return Screen();
    }
    static GameLoadingMod* Screen() {
        return dynamic_cast<GameLoadingMod*>(ModManage::GetModBaseByName(GameLoadingMod::kModName));
    }
    static float Bar(GameLoadingMod* mod) { return mod->progressCtrl->value(); }
    // Frames of one fixed step each (the window asks for its own frame rate).
    static void Fixed(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            Engine::SetTargetFrameRate(50);
            Engine::Step();
        }
    }
    // Fixed steps until the bar stops moving.
    static void Settle() { Fixed(150); }
};

TEST_F(GameLoadingModTest, TheBarFollowsTwiceTheMeanAndStaysFullUntilEveryKeyIsComplete) {
    GameLoadingMod::ShowLoadingMod(Record("A"), "test");
    GameLoadingMod* mod = Place();
    ASSERT_NE(mod, nullptr);
    ASSERT_NE(mod->progressCtrl, nullptr);
    EXPECT_EQ(mod->progressCtrl->maxValue(), 100);
    GameLoadingMod::ShowLoadingMod(Record("B"), "test");
    ASSERT_EQ(mod->loadPar->loadList->size(), 2u);

    // Two keys at 60 and 20 have a mean of 40, so the bar heads for 80.
    GameLoadingMod::SetProgress(60, "A");
    GameLoadingMod::SetProgress(20, "B");
    // Far below the target the bar moves 1.5 a step, near it 0.5.
    const float before = Bar(mod);
    // The start is read, not assumed to be 0: at a target of 0 the bar may already have taken half
    // a step.
    Fixed();
    EXPECT_FLOAT_EQ(Bar(mod), before + 1.5f);
    // The last half step may pass the target by 0.5, where the bar then stays.
    Settle();
    EXPECT_GE(Bar(mod), 80);
    EXPECT_LE(Bar(mod), 80.5f);
    // The mean is now 60 and the target 120; the bar ends at its maximum while the mean is still
    // below the 100 that closes.
    GameLoadingMod::SetProgress(60, "B");
    Settle();
    EXPECT_FLOAT_EQ(Bar(mod), 100);
    EXPECT_EQ(Screen(), mod) << "full, but keys are still loading";
    // Down only when more than 10 below.
    GameLoadingMod::SetProgress(46, "B");
    Fixed();
    EXPECT_FLOAT_EQ(Bar(mod), 100);
    // With B at 10 the mean is 35 and the target 70, 30 below the bar, which falls there in a
    // single step; the 46 before it gave a mean of 53 and a target of 106.
    GameLoadingMod::SetProgress(10, "B");
    Fixed();
    EXPECT_FLOAT_EQ(Bar(mod), 70);
}

TEST_F(GameLoadingModTest, ItClosesOnTheThirdFixedStepWithEveryKeyComplete) {
    GameLoadingMod::ShowLoadingMod(Record("GameSceneManager"), "test");
    GameLoadingMod* mod = Place();
    ASSERT_NE(mod, nullptr);
    // 99 gives a target of 198, so a full bar says nothing about closing: the value is still one
    // short of 100.
    GameLoadingMod::SetProgress(99, "GameSceneManager");
    Settle();
    EXPECT_FLOAT_EQ(Bar(mod), 100);
    ASSERT_EQ(Screen(), mod);
    GameLoadingMod::SetComplete("GameSceneManager");
    EXPECT_FALSE(GameLoadingMod::CaseLoading("GameSceneManager"));
    Fixed(2);
    EXPECT_EQ(Screen(), mod);
    Fixed();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(UIClass::uiModList.size(), 0u);
    // The key stays known, with false.
    EXPECT_EQ(GameLoadingMod::runningDic.count("GameSceneManager"), 1u);
}

TEST_F(GameLoadingModTest, CompletingTheOnlyKeyWithoutProgressFillsTheBarAtOnce) {
    GameLoadingMod::ShowLoadingMod(Record("LoginEnterBtnControl"), "test");
    GameLoadingMod* mod = Place();
    ASSERT_NE(mod, nullptr);
    // At a target of 0 the bar creeps half a step and stays.
    Settle();
    EXPECT_LE(Bar(mod), 0.5f);
    GameLoadingMod::SetComplete("LoginEnterBtnControl");
    Fixed();
    EXPECT_FLOAT_EQ(Bar(mod), 100);
}

TEST_F(GameLoadingModTest, AKeyShownWhileItClosesKeepsItOpen) {
    // 1 and 2 are the step counts after completion at which the screen is still open. The new key
    // pulls the mean below 100, so the closing count starts over. The second pass also shows that
    // a completed key can be loaded again.
    for (int stepsAfter : {1, 2}) {
        SCOPED_TRACE(stepsAfter);
        GameLoadingMod::ShowLoadingMod(Record("GameSceneManager"), "test");
        GameLoadingMod* mod = Place();
        ASSERT_NE(mod, nullptr);
        GameLoadingMod::SetComplete("GameSceneManager");
        Fixed(stepsAfter);
        GameLoadingMod::ShowLoadingMod(Record("gotoFight"), "test");
        Fixed(10);
        ASSERT_EQ(Screen(), mod);
        ASSERT_EQ(mod->loadPar->loadList->size(), 2u);
        EXPECT_EQ(mod->loadPar->loadList->at(1).globalKey, "gotoFight");
        EXPECT_EQ(mod->releasingFrame, -1);
        GameLoadingMod::SetComplete("gotoFight");
        Fixed(3);
        EXPECT_EQ(Screen(), nullptr);
    }
}

TEST_F(GameLoadingModTest, ReportsBeforeTheWindowWaitForItAndAreGivenUpAfterTheLastCheck) {
    LogCapture log;
    GameLoadingMod::ShowLoadingMod(Record("A"), "test");
    // Only the first report made before the window is open counts.
    GameLoadingMod::SetProgress(30, "A");
    GameLoadingMod::SetProgress(50, "A");
    // A key that is not loading: progress ignored, completion logged.
    GameLoadingMod::SetProgress(70, "nobody");
    // SetComplete lets go of the waiting report even for an unknown key; that the 30 arrives below
    // shows that the routine itself runs on.
    GameLoadingMod::SetComplete("nobody");
    EXPECT_EQ(log.Count(LogType::Error, "没有Loading模块为何设置complete nobody"), 1);
    Fixed(3);
    GameLoadingMod* mod = Place();
    ASSERT_NE(mod, nullptr);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(mod->loadPar->loadList->at(0).processVal, 30);
    EXPECT_FALSE(GameLoadingMod::corSetProgress.IsRunning());

    // No window within 31 checks: given up with its line, silent in the test-demo mode.
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo);
        GameLoadingMod::ResetForTests();
        UIClass::CloseAllUIMod(-1);
        Fixed();
        ASSERT_EQ(Screen(), nullptr);
        WorldMapPVESceneBase::isTestDemo = demo;
        log.Clear();
        GameLoadingMod::SetLoading("late", true);
        GameLoadingMod::SetProgress(10, "late");
        GameLoadingMod::SetComplete("late");
        // 30 waits of 0.1 s put the last check at about 3 s: nothing is logged as an error after
        // 2.8 s, and after 3.3 s both reports have been given up.
        RunSeconds(2.8);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        RunSeconds(0.5);
        EXPECT_EQ(log.Count(LogType::Error, " SetKeyPrc 模块找不到，加载进度挂掉了，肯定不对头啊：late"),
                  demo ? 0 : 1);
        EXPECT_EQ(
            log.Count(LogType::Warning, "SetKeyComplete 模块找不到，加载进度挂掉了，肯定不对头啊：late"),
            demo ? 0 : 1);
        EXPECT_FALSE(GameLoadingMod::corSetProgress.IsRunning());
    }
}

TEST_F(GameLoadingModTest, TipsLeaveOutTheTwoHighestAndNeverRepeat) {
    // Keys 0 to 5 make the highest number 5 and leave draws from 0 to 3.
    Tips(6);
    MathUtils::random.Seed(7);
    GameLoadingMod::ShowLoadingMod(Record("A"), "test");
    GameLoadingMod* mod = Place();
    ASSERT_NE(mod, nullptr);
    Fixed();
    std::vector<int> shown;
    for (int i = 0; i < 200; ++i) {
        shown.push_back(mod->tipIndex);
        // 3.7 s is past the 3.6 s delay, so each round has to bring another tip.
        FreshEngine::Clock().AdvanceSeconds(GameLoadingMod::CHANGE_TIP_DELAY + 0.1);
        Fixed();
    }
    std::set<int> seen;
    for (size_t i = 0; i < shown.size(); ++i) {
        seen.insert(shown[i]);
        if (i > 0) EXPECT_NE(shown[i], shown[i - 1]) << "at " << i;
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    const auto* text = mod->Text_LoadingTip->GetComponent<platform::Text>();
    EXPECT_EQ(text->text(), "gameloading_tips" + std::to_string(mod->tipIndex));
    // Within 3.6 s the tip stays.
    const int tip = mod->tipIndex;
    RunSeconds(3.0);
    EXPECT_EQ(mod->tipIndex, tip);
}

TEST_F(GameLoadingModTest, FewTipsNeverStallTheScreen) {
    // None, one and two tips leave no candidate, and -1 stands for no tip shown; three leave only
    // tip 0, four leave 0 and 1. With three, a redraw until the number differs would never end,
    // which the routine avoids by keeping tip 0.
    struct Case {
        int tips;
        int expected;
    } cases[] = {{0, -1}, {1, -1}, {2, -1}, {3, 0}, {4, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tips);
        Tips(c.tips);
        GameLoadingMod::ShowLoadingMod(Record("A"), "test");
        GameLoadingMod* mod = Place();
        ASSERT_NE(mod, nullptr);
        std::set<int> seen;
        for (int i = 0; i < 20; ++i) {
            Fixed();
            seen.insert(mod->tipIndex);
            FreshEngine::Clock().AdvanceSeconds(4);
        }
        // -2: both candidates, 0 and 1, take turns.
        if (c.expected == -2)
            EXPECT_EQ(seen, (std::set<int>{0, 1}));
        else
            EXPECT_EQ(seen, std::set<int>{c.expected});
        // The screen has to close before the next case, since the tips are counted anew only by a
        // new window's routine.
        GameLoadingMod::SetComplete("A");
        Fixed(4);
        ASSERT_EQ(Screen(), nullptr);
    }
}

TEST_F(GameLoadingModTest, StartShowsTheRecordsPictureAndTextAndSortsOnTheTopLayer) {
    auto par = Record("A");
    par->backImageIndex = 1;
    par->downText = "正在进入游戏";
    GameLoadingMod::ShowLoadingMod(par, "test");
    GameLoadingMod* mod = Place();
    ASSERT_NE(mod, nullptr);
    Fixed();
    ASSERT_NE(mod->RawImage_BackGround, nullptr);
    EXPECT_EQ(mod->RawImage_BackGround->GetImageName(), "Image/SinglePic/LoadingPic/Loading_1.png");
    // Start writes downText only for a record whose text does not change by itself, so this also
    // shows that such a text switches the tips off.
    EXPECT_EQ(mod->Text_LoadingTip->GetComponent<platform::Text>()->text(), "正在进入游戏");
    RunSeconds(0.5);
    EXPECT_EQ(mod->tipIndex, -1) << "a fixed text does not rotate";
    const auto* canvas = mod->Object()->GetComponent<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingLayerName(), "TopCanvasLayer");
    // Only the framework's level -1 close takes it.
    EXPECT_FALSE(mod->CanClose(0));
    EXPECT_FALSE(mod->CanClose(2));
    EXPECT_TRUE(mod->CanClose(-1));
}

TEST_F(GameLoadingModTest, WhileItIsOnTopOnlyTheWorldMapAndTheBattleWindowOpen) {
    const auto placeQueued = [this] {
        for (int i = 0; i < 3; ++i) {
            // Of Prefab/UI/RoleInfoMod.prefab, 10 characters go in front and 7 behind, leaving
            // RoleInfoMod as the name.
            for (const auto& [waiting, _] : std::map(bridge->waiting))
                if (waiting.starts_with("Prefab/UI/"))
                    bridge->ArriveMod(waiting.substr(10, waiting.size() - 17));
            UIClass::RunMod();
            Fixed();
        }
    };
    GameLoadingMod::ShowLoadingMod(Record("A"), "test");
    ASSERT_NE(Place(), nullptr);
    Open("RoleInfoMod");
    placeQueued();
    EXPECT_FALSE(UIClass::CaseModOpen("RoleInfoMod"));
    // Held back, not refused: the window is still counted in the queue and opens after the close.
    EXPECT_EQ(UIClass::GetPendingModCount(), 1);
    GameLoadingMod::SetComplete("A");
    Fixed(3);
    placeQueued();
    EXPECT_TRUE(UIClass::CaseModOpen("RoleInfoMod")) << "it opens once the screen has closed";

    GameLoadingMod::ShowLoadingMod(Record("B"), "test");
    GameLoadingMod* mod = Place();
    ASSERT_NE(mod, nullptr);
    Open("WorldMapPVEMod");
    placeQueued();
    EXPECT_TRUE(UIClass::CaseModOpen("WorldMapPVEMod"));
    // The answers are asked for directly: 1 lets a window open now, 2 makes it wait, and the
    // opener Launch turns even the world map's 1 into a 2.
    EXPECT_EQ(mod->CanOpenOther("WarChessMod", "test"), 1);
    EXPECT_EQ(mod->CanOpenOther("WorldMapPVEMod", "Launch"), 2);
    EXPECT_EQ(mod->CanOpenOther("RoleInfoMod", "test"), 2);
}

}  // namespace
}  // namespace tez::test
