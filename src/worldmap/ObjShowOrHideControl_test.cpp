// The element visibility on a stepped clock: a window with a row ("Bar/Row") of two managed
// buttons and a managed element outside any row, all hidden at first; before the game-server
// login every feature is open, so each refresh shows what is hidden. Counts the refreshes through
// the window's callback and the row's re-arrangements through the layout of the row's parent,
// which each arrangement lays out once. Logged in, one button's feature is locked by a campaign
// mission of fixture tables, through the real registrations of the missions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionsRegistration.h"
#include "platform/frame/Engine.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/RedPointCase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/ObjShowOrHideControl.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

struct CountedLayout : TezUIBase {
    int adjusts = 0;
    void AdjustInfo(bool includeChildren, bool delayPreAdjust) override {
        ++adjusts;
        TezUIBase::AdjustInfo(includeChildren, delayPreAdjust);
    }
};

struct ObjShowOrHideTest : ::testing::Test {
    FreshEngine engine{30};
    LogCapture log;
    SceneObject* win = nullptr;
    CountedLayout* bar = nullptr;
    SceneObject* row = nullptr;
    ObjShowOrHideControl* vis = nullptr;
    int refreshes = 0;

    SceneObject* Element(const std::string& name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name);
        o->SetParent(parent, false);
        o->AddComponent<TezUIBase>();
        o->SetActive(false);
        return o;
    }
    void SetUp() override {
        win = SceneObject::Create("TestWin");
        win->AddComponent<TezModBase>("TestWin");
        SceneObject* barObj = SceneObject::Create("Bar");
        barObj->SetParent(win, false);
        bar = barObj->AddComponent<CountedLayout>();
        row = SceneObject::Create("Row");
        row->SetParent(barObj, false);
        row->AddComponent<TezUIBase>();
        row->AddComponent<ArrangeChildren>();
        Element("BtnA", row);
        Element("BtnB", row);
        Element("Solo", win);
        vis = win->AddComponent<ObjShowOrHideControl>();
        vis->objNames = {"BtnA", "BtnB", "Solo", "Late1", "Late3", ""};
        vis->AfterRefreshFunc = [this] { ++refreshes; };
    }
    void TearDown() override { SceneObject::Destroy(win); }

    bool Shown(const std::string& name) const {
        const SceneObject* o = win->FindChild(name);
        if (o == nullptr) o = row->FindChild(name);
        return o != nullptr && o->ActiveSelf();
    }
    static void StepSeconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 30) Engine::Step();
    }
};

// The first refresh comes on the frame after the start; a burst of window changes in one frame
// costs one refresh on the next frame, and the rules are applied again then.
TEST_F(ObjShowOrHideTest, AWindowChangeAppliesTheRulesOnceOnTheNextFrame) {
    Engine::Step(3);
    ASSERT_EQ(refreshes, 1);
    EXPECT_TRUE(Shown("BtnA"));
    EXPECT_TRUE(Shown("Solo"));
    win->FindChild("Solo")->SetActive(false);
    for (int i = 0; i < 3; ++i) Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_FALSE(Shown("Solo")) << "not before the next frame";
    Engine::Step(1);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(Shown("Solo"));
    Engine::Step(5);
    EXPECT_EQ(refreshes, 2);

    // Disabled, it hears no change; enabled again, it starts over.
    vis->SetEnabled(false);
    Notice::DispatchEvent("MOD_CHANGE");
    Engine::Step(3);
    EXPECT_EQ(refreshes, 2);
    vis->SetEnabled(true);
    Engine::Step(3);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

// An element that appears 1 s after the start is found by the 0.2 s retry and shown; one that
// appears after 3 s is never looked for again.
TEST_F(ObjShowOrHideTest, ALateElementIsFoundWithinTwoSecondsOnly) {
    Engine::Step(3);
    StepSeconds(1);
    Element("Late1", win);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown("Late1"));
    StepSeconds(1.5);
    Element("Late3", win);
    StepSeconds(1);
    Notice::DispatchEvent("MOD_CHANGE");
    Engine::Step(2);
    EXPECT_FALSE(Shown("Late3"));
    EXPECT_TRUE(vis->visibleObjDict->at("Late3").go.expired());
    EXPECT_EQ(vis->visibleObjDict->at("Late3").chk_open_id, "MainGameUI_show_Late3");
}

// Both buttons of the row change in one refresh: the row is arranged once.
TEST_F(ObjShowOrHideTest, TwoChangesInARowArrangeItOnce) {
    Engine::Step(1);
    const int before = bar->adjusts;
    Engine::Step(2);
    ASSERT_EQ(refreshes, 1);
    EXPECT_TRUE(Shown("BtnA"));
    EXPECT_TRUE(Shown("BtnB"));
    EXPECT_EQ(bar->adjusts - before, 1);
    EXPECT_TRUE(ObjShowOrHideControl::cacheNeedAdjustArr.empty());
}

// Logged in, "BtnB" is shown only once the role's counter any.k reaches 9 (it is 7). The shown
// button "BtnC" of the row, a container polling its red point, is locked the same way.
struct ObjShowOrHideLockedTest : ObjShowOrHideTest {
    CanvasControl* btnC = nullptr;

    void SetUp() override {
        ObjShowOrHideTest::SetUp();
        Reset();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        RegisterMissions();
        const std::string locked =
            R"({"type":3,"ruleObj":{"finish_0":{"handleMode":"dataComp","handleData":["any","k"],"mainPar":9,"extPar":">="}}})";
        GameCFG::SetConfigForTests(
            "missInfo",
            TezJson::JsonMapper::ToObject(
                R"({"storyCfg_root0":{"K":"pve0","story":"storyList_root0","isDirectCFG":1,"rootKey":"pve_miss"}})"));
        GameCFG::SetConfigForTests(
            "storyCfg_root0", TezJson::JsonMapper::ToObject(R"({"MainGameUI_show_BtnB":)" + locked +
                                                            R"(,"MainGameUI_show_BtnC":)" + locked + "}"));
        OverrideRoleMap(0, "root0");
        Counter(7);
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;

        SceneObject* c = SceneObject::Create("BtnC");
        c->SetParent(row, false);
        btnC = c->AddComponent<CanvasControl>();
        btnC->SetRedPointAutoRef(RedPointCase([] { return true; }), 1);
        vis->objNames.push_back("BtnC");
    }
    void TearDown() override {
        ObjShowOrHideTest::TearDown();
        Reset();
    }
    static void Counter(int k) {
        RoleDataClass::Instance().SetData(
            TezJson::JsonMapper::ToObject(R"({"any": {"k": {"value": )" + std::to_string(k) + "}}}"), "");
    }
    static void Reset() {
        GameCFG::ResetForTests();
        MissionCFGInfo::ResetForTests();
        MissionCFGTerm::ResetForTests();
        MissionCFGRep::ResetForTests();
        RoleDataClass::ResetForTests();
        ApplicationState::ResetForTests();
        GameInfoBase::gameInfo.reset();
    }
};

// A locked feature keeps its element hidden and hides a shown one, whose red point stops; the
// row, where one button appears and another goes, is arranged once. Unlocked, the next window
// change shows both.
TEST_F(ObjShowOrHideLockedTest, ALockedFeatureHidesItsElementAndStopsItsRedPoint) {
    ASSERT_TRUE(btnC->RedPointPolling());
    Engine::Step(1);
    const int before = bar->adjusts;
    Engine::Step(2);
    ASSERT_EQ(refreshes, 1);
    EXPECT_TRUE(Shown("BtnA"));
    EXPECT_FALSE(Shown("BtnB"));
    EXPECT_FALSE(Shown("BtnC"));
    EXPECT_FALSE(btnC->RedPointPolling());
    EXPECT_EQ(bar->adjusts - before, 1);

    Counter(9);
    Notice::DispatchEvent("MOD_CHANGE");
    Engine::Step(1);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(Shown("BtnB"));
    EXPECT_TRUE(Shown("BtnC"));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace tez::test
