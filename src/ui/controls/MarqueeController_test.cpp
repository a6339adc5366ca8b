/*
 * Drives a marquee on a banner 1000 wide by stepping the engine's clock, and compares positions,
 * queue and background alpha with values worked out by hand. The scroll routine runs up to its
 * first wait inside AddText, so the tests can read the text and the position right after that
 * call. Times are derived from the text's preferred width, so no test depends on how wide the font
 * draws a line.
 */
#include "ui/controls/MarqueeController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/frame/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/ControlsTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

constexpr double kFrame = 0.1;
// 0.1 cm at the default 120 dots per centimetre.
constexpr float kStartGap = 12;

// The canvas is wider than the banner, and Init gets the banner's 1000, which is the width the
// expected speeds and start positions are based on.
struct MarqueeControllerTest : ControlsTest {
    SceneObject* banner = nullptr;
    platform::RichText* text = nullptr;
    MarqueeController* marquee = nullptr;

    MarqueeControllerTest() {
        SceneObject* canvas = Box("canvas", nullptr, 1200, 800);
        banner = Box("banner", canvas, 1000, 40);
        text = banner->AddComponent<platform::RichText>();
        marquee = banner->AddComponent<MarqueeController>();
        marquee->Init(1000);
    }
    float X() const { return platform::RectTransform::Of(*banner).AnchoredPosition().x; }
};

// Checks the speed over two frames first, then runs the line to its end.
TEST_F(MarqueeControllerTest, ScrollsAtItsSpeedAcrossTheBanner) {
    marquee->AddText("a line of news", false, false);
    const float w = text->PreferredWidth();
    ASSERT_GT(w, 0);
    EXPECT_EQ(text->text(), "a line of news");
    // The first frame of the routine already moved one frame's time.
    const float x0 = X();
    Engine::StepSeconds(kFrame);
    Engine::StepSeconds(kFrame);
    // 1000 wide at 0.2 banner widths a second: 200 px a second.
    EXPECT_NEAR(x0 - X(), 2 * 200 * kFrame, 0.5);
    const double duration = (1000 + kStartGap + w) / 200;
    for (double t = 2 * kFrame; t < duration + kFrame; t += kFrame) Engine::StepSeconds(kFrame);
    EXPECT_FLOAT_EQ(X(), -w);
    // The last move leaves the routine waiting for the next frame; only this step lets it leave
    // its loop, clear the text and finish.
    Engine::StepSeconds(kFrame);
    EXPECT_FALSE(marquee->IsScrolling());
    EXPECT_EQ(text->text(), " ");
}

TEST_F(MarqueeControllerTest, JumpAndImmediateLines) {
    marquee->AddText("one", false, false);
    marquee->AddText("two", false, false);
    marquee->AddText("three", true, false);
    // "one" has left the queue already, because the routine took it as soon as it was added.
    ASSERT_EQ(marquee->MsgQueue().size(), 2u);
    EXPECT_EQ(marquee->MsgQueue()[0], "three");
    EXPECT_EQ(marquee->MsgQueue()[1], "two");
    EXPECT_EQ(text->text(), "one");

    marquee->AddText("now", false, true);
    EXPECT_TRUE(marquee->MsgQueue().empty());
    EXPECT_EQ(text->text(), "now");
    // The new line starts at the right edge again, less the one frame of movement the routine
    // makes before it first waits.
    EXPECT_NEAR(X(), 1000 + kStartGap - 200 * Engine::DeltaTime(), 0.5);
    Engine::StepSeconds(kFrame);
    EXPECT_TRUE(marquee->IsScrolling());
}

TEST_F(MarqueeControllerTest, BackgroundStaysBetweenLinesAndFadesBeforeTheLastLeaves) {
    marquee->AddText("first", false, false);
    marquee->AddText("last", false, false);
    EXPECT_EQ(marquee->DestBackAlpha(), 1);
    const float w = text->PreferredWidth();
    const double firstDuration = (1000 + kStartGap + w) / 200;
    // Stops short of the first line's end. The target stays at 1 even in its last 0.8 seconds,
    // because "last" is still waiting.
    for (double t = kFrame; t < firstDuration - kFrame; t += kFrame) {
        Engine::StepSeconds(kFrame);
        ASSERT_EQ(marquee->DestBackAlpha(), 1);
    }
    while (text->text() != "last") Engine::StepSeconds(kFrame);
    const double lastDuration = (1000 + kStartGap + text->PreferredWidth()) / 200;
    // Starts at one frame, not 0, since the routine moves a line in the same frame in which it
    // sets its text.
    double elapsed = kFrame;
    while (elapsed < lastDuration - 0.8 - kFrame) {
        EXPECT_EQ(marquee->DestBackAlpha(), 1);
        Engine::StepSeconds(kFrame);
        elapsed += kFrame;
    }
    // The loop ended up to one frame before the fade's start, so two steps surely cross it, while
    // the line still has more than half a second to go.
    Engine::StepSeconds(kFrame);
    Engine::StepSeconds(kFrame);
    EXPECT_EQ(marquee->DestBackAlpha(), 0);
    EXPECT_TRUE(marquee->IsScrolling());
}

TEST_F(MarqueeControllerTest, BackgroundMovesATenthOfTheGapEachFixedStep) {
    SceneObject* back = Box("back", banner->Parent(), 1000, 40);
    auto* image = back->AddComponent<platform::Image>();
    image->SetColor({0.2f, 0.3f, 0.4f, 1});
    marquee->SetBackImage(image);
    // The image came with an alpha of 1; the marquee's own alpha, still 0, replaces it at once.
    EXPECT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.2f);
    marquee->AddText("x", false, false);
    // The number of fixed steps is counted, so the test need not assume how many fit into half a
    // second.
    const int64_t steps = Engine::FixedStepCount();
    Engine::StepSeconds(0.5);
    const int64_t n = Engine::FixedStepCount() - steps;
    ASSERT_GT(n, 0);
    // Each step leaves 0.9 of the gap, so after n steps the alpha is 1 - 0.9^n, for example 0.19
    // after two. The line runs for over 5 seconds, so the target stays at 1 throughout.
    EXPECT_NEAR(marquee->NowBackAlpha(), 1 - std::pow(0.9, static_cast<double>(n)), 1e-4);
    EXPECT_FLOAT_EQ(image->GetColor().a, marquee->NowBackAlpha());
}

}  // namespace
}  // namespace tez::test
