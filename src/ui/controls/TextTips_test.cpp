/*
 * Runs the tip through hide, show, hide and show again on a small canvas, with a function
 * installed in place of the component pool that builds the tip and counts the calls. This checks
 * the text, the position and the reuse of the one tip.
 */
#include "ui/controls/TextTips.h"

#include <gtest/gtest.h>

#include "platform/ui/text/Text.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextControl.h"
#include "ui/framework/TezModBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;

struct TextTipsTest : ControlsTest {
    SceneObject* canvas = nullptr;
    SceneObject* anchor = nullptr;
    platform::Text* label = nullptr;
    int taken = 0;

    TextTipsTest() {
        canvas = Box("canvas", nullptr, 1200, 800);
        UIClass::SetTopCanvas(canvas);
        anchor = Box("anchor", canvas, 40, 20);
        platform::RectTransform::Of(*anchor).SetAnchoredPosition({100, -50});
        // The label is kept when the tip is built, so the tests can read the shown text directly.
        TezModBase::getUIComp_Buff.Install([this](const std::string& path, SceneObject* parent) {
            EXPECT_EQ(path, TextTips::prefabPath);
            ++taken;
            SceneObject* tip = Box("tips", parent, 200, 40);
            tip->AddComponent<TezUIBase>();
            SceneObject* box = Box("text", tip, 200, 40);
            box->AddComponent<PreText>();
            label = MakeText<TextControl, platform::Text>("label", box, 200, 40)
                        ->Object()
                        ->GetComponent<platform::Text>();
            return tip;
        });
    }
    // The installed function captures this fixture, so it must be removed before the fixture is
    // gone.
    ~TextTipsTest() override { TezModBase::getUIComp_Buff.ResetForTests(); }
};

TEST_F(TextTipsTest, ShowsUnderTheAnchorOnceMadeAndHides) {
    TextTips::Hide();  // nothing to hide yet
    TextTips::Show("Iron sword", platform::RectTransform::Of(*anchor));
    SceneObject* tip = TextTips::tips();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(label->text(), "Iron sword");
    // The anchor's screen point at (0.5, 0), which the window manager measures from the top edge
    // (120, -50), raised by 20.
    auto* element = tip->GetComponent<TezUIBase>();
    // The anchor starts at x 100 and is 40 wide, which puts its middle at 120.
    EXPECT_FLOAT_EQ(element->X.val, 120);
    EXPECT_FLOAT_EQ(element->Y.val, -30);
    EXPECT_EQ(element->X.unit, SetType::Pixel);

    TextTips::Hide();
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(label->text(), "");
    TextTips::Show("Bow", platform::RectTransform::Of(*anchor));
    // Still one: the hidden tip was shown again, not taken anew.
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(label->text(), "Bow");
}

}  // namespace
}  // namespace tez::test
