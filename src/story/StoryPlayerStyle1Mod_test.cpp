// The style-1 dialogue window from its sample template, through the story registration and the
// window manager: the chain of its dialogue panel, its buttons and its click rule.
#include "story/StoryPlayerStyle1Mod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/UITemplate.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "roledata/RoleDataClass.h"
#include "story/ModPar_StoryPlayerStyle0Mod.h"
#include "story/StoryBtnListUIControl.h"
#include "story/StoryWindowTestFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/controls/ScrollViewControl.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// The tests open the window through OpenStyle1 and read the outcome from the scene: Chain gives
// the order of the panel's blocks, AlphaOf the state of a part that is hidden by transparency.
class Style1Window : public StoryWindowTest {
  protected:
    void SetUp() override {
        StoryWindowTest::SetUp();
        // The prefabs the window names in StoryPlayer_ResList are parsed and registered before it
        // opens, so OpenStyle1 has only the window's own prefab left to deliver.
        for (const std::string& path : StoryPlayerStyle1Mod::StoryPlayer_ResList)
            UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, ReadSample(path));
    }
    // Gives null when no window is registered under the name or when it is of another class, so
    // callers assert on the result before they use it.
    StoryPlayerStyle1Mod* OpenStyle1(std::shared_ptr<ModPar> par) {
        Open(StoryPlayerStyle1Mod::kModName, std::move(par));
        const std::string path = bridge->GetModPrefabPath(StoryPlayerStyle1Mod::kModName);
        // Only a load that is still pending is answered: a test that opens the window several
        // times may find nothing waiting on a later pass.
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, ReadSample("Prefab/Main/Story/StoryPlayerStyle1Mod.prefab"));
        UIClass::RunMod();
        platform::Engine::Step();
        platform::Engine::Step();
        return dynamic_cast<StoryPlayerStyle1Mod*>(
            ModManage::GetModBaseByName(StoryPlayerStyle1Mod::kModName));
    }
    // The ids of the panel's chain, from its start to "Bottom".
    static std::vector<std::string> Chain(const StoryPlayerStyle1Mod& mod) {
        // Only active direct children of the panel count, so a hidden spacer or list cannot appear
        // in the chain even if another element still follows it.
        std::vector<TezUIBase*> elements;
        for (const auto& child : mod.DialogueBackRtf->Children())
            if (auto* ui = child->GetComponent<TezUIBase>(); ui != nullptr && child->ActiveSelf())
                elements.push_back(ui);
        const auto find = [&](const std::string& id) -> TezUIBase* {
            for (TezUIBase* ui : elements)
                if (ui->UIID == id) return ui;
            return nullptr;
        };
        std::vector<std::string> chain;
        // Walks upwards from "Bottom" through followID and inserts at the front, so the result
        // reads from top to bottom. An empty followID ends the walk, and so does one that names a
        // hidden or absent element; without "Bottom" the result is empty. The limit of 10 ends the
        // walk if elements follow each other in a circle.
        for (TezUIBase* at = find("Bottom"); at != nullptr && chain.size() < 10;
             at = at->followID.empty() ? nullptr : find(at->followID))
            chain.insert(chain.begin(), at->UIID);
        return chain;
    }
    // A missing object or group gives -1, which equals neither 0 nor 1, so a lookup that fails
    // cannot pass for a hidden or a shown part.
    static float AlphaOf(const StoryPlayerStyle1Mod& mod, const char* name) {
        const platform::SceneObject* o = mod.GetObjByName(name);
        const auto* group = o != nullptr ? o->GetComponent<platform::CanvasGroup>() : nullptr;
        return group != nullptr ? group->Alpha() : -1;
    }
};

// A release need not be finished at once, so a window that is still registered but already
// releasing counts as closed too.
bool ClosedOrReleasing() {
    TezModBase* open = ModManage::GetModBaseByName(StoryPlayerStyle1Mod::kModName);
    return open == nullptr || open->IsRelease();
}

// One row: a paragraph as JSON and what the panel must show for it. arrow expects alpha 1 on
// CanvasGp_Arrow instead of 0, msgEmpty expects MsgEmptyCanvas to be active.
struct ChainCase {
    const char* name;
    const char* paragraph;
    std::vector<std::string> chain;
    bool arrow;
    bool msgEmpty;
};

TEST_F(Style1Window, TheDialoguePanelChainsWhatTheParagraphAsksFor) {
    // Spacers are numbered by the blocks really shown. With tabs and buttons, Space1 precedes the
    // tabs and Space2 the buttons; when maxSelectNum is 0 the tabs drop out and the buttons move
    // up behind Space1, with no Space2 left over. ArrowSpace and the arrow appear only in the row
    // without buttons.
    const std::vector<ChainCase> cases = {
        {"nothing below the message",
         R"({"Msg": "一"})",
         {"CanvasText", "Space1", "ArrowSpace", "Bottom"},
         true,
         true},
        {"a question and buttons",
         R"({"Msg": "二", "normalPar": {"tabListObj": {"textList": [{"text": "甲"}, {"text": "乙"}]},
             "btnList": [{"text": "好"}]}})",
         {"CanvasText", "Space1", "tabList", "Space2", "btnList", "Bottom"},
         false,
         false},
        {"a question of no choice stays out of the chain",
         R"({"Msg": "三", "normalPar": {"tabListObj": {"maxSelectNum": 0, "textList": [{"text": "甲"}]},
             "btnList": [{"text": "好"}]}})",
         {"CanvasText", "Space1", "btnList", "Bottom"},
         false,
         false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto par = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
        par->extParJs = JsonMapper::ToObject(c.paragraph);
        StoryPlayerStyle1Mod* mod = OpenStyle1(par);
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(Chain(*mod), c.chain);
        EXPECT_EQ(AlphaOf(*mod, "CanvasGp_Arrow"), c.arrow ? 1.0f : 0.0f);
        EXPECT_EQ(mod->MsgEmptyCanvas->ActiveSelf(), c.msgEmpty);
        // The next row opens a window of the same name, so this one is released and given time to
        // go; otherwise the lookup by name could find the old window. mod must not be used after
        // this.
        mod->ReleaseMe(true, true);
        Run(1);
    }
}

TEST_F(Style1Window, ButtonListsAreCompletedFromTheirKeys) {
    ModPar_StoryPlayerStyle1Mod built;
    // An empty text adds no button, yet the key keeps the position of its argument: the first and
    // third texts give two entries, btn_0 and btn_2.
    built.SetBtnList({"甲"}, {""}, {"丙"}, {""});
    ASSERT_EQ(built.customBtnListJs.Count(), 2);
    EXPECT_EQ(built.customBtnListJs[0]["key"].ToText(), "btn_0");
    EXPECT_EQ(built.customBtnListJs[1]["key"].ToText(), "btn_2");
    EXPECT_EQ(built.GetBtnStyle(), 3);

    ModPar_StoryPlayerStyle1Mod paragraph;
    paragraph.extParJs =
        JsonMapper::ToObject(R"({"normalPar": {"btnList": [{"text": "去"}, {"key": "btnCancel"}]}})");
    // Missing fields are filled in per entry: the first has no key and gets btn_0 from its index,
    // with style 0, while btnCancel brings its own text and style 1.
    const JsonData list = paragraph.GetBtnListJsClone();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0]["key"].ToText(), "btn_0");
    EXPECT_EQ(list[0]["text"].ToText(), "去");
    EXPECT_EQ(list[0]["style"].ToInt(), 0);
    EXPECT_EQ(list[1]["text"].ToText(), "取消");
    EXPECT_EQ(list[1]["style"].ToInt(), 1);
    // The filling works on a clone. If it wrote into extParJs, the generated keys would become
    // part of the paragraph itself.
    EXPECT_FALSE(paragraph.extParJs["normalPar"]["btnList"][0].ContainsKey("key"))
        << "the paragraph stays as it was";
}

// A record built by code with confirm and cancel and no callbacks: either button closes, the mask
// and the panel do nothing; without buttons the mask closes.
TEST_F(Style1Window, ARecordBuiltByCodeClosesOnItsButtonsOnly) {
    for (const char* key : {"btnConfirm", "btnCancel"}) {
        SCOPED_TRACE(key);
        auto par = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
        par->msg = "两军对垒";
        par->btnStyle = 2;
        StoryPlayerStyle1Mod* mod = OpenStyle1(par);
        ASSERT_NE(mod, nullptr);
        // The mask and the panel are tapped first, on the same window, so that the close checked
        // below can only come from the button.
        Tap(*mod, mod->GetObjByName("MaskBack"));
        Tap(*mod, mod->GetObjByName("DialogueBack"));
        EXPECT_FALSE(ClosedOrReleasing());
        // Confirm sits in the slot Btn_Style0 and cancel in Btn_Style1; the slot is looked up
        // through the button list's control, not through the window.
        const std::string slot = std::string(key) == "btnConfirm" ? "Btn_Style0" : "Btn_Style1";
        Tap(*mod, mod->btnListUI->GetComponentInChildren<StoryBtnListUIControl>(true)->GetObjByName(slot));
        EXPECT_TRUE(ClosedOrReleasing());
        Run(1);
    }
    // btnStyle keeps its default here, which means no buttons. The panel is tapped before the mask
    // because the mask ends the window.
    auto plain = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
    plain->msg = "无按钮";
    StoryPlayerStyle1Mod* mod = OpenStyle1(plain);
    ASSERT_NE(mod, nullptr);
    Tap(*mod, mod->GetObjByName("DialogueBack"));
    EXPECT_FALSE(ClosedOrReleasing());
    Tap(*mod, mod->GetObjByName("MaskBack"));
    EXPECT_TRUE(ClosedOrReleasing());
}

// The reward list under the message shows a cell per reward, its size kept within the list's
// height, and joins the chain between the message and the buttons.
TEST_F(Style1Window, TheRewardListShowsItsRewardsAboveTheButtons) {
    // The cell prefab is registered before the window opens, so that it is there when the list
    // builds its cells.
    const std::string cell = "Prefab/Control/CommonComp/Grid/GridMoneyFoodEtcStyle0.prefab";
    UIClass::uiPrefabList[cell] = platform::TemplateAsset::Parse(cell, ReadSample(cell));
    auto par = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
    par->msg = "军资";
    par->SetConfirmBtn();
    par->SetRwdDataArr(JsonMapper::ToObject(
        R"([{"type": 9, "id": "gold", "num": 500}, {"type": 9, "id": "food", "num": 20}])"));
    StoryPlayerStyle1Mod* mod = OpenStyle1(par);
    ASSERT_NE(mod, nullptr);
    // Gives the list time to create and size its cells beyond the frames that OpenStyle1 steps;
    // the sizes are measured below.
    Run(0.2);
    EXPECT_EQ(Chain(*mod),
              (std::vector<std::string>{"CanvasText", "Space1", "rwdUi", "Space2", "btnList", "Bottom"}));
    auto* icons = mod->rwdListUI->GetComponentInChildren<RwdCompIconListControl>(true);
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(icons->scrollList, nullptr);
    const std::vector<TezUIBase*> shown = icons->scrollList->ShownElements();
    // Asserted, not just expected: with an empty list the loop below would check nothing and still
    // pass.
    ASSERT_EQ(shown.size(), 2u);
    const float listHeight = platform::RectTransform::Of(*icons->Object()).GetRect().Size().y;
    for (TezUIBase* c : shown) {
        const platform::Vector2 size = platform::RectTransform::Of(*c->Object()).GetRect().Size();
        // A cell that was never laid out would have size zero and pass the height limit, so the
        // width is checked as well.
        EXPECT_GT(size.x, 0);
        EXPECT_LE(size.y, listHeight);
        // the cell's parts cover the cell, not more
        for (const auto& part : c->Object()->Children())
            EXPECT_LE(platform::RectTransform::Of(*part).GetRect().Size().x, size.x + 0.01f) << part->Name();
    }
}

// What the record reads from a paragraph: the speaker's name and id, a video speaker, the reward
// sources and the card style.
TEST_F(Style1Window, TheRecordReadsItsParagraph) {
    RegisterConfig();
    GameCFG::ResetForTests();
    // The general's name is joined from two fields: "关" and "羽" give the "关羽" expected of the row
    // that has sIcon g_guan and no sName.
    GameCFG::SetConfigForTests(
        "genCon", JsonMapper::ToObject(R"({"g_guan": {"xing": "关", "ming": "羽", "iconId": "guan"}})"));
    GenCFG::ResetForTests();
    GameCFG::SetConfigForTests(
        "rwdListCon",
        JsonMapper::ToObject(
            R"({"a": {"package": {"packType": 1, "type": 9, "id": "gold", "numA": 5, "numB": 5}},
        "b": {"package": {"packType": 1, "type": 9, "id": "food", "numA": 7, "numB": 7}}})"));
    RoleDataClass::Instance().Init();
    // The nick and iconId set here are what the speaker myIconID must resolve to.
    RoleDataClass::Instance().SetData(JsonMapper::ToObject(R"({"basic": {"nick": "刘备", "iconId": "tx7"}})"),
                                      "");
    // Each row gets a fresh record whose own card style is 1, so a result of 1 shows that the
    // paragraph's cardStyle was absent or not accepted (5), and 0 that it was taken over.
    const auto read = [](const char* paragraph) {
        auto par = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
        par->rwdCardStyle = 1;
        par->extParJs = JsonMapper::ToObject(paragraph);
        return par;
    };
    // video holds the text "null" when there is no video speaker. rewards is -1 when the record
    // gives no reward data at all, as opposed to 0 for an empty list.
    struct Case {
        const char* what;
        const char* paragraph;
        const char* name;
        const char* id;
        const char* video;
        int rewards;
        int card;
    };
    // In a video speaker the part after "|" is the key colour, and without it #00ff00 is used. The
    // ids "a,b" are split at the comma and yield one reward each, hence 2.
    const Case cases[] = {
        {"the player speaks", R"({"sIcon": "myIconID"})", "刘备", "tx7", "null", -1, 1},
        {"a general speaks", R"({"sIcon": "g_guan"})", "关羽", "g_guan", "null", -1, 1},
        {"a named speaker", R"({"sIcon": "g_guan", "sName": "云长"})", "云长", "g_guan", "null", -1, 1},
        {"a video speaker", R"({"sIcon": "Video/a.mp4"})", "", "Video/a.mp4",
         R"({"url":"Video/a.mp4","loop":1,"alphaColor":"#00ff00"})", -1, 1},
        {"a video speaker with its key colour", R"({"sIcon": "Video/a.mp4|#000000"})", "",
         "Video/a.mp4|#000000", R"({"url":"Video/a.mp4","loop":1,"alphaColor":"#000000"})", -1, 1},
        {"two reward ids", R"({"normalPar": {"rwdObj": {"style": 0, "id": "a,b", "cardStyle": 5}}})", "", "",
         "null", 2, 1},
        {"a payment without id", R"({"normalPar": {"rwdObj": {"style": 3, "cardStyle": 0}}})", "", "", "null",
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto par = read(c.paragraph);
        EXPECT_EQ(par->GetName(), c.name);
        EXPECT_EQ(par->GetGenID(true), c.id);
        const JsonData video = par->GetGenRepVideoClone();
        EXPECT_EQ(video.IsNull() ? std::string("null") : video.ToJson(), c.video);
        const JsonData rewards = par->GetRwdDataArrClone();
        EXPECT_EQ(rewards.IsNull() ? -1 : rewards.Count(), c.rewards);
        EXPECT_EQ(par->GetRwdCardStyle(), c.card);
    }
    // With false the id comes back as written; with true, as in the first row, myIconID becomes
    // the player's icon tx7.
    EXPECT_EQ(read(R"({"sIcon": "myIconID"})")->GetGenID(false), "myIconID");
    // Role data and configuration are shared by the whole process, so they are reset here to keep
    // this test's values out of later tests.
    RoleDataClass::Instance().Init();
    GenCFG::ResetForTests();
    GameCFG::ResetForTests();
}

TEST_F(Style1Window, ARecordOfAnotherTypeIsRefusedAndClosesOnTheNextFrame) {
    // The capture has to exist before the window opens, since the error line is written while the
    // record is being refused.
    LogCapture log;
    auto other = std::make_shared<ModPar_StoryPlayerStyle0Mod>();
    OpenStyle1(other);
    Run(0.2);
    EXPECT_TRUE(log.Contains(StoryPlayerStyle1Mod::kNoRecordError));
    EXPECT_TRUE(ClosedOrReleasing());
}

}  // namespace
}  // namespace tez::test
