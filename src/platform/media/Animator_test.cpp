/*
 * Checks how an animator turns playing time into values on a rect and an alpha target. The helpers
 * build a controller with a moving and a constant state and an object that carries the animator
 * and its targets. Most tests call Play and then AdvanceTime by hand, which makes the expected
 * values plain arithmetic; the last one lets engine frames do the advancing. Each test creates its
 * FreshEngine before any scene object.
 */
#include "platform/media/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics/GameShaders.h"
#include "platform/media/AlphaTarget.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// Stands in for the UI image, which takes the animated alpha into its colour.
class AlphaRecorder : public Component, public AlphaTarget {
  public:
    float AnimatedAlpha() const override { return alpha; }
    void SetAnimatedAlpha(float a) override { alpha = a; }
    // Starts at 1, so the cases that end at the start of "Move" and expect 0 prove that the curve
    // was written.
    float alpha = 1;
};

// The path stays empty, so the curve writes the animator's own object.
AnimationCurve Line(AnimatedProperty property, float t0, float v0, float t1, float v1) {
    return {property, {{t0, v0}, {t1, v1}}};
}

// "Move": x from 0 to 100 and the size's width from 50 to 150 over its length, alpha 0 to 1;
// "Hold": x at 300 throughout.
std::shared_ptr<AnimatorController> Controller(float length, bool loop) {
    auto c = std::make_shared<AnimatorController>();
    // A length of 0 would put both keys at one time and a negative one would put them in
    // descending order; one second keeps the curve valid for those states.
    const float end = length > 0 ? length : 1;
    c->states.push_back(
        {"Move",
         length,
         loop,
         {Line(AnimatedProperty::AnchoredPositionX, 0, 0, end, 100),
          Line(AnimatedProperty::SizeDeltaX, 0, 50, end, 150), Line(AnimatedProperty::Alpha, 0, 0, end, 1)}});
    // A single key gives its value at any time, so the x of "Hold" does not depend on how far the
    // state has run.
    c->states.push_back({"Hold", 1, false, {{AnimatedProperty::AnchoredPositionX, {{0, 300}}}}});
    return c;
}

struct Animated {
    RectTransform* rect;
    Animator* animator;
    AlphaRecorder* image;
};

// A null controller is allowed; RefusesWhatItCannotPlay uses one.
Animated MakeAnimated(std::shared_ptr<const AnimatorController> controller) {
    SceneObject* object = SceneObject::Create("LoadMod");
    RectTransform& rect = RectTransform::Of(*object);
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    // The recorder joins the object after the controller is set, and its alpha is still written,
    // so the target need not exist at that moment.
    return {&rect, animator, object->AddComponent<AlphaRecorder>()};
}

TEST(Animator, NormalisedTimeUnderSpeedChangesWritesTheCurves) {
    test::FreshEngine engine;
    struct Step {
        float speed, seconds;
    };
    struct Case {
        const char* name;
        float length;
        bool loop;
        float startAt;
        std::vector<Step> steps;
        float normalizedTime;
        float x;  // the curves' value at the state's time: width 50 + x, alpha x / 100
    };
    // Normalised time is the sum of speed times seconds, over the length: the doubled speed gives
    // (0.5 + 1) / 2 = 0.75. It runs on past 1, as 3 / 2 = 1.5 without loop while x stays at 100,
    // and 2.5 / 2 = 1.25 with loop, where x follows the fraction 0.25. Backwards it stops at 0
    // instead of reaching 1 - 5 = -4. States of length 0 or less read 1.
    const Case cases[] = {
        {"2 s state at speed 0.5 after 1 s", 2, false, 0, {{0.5f, 1}}, 0.25f, 25},
        {"speed doubled half way", 2, false, 0, {{1, 0.5f}, {2, 0.5f}}, 0.75f, 75},
        {"started half way", 2, false, 0.5f, {{1, 0.5f}}, 0.75f, 75},
        {"past the end without loop: the end holds", 2, false, 0, {{1, 3}}, 1.5f, 100},
        {"looping: the curves start again", 2, true, 0, {{1, 2.5f}}, 1.25f, 25},
        {"backwards stops at the start", 2, false, 0, {{1, 1}, {-1, 5}}, 0, 0},
        {"speed 0 stands still", 2, false, 0, {{0, 5}}, 0, 0},
        {"length 0: done at once, at its end", 0, false, 0, {{1, 0}}, 1, 100},
        {"negative length: done at once", -1, false, 0, {{1, 0.5f}}, 1, 100},
        {"looping length 0: done at once", 0, true, 0, {{1, 1}}, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animated a = MakeAnimated(Controller(c.length, c.loop));
        // The start is a fraction of the state, not seconds: 0.5 begins at 1 s of 2, and half a
        // second more makes 0.75.
        a.animator->Play("Move", 0, c.startAt);
        for (const Step& s : c.steps) {
            a.animator->SetSpeed(s.speed);
            a.animator->AdvanceTime(s.seconds);
        }
        const AnimatorStateInfo info = a.animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Move"));
        EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-5f);
        EXPECT_NEAR(a.rect->AnchoredPosition().x, c.x, 1e-3f);
        EXPECT_NEAR(a.rect->SizeDelta().x, 50 + c.x, 1e-3f);
        EXPECT_NEAR(a.image->alpha, c.x / 100, 1e-5f);
        // What no curve names is left alone.
        EXPECT_EQ(a.rect->AnchoredPosition().y, 0);
        EXPECT_EQ(a.rect->SizeDelta().y, 100);
        // Each case builds its own object, so it goes before the next one starts.
        SceneObject::Destroy(a.rect->Object());
    }
}

TEST(Animator, AnImagesColourTakesTheAlphaCurve) {
    test::FreshEngine engine;
    GameShaders::Register();
    SceneObject* object = SceneObject::Create("Fade");
    auto* image = object->AddComponent<Image>();
    image->SetColor({1, 0.5f, 0.25f, 1});
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Controller(2, false));
    animator->Play("Move");
    animator->AdvanceTime(0.5f);
    // 0.5 s of 2 s is a quarter of the way from 0 to 1.
    const Color color = image->GetColor();
    EXPECT_NEAR(color.a, 0.25f, 1e-5f);
    EXPECT_EQ(color.r, 1);  // only the alpha is animated
    EXPECT_EQ(color.g, 0.5f);
    EXPECT_EQ(color.b, 0.25f);
}

TEST(Animator, CrossFadeBlendsFromTheStateBefore) {
    test::FreshEngine engine;
    Animated a = MakeAnimated(Controller(2, false));
    a.animator->Play("Hold");
    // Advancing by 0 moves no time but still writes the curves.
    a.animator->AdvanceTime(0);
    EXPECT_EQ(a.rect->AnchoredPosition().x, 300);

    // A fade of 1 s on layer 0, entering "Move" at half its length. The new state counts as the
    // current one from the first moment of the fade.
    a.animator->CrossFadeInFixedTime("Move", 1, 0, 0.5f);
    EXPECT_TRUE(a.animator->IsInTransition(0));
    EXPECT_TRUE(a.animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
    a.animator->AdvanceTime(0.5f);
    // Half way: Hold's 300 and Move's 75 (at 1.5 s of 2) weigh alike.
    EXPECT_NEAR(a.rect->AnchoredPosition().x, (300 + 75) / 2.0f, 1e-3f);
    // The fade's second is now over and "Move" has reached 2 s, so x is its end value alone.
    a.animator->AdvanceTime(0.5f);
    EXPECT_FALSE(a.animator->IsInTransition(0));
    EXPECT_NEAR(a.rect->AnchoredPosition().x, 100, 1e-3f);

    // A fade in fractions of the present state's length (2 s): 0.25 is half a second.
    a.animator->CrossFade("Hold", 0.25f);
    // The present state is "Move"; measured against the 1 s of "Hold", the same fraction would
    // give 0.25.
    EXPECT_EQ(a.animator->plays().back().fadeSeconds, 0.5f);
    a.animator->AdvanceTime(0.5f);
    EXPECT_FALSE(a.animator->IsInTransition(0));
    EXPECT_EQ(a.rect->AnchoredPosition().x, 300);
}

TEST(Animator, RefusesWhatItCannotPlay) {
    test::FreshEngine engine;
    test::LogCapture log;
    Animated a = MakeAnimated(Controller(2, false));
    a.animator->Play("Move");
    a.animator->Play("Missing");
    // "Hold" exists, but not on layer 1, which brings the second of the two warnings counted
    // below.
    a.animator->Play("Hold", 1);
    EXPECT_EQ(log.Count(LogType::Warning, "Animator: no state"), 2);
    EXPECT_TRUE(a.animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
    // Refused plays are not recorded and leave the current state running.
    EXPECT_EQ(a.animator->plays().size(), 1u);
    EXPECT_FALSE(a.animator->HasState(0, "Missing"));
    EXPECT_TRUE(a.animator->HasState(0, "Hold"));
    // Speeds that are no number change nothing.
    a.animator->SetSpeed(NAN);
    EXPECT_EQ(a.animator->speed(), 1);

    // Without a controller nothing plays and layer 0 reads empty.
    Animated bare = MakeAnimated(nullptr);
    bare.animator->Play("Move");
    bare.animator->AdvanceTime(1);
    EXPECT_EQ(bare.animator->GetCurrentAnimatorStateInfo(0).name, "");
    EXPECT_EQ(bare.rect->AnchoredPosition().x, 0);
}

TEST(Animator, FramesMoveItByTheScaledTime) {
    test::FreshEngine engine(30);
    Animated a = MakeAnimated(Controller(2, false));
    a.animator->Play("Move");
    // Thirty frames at 30 a second make 1 s, half of the state.
    Engine::Step(30);
    EXPECT_NEAR(a.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // The tolerance is a hundred times the one above, as x is 100 times the normalised time.
    EXPECT_NEAR(a.rect->AnchoredPosition().x, 50, 1e-2f);
    // Paused game time stands the animator still.
    Engine::SetTimeScale(0);
    Engine::Step(30);
    EXPECT_NEAR(a.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace tez::platform
