// The skip-to-chapter window opened by name from its sample template through the window manager,
// with the world map's registration: where it grows from, the options, the term-gated confirm,
// the confirmation box and its refusal, the close; and its tween frame by frame.
#include "worldmap/SkipToChapter1Mod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/board/GenModelTestFixture.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/FileText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector3;
using TezJson::JsonData;
using TezJson::JsonMapper;

// Opens the real window from sample tables and templates and drives it through its own click
// handlers, stepping the engine by hand. Open builds the parameter, waits for the window and lets
// its fly-in finish; it also keeps a handle with which TearDown removes a window that a test left
// open. Whether the window is closed is judged by looking it up by name again. The last test needs
// no window: it runs the static tween routine on a bare panel.
JsonData SampleTable(const std::string& name) {
    return JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_TABLES) + "/" + name + ".json"));
}

struct SkipToChapter1ModTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"allMapInfo", "mapListConfig", "prefabInfo"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        // The confirm boxes are collected in static state, so they are cleared before and after
        // each test; otherwise a box left by one test would spoil the next one's count.
        MessageManager::ResetForTests();
        // Closing the window raises the loading lock, so its template is loaded up front.
        Preload({TezModBase::kLockLoadingPath});
    }
    void TearDown() override {
        // A test that closed its window leaves an expired or destroyed handle, which is skipped.
        // The step afterwards runs while the role data and tables are still in place.
        if (const auto o = handle.lock(); o != nullptr && !o->IsDestroyed()) SceneObject::Destroy(o.get());
        Engine::Step(1);
        MessageManager::ResetForTests();
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
    }
    // Returns null if the window did not open in time, which is why the tests assert on the result
    // before using it.
    SkipToChapter1Mod* Open(int selectIndex) {
        auto par = std::make_shared<ModPar_SkipToChapter1Mod>();
        par->area = "AREA_P_Pve";
        par->missId = "skipToChapter1";
        par->selectIndex = selectIndex;
        UIClass::OpenUIMod(SkipToChapter1Mod::kModName, par, "test");
        EXPECT_TRUE(StepUntil([] { return Mod() != nullptr && !UIClass::ModOpening(); }, 5));
        SkipToChapter1Mod* mod = Mod();
        // Held weakly, so the fixture does not keep a released window alive.
        if (mod != nullptr) handle = mod->Object()->Handle();
        // Half a second covers the one-frame wait and the 0.2 s tween, so the tests start with the
        // panel at rest.
        StepFor(0.5);  // the start's frame, then the fly-in
        return mod;
    }
    // Looked up afresh on each call; null means closed, which the tests wait for.
    static SkipToChapter1Mod* Mod() {
        return dynamic_cast<SkipToChapter1Mod*>(ModManage::GetModBaseByName(SkipToChapter1Mod::kModName));
    }
    static bool Shown(SceneObject* o) { return o != nullptr && o->ActiveSelf(); }

    std::weak_ptr<SceneObject> handle;
};

TEST_F(SkipToChapter1ModTest, WithoutTheMapItGrowsFromItselfAndTheConfirmWaitsForTheTerm) {
    SkipToChapter1Mod* mod = Open(0);
    ASSERT_NE(mod, nullptr);
    ASSERT_NE(mod->curPar, nullptr);
    EXPECT_EQ(mod->curPar->ClickTf(), mod->Object()) << "no world map: its own transform";
    // the term "root3_6day" does not hold: the introduction instead of the button
    EXPECT_FALSE(Shown(mod->Btn_Confirm));
    EXPECT_TRUE(Shown(mod->PreText_Intro));
    ASSERT_NE(mod->ImageLeft, nullptr);
    ASSERT_NE(mod->ImageRight, nullptr);
    // One row per click on the same window, so each row starts from the state the row before left.
    // A null click checks the window as it opened.
    struct Step {
        const char* name;
        void (SkipToChapter1Mod::*click)(const std::any&, const std::string&);
        bool leftGlow;
        float leftWidth, rightWidth;
    };
    const Step steps[] = {
        {"as opened", nullptr, true, 64.2487f, 55.44041f},
        {"the right option", &SkipToChapter1Mod::ObjRight_ClickFun, false, 55.44041f, 64.2487f},
        {"the left again", &SkipToChapter1Mod::ObjLeft_ClickFun, true, 64.2487f, 55.44041f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.click != nullptr) (mod->*s.click)(std::any(), "");
        EXPECT_EQ(Shown(mod->GuangLeft), s.leftGlow);
        EXPECT_EQ(Shown(mod->GuangRight), !s.leftGlow);
        EXPECT_FLOAT_EQ(mod->ImageLeft->Width.val, s.leftWidth);
        EXPECT_FLOAT_EQ(mod->ImageRight->Width.val, s.rightWidth);
        // Choosing the right option does not bring the button out: its visibility follows the term
        // alone.
        EXPECT_FALSE(Shown(mod->Btn_Confirm));
    }
}

TEST_F(SkipToChapter1ModTest, ConfirmingTheLeftOptionClosesWithoutABox) {
    SkipToChapter1Mod* mod = Open(0);
    ASSERT_NE(mod, nullptr);
    // The handler is called directly, because the button itself is hidden while the term does not
    // hold.
    mod->Btn_Confirm_ClickFun(std::any(), "");
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
    // The wait has to cover the background's fade, since the window is released by the fade's
    // callback.
    EXPECT_TRUE(StepUntil([] { return Mod() == nullptr; }, 3)) << "shrunk and released";
}

TEST_F(SkipToChapter1ModTest, TheRightOptionAsksFirstAndARefusedJumpKeepsTheWindow) {
    // the role is on chapter index 3 already: the jump is refused
    RoleDataClass::Instance().Init();
    RoleDataClass::Instance().DoRootChildOverride(
        "map_info", JsonMapper::ToObject(R"({"map_index":3,"map_id":"root3","map_time":1767225600})"));
    SkipToChapter1Mod* mod = Open(1);
    ASSERT_NE(mod, nullptr);
    mod->Btn_Confirm_ClickFun(std::any(), "");
    // The right option must leave exactly one box and change nothing until confirmFun is called.
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    EXPECT_EQ(MessageManager::shownConfirm[0].opener, SkipToChapter1Mod::kModName);
    EXPECT_EQ(MessageManager::shownConfirm[0].msg, "SkipToChapter1Mod_confirmJumpIndex3")
        << "the table lacks it";
    // Runs the stored confirmation as a press on the box would. The refused jump returns before
    // the closing starts, so no loading lock may remain.
    MessageManager::shownConfirm[0].confirmFun();
    StepFor(1);
    EXPECT_EQ(Mod(), mod) << "the window stays";
    EXPECT_FALSE(mod->IsLockLoading());
    // closed meanwhile, a late confirmation touches nothing
    mod->Btn_Close_ClickFun(std::any(), "");
    ASSERT_TRUE(StepUntil([] { return Mod() == nullptr; }, 3));
    // The same closure runs a second time, now with its window released. Its handle check must
    // return before the captured window pointer is used.
    EXPECT_NO_THROW(MessageManager::shownConfirm[0].confirmFun());
}

// 0.2 s at 10 frames a second: t = 0 on the first frame, 0.5 on the second, the exact end values
// and the callback on the third.
TEST_F(SkipToChapter1ModTest, TheTweenMovesScalesAndFadesLinearlyToTheExactEnd) {
    // Ten frames a second make each step add 0.1 s, half of the tween's 0.2 s.
    Engine::SetTargetFrameRate(10);
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* panel = SceneObject::Create("Window", parent);
    // The tween fades through this component; without it there would be no alpha to compare.
    auto* group = panel->AddComponent<platform::CanvasGroup>();
    const Vector3 target{100, 50, 0};
    const Vector3 own{0, 0, 0};
    int ended = 0;
    // The target is given in the parent's local space already, so TweenMove's conversion plays no
    // part here. Starting the routine sets the first pose at once.
    auto handleRun = platform::RoutineHost::OnObject(panel).Start(
        SkipToChapter1Mod::TweenAnimation(panel->Handle(), 0, target, own, 0.2f, 2.0f, [&] { ++ended; }));
    struct Frame {
        Vector3 pos;
        float scale, alpha;
        int ended;
    };
    // The middle row has factor 0.5: position 100 to 50 and 50 to 25, scale 2 x 0.5 = 1, alpha
    // 0.5.
    const Frame frames[] = {
        {{100, 50, 0}, 0.0f, 0.0f, 0},
        {{50, 25, 0}, 1.0f, 0.5f, 0},
        {{0, 0, 0}, 2.0f, 1.0f, 1},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        // The first row is compared without a step, as the routine has already run up to its first
        // wait.
        if (i > 0) Engine::Step(1);
        const Frame& f = frames[i];
        EXPECT_NEAR(panel->GetTransform().LocalPosition().x, f.pos.x, 1e-3);
        EXPECT_NEAR(panel->GetTransform().LocalPosition().y, f.pos.y, 1e-3);
        EXPECT_NEAR(panel->GetTransform().LocalScale().x, f.scale, 1e-4);
        EXPECT_NEAR(group->Alpha(), f.alpha, 1e-4);
        EXPECT_EQ(ended, f.ended);
    }
    Engine::Step(1);
    EXPECT_EQ(ended, 1) << "once";
    // Compared exactly, not within a tolerance: the last pose uses the given end position itself,
    // not an interpolated one.
    EXPECT_EQ(panel->GetTransform().LocalPosition(), own);
    EXPECT_EQ(SkipToChapter1Mod::Copy(target), target);
}

}  // namespace
}  // namespace tez::test
