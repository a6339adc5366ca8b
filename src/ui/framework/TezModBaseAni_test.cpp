/*
 * Opens and closes a window with each kind of animation and checks, frame by frame, its position,
 * scale, alpha and readiness for input. AnimatedMod's settings are static, so a test writes them
 * before the OpenAni or ReleaseMe that should use them, and they carry over between rows of a
 * table. Closing can destroy the window, so tests that look at it afterwards first take a shared
 * pointer to its object. Durations are checked as frame ranges, at about 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/AniTestFixture.h"
#include "ui/framework/EasyMotion.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::RectTransform;
using platform::Vector2;

class TezModBaseAni : public AniTestFixture {
  protected:
    static RectTransform& RectOf(TezModBase* mod) { return RectTransform::Of(*mod->Object()); }
    static float GroupAlpha(TezModBase* mod) {
        return mod->Object()->GetComponent<platform::CanvasGroup>()->Alpha();
    }
    // Frames until the window takes input, at most `limit`.
    static int FramesUntilInput(TezModBase* mod, int limit) {
        // A result equal to the limit usually means that input was still refused, so callers pass
        // a limit well above the range they expect.
        int frames = 0;
        while (!mod->CanCLICK() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TezModBaseAni, AnAnimatorShowRefusesInputForItsStateThenRestoresTheWindow) {
    // The number becomes the suffix of the animator state: show type 3 plays "LoadMod3".
    AnimatedMod::showType = 3;
    AnimatedMod* mod = OpenAni();
    ASSERT_NE(mod, nullptr);
    EXPECT_FALSE(mod->CanCLICK());
    EXPECT_FALSE(mod->AniDone());
    EXPECT_EQ(mod->aniName, "LoadMod3");
    // 40 frames are about 0.67 s: past the half second of the alpha curve but inside the
    // one-second state, so alpha is full while the scale still grows.
    for (int i = 0; i < 40; ++i) Frame();
    // Past half way: the window follows the template's size and alpha.
    EXPECT_GT(RectOf(mod).LocalScale().x, 0.3F);
    EXPECT_LT(RectOf(mod).LocalScale().x, 0.9F);
    EXPECT_FLOAT_EQ(GroupAlpha(mod), 1) << "the alpha curve is over after half a second";
    EXPECT_FALSE(mod->CanCLICK());
    // The 40 frames already stepped are added back, so the range below counts from the opening.
    const int frames = 40 + FramesUntilInput(mod, 200);
    EXPECT_GE(frames, 60) << "the state lasts a second";
    EXPECT_LE(frames, 66) << "and a few frames";
    EXPECT_TRUE(mod->AniDone());
    EXPECT_EQ(RectOf(mod).AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(RectOf(mod).LocalScale(), (platform::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(GroupAlpha(mod), 1);
    // The template outlives the end of the show by up to a frame, so one more is stepped before
    // looking for it.
    Frame();
    EXPECT_EQ(mod->Object()->FindChild("LoadMod"), nullptr) << "the template is destroyed";
}

TEST_F(TezModBaseAni, TheDimmerIsCounterScaledSoItKeepsCoveringTheScreenDuringTheShow) {
    AnimatedMod::showType = 3;
    AnimatedMod* mod = OpenAni();
    // "Back" is a child of the window and inherits its scale. It is registered under the window's
    // ID because the show finds it there.
    platform::SceneObject* back = Box("Back", mod->Object(), 100, 100);
    ModManage::SetObjByID(mod->MODID, "Back", back);
    for (int i = 0; i < 20; ++i) Frame();
    const float scale = RectOf(mod).LocalScale().x;
    // At scale 1 the products below would be 1 without any counter-scaling, so the window must
    // still be clearly small. At 0.5, for instance, "Back" has to stand at 2.
    ASSERT_LT(scale, 0.8F);
    EXPECT_NEAR(RectTransform::Of(*back).LocalScale().x * scale, 1, 1e-4);
    EXPECT_NEAR(RectTransform::Of(*back).LocalScale().y * RectOf(mod).LocalScale().y, 1, 1e-4);
}

TEST_F(TezModBaseAni, AShowWithoutItsStateOrTemplateEndsAtOnce) {
    struct Case {
        const char* name;
        int showType;
        bool withTemplate;
    } const cases[] = {{"a type the animator lacks", 5, true}, {"no animation template", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook that yields no template stays installed for the rest of the loop, so this row
        // has to come last.
        if (!c.withTemplate) {
            TezModBase::getUIComp_Buff.ResetForTests();
            TezModBase::getUIComp_Buff.Install(
                [](const std::string&, platform::SceneObject*) -> platform::SceneObject* { return nullptr; });
        }
        AnimatedMod::showType = c.showType;
        AnimatedMod* mod = OpenAni();
        // Six frames is the same slack the full animation gets above its 60, so no part of the
        // state's second was waited for.
        EXPECT_LE(FramesUntilInput(mod, 100), 6);
        EXPECT_EQ(RectOf(mod).LocalScale(), (platform::Vector3{1, 1, 1}));
        mod->ReleaseMe();
        Engine::Step();
    }
}

TEST_F(TezModBaseAni, AWindowParkedDuringItsShowIsParkedAgainAfterIt) {
    AnimatedMod::showType = 3;
    AnimatedMod* mod = OpenAni();
    for (int i = 0; i < 10; ++i) Frame();
    // The hide is requested in the middle of the show. Ending the show puts the window back in
    // place, and the hide then has to be counted again from there.
    mod->ModHide();
    FramesUntilInput(mod, 200);
    EXPECT_FALSE(mod->ModIsHide()) << "the show brought it back";
    // The <= steps one frame more than kHideFrames, which leaves room for the frame in which the
    // count starts.
    for (int i = 0; i <= TezModBase::kHideFrames; ++i) Frame();
    EXPECT_TRUE(mod->ModIsHide());
    EXPECT_EQ(RectOf(mod).AnchoredPosition(), (Vector2{10000, 10000}));
    // The position brought back is the one from before parking, not the 10000 of the parked place.
    mod->ModShow();
    EXPECT_EQ(RectOf(mod).AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(TezModBaseAni, AShowTransitionRaisesProgressOverItsDurationThenParksTheObject) {
    TezModBase::InitTranAniGameObject();
    struct Case {
        // A duration in seconds, despite its name: 0.2 s is about 12 frames, hence 11 to 13, and 0
        // finishes without a blend.
        float speed;
        int minFrames;
        int maxFrames;
    } const cases[] = {{0.2F, 11, 13}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        AnimatedMod::showType = -1;
        AnimatedMod::speed = c.speed;
        AnimatedMod* mod = OpenAni();
        ASSERT_NE(mod, nullptr);
        std::vector<float> progress;
        while (!Parked() && progress.size() < 100) {
            EXPECT_FALSE(mod->CanCLICK());
            EXPECT_EQ(TezModBase::tranRawImage->GetTexture(), UIClass::screenTexture2D);
            Frame();
            progress.push_back(TezModBase::tranMaterial->GetFloat("_Progress"));
        }
        EXPECT_GE(static_cast<int>(progress.size()), c.minFrames);
        // The loop also records the frame in which the object gets parked, so one sample above the
        // maximum is allowed.
        EXPECT_LE(static_cast<int>(progress.size()), c.maxFrames + 1);
        // The last sample is left out because it is read after parking. Writing i + 1 < size()
        // rather than i < size() - 1 avoids unsigned wrap-around when there are no samples.
        for (size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
        EXPECT_TRUE(mod->CanCLICK()) << "AfterShow ran";
        EXPECT_EQ(TezModBase::tranRawImage->GetTexture(), nullptr);
        EXPECT_EQ(UIClass::screenTexture2D, nullptr);
        mod->ReleaseMe();
        Engine::Step();
    }
}

TEST_F(TezModBaseAni, ACloseTransitionDisposesTheWindowAndBlendsItsPictureAway) {
    TezModBase::InitTranAniGameObject();
    struct Case {
        const char* name;
        float speed;
        int showType;
        bool blends;
    } const cases[] = {
        {"plain open", 0.2F, 0, true},
        {"opened by a transition: no blend", 0.2F, -1, false},
        {"duration 0", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedMod::showType = c.showType;
        AnimatedMod::closeType = 0;
        // The window opens with fixed settings. The row's speed is written just before the
        // release, so it affects the close alone.
        AnimatedMod::speed = 0.2F;
        AnimatedMod* mod = OpenAni();
        ASSERT_NE(mod, nullptr);
        FramesUntilInput(mod, 100);
        // Holding the object keeps IsDestroyed readable after the close, when mod must no longer
        // be used.
        const std::shared_ptr<platform::SceneObject> object = mod->Object()->Handle().lock();
        AnimatedMod::closeType = -1;
        AnimatedMod::speed = c.speed;
        mod->ReleaseMe();
        // ReleaseMe does not dispose of the window at once: the picture is captured first, and the
        // next engine step finishes both and frees the queue.
        EXPECT_TRUE(UIClass::ModOpening()) << "the capture holds the queue";
        Engine::Step();
        EXPECT_TRUE(object->IsDestroyed());
        EXPECT_FALSE(UIClass::ModOpening());
        int frames = 0;
        while (!Parked() && frames < 100) {
            Frame();
            ++frames;
        }
        if (c.blends) {
            EXPECT_GE(frames, 11);
            EXPECT_LE(frames, 14);
        } else {
            EXPECT_EQ(frames, 0);
        }
        EXPECT_EQ(UIClass::screenTexture2D, nullptr);
    }
}

TEST_F(TezModBaseAni, TheSlideOutMovesThreeMillimetresAFixedStepUntilItsAlphaIsGone) {
    AnimatedMod* mod = OpenAni();
    const std::shared_ptr<platform::SceneObject> object = mod->Object()->Handle().lock();
    mod->specialCloseType = 0;
    mod->ReleaseMe();
    // The cast drops the fraction, so the window moves by whole units: a dpc of 37.8 gives 11.34
    // and a step of 11.
    const float step = static_cast<float>(static_cast<int>(UiConfig::dpc() * 0.3F));
    int steps = 0;
    while (!object->IsDestroyed() && steps < 100) {
        // Advancing by exactly one fixed interval makes each pass of the loop one step of the
        // slide.
        Engine::StepSeconds(Engine::FixedDeltaTime());
        ++steps;
        if (steps == 1) {
            EXPECT_FLOAT_EQ(RectOf(mod).AnchoredPosition().x, step);
            EXPECT_NEAR(GroupAlpha(mod), 0.98F, 1e-5);
        }
    }
    // A steady loss of 0.02 would need 50 steps to reach zero. Ending after about 45 means the
    // window goes while alpha is still near 0.1.
    EXPECT_GE(steps, 44);
    EXPECT_LE(steps, 46);
}

TEST_F(TezModBaseAni, TheShrinkCloseScalesDownInFiveFramesAndARefusedCloseLeavesTheWindowUsable) {
    TezSceneBase::screenWidth = 1920;
    TezSceneBase::screenHeight = 1080;
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "closed");
        ScriptedMod::rootWindows.clear();
        // A name in rootWindows makes the manager refuse to close that window.
        if (refused) ScriptedMod::rootWindows.insert("AniMod");
        AnimatedMod::shrink = true;
        AnimatedMod::shrinkTo = {100, -100};
        AnimatedMod* mod = OpenAni();
        ASSERT_NE(mod, nullptr);
        const std::shared_ptr<platform::SceneObject> object = mod->Object()->Handle().lock();
        mod->ReleaseMe();
        EXPECT_FALSE(object->GetComponent<platform::CanvasGroup>()->BlocksRaycasts());
        // ReleaseMe takes the first shrink step itself, so the scale is already 5/6 before a frame
        // has passed. Four frames then give the remaining values down to 1/6.
        std::vector<float> scales{RectOf(mod).LocalScale().x};
        for (int i = 0; i < 4; ++i) {
            Frame();
            scales.push_back(RectOf(mod).LocalScale().x);
        }
        const std::vector<float> expected{5.0F / 6, 4.0F / 6, 3.0F / 6, 2.0F / 6, 1.0F / 6};
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-6) << i;
        // The last frame centres the window on the target.
        EXPECT_NEAR(RectOf(mod).AnchoredPosition().x, 100 - 100.0F / 12, 1e-3);
        // 100 / 12 is half of a 100-unit side at scale 1/6, about 8.33. The position is therefore
        // offset from the target to -91.67 here and 91.67 in x.
        EXPECT_NEAR(RectOf(mod).AnchoredPosition().y, -100 + 100.0F / 12, 1e-3);
        // The window stays on the stack during the shrink. The manager is asked to close it in the
        // next frame, when the animation is over.
        EXPECT_EQ(Stack().size(), 1U);
        Frame();
        if (!refused) {
            EXPECT_TRUE(Stack().empty());
            EXPECT_TRUE(object->IsDestroyed());
            continue;
        }
        EXPECT_EQ(Stack().size(), 1U);
        // A refusal has to undo the release mark and the raycast block, or the window would stay
        // visible but dead and could not be released again.
        EXPECT_FALSE(mod->IsRelease());
        EXPECT_TRUE(object->GetComponent<platform::CanvasGroup>()->BlocksRaycasts());
        ScriptedMod::rootWindows.clear();
        // With the shrink off, the release closes the window within the call, so no frame is
        // stepped before the check.
        AnimatedMod::shrink = false;
        mod->ReleaseMe();
        EXPECT_TRUE(Stack().empty()) << "a later release closes it";
    }
}

TEST_F(TezModBaseAni, AnAnimatorCloseEndsTheUnfinishedShowAndDisposesAfterItsState) {
    AnimatedMod::showType = 3;
    AnimatedMod* mod = OpenAni();
    for (int i = 0; i < 20; ++i) Frame();
    const std::shared_ptr<platform::SceneObject> object = mod->Object()->Handle().lock();
    AnimatedMod::closeType = 3;
    mod->ReleaseMe();
    EXPECT_EQ(mod->aniName, "CloseMod3");
    // Unlike a show that runs to its end, an interrupted one loses its template inside ReleaseMe,
    // before another frame.
    EXPECT_EQ(object->FindChild("LoadMod"), nullptr);
    int frames = 0;
    while (!object->IsDestroyed() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 30) << "the state lasts half a second";
    EXPECT_LE(frames, 36);
}

TEST_F(TezModBaseAni, TheTransitionSettersAndTheSecondWindowsTarget) {
    AnimatedMod* mod = OpenAni();
    // The qualified call runs the base version even if AnimatedMod overrides it.
    mod->TezModBase::SetTranAniInfo();
    EXPECT_EQ(mod->tranImgName, "Image/UITransTexture/TransMask.png");
    EXPECT_FLOAT_EQ(mod->tranSpeed, 0.2F);
    EXPECT_EQ(mod->tranType, 2);
    mod->ScriptSetTranAniInfoCloseMod("Image/Tran/x.png", 0.5F, 4, 1, 0.5F, 0, 1);
    EXPECT_EQ(mod->tranImgName, "Image/Tran/x.png");
    EXPECT_FLOAT_EQ(mod->tranSpeed, 0.5F);
    EXPECT_EQ(mod->tranType, 4);
    // The four numbers after the type fill the colour in order, so y is the second of them.
    EXPECT_FLOAT_EQ(mod->tranColor.y, 0.5F);
    EXPECT_FALSE(mod->GetCloseToPosSecondMod("Button")) << "no second window";
    // The cast picks the object overload, since a bare nullptr would also convert to a string.
    EXPECT_FALSE(mod->GetCloseToPosSecondMod(static_cast<const platform::SceneObject*>(nullptr)));
}

// The loading lock's overlay plays its entrance only while it is fully visible.
TEST_F(TezModBaseAni, TheLoadingOverlayHoldsItsMotionUnlessFullyVisible) {
    TezModBase::getUIComp_Buff.ResetForTests();
    TezModBase::getUIComp_Buff.Install([](const std::string&, platform::SceneObject* parent) {
        platform::SceneObject* overlay = platform::SceneObject::Create("LockLoading", parent);
        overlay->AddComponent<EasyMotion>();
        return overlay;
    });
    AnimatedMod* mod = OpenAni();
    for (const float alpha : {0.5F, 1.0F}) {
        SCOPED_TRACE(alpha);
        mod->LockLoading(alpha, "");
        const platform::SceneObject* overlay = mod->Object()->FindChild("LockLoading");
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->GetComponent<EasyMotion>()->InitStop, alpha != 1);
        mod->UnLockLoading();
        // The unlocked overlay is given back a frame later. Without this frame the next lookup
        // could find the old one.
        Frame();
    }
}

}  // namespace
}  // namespace tez::test
