// The prop and text detail tips from their sample templates (assets/ui): opened beside an
// anchor, as wide as their share of the game canvas, showing the cell and the intro. The
// controls' types are stand-ins registered here.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/GridPropStyle0Control.h"
#include "ui/controls/PropDetailUIControl.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/RwdListTestFixture.h"
#include "ui/controls/TextDetailUIControl.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

// The rich-text graphic the templates name, with its fields.
struct SampleRichText : platform::RichText {
    template <class Table>
    static void BindJsonFields(Table& t) {
        platform::RichText::BindJsonFields(t);
    }
};

class DetailTipTest : public RwdListTest {
  protected:
    SceneObject* top = nullptr;
    SceneObject* anchor = nullptr;

    DetailTipTest() {
        if (platform::ComponentTypes::Find("RichText") == nullptr)
            platform::ComponentTypes::Register<SampleRichText>("RichText");
        platform::ComponentTypes::Register<PropDetailUIControl>(PropDetailUIControl::NAME);
        platform::ComponentTypes::Register<TextDetailUIControl>(TextDetailUIControl::NAME);
        SetTable("propCon", R"({
          "p_med": {"name": "金创药", "mainType": 2, "quality": 3, "iconId": "yao", "intro": "回复兵力"},
          "eq_sword": {"name": "青釭剑", "mainType": 1, "extType": 4, "quality": 1, "iconId": "jian",
                       "intro": "削铁如泥"}})");
        SetTable("basic", R"({"grids": [{"outBackIndex0": 1, "outTextColor0": "ffffff"}],
          "public": {"equipQltNames": ["凡品", "良品", "上品"]}})");
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI_DIR);
        TezSceneBase::gameCanvasWidth = 1000;
        TezSceneBase::screenWidth = 1000;
        top = Box("TopCanvas", nullptr, 1000, 1800);
        UIClass::SetTopCanvas(top);
        anchor = Box("Btn_Item", top, 100, 100);
    }

    // Steps until the tip of that kind shows (the first request loads its template).
    template <class Tip>
    Tip* ShownTip() {
        for (int i = 0; i < 60 && TezTipUIControl::ShownTip(Tip::ItemPath) == nullptr; ++i)
            platform::Engine::StepSeconds(0.02);
        SceneObject* tip = TezTipUIControl::ShownTip(Tip::ItemPath);
        if (tip == nullptr) return nullptr;
        for (int i = 0; i < 3; ++i) platform::Engine::Step();
        return tip->GetComponent<Tip>();
    }
    static float Width(const TezTipUIControl& tip) {
        return tip.Object()->GetComponent<TezUIBase>()->GetRectTransform().SizeDelta().x;
    }
};

// The prop tip shows the prop's cell without its count and captioned, and its intro, an
// equipment's led by its quality name; it is half the game canvas wide.
TEST_F(DetailTipTest, ThePropTipShowsTheCellAndTheIntro) {
    struct Case {
        const char* id;
        const char* intro;
    };
    const Case cases[] = {{"p_med", "回复兵力"}, {"eq_sword", "(良品)削铁如泥"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PropDetailUIControl::ShowUI(anchor, c.id, 0.5f, -0.1f, 0.5f, 0);
        auto* tip = ShownTip<PropDetailUIControl>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->propID, c.id);
        EXPECT_EQ(tip->Anchor(), anchor);
        EXPECT_FLOAT_EQ(Width(*tip), 500);
        ASSERT_NE(tip->Text_Intro, nullptr);
        EXPECT_EQ(Shown(tip->Text_Intro), c.intro);
        ASSERT_NE(tip->GridPropCtrl, nullptr);
        auto* pm = dynamic_cast<PropGridParam*>(tip->GridPropCtrl->gridPm.get());
        ASSERT_NE(pm, nullptr);
        EXPECT_EQ(pm->id, c.id);
        EXPECT_EQ(pm->cardStyle, 1);
        EXPECT_FALSE(pm->numVisible);
        tip->HideUI();
        platform::Engine::Step();
        EXPECT_EQ(TezTipUIControl::ShownTip(PropDetailUIControl::ItemPath), nullptr);
    }
}

// The text tip is as wide as the caller's share and shows the text; a second text while it shows
// refills the same tip.
TEST_F(DetailTipTest, TheTextTipTakesTheCallersWidthAndRefills) {
    TextDetailUIControl::ShowUI(anchor, "攻击力提高", 0.5f, -0.1f, 0.5f, 0, 0.7f);
    auto* tip = ShownTip<TextDetailUIControl>();
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(Width(*tip), 700);
    EXPECT_EQ(tip->intro(), "攻击力提高");
    EXPECT_EQ(Shown(tip->Text_Intro), "攻击力提高");

    TextDetailUIControl::ShowUI(anchor, "防御力提高", 0.5f, -0.1f, 0.5f, 0, 0.4f);
    EXPECT_EQ(ShownTip<TextDetailUIControl>(), tip);
    EXPECT_FLOAT_EQ(Width(*tip), 400);
    EXPECT_EQ(Shown(tip->Text_Intro), "防御力提高");
}

// A prop that is not equipment opens its tip above the tapped cell, or centred on the top canvas
// without one; the record is emptied either way.
TEST_F(DetailTipTest, APropsDetailOpensItsTipAtTheCellOrCentred) {
    SceneObject* cell = Box("ObjIcon|0", top, 100, 100);
    platform::RectTransform::Of(*cell).SetAnchoredPosition({200, -600});
    struct Case {
        const char* name;
        bool withCell;
        float x, y;  // where the tip's pivot lands
    };
    // A tenth of the cell above its top edge at its middle; the canvas's centre.
    const Case cases[] = {{"tapped cell", true, 250, -590}, {"no cell", false, 500, -900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunObjDetailPm pm;
        pm.clickGo = c.withCell ? cell : nullptr;
        pm.extObj = Js(R"({"type": 3, "id": "p_med"})");
        RunObjDetail::TryRunObjDetail(3, "p_med", &pm, "BagMod");
        EXPECT_EQ(pm.clickGo, nullptr);
        EXPECT_TRUE(pm.extObj.IsNull());
        auto* tip = ShownTip<PropDetailUIControl>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->propID, "p_med");
        EXPECT_EQ(tip->Anchor(), c.withCell ? cell : top);
        auto* ui = tip->Object()->GetComponent<TezUIBase>();
        EXPECT_FLOAT_EQ(ui->X.val, c.x);
        EXPECT_FLOAT_EQ(ui->Y.val, c.y);
        tip->HideUI();
        platform::Engine::Step();
    }
}

}  // namespace
}  // namespace tez::test
