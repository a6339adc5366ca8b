// The general tooltip from its sample template: opened beside a tapped object at 0.415 of the
// game canvas, showing the general's head, bar, attributes and skills; previewSkillBrief holds
// for one opening; a king sign shows its sign and no bar.
#include "battle/ui/VSGenDetailUIControl.h"

#include <gtest/gtest.h>

#include "app/ResManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/ui/HudTestFixture.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSSkillInfoUIControl.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Supplies what a tip needs to open: a bridge to load through, the canvas widths, a top canvas and
// an object to open beside.
class VSGenDetailUIControlTest : public HudTest {
  protected:
    VSGenDetailUIControlTest() {
        // The shown tip is found through static functions, so one left from an earlier test is
        // removed first.
        TezTipUIControl::ResetForTests();
        // The game's bridge, through which the tip's template loads.
        BridgingClass::Install(std::make_shared<BridgingActual>());
        // With this width the expected tip size is 1000 * 0.415 = 415.
        TezSceneBase::gameCanvasWidth = 1000;
        TezSceneBase::screenWidth = 1000;
        top = Box("TopCanvas", nullptr, 1000, 1800);
        UIClass::SetTopCanvas(top);
        anchor = Box("GenRect", top, 100, 100);
    }
    ~VSGenDetailUIControlTest() override {
        TezTipUIControl::ResetForTests();
        BridgingClass::ResetForTests();
        ResManager::ResetForTests();
    }

    // Waits for the template to load, at most 60 steps of 0.02 s, or 1.2 s, and returns null after
    // that so that the test fails instead of hanging. The three further frames match the three
    // waits in LayoutIE.
    VSGenDetailUIControl* ShownTip() {
        for (int i = 0; i < 60 && TezTipUIControl::ShownTip(VSGenDetailUIControl::ItemPath) == nullptr; ++i)
            platform::Engine::StepSeconds(0.02);
        SceneObject* tip = TezTipUIControl::ShownTip(VSGenDetailUIControl::ItemPath);
        if (tip == nullptr) return nullptr;
        for (int i = 0; i < 3; ++i) platform::Engine::Step();
        return tip->GetComponent<VSGenDetailUIControl>();
    }

    SceneObject* top = nullptr;
    SceneObject* anchor = nullptr;
};

TEST_F(VSGenDetailUIControlTest, TheTipShowsTheGeneralBesideTheTappedObject) {
    GenDataPtr g = Gen("g_liu", 0, 380, 500);
    g->frc = 73.9f;
    // Slot 0 is the basic attack, which is not listed, and empty ids are skipped, so s1 lands in
    // entry 0.
    g->skillIDArr = {"attack", "s1", "", ""};
    Battle({g});
    // Has to be set before the tip draws, since that drawing reads the flag and clears it.
    VSGenDetailUIControl::previewSkillBrief = true;
    VSGenDetailUIControl::ShowUI(anchor, g, 0, 0.5f, -0.1f, 0.5f, 0);
    VSGenDetailUIControl* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->genData, g);
    EXPECT_EQ(tip->Anchor(), anchor);
    EXPECT_FLOAT_EQ(tip->Object()->GetComponent<TezUIBase>()->GetRectTransform().SizeDelta().x, 415);
    EXPECT_EQ(TextOf(tip->PreText_Name), "刘备");
    EXPECT_EQ(TextOf(tip->Object()->FindChild("NormalInfoUI/StatusUI0/Status0")), "武力：73");
    ASSERT_NE(tip->vsCtrl, nullptr);
    EXPECT_TRUE(tip->vsCtrl->Object()->ActiveSelf());
    EXPECT_EQ(tip->vsCtrl->curNum, 380);
    // RefreshUi asks the bar for no preview, whatever battle is being previewed.
    EXPECT_EQ(tip->vsCtrl->changeNum, 0) << "the tip shows no preview";
    auto* skill =
        tip->DownArrangeUI->Object()->FindChild("VSSkillInfoUI0")->GetComponent<VSSkillInfoUIControl>();
    EXPECT_EQ(skill->skillID, "s1");
    EXPECT_TRUE(skill->previewSkillBrief);
    EXPECT_FALSE(VSGenDetailUIControl::previewSkillBrief) << "it holds for one opening";

    // A doctor in the same tip: its sign, no troop kind, no bar.
    GenDataPtr doctor = Gen("g_guan", 0, 0, 0);
    doctor->skillIDArr = {"attack", "heal", "", ""};
    // Redraws the open tip without ShowUI, so skill still points at entry 0 and can be checked for
    // its new content.
    tip->SetGen(doctor, 2);
    EXPECT_TRUE(tip->KingDoctorSign->Object()->ActiveSelf());
    // Type 2 takes image 1; image 0 belongs to the king, type 1.
    EXPECT_EQ(tip->KingDoctorSign->imageIndex, 1);
    EXPECT_FALSE(tip->AdaptStateSign->Object()->ActiveSelf());
    EXPECT_FALSE(tip->vsCtrl->Object()->ActiveSelf());
    EXPECT_EQ(skill->skillID, "heal");
    // The first drawing used the flag up, so the same entry is now given false.
    EXPECT_FALSE(skill->previewSkillBrief);

    tip->HideUI();
    // The tip counts as shown until a frame has passed after HideUI.
    platform::Engine::Step();
    EXPECT_EQ(TezTipUIControl::ShownTip(VSGenDetailUIControl::ItemPath), nullptr);
}

}  // namespace
}  // namespace tez::test
