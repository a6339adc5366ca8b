/*
 * Drives the wrapper against a small controller file written to a temporary folder, stepping the
 * engine at a fixed rate. The checks read the animator's current state, its speed and its record
 * of plays, so they see both what shows now and the order in which states were started. Most tests
 * build their model with Model(), which also points the fixture's anim at the new animator.
 */
#include "battle/scene3d/TezAnimatorControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/scene3d/BattleScene3dRegistration.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "tests/support/FileText.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

using platform::Animator;
using platform::BuiltinResources;
using platform::Engine;
using platform::HumanBone;
using platform::LogType;
using platform::SceneObject;
using platform::Vector3;

// "hero": an endless "ready", a 1.25 s "atk" and a 0.5 s "die"; the head turns during "atk".
constexpr const char* kHero = R"({"states": [
    {"name": "ready", "length": 1, "loop": true},
    {"name": "atk", "length": 1.25, "curves": {"Head:localEulerAngles.y": [[0, 0], [1.25, 90]], "Head:localPosition.y": [[0, 1], [1.25, 2]]}},
    {"name": "die", "length": 0.5}]})";

struct TezAnimatorControlTest : ::testing::Test {
    TezAnimatorControlTest() {
        // The file goes under "anim/" because the wrapper puts that prefix before each controller
        // name.
        std::filesystem::create_directories(dir / "anim");
        test::WriteFileText(dir / "anim/hero.controller", kHero);
        // Reset before the new root is set, so nothing from an earlier test is reused; the
        // destructor resets again so the root does not outlive the temporary folder.
        BuiltinResources::ResetForTests();
        BuiltinResources::SetRoot(dir.Path());
    }
    ~TezAnimatorControlTest() override { BuiltinResources::ResetForTests(); }

    // A model whose animator sits on a child, the wrapper on the root, playing "ready".
    TezAnimatorControl* Model(bool play = true) {
        SceneObject* root = SceneObject::Create("Gen");
        SceneObject* body = SceneObject::Create("Body");
        body->SetParent(root, false);
        SceneObject* head = SceneObject::Create("Head");
        head->SetParent(body, false);
        // The animator has to exist before the wrapper is added, as the wrapper looks for it once,
        // in Awake.
        anim = body->AddComponent<Animator>();
        anim->SetBoneName(HumanBone::Head, "Head");
        auto* control = root->AddComponent<TezAnimatorControl>();
        if (play) control->SetAnimator("hero", 1, 0, "ready", false, 0, false);
        return control;
    }
    std::string Clip() const { return anim->GetCurrentAnimatorStateInfo(0).name; }
    // The extra frame carries the run past the given time: 2 s becomes 2 * 30 + 1 = 61 frames.
    static void Run(double seconds) { Engine::Step(static_cast<int>(seconds * 30) + 1); }
    // State names in the order they were started, including those started by a restore.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : anim->plays()) names.push_back(p.state);
        return names;
    }

    test::FreshEngine engine{30};
    test::LogCapture log;
    test::TempDir dir;
    Animator* anim = nullptr;
};

TEST_F(TezAnimatorControlTest, FindsTheAnimatorBelowAndSwitchesItsController) {
    TezAnimatorControl* control = Model();
    EXPECT_EQ(control->animator.Get(), anim);
    ASSERT_NE(anim->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(anim->runtimeAnimatorController()->name, "hero");
    EXPECT_EQ(Clip(), "ready");
    // An endless play, with playTimes 0, takes no lock.
    EXPECT_FALSE(control->isLocking);
}

TEST_F(TezAnimatorControlTest, CountedPlaysFreezeRestoreOrGiveWay) {
    struct Case {
        const char* name;
        bool finishStop;
        // A request while the counted "atk" runs: none, endless "die" or counted "die".
        int secondTimes;                       // -1: none
        std::vector<std::string> playedAfter;  // states played from the counted "atk" on
        std::string clipAtEnd;
        float speedAtEnd;
    };
    // In the third case the endless "die" only replaces the backup, so it follows "atk" directly.
    // In the fourth, the counted "die" first brings "ready" back, which is why "ready" appears
    // both before and after it.
    const Case cases[] = {
        {"freezes on its last frame", true, -1, {"atk"}, "atk", 0},
        {"restores what played before", false, -1, {"atk", "ready"}, "ready", 1},
        {"an endless request waits for the restore", false, 0, {"atk", "die"}, "die", 1},
        {"a counted request restores first", false, 1, {"atk", "ready", "die", "ready"}, "ready", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's model, so each case starts from an empty scene.
        SceneObject::ResetForTests();
        TezAnimatorControl* control = Model();
        // Plays made by Model() itself are cut from the record below, leaving those from the
        // counted "atk" on.
        const size_t before = anim->plays().size();
        // The empty controller name keeps "hero"; a count of 1 with canSkip false takes the lock
        // at once.
        control->SetAnimator("", 1, 1, "atk", c.finishStop, 0, false);
        EXPECT_TRUE(control->isLocking);
        Run(0.2);
        // The watch is armed one frame after the request, so it is on by now, while "atk" still
        // has about a second to go.
        EXPECT_TRUE(control->isWaitFinish);
        if (c.secondTimes >= 0) control->SetAnimator("", 1, c.secondTimes, "die", false, 0, false);
        if (c.secondTimes == 0) {
            // The endless request has been accepted but must not show yet.
            EXPECT_EQ(Clip(), "atk");
        }
        // Long enough for the rest of the 1.25 s "atk" and, in the fourth case, for the 0.5 s
        // "die" and its restore.
        Run(2);
        std::vector<std::string> played = Played();
        played.erase(played.begin(), played.begin() + static_cast<long>(before));
        EXPECT_EQ(played, c.playedAfter);
        EXPECT_EQ(Clip(), c.clipAtEnd);
        EXPECT_FLOAT_EQ(anim->speed(), c.speedAtEnd);
        EXPECT_FALSE(control->isLocking);
        EXPECT_FALSE(control->isWaitFinish);
    }
}

TEST_F(TezAnimatorControlTest, AFrozenModelStaysStillUntilTheNextRequest) {
    TezAnimatorControl* control = Model();
    control->SetAnimator("", 1, 1, "atk", true, 0, false);
    Run(2);
    const Vector3 head = control->GetBoneLocalPosition(HumanBone::Head);
    // The head's height curve runs from 1 to 2 over "atk", so 2 is its last frame.
    EXPECT_NEAR(head.y, 2, 1e-4);
    Run(1);
    EXPECT_FLOAT_EQ(anim->speed(), 0);
    EXPECT_EQ(Clip(), "atk");
    control->SetAnimator("", 1, 0, "ready", false, 0, false);
    // SetAnimator sets the speed before it plays, which is what releases the freeze.
    EXPECT_FLOAT_EQ(anim->speed(), 1);
    EXPECT_EQ(Clip(), "ready");
}

TEST_F(TezAnimatorControlTest, StopLockingEndsTheCountWithoutARestore) {
    TezAnimatorControl* control = Model();
    control->SetAnimator("", 1, 1, "atk", false, 0, true);
    EXPECT_FALSE(control->isLocking);  // a skippable play does not lock
    control->SetAnimator("", 1, 1, "die", false, 0, false);
    // Called in the same frame as the request, before CaseFinishIE has armed the watch, so
    // stopping the routine is what keeps isWaitFinish false.
    control->StopLocking();
    // Four times the length of "die", so a restore to the earlier state would have shown by now.
    Run(2);
    EXPECT_EQ(Clip(), "die");
    EXPECT_FALSE(control->isWaitFinish);
}

TEST_F(TezAnimatorControlTest, CrossFadeIsOneShot) {
    TezAnimatorControl* control = Model();
    control->SetCrossFade(0.3f);
    control->SetAnimator("", 1, 0, "atk", false, 0, false);
    control->SetAnimator("", 1, 0, "die", false, 0, false);
    control->SetCrossFade(0.2f);
    control->DisCrossFade();
    control->SetAnimator("", 1, 0, "ready", false, 0, false);
    const auto& plays = anim->plays();
    // Guards the indexing below, where size() - 3 would wrap round on a shorter record.
    ASSERT_GE(plays.size(), 3u);
    // From the third last on: "atk" uses the armed fade, "die" finds it used up, and "ready" comes
    // after DisCrossFade took back the second one.
    EXPECT_FLOAT_EQ(plays[plays.size() - 3].fadeSeconds, 0.3f);
    EXPECT_FLOAT_EQ(plays[plays.size() - 2].fadeSeconds, 0);
    EXPECT_FLOAT_EQ(plays.back().fadeSeconds, 0);
}

TEST_F(TezAnimatorControlTest, ClipTimeSums) {
    TezAnimatorControl* control = Model();
    // The 1.25 s "atk" at speed 1.25 lasts 1 s; all three clips add up to 2.75 s, which gives 2.2
    // s.
    EXPECT_FLOAT_EQ(control->GetAniAllClipTime(nullptr, 1.25f, "atk"), 1.0f);
    EXPECT_FLOAT_EQ(control->GetAniAllClipTime(nullptr, 1.25f, ""), (1 + 1.25f + 0.5f) / 1.25f);
    EXPECT_FLOAT_EQ(control->GetAniAllClipTime(nullptr, 1, "none"), 0);
    EXPECT_FLOAT_EQ(control->GetAniAllClipTime(nullptr, 0, "atk"), 0);
    // Only the zero speed warns; a clip name that matches nothing returns 0 without a word.
    EXPECT_EQ(log.Count(LogType::Warning, "speed of 0"), 1);
    EXPECT_FLOAT_EQ(Model(false)->GetAniAllClipTime(nullptr, 1, ""), 0);  // no controller yet
    auto* alone = SceneObject::Create("NoAnimator")->AddComponent<TezAnimatorControl>();
    EXPECT_FLOAT_EQ(alone->GetAniAllClipTime(nullptr, 1, ""), 0);
    // With no animator the counted request still goes through SetAnimator, and Update returns
    // early on the frames that follow.
    alone->SetAnimator("hero", 1, 1, "atk", true, 0, false);  // nothing to drive: no fault
    Run(0.5);
}

TEST_F(TezAnimatorControlTest, BlockedWrapperPlaysNothing) {
    TezAnimatorControl* control = Model(false);
    control->SetCanAni(false);
    EXPECT_FALSE(control->GetCanAni());
    control->SetAnimator("hero", 1, 1, "atk", true, 0, false);
    EXPECT_EQ(anim->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(anim->plays().empty());
    EXPECT_FALSE(control->isLocking);
    // The block is checked before the controller is loaded, so not even the cache is touched.
    EXPECT_TRUE(control->aniConBuff.empty());
}

TEST_F(TezAnimatorControlTest, RefusedOrMissingControllersAreCachedAsNoneAndLoggedOnce) {
    TezAnimatorControl* control = Model();
    for (const std::string name : {"../hero", "missing"}) {
        SCOPED_TRACE(name);
        const int errors = log.Count(LogType::Error);
        control->SetAnimator(name, 1, 0, "ready", false, 0, false);
        control->SetAnimator(name, 1, 0, "ready", false, 0, false);
        // The second request finds the stored null and does not load again, so one error is logged
        // for two calls.
        EXPECT_EQ(log.Count(LogType::Error), errors + 1);
        // Checked before the [] below, which would itself insert a null entry and hide a missing
        // one.
        ASSERT_TRUE(control->aniConBuff.contains(name));
        EXPECT_EQ(control->aniConBuff[name], nullptr);
        // A null controller is not handed to the animator, so the model keeps the one it had.
        EXPECT_EQ(anim->runtimeAnimatorController()->name, "hero");
    }
}

TEST_F(TezAnimatorControlTest, BoneRotationsHoldThroughTheAnimationWhileSwitchedOn) {
    TezAnimatorControl* control = Model();
    control->SetAnimator("", 1, 0, "atk", false, 0, false);
    // Bends the head about z while the "atk" curve turns it about y, so the two can be told apart.
    control->AddBoneLocalRotation(HumanBone::Head, {0, 0, 30});
    control->BoneLocalRotationSwitch(true);
    Run(0.5);
    const Vector3 bent = control->GetBone(HumanBone::Head)->LocalEulerAngles();
    // Half a second in, the curve alone would give well over 30 degrees; 0 shows that the set
    // rotation replaces it.
    EXPECT_NEAR(bent.y, 0, 1e-3);
    EXPECT_NEAR(bent.z, 30, 1e-3);
    control->BoneLocalRotationSwitch(false);
    Run(0.2);
    const Vector3 free = control->GetBone(HumanBone::Head)->LocalEulerAngles();
    // The curve turns 90 degrees in 1.25 s, or 72 a second, so about 0.7 s in it stands near 50.
    EXPECT_GT(free.y, 10);  // the curve has the bone again
    control->ClearBoneLocalRotation();
    EXPECT_TRUE(control->animatorBonesRotDic.empty());
}

TEST_F(TezAnimatorControlTest, BonePositionByLocalOffset) {
    TezAnimatorControl* control = Model(false);
    control->Object()->GetTransform().SetPosition({10, 0, 0});
    // No clip is playing on this model, so the head stays where it is put.
    control->GetBone(HumanBone::Head)->SetLocalPosition({0, 2, 0});
    const Vector3 p = control->GetBonePositionByLocalOffset({0, 1, 0});
    EXPECT_NEAR(p.x, 10, 1e-4);
    // The head is 2 above the root and the offset adds 1.
    EXPECT_NEAR(p.y, 3, 1e-4);
    // Only the head was given a bone name, so the left hand has no transform and its position
    // reads as zero.
    EXPECT_EQ(control->GetBone(HumanBone::LeftHand), nullptr);
    EXPECT_NEAR(control->GetBonePosition(HumanBone::LeftHand).y, 0, 1e-6);
}

TEST_F(TezAnimatorControlTest, BothWrappersAreTemplateComponentsWithTheirFields) {
    using platform::ComponentTypes;
    RegisterBattleScene3d();
    for (const char* name : {"TezAnimatorControlBase", "TezAnimatorControl"}) {
        SCOPED_TRACE(name);
        const platform::ComponentType* type = ComponentTypes::Find(name);
        ASSERT_NE(type, nullptr);
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<Animator>();
        auto* added = static_cast<TezAnimatorControlBase*>(type->add(*object));
        // Adding through the type table runs Awake as well, so the animator is already bound.
        EXPECT_NE(added->animator.Get(), nullptr);
        EXPECT_TRUE(added->canAni);
        ASSERT_NE(type->Field("canAni"), nullptr);
        type->Field("canAni")->apply(*added, TezJson::JsonData(false));
        EXPECT_FALSE(added->canAni);
        EXPECT_NE(type->Field("boneLocalRotationSwitch"), nullptr);
    }
}

}  // namespace
}  // namespace tez
