#include "ui/controls/MobileText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Notice.h"
#include "platform/assets/AssetObject.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/MarqueeController.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

// Starts each test on a 1080 by 1920 portrait screen.
struct MobileTextTest : UiTestFixture {
    SceneObject* canvas = nullptr;
    std::vector<std::string> taken;

    void SetUp() override {
        UiTestFixture::SetUp();
        // Registered only when the lookup fails, so repeated tests in one process do not register
        // the shaders again.
        if (platform::Shader::Find(platform::GameShaders::kMarqueeText) == nullptr)
            platform::GameShaders::Register();
        canvas = Box("canvas", nullptr, 1080, 1920);
        UIClass::SetTopCanvas(canvas);
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        TezSceneBase::gameCanvasWidth = 1080;
        // Gives the text sprites to copy; without any, Init skips the sprite material and the
        // checks on it would fail.
        platform::RichTextSettings::SetDefaultSpriteAsset(
            std::make_shared<platform::SpriteSheetAsset>("emoji", "emoji"));
        // The function captures this fixture, so TearDown must take it out before the fixture goes
        // away.
        TezModBase::getUIComp_Buff.Install([this](const std::string& path, SceneObject* parent) {
            taken.push_back(path);
            SceneObject* banner = Box("MobileText", parent, 900, 60);
            banner->AddComponent<platform::Image>();
            auto* element = banner->AddComponent<TezUIBase>();
            // The expected material shares are worked out from this width of 900 pixels.
            element->Width = {900, SetType::Pixel};
            element->Height = {60, SetType::Pixel};
            element->_widthUnit = element->_heightUnit = SetType::Pixel;
            SceneObject* text = Box("Text", banner, 900, 60);
            auto* rich = text->AddComponent<platform::RichText>();
            rich->SetFont(std::make_shared<platform::FontData>(platform::AssetType::FontAsset, "Kai", "Kai"));
            text->AddComponent<MarqueeController>();
            // Handed over inactive, so a test can see that the set-up switches it on.
            banner->SetActive(false);
            return banner;
        });
    }
    void TearDown() override {
        TezModBase::getUIComp_Buff.ResetForTests();
        UiTestFixture::TearDown();
    }
    static void Run(double seconds) {
        // The small tolerance stops rounding in the sum of 0.1 steps from adding a frame: Run(2.9)
        // makes 29 steps.
        for (double t = 0; t < seconds - 1e-6; t += 0.1) Engine::StepSeconds(0.1);
    }
};

TEST_F(MobileTextTest, SetsUpOnceAfterItsWaitsAndDropsEarlierLines) {
    MobileText::Show();
    // The second call must not take a second banner; the count of taken paths shows it.
    MobileText::Show();
    MobileText::AddText("too early", false, false);
    Run(2.9);
    // The banner is taken after the first second, its scroller found after the fourth.
    ASSERT_EQ(taken, std::vector<std::string>{MobileText::mobileTextPath});
    // The banner exists by now, but it has not been placed, so there is no scroller to reach yet.
    EXPECT_EQ(MobileText::marqueeController(), nullptr);
    // Brings the total to 4.2 seconds, just past the four waits.
    Run(1.3);
    MarqueeController* marquee = MobileText::marqueeController();
    ASSERT_NE(marquee, nullptr);
    EXPECT_TRUE(MobileText::mobileText()->ActiveSelf());
    // The early line was dropped, not kept for later, so nothing is running.
    EXPECT_FALSE(marquee->IsScrolling());
    EXPECT_EQ(taken.size(), 1u);

    MobileText::AddText("news", false, false);
    EXPECT_TRUE(marquee->IsScrolling());
    auto* text = marquee->Object()->GetComponent<platform::RichText>();
    EXPECT_EQ(text->text(), "news");
}

// In the landscape case the canvas is 1920 wide and the screen 2400, which tells the two apart:
// the speed must come from the canvas (about 0.474) and the share from the screen (900 / 2400 =
// 0.375).
TEST_F(MobileTextTest, SpeedAndMaterialsFollowTheScreen) {
    struct Case {
        const char* name;
        int canvasWidth, screenWidth, screenHeight;
        float speed, share;
    } cases[] = {
        // A 9:16 portrait screen keeps the tuned 0.15.
        {"portrait", 1080, 1080, 1920, 0.15f, 900.f / 1080},
        // A landscape game canvas, centred on a wider screen.
        {"landscape", 1920, 2400, 1080, 1920.f / 1080 * 0.15f / 0.5625f, 900.f / 2400},
    };
    MobileText::Show();
    Run(4.2);
    MarqueeController* marquee = MobileText::marqueeController();
    ASSERT_NE(marquee, nullptr);
    auto* text = marquee->Object()->GetComponent<platform::RichText>();
    // Both cases use the same banner, so the second also checks that Init can be repeated on a
    // text that already has its own materials.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TezSceneBase::gameCanvasWidth = c.canvasWidth;
        TezSceneBase::screenWidth = c.screenWidth;
        TezSceneBase::screenHeight = c.screenHeight;
        Notice::DispatchEvent("ResolutionChangeEvent");
        EXPECT_FLOAT_EQ(marquee->scrollSpeed, c.speed);
        // Fetched anew in each round, because Init installs a fresh copy of the material.
        const auto font = text->fontSharedMaterial();
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->shader()->name(), platform::GameShaders::kMarqueeText);
        EXPECT_FLOAT_EQ(font->GetFloat("_ActualWidth"), c.share);
        EXPECT_FLOAT_EQ(font->GetFloat("_EdgeFade"), 0.15f);
        EXPECT_FLOAT_EQ(font->GetFloat("_OutlineWidth"), 0.2f);
        EXPECT_FLOAT_EQ(font->GetFloat("_OutlineSoftness"), 0.8f);
        const platform::SpriteSheetAsset* sprites = text->SpriteAssetInUse();
        ASSERT_NE(sprites, nullptr);
        ASSERT_NE(sprites->material, nullptr);
        EXPECT_EQ(sprites->material->shader()->name(), platform::GameShaders::kMarqueeSprite);
        EXPECT_FLOAT_EQ(sprites->material->GetFloat("_ActualWidth"), c.share);
    }
    // The banner's copies never reach the shared default sprites.
    EXPECT_NE(text->SpriteAssetInUse(), platform::RichTextSettings::defaultSpriteAsset().get());
}

// The resolution listener stays registered after the banner is destroyed, so the event still
// reaches MobileText.
TEST_F(MobileTextTest, ADestroyedBannerDropsLines) {
    MobileText::Show();
    Run(4.2);
    ASSERT_NE(MobileText::marqueeController(), nullptr);
    SceneObject::Destroy(MobileText::mobileText());
    Engine::Step();
    EXPECT_EQ(MobileText::marqueeController(), nullptr);
    // These two calls have no expectation after them; the test passes if both return early on the
    // null scroller.
    MobileText::AddText("nobody hears", false, true);
    Notice::DispatchEvent("ResolutionChangeEvent");
}

}  // namespace
}  // namespace tez::test
