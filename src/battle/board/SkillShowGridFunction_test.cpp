// The skill presentation functions on sample models and templates: clip durations and speeds,
// counted and looping clips, the floating texts' spacing and flight, life and buff changes,
// effects and their duration, the dash, and the picture of a floating damage number. After a
// deliberate change of the picture, rewrite it with
//     TEZ_UPDATE_GOLDEN=1 ./tez_battle_board_tests --gtest_filter='SkillShowGridFunctionTest.*Picture*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/board/GenModelTestFixture.h"
#include "battle/board/SkillShowGridFunction.h"

#include "battle/board/BoardWindow.h"
#include "battle/board/ZRPathData.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "platform/frame/Engine.h"
#include "platform/media/Animator.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

// Puts a fixed camera over a board with cells of size 1, so that floating texts have a screen
// position to fly to, and offers short ways to make a general and reach its animator.
class SkillShowGridFunctionTest : public GenModelTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, since the lines below already use its war data and camera.
        GenModelTest::SetUp();
        // A camera over the board, looking down at it from the front.
        war->gridSize = 1;
        camera->Object()->GetTransform().SetPosition({8.5f, 14, -4});
        camera->Object()->GetTransform().SetLocalEulerAngles({50, 0, 0});
    }
    GenDataPtr Gen(const std::string& id, int adapt, GridCell xy = {1, 1}) {
        GenDataPtr g = AddGen(0, id, xy);
        g->adapt = adapt;
        return g;
    }
    // Goes through the model's weak handle on each call and gives null once the object is gone.
    static platform::Animator* AnimatorOf(const WarGenCon* model) {
        SceneObject* o = AliveObject(model->genItem);
        return o != nullptr ? o->GetComponent<platform::Animator>() : nullptr;
    }
};

// aniPlayScale 1.25 and speed index 2 (2.2): a 1.25 s clip takes 1.25 / (1.25 x 1) = 1.0 s by
// the returned duration, while the animator runs at 1.25 x 1 x 2.2 = 2.75.
TEST_F(SkillShowGridFunctionTest, ADurationLeavesOutThePlaySpeedWhichTheAnimatorRunsAt) {
    MapLogic::playSpeedScaleIndex = 2;
    const GenDataPtr g = Gen("g1", 1);
    WarGenCon* model = Build(g);
    ASSERT_TRUE(model->loadDone);
    EXPECT_FLOAT_EQ(SkillShowGridFunction::PlayAni(g.get(), "atk", 1, 0, -1), 1.0f);
    EXPECT_FLOAT_EQ(AnimatorOf(model)->speed(), 2.75f);
    // The cross-fade is added as it is, not divided by any speed: 1.0 + 0.2 = 1.2 s.
    EXPECT_FLOAT_EQ(SkillShowGridFunction::PlayAni(g.get(), "atk", 1, 0.2f, -1), 1.2f);
    // Twice the speed halves the duration: 1.25 / (1.25 x 2) = 0.5 s. It also leaves the animator
    // at 1.25 x 2 x 2.2 = 5.5, the value the next check finds unchanged.
    EXPECT_FLOAT_EQ(SkillShowGridFunction::PlayAni(g.get(), "atk", 2, 0, -1), 0.5f);

    // The play speed alone: the record's hook re-applies index 1 (1.5) times 1, once the battle
    // window exists.
    MapLogic::playSpeedScaleIndex = 1;
    g->RefreshPlaySpeed();
    EXPECT_FLOAT_EQ(AnimatorOf(model)->speed(), 5.5f) << "no battle window: the speed stays";
    // Only exists() is overridden, which is all the hook asks of the window before it applies the
    // speed.
    struct OpenWindow : BoardWindow {
        bool exists() override { return true; }
    } window;
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    g->RefreshPlaySpeed();
    // 1.5 and not 1.5 x 1.25, because the refresh leaves out aniPlayScale. The clip name checked
    // next shows that nothing was restarted.
    EXPECT_FLOAT_EQ(AnimatorOf(model)->speed(), 1.5f);
    EXPECT_EQ(AnimatorOf(model)->GetCurrentAnimatorStateInfo(0).name, "atk");

    // A blocked wrapper: the duration, nothing played.
    SkillShowGridFunction::SetCanAni(g.get(), false);
    // The cross-fade is 0, so the 1.2 s come from the clip itself: the time of "ats" is still
    // worked out although "atk" stays on the animator.
    EXPECT_FLOAT_EQ(SkillShowGridFunction::PlayAni(g.get(), "ats", 1, 0, -1), 1.2f);
    EXPECT_EQ(AnimatorOf(model)->GetCurrentAnimatorStateInfo(0).name, "atk");
}

TEST_F(SkillShowGridFunctionTest, AttackPlaysOnceAndStopsOnItsLastFrameWhileRunLoops) {
    const GenDataPtr g = Gen("g1", 1);
    WarGenCon* model = Build(g);
    platform::Animator* animator = AnimatorOf(model);
    // Index 0 (0.9): 1.25 s at 1.25 x 0.9 lasts about 1.11 s.
    SkillShowGridFunction::PlayAni(g.get(), "atk", 1, 0, -1);
    // The attack holds the wrapper's lock while it plays; the checks after the step expect it to
    // be released once the single pass is over.
    EXPECT_TRUE(g->tezAnimatorControl->isLocking);
    // 1.5 s is well past the 1.11 s of the attack, so the state seen next is the one after its
    // end.
    StepFor(1.5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "atk");
    EXPECT_FLOAT_EQ(animator->speed(), 0) << "frozen on the last frame";
    EXPECT_FALSE(g->tezAnimatorControl->isLocking);

    SkillShowGridFunction::PlayAni(g.get(), "run", 1, 0, -1);
    EXPECT_FALSE(g->tezAnimatorControl->isLocking);
    StepFor(2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "run");
    EXPECT_GT(animator->speed(), 0);
    // In 2 s at 1.25 x 0.9 the animator covers 2.25 s of clip time; more than two passes prove
    // that the clip started again instead of freezing.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2);
}

TEST_F(SkillShowGridFunctionTest, ANoneGeneralIsLoggedAndIgnored) {
    EXPECT_FLOAT_EQ(SkillShowGridFunction::PlayAni(nullptr, "atk", 1, 0, -1), 0);
    SkillShowGridFunction::RefreshPlaySpeed(nullptr, 1);
    // Two entries, because PlayAni and RefreshPlaySpeed each log the same text once for a null
    // general.
    EXPECT_EQ(log.Count(platform::LogType::Error, "_skillGen is Null"), 2);
    // A general without object: nothing to dash or to play.
    const GenDataPtr g = Gen("g1", 1);
    EXPECT_FLOAT_EQ(SkillShowGridFunction::MoveSprint(g.get()), 0);
    // Without a model there is no wrapper to ask for a clip time, so only the cross-fade of 0.3 s
    // comes back.
    EXPECT_FLOAT_EQ(SkillShowGridFunction::PlayAni(g.get(), "atk", 1, 0.3f, -1), 0.3f);
}

// Three damage numbers asked for in one frame: at 0, 0.6 and 1.2 s, each for 0.75 s, in order.
TEST_F(SkillShowGridFunctionTest, OneGeneralsNumbersShowAtLeastAnIntervalApartEachForItsTime) {
    const GenDataPtr g = Gen("g1", 1);
    // All three are requested before any frame passes. The first appears at once; the others wait
    // in their routines for the spacing to run out.
    for (int d : {100, 200, 300}) SkillShowGridFunction::ShowModifyValAni(g.get(), "life", 1000 - d, 1000);
    // First and last moment at which a text was seen. Entries are matched by text, so the three
    // numbers must differ.
    struct Seen {
        std::string text;
        double from = -1, to = -1;
    };
    std::vector<Seen> seen;
    const double start = Engine::RealtimeSinceStartup();
    // The last number ends at about 1.2 + 0.75 = 1.95 s, so 3 s of sampling covers all flights and
    // leaves time to see them gone.
    for (double t = 0; t < 3; t += 0.02) {
        const double now = Engine::RealtimeSinceStartup() - start;
        const std::vector<std::string> shown = Shown();
        for (const std::string& text : shown) {
            auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.text == text; });
            if (it == seen.end())
                seen.push_back(Seen{text, now, now});
            else
                it->to = now;
        }
        // A flight of 0.75 s outlasts the 0.6 s spacing by 0.15 s, so two numbers may overlap, but
        // the third starts at 1.2 s, long after the first has gone.
        EXPECT_LE(shown.size(), 2u);
        Engine::StepSeconds(0.02);
    }
    ASSERT_EQ(seen.size(), 3u);
    const double expectedFrom[] = {0, 0.6, 1.2};
    const char* expectedText[] = {"-100", "-200", "-300"};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].text);
        EXPECT_EQ(seen[i].text, expectedText[i]);
        // Times are sampled in steps of 0.02 s, so a text can be noticed a step late; the
        // tolerance of 0.05 s allows for that.
        EXPECT_NEAR(seen[i].from, expectedFrom[i], 0.05);
        EXPECT_NEAR(seen[i].to - seen[i].from, 0.75, 0.05);
    }
    // Back in the pool.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SkillShowGridFunctionTest, LifeChangesShowTheirNumberAndAlwaysRefreshTheLifeBar) {
    // The world map's record stands in for the life bar.
    std::vector<int> refreshed;
    // Counts the refreshes by recording the hash on every call, and checks that the second
    // argument stays false.
    SkillShowGridFunction::refFightTeamTip.Install([&](const GenData& gen, bool now) {
        EXPECT_FALSE(now);
        refreshed.push_back(gen.hash);
    });
    const GenDataPtr g = Gen("g1", 1);
    SkillShowGridFunction::ShowModifyValAni(g.get(), "life", 1000, 1000);
    SkillShowGridFunction::ShowModifyValAni(g.get(), "maxLife", 900, 1000);
    Engine::Step();
    EXPECT_TRUE(Shown().empty());
    // The unchanged life value accounts for the one refresh; "maxLife" is another key and reaches
    // neither the number nor the bar.
    EXPECT_EQ(refreshed.size(), 1u);
    // The difference of 50.7 is cut to 50, not rounded to 51, and the plus sign is added for
    // gains.
    SkillShowGridFunction::ShowModifyValAni(g.get(), "life", 1050.7f, 1000);
    Engine::Step();
    EXPECT_EQ(Shown(), std::vector<std::string>{"+50"});
    EXPECT_EQ(refreshed.size(), 2u);
}

TEST_F(SkillShowGridFunctionTest, BuffNamesShowForGainsAndNegativeBuffsOnly) {
    // Mode 3 is in the table to show that a known buff with another mode stays silent, a different
    // path from the unknown and the empty id below.
    InstallSkills(SkillTable(R"(,"gain": {"type": 1, "mode": 5, "name": "鼓舞"},
        "bad": {"type": 1, "mode": 6, "name": "灼烧"}, "other": {"type": 1, "mode": 3, "name": "别的"})"));
    struct Case {
        const char* key;
        const char* val;
        std::vector<std::string> shown;
        const char* templateName;
    };
    const Case cases[] = {
        {"buffIDArr", "gain", {"鼓舞"}, "Prefab/Other/gainName2D.prefab"},
        {"buffIDArr", "bad", {"灼烧"}, "Prefab/Other/negativeName2D.prefab"},
        {"buffIDArr", "other", {}, ""},
        {"buffIDArr", "", {}, ""},
        {"buffIDArr", "unknown", {}, ""},
        {"debuff", "gain", {}, ""},
    };
    int hash = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.val);
        GenDataPtr g = Gen("g1", 1);
        // A fresh hash gives each case its own entry in the spacing table, so its name is due at
        // once whatever the case before it showed.
        g->hash = ++hash;
        SkillShowGridFunction::ShowModifyValAni(g.get(), c.key, std::string(c.val), std::string());
        Engine::Step();
        EXPECT_EQ(Shown(), c.shown);
        // The two kinds of name differ in their template as well as their text; the newest child
        // of the canvas is the one just shown.
        if (!c.shown.empty()) EXPECT_EQ(topCanvas->Children().back()->Name(), c.templateName);
        // One second outlasts the 0.75 s flight, so the canvas is empty again before the next case
        // looks at it.
        StepFor(1);
    }
}

TEST_F(SkillShowGridFunctionTest, ClearDropsTheTextsStillWaitingAndAGoneBoardShowsNothing) {
    const GenDataPtr g = Gen("g1", 1);
    // One text flies at once and two wait for their turns, which gives Clear both kinds to deal
    // with.
    for (int i = 0; i < 3; ++i) SkillShowGridFunction::ShowReduceLife(-10 - i, g->XY, g->hash, 1);
    Engine::Step();
    EXPECT_EQ(Shown(), std::vector<std::string>{"-10"});
    SkillShowGridFunction::Clear();
    int most = 0;
    for (double t = 0; t < 2; t += 0.02) {
        Engine::StepSeconds(0.02);
        most = std::max(most, static_cast<int>(Shown().size()));
        // The text in flight may finish, but "-11" and "-12" must not appear. The loop runs for 2
        // s, past the 0.6 and 1.2 s at which they would have been due.
        for (const std::string& text : Shown()) EXPECT_EQ(text, "-10");
    }
    EXPECT_TRUE(Shown().empty());

    // Without a board nothing shows; a flight stops when the board goes.
    SkillShowGridFunction::ShowIncreaseLife(5, g->XY, g->hash, 1);
    Engine::Step();
    ASSERT_EQ(Shown().size(), 1u);
    // Taking the board away in mid-flight must end the text well before its 0.75 s: after 0.1 s it
    // is already gone.
    MapLogic::mapRootTr.reset();
    StepFor(0.1);
    EXPECT_TRUE(Shown().empty());
    SkillShowGridFunction::ShowIncreaseLife(6, g->XY, g->hash, 1);
    // This text first waits out the 0.6 s since the one before and only then looks for the board,
    // so the step has to be longer than that.
    StepFor(1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SkillShowGridFunctionTest, EffectsArePlacedTurnedAndLayeredAndLastTheirLongestParticle) {
    const GenDataPtr g = Gen("g1", 1, {2, 3});
    WarGenCon* model = Build(g);
    SceneObject* genObj = model->Object();
    // Chosen away from the cell asked for below, so that modes 0 and 1 give different places and
    // cannot be mistaken for one another.
    genObj->GetTransform().SetLocalPosition({7, 0, 9});
    genObj->SetLayer(9);
    struct Case {
        int mode;
        platform::Vector3 at;
        bool error;
    };
    const platform::Vector3 cell = MapLogic::GetGridPos(4, 5);
    // The unknown mode sets no position, so the effect is expected at the origin, yet its angle
    // and layer are checked like those of the others.
    const Case cases[] = {{1, cell, false}, {0, {7, 0, 9}, false}, {7, {0, 0, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        log.Clear();
        SceneObject* fx = SkillShowGridFunction::PlayEff(g.get(), "fx1", 90, 4, 5, c.mode);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->Parent(), mapRoot.get());
        const platform::Vector3 p = fx->GetTransform().LocalPosition();
        EXPECT_NEAR(p.x, c.at.x, 1e-4);
        EXPECT_NEAR(p.z, c.at.z, 1e-4);
        EXPECT_NEAR(fx->GetTransform().LocalEulerAngles().y, 90, 1e-3);
        // Checked on a child, because the general's layer has to reach the objects below the
        // effect's root too.
        EXPECT_EQ(fx->GetChild(0)->Layer(), 9);
        EXPECT_EQ(HasError("PlayEff 特效播放发现未定义的fxMode：7"), c.error);
        // Removed by the test, since PlayEff hands the effect over to its caller.
        SceneObject::Destroy(fx);
    }
    // fx1: particles of 0 + 0.8 and 0.2 + 0.5 seconds.
    SceneObject* fx = SkillShowGridFunction::PlayEff(nullptr, "fx1", 0, 0, 0, 1);
    EXPECT_FLOAT_EQ(SkillShowGridFunction::GetParticleDuration(fx), 0.8f);
    EXPECT_FLOAT_EQ(SkillShowGridFunction::GetParticleDuration(nullptr), 0);
    EXPECT_EQ(SkillShowGridFunction::PlayEff(g.get(), "../fx1", 0, 0, 0, 1), nullptr);
}

TEST_F(SkillShowGridFunctionTest, TheDashGoesOutAndComesBackToWhereItWas) {
    const GenDataPtr g = Gen("g1", 1);
    WarGenCon* model = Build(g);
    SceneObject* first = model->Object()->GetChild(0);
    // A start away from zero on all three axes shows that the dash is added to the old position
    // and that y and z are left alone.
    first->GetTransform().SetLocalPosition({1, 2, 3});
    EXPECT_FLOAT_EQ(SkillShowGridFunction::MoveSprint(g.get()), 0);
    float furthest = 0;
    for (double t = 0; t < 0.5; t += 0.01) {
        Engine::StepSeconds(0.01);
        const platform::Vector3 p = first->GetTransform().LocalPosition();
        furthest = std::max(furthest, p.x - 1);
        EXPECT_FLOAT_EQ(p.y, 2);
        EXPECT_FLOAT_EQ(p.z, 3);
    }
    EXPECT_GT(furthest, 0.5f);
    // The peak is bounded from both sides: frames sample the path, so the furthest point seen may
    // fall short of the full 0.6, but it must not pass it.
    EXPECT_LE(furthest, 0.6f + 1e-4f);
    // Exact equality is possible because the routine ends by writing the stored start position
    // back.
    EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().x, 1);
}

// A damage number over the general's cell (a white mark at the cell's centre on the ground) at
// the start and at the end of its flight: it rises on the screen.
TEST_F(SkillShowGridFunctionTest, AFloatingDamageNumberPicture) {
    const GenDataPtr g = Gen("g1", 1, {1, 1});
    // The board root is moved off the origin, so a flight worked out from positions local to the
    // board would miss the mark.
    mapRoot->GetTransform().SetPosition({1, 0, 2});
    SceneObject* mark = SceneObject::Create("CellMark");
    mark->SetParent(topCanvas, false);
    platform::RectTransform::Of(*mark).SetSizeDelta({12, 12});
    mark->AddComponent<platform::Image>()->SetColor({1, 1, 1, 1});
    const platform::Vector3 ground = camera->WorldToScreenPoint(MapLogic::GetGridWorldPos(1, 1));
    // 270 and 480 are half of the 540 x 960 screen, the same shift to the canvas centre that the
    // floating text uses.
    mark->GetTransform().SetLocalPosition({ground.x - 270, ground.y - 480, 0});

    SkillShowGridFunction::ShowReduceLife(-128, g->XY, g->hash, 1);
    // No frame has been stepped yet: the routine runs up to its first wait inside the call, so the
    // text exists and is already placed.
    SceneObject* text = topCanvas->Children().back().get();
    ASSERT_EQ(text->Name(), ZRPathData::reduceLifePath);
    const float startY = text->GetTransform().LocalPosition().y;
    // The flight begins above the cell and not on it, because the starting height is added to the
    // ground position.
    EXPECT_GT(startY, ground.y - 480);
    platform::Canvas::ForceUpdateCanvases();
    const auto startPicture =
        platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(540, 960);
    // Stops just short of the 0.75 s flight time: the text is near its highest point but still on
    // the canvas, as the parent check below confirms.
    StepFor(0.72);
    ASSERT_EQ(text->Parent(), topCanvas);
    EXPECT_GT(text->GetTransform().LocalPosition().y, startY);
    platform::Canvas::ForceUpdateCanvases();
    const auto endPicture = platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(540, 960);
    const std::string dir = std::string(TEZ_GOLDEN_DIR) + "/pictures/";
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(startPicture, dir + "floating_damage_start.png"),
              "");
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(endPicture, dir + "floating_damage_end.png"), "");
}

}  // namespace
}  // namespace tez::test
