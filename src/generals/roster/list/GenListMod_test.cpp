// The roster window opened by name from its sample template through the window manager, over a
// fixture role of eight generals and fixture tables: the column sorts, the default order, the
// filter, the way to a general and the shortcut of a small roster, by taps at the elements' places.
#include "generals/roster/list/GenListMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "generals/growth/base/ModPar_GeneralInfoMod.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "generals/roster/base/GenListData.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/UiInput.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonMapper;

// Eight generals; "cmd" and the levels in distinct orders.
constexpr const char* kGens = R"({
  "g1": {"xing": "甲", "ming": "一", "quality": 4, "camp": 1, "cmdLmt": 60, "frcLmt": 90},
  "g2": {"xing": "乙", "ming": "二", "quality": 3, "camp": 1, "cmdLmt": 95, "frcLmt": 50},
  "g3": {"xing": "丙", "ming": "三", "quality": 4, "camp": 2, "cmdLmt": 70, "frcLmt": 60},
  "g4": {"xing": "丁", "ming": "四", "quality": 2, "camp": 2, "cmdLmt": 80, "frcLmt": 70},
  "g5": {"xing": "戊", "ming": "五", "quality": 1, "camp": 3, "cmdLmt": 50, "frcLmt": 80},
  "g6": {"xing": "己", "ming": "六", "quality": 3, "camp": 3, "cmdLmt": 85, "frcLmt": 40},
  "g7": {"xing": "庚", "ming": "七", "quality": 2, "camp": 0, "cmdLmt": 40, "frcLmt": 30},
  "g8": {"xing": "辛", "ming": "八", "quality": 4, "camp": 0, "cmdLmt": 65, "frcLmt": 20}
})";
constexpr const char* kRoleGens = R"({
  "g1": {"id": "g1", "lv": 5, "num": 1}, "g2": {"id": "g2", "lv": 9, "num": 1},
  "g3": {"id": "g3", "lv": 1, "num": 1}, "g4": {"id": "g4", "lv": 7, "num": 1},
  "g5": {"id": "g5", "lv": 3, "num": 1}, "g6": {"id": "g6", "lv": 8, "num": 1,
        "skills": {"s2": {"id": "sk_a", "lv": 4, "pos": 2}}},
  "g7": {"id": "g7", "lv": 2, "num": 1, "skills": {"s2": {"id": "sk_a", "lv": 1, "pos": 2}}},
  "g8": {"id": "g8", "lv": 6, "num": 1}
})";
constexpr const char* kProps = R"({"ver": 1,
  "eq_good": {"name": "好刀", "quality": 4, "mainType": 4, "extType": 0},
  "eq_poor": {"name": "钝刀", "quality": 1, "mainType": 4, "extType": 0}})";

class GenListModTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        RegisterWorldMap();
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(kGens));
        GameCFG::SetConfigForTests("propCon", JsonMapper::ToObject(kProps));
        GameCFG::SetConfigForTests("prefabSize",
                                   JsonMapper::ToObject(ReadSample("../tables/prefabSize.json")));
        RoleDataClass& role = RoleDataClass::Instance();
        role.Init();
        role.DoRootChildOverride("gens", JsonMapper::ToObject(kRoleGens));
        // g4 serves in team 0
        role.DoRootChildOverride(
            "work_gens", JsonMapper::ToObject(
                             R"({"g4": {"id": "g4", "work_type": 1, "work_id": "0", "work_flag": "0"}})"));
        role.DoRootChildOverride("equips", JsonMapper::ToObject(R"({
            "k1": {"id": "eq_poor"}, "k2": {"id": "eq_good"}})"));
        role.DoRootChildOverride("work_equips", JsonMapper::ToObject(R"({
            "k1": {"genId": "g3", "pos": 0, "in_time": 1}, "k2": {"genId": "g5", "pos": 0, "in_time": 1}})"));
    }
    void TearDown() override {
        RoleDataClass::ResetForTests();
        GenListData::Dispose();
        RosterWindowTest::TearDown();
    }
    // Opens the roster as the main screen does, every template it asks for delivered from the
    // samples; null when it does not open.
    GenListMod* Open() {
        ManagerTestFixture::Open(GenListMod::kModName);
        Pump();
        return Window();
    }
    // The landscape template in place of the upright one, as a wide screen's window takes it.
    bool landscape = false;
    // Delivers every template asked for from the samples (the windows' by their folder) and runs
    // the frames of two seconds.
    void Pump() {
        for (int i = 0; i < 40; ++i) {
            while (!bridge->waiting.empty()) {
                const std::string path = bridge->waiting.begin()->first;
                std::string sample = path;
                for (const char* window : {GenListMod::kModName, GenFilterMod::kModName})
                    if (path == bridge->GetModPrefabPath(window))
                        sample = std::string("Prefab/UI/General/") + window +
                                 (landscape && window == std::string(GenListMod::kModName) ? "_h" : "") +
                                 ".prefab";
                bridge->Arrive(path, ReadSample(sample));
            }
            UIClass::RunMod();
            platform::Engine::StepSeconds(0.05);
        }
    }
    void TapTab(int index) {
        SceneObject* tab =
            Window()->TabList != nullptr ? Window()->TabList->GetTabGameObject(index) : nullptr;
        ASSERT_NE(tab, nullptr) << index;
        ClickAt(ScreenCentre(*tab));
        Pump();
    }
    static GenListMod* Window() {
        return dynamic_cast<GenListMod*>(ModManage::GetModBaseByName(GenListMod::kModName));
    }
    static std::vector<std::string> Order() {
        std::vector<std::string> ids;
        for (const auto& gen : Window()->genList) ids.push_back(gen->id);
        return ids;
    }
    // By the element's name: the list's rows are named by their records, not by their objects.
    static SceneObject* Find(const std::string& name) {
        if (SceneObject* o = Window()->GetObjByName(name)) return o;
        TezUIBase* element = TezControlBase::GetComponentByObjName(name, Window()->Object());
        return element != nullptr ? element->Object() : nullptr;
    }
    static void Tap(const std::string& name) {
        const SceneObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        ClickAt(ScreenCentre(*o));
        // past the button's click interval, so that a next tap on it counts
        platform::Engine::StepSeconds(0.6);
    }
    static std::string Text(const std::string& name) {
        const SceneObject* o = Window()->GetObjByName(name);
        auto texts = o != nullptr ? o->GetComponentsInChildren<platform::TextGraphic>(true)
                                  : std::vector<platform::TextGraphic*>{};
        return texts.empty() ? "<none>" : texts.front()->text();
    }
    static bool ArrowShown(const std::string& title) {
        const SceneObject* o = Window()->GetObjByName(title);
        const SceneObject* arrow = o != nullptr ? o->FindChild("Arrow/Img_arrow") : nullptr;
        return arrow != nullptr && arrow->ActiveSelf();
    }
    static std::vector<std::string> Requests() {
        std::vector<std::string> names;
        for (const auto& request : UIClass::pendingModList)
            names.push_back(request->modName + " by " + request->opener);
        return names;
    }
    static std::string Intro(const std::string& key, const std::string& column) {
        return LanguageCFG::GetText(key, Rep::GetRep("p0", LanguageCFG::GetText(column)));
    }
};

// A first tap on a column sorts higher first with the arrow on that title only; a tap on
// another column starts again higher first; a second tap on it reverses.
TEST_F(GenListModTest, AColumnSortsHigherFirstAndASecondTapReverses) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Text("PreText_SortIntro"), LanguageCFG::GetText("gen_list_demo"));
    EXPECT_EQ(Order().front(), "g4") << "the working general first";

    Tap("Canvas_Title0|4");
    EXPECT_EQ(Order(), (std::vector<std::string>{"g2", "g6", "g4", "g3", "g8", "g1", "g5", "g7"}));
    EXPECT_EQ(Text("PreText_SortIntro"), Intro("gen_list_sort_intro0", "gen_list_cmd"));
    for (int j = 0; j < 7; ++j) EXPECT_EQ(ArrowShown("Canvas_Title0|" + std::to_string(j)), j == 4) << j;

    Tap("Canvas_Title0|0");
    EXPECT_EQ(Order(), (std::vector<std::string>{"g2", "g6", "g4", "g8", "g1", "g5", "g7", "g3"}));
    Tap("Canvas_Title0|0");
    EXPECT_EQ(Order().front(), "g3") << "lowest level first";
    EXPECT_EQ(Text("PreText_SortIntro"), Intro("gen_list_sort_intro1", "gen_list_lv"));
}

// The equipment tab orders by the quality of the item in slot 0, empty slots last; the skill
// tab by the level of skill slot 2.
TEST_F(GenListModTest, TheEquipmentAndSkillColumnsOrderBySlot) {
    ASSERT_NE(Open(), nullptr);
    TapTab(4);
    Tap("Canvas_Title4|2");
    const std::vector<std::string> equip = Order();
    ASSERT_GE(equip.size(), 2u);
    EXPECT_EQ(equip[0], "g5");
    EXPECT_EQ(equip[1], "g3");

    TapTab(2);
    Tap("Canvas_Title2|3");
    const std::vector<std::string> skill = Order();
    EXPECT_EQ(skill[0], "g6");
    EXPECT_EQ(skill[1], "g7");
}

// A tap on a general's row on the vice tab opens its information on the vice pane, with the
// window's list to step through.
TEST_F(GenListModTest, ARowsTapOpensTheGeneralOnThePaneOfTheTab) {
    ASSERT_NE(Open(), nullptr);
    TapTab(3);
    UIClass::pendingModList.clear();
    Tap("GenItem|g2");
    ASSERT_EQ(Requests(), std::vector<std::string>{"GeneralInfoMod by GenListMod"});
    auto par = std::dynamic_pointer_cast<ModPar_GeneralInfoMod>(UIClass::pendingModList[0]->modPar);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->genId, "g2");
    EXPECT_EQ(par->tabIndex, ModPar_GeneralInfoMod::kTabVices);
    EXPECT_EQ(par->genList.size(), 8u);
}

// In the landscape layout the fourth tab is the equipment: its rows open the equipment pane.
TEST_F(GenListModTest, TheLandscapeEquipmentTabOpensTheEquipmentPane) {
    landscape = true;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Window()->isH) << "the landscape template says so";
    TapTab(3);
    UIClass::pendingModList.clear();
    // the first row, on its head, away from its slots
    ASSERT_FALSE(Window()->genList.empty());
    const std::string first = Window()->genList.front()->id;
    SceneObject* row = Find("GenItem|" + first);
    ASSERT_NE(row, nullptr);
    ClickAt(ScreenCentre(*row->FindChild("CanvasHead")));
    platform::Engine::StepSeconds(0.6);
    ASSERT_EQ(Requests(), std::vector<std::string>{"GeneralInfoMod by GenListMod"});
    auto par = std::dynamic_pointer_cast<ModPar_GeneralInfoMod>(UIClass::pendingModList[0]->modPar);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->genId, first);
    EXPECT_EQ(par->tabIndex, ModPar_GeneralInfoMod::kTabEquipment);
}

// A filter that keeps quality 4 only leaves those generals, in the column order kept, and the
// filter button shows it restricts.
TEST_F(GenListModTest, AConfirmedFilterKeepsTheColumnOrder) {
    ASSERT_NE(Open(), nullptr);
    Tap("Canvas_Title0|4");
    Tap("Btn_SelectType");
    Pump();
    auto* filter = dynamic_cast<GenFilterMod*>(ModManage::GetModBaseByName(GenFilterMod::kModName));
    ASSERT_NE(filter, nullptr);
    for (const char* name : {"Quality|4", "BtnSure"}) {
        const SceneObject* o = filter->GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        ClickAt(ScreenCentre(*o));
        Pump();
    }
    ASSERT_EQ(ModManage::GetModBaseByName(GenFilterMod::kModName), nullptr);
    EXPECT_EQ(Order(), (std::vector<std::string>{"g3", "g8", "g1"}));
    const auto* button = Window()->Btn_SelectType->GetComponent<SimpleButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->DefImageName, "Image/UI/Public/Common[btn_l_shaixuan0]");
}

TEST_F(GenListModTest, AnEmptyRosterShowsItsTextAndASmallOneOpensTheFirstGeneral) {
    RoleDataClass::Instance().DoRootChildOverride("gens", JsonMapper::ToObject("{}"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Window()->Text_Empty->ActiveSelf());
    Window()->ReleaseMe();
    platform::Engine::Step(10);

    RoleDataClass::Instance().DoRootChildOverride(
        "gens", JsonMapper::ToObject(R"({"g1": {"id": "g1", "lv": 5}, "g2": {"id": "g2", "lv": 9}})"));
    UIClass::pendingModList.clear();
    EXPECT_FALSE(GenListMod::BeforeSerialization(nullptr, GenListMod::kModName));
    ASSERT_EQ(Requests(), std::vector<std::string>{"GeneralInfoMod by "});
    auto par = std::dynamic_pointer_cast<ModPar_GeneralInfoMod>(UIClass::pendingModList[0]->modPar);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->genId, "g1");
    EXPECT_EQ(par->genList.size(), 2u);
}

}  // namespace
}  // namespace tez::test
