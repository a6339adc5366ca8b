// The equipment window opened by name from its sample template through the window manager, with
// the growth's, the roster's and the controls' registrations, fixture tables and fixture items in
// the role data; its buttons reached by taps at their places on the screen.
#include "generals/growth/GenEquipInfoMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "battle/engine/BasicDataLogic.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "equipment/base/REquips.h"
#include "generals/growth/GeneralsGrowthRegistration.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonMapper;

constexpr const char* kProps = R"({
  "ver": 1,
  "eq_blade":  {"name": "青龙刀", "intro": "关羽的大刀", "quality": 3, "mainType": 4, "extType": 0},
  "eq_charm":  {"name": "护符", "intro": "宝物", "quality": 4, "mainType": 4, "extType": 4},
  "prop_fumo": {"name": "附魔石", "quality": 3}
})";
constexpr const char* kBasic = R"({"public": {"fumoPropId": "prop_fumo", "fumoUnlockNum": 2,
    "fumoLowerQuality": 4, "equipQltNames": ["凡", "良", "精", "珍", "绝", "传"]}})";
constexpr const char* kSkills =
    R"({"skillObj": {"sk_t": {"name": "破军", "quality": 3, "brief": "破军之势"}}})";
constexpr const char* kGens =
    R"({"g_a": {"xing": "关", "ming": "羽", "quality": 4}, "g_b": {"xing": "张", "ming": "飞"}})";

class GenEquipInfoTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        RegisterGeneralsGrowth();
        RegisterWorldMap();
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::SetConfigForTests("propCon", JsonMapper::ToObject(kProps));
        GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(kBasic));
        GameCFG::SetConfigForTests("warChessSkill", JsonMapper::ToObject(kSkills));
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(kGens));
        RoleDataClass& role = RoleDataClass::Instance();
        role.Init();
        role.DoRootChildOverride("equips", JsonMapper::ToObject(R"({
            "k1": {"id": "eq_blade", "genId": "g_a", "val0": 30, "val1": 12},
            "k2": {"id": "eq_blade", "val0": 10, "val1": 10, "fumo": "sk_t"},
            "k3": {"id": "eq_charm", "val0": 5, "val1": 5}})"));
        role.DoRootChildOverride("work_equips", JsonMapper::ToObject(R"({
            "k1": {"genId": "g_a", "pos": 0, "in_time": 1000}})"));
        role.DoRootChildOverride("props", JsonMapper::ToObject(R"({"s": {"id": "prop_fumo", "num": 1}})"));
        MessageManager::recordShown = true;
        GenEquipInfoMod::openEquipInMod.Install(
            [this](const std::string& genId, int pos, const std::string& opener) {
                handedOver.push_back("EquipInMod " + genId + " " + std::to_string(pos) + " by " + opener);
            });
    }
    void TearDown() override {
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    // Opens the window as an opener does, its template and the cell's delivered from the samples.
    GenEquipInfoMod* Open(const std::string& genId, const std::string& equipKey, int style,
                          const std::string& equipId = "") {
        auto par = std::make_shared<ModPar_GenEquipInfoMod>();
        par->genId = genId;
        par->equipKey = equipKey;
        par->equipId = equipId;
        par->style = style;
        par->pos = 0;
        ManagerTestFixture::Open(GenEquipInfoMod::kModName, par);
        for (int i = 0; i < 20 && !bridge->waiting.empty(); ++i) {
            const std::string path = bridge->waiting.begin()->first;
            const std::string sample = path == bridge->GetModPrefabPath(GenEquipInfoMod::kModName)
                                           ? "Prefab/UI/General/GenEquipInfoMod.prefab"
                                           : path;
            bridge->Arrive(path, ReadSample(sample));
            UIClass::RunMod();
            platform::Engine::Step();
        }
        StepUntil([] { return Window() != nullptr && !UIClass::ModOpening(); }, 60);
        platform::Engine::Step(3);
        return Window();
    }
    static GenEquipInfoMod* Window() {
        return dynamic_cast<GenEquipInfoMod*>(ModManage::GetModBaseByName(GenEquipInfoMod::kModName));
    }
    static void Tap(const TezModBase& mod, const std::string& name) {
        const SceneObject* o = mod.GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        ClickAt(ScreenCentre(*o));
        platform::Engine::Step(2);
    }
    static bool Shown(const TezModBase& mod, const std::string& name) {
        const SceneObject* o = mod.GetObjByName(name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr && o->ActiveInHierarchy();
    }
    static std::string Text(const TezModBase& mod, const std::string& name) {
        const SceneObject* o = mod.GetObjByName(name);
        auto texts = o != nullptr ? o->GetComponentsInChildren<platform::TextGraphic>(true)
                                  : std::vector<platform::TextGraphic*>{};
        return texts.empty() ? "<none>" : texts.front()->text();
    }
    static bool Grey(const TezModBase& mod, const std::string& name) {
        const SceneObject* o = mod.GetObjByName(name);
        const auto* element = o != nullptr ? o->GetComponent<TezUIBase>() : nullptr;
        return element != nullptr && element->GetGrayTmp();
    }
    // The notices waiting or on screen.
    static std::vector<std::string> FlyUps() {
        std::vector<std::string> texts;
        for (const auto& shown : FlyUpText::flyUpRt.Get())
            if (shown != nullptr) texts.push_back(shown->text);
        for (const FlyUpInfo& waiting : FlyUpText::flyUpInfoList.Get()) texts.push_back(waiting.flyUpStr);
        return texts;
    }
    static bool Closed() {
        return StepUntil([] { return Window() == nullptr; }, 120);
    }

    std::vector<std::string> handedOver;
};

// The slot's view: the exclusive line for its own general, the quality and description, the
// cell; with no enchantment the unlock label and its price, red while the stock is short.
TEST_F(GenEquipInfoTest, TheSlotViewShowsTheItemAndTheUnlockPrice) {
    GameCFG::SetConfigForTests(
        "basic", JsonMapper::ToObject(R"({"public": {"fumoPropId": "prop_fumo", "fumoUnlockNum": 2,
            "fumoLowerQuality": 3, "equipQltNames": ["凡", "良", "精", "珍"]}})"));
    GenEquipInfoMod* mod = Open("g_a", "k1", 0);
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Text(*mod, "PreText_Zhuanshu"),
              LanguageCFG::GetText("equip_gen_zhuanshu", Rep::GetRep("p0", "关羽")));
    EXPECT_EQ(Text(*mod, "Text_Des"), "(珍)关羽的大刀");
    for (const char* name : {"BtnOneKeyOut", "Btn_ReCreate", "Btn_Change", "Canvas_BtnList"})
        EXPECT_TRUE(Shown(*mod, name)) << name;
    EXPECT_FALSE(Shown(*mod, "Canvas_Fumo"));
    EXPECT_EQ(Text(*mod, "Btn_ReCreate"), LanguageCFG::GetText("jiesuofumo"));
    EXPECT_EQ(Text(*mod, "PreText_Fumo"),
              LanguageCFG::AddIndexColor(LanguageCFG::GetSpecialSignTxt("prop_fumo") + "2", 0));
    EXPECT_FALSE(Grey(*mod, "Btn_ReCreate"));
    ASSERT_NE(mod->gridObj, nullptr);
    EXPECT_EQ(mod->gridObj->Parent(), mod->CanvasIcon);

    // another general's window shows no exclusive line
    Tap(*mod, "Btn_Close");
    ASSERT_TRUE(Closed());
    mod = Open("g_b", "k1", 0);
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Text(*mod, "PreText_Zhuanshu"), "");
}

// The view-only style hides every action and the enchantment, even of an enchanted item.
TEST_F(GenEquipInfoTest, TheViewOnlyStyleHidesTheActionsAndTheEnchantment) {
    GenEquipInfoMod* mod = Open("", "k2", 1);
    ASSERT_NE(mod, nullptr);
    for (const char* name : {"BtnOneKeyOut", "Btn_ReCreate", "Btn_Change", "Canvas_BtnList", "Canvas_Fumo"})
        EXPECT_FALSE(Shown(*mod, name)) << name;
    // a tap on the mask above the panel
    const platform::Vector2 panel = ScreenCentre(*mod->CanvasInfo);
    const float half = platform::RectTransform::Of(*mod->CanvasInfo).GetRect().height / 2;
    ClickAt({panel.x, panel.y + half + 60});
    EXPECT_TRUE(Closed());

    // a kind the player does not own: a record of its own, no exclusive line
    mod = Open("", "", 1, "eq_blade");
    ASSERT_NE(mod, nullptr);
    ASSERT_NE(mod->curPar->equipDic, nullptr);
    EXPECT_EQ(mod->curPar->equipDic->dataKey, "eq_blade");
    EXPECT_EQ(Text(*mod, "PreText_Zhuanshu"), "");
}

// Below the quality floor the button is grey and the price empty, and a tap says why; a treasure
// likewise. The window sends nothing then.
TEST_F(GenEquipInfoTest, AnItemBelowTheFloorOrATreasureCannotBeEnchanted) {
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"k1", "equip_fumo_quality_lack"}, Case{"k3", "equip_fumo_treasure_lock"}}) {
        SCOPED_TRACE(c.key);
        FlyUpText::flyUpInfoList.clear();
        FlyUpText::flyUpRt.clear();
        // notices wait in their list: none is made in the time of the test
        FlyUpText::creatTime = 1e6f;
        GenEquipInfoMod* mod = Open("g_a", c.key, 0);
        ASSERT_NE(mod, nullptr);
        EXPECT_TRUE(Grey(*mod, "Btn_ReCreate"));
        EXPECT_EQ(Text(*mod, "PreText_Fumo"), "");
        Tap(*mod, "Btn_ReCreate");
        EXPECT_EQ(FlyUps(), std::vector<std::string>{LanguageCFG::GetText(c.text)});
        EXPECT_TRUE(MessageManager::shownConfirm.empty()) << "no confirmation";
        Tap(*mod, "Btn_Close");
        ASSERT_TRUE(Closed());
    }
}

// An enchantment without a level part: level 0 in the text, the skill's plain quality.
TEST_F(GenEquipInfoTest, AnEnchantmentWithoutALevelShowsLevelZero) {
    for (const char* fumo : {"sk_t", "sk_t|x"}) {
        SCOPED_TRACE(fumo);
        RoleDataClass::Instance().DoRootChildUpdate(
            "equips",
            JsonMapper::ToObject(std::string(R"({"k2": {"id": "eq_blade", "fumo": ")") + fumo + "\"}}"));
        GenEquipInfoMod* mod = Open("g_a", "k2", 0);
        ASSERT_NE(mod, nullptr);
        EXPECT_TRUE(Shown(*mod, "Canvas_Fumo"));
        EXPECT_EQ(Text(*mod, "Btn_ReCreate"), LanguageCFG::GetText("genghuanfumo"));
        EXPECT_EQ(Text(*mod, "PreText_Fumo"), "");
        EXPECT_EQ(mod->ImG_Quality->GetComponent<ImageGroupBase>()->imageIndex,
                  REquips::GetEquipFumoQuality("sk_t", -1));
        EXPECT_EQ(Text(*mod, "Text_Fumo"),
                  BasicDataLogic::GetSkillIntro("sk_t", 0, 0, true, "", "", true, "", ""));
        Tap(*mod, "Btn_Close");
        ASSERT_TRUE(Closed());
    }
}

// "Btn_Change" hands the slot over to the equipment's window and closes.
TEST_F(GenEquipInfoTest, TheChangeButtonHandsTheSlotOverAndCloses) {
    GenEquipInfoMod* mod = Open("g_a", "k1", 0);
    ASSERT_NE(mod, nullptr);
    Tap(*mod, "Btn_Change");
    EXPECT_EQ(handedOver, std::vector<std::string>{"EquipInMod g_a 0 by GenEquipInfoMod"});
    EXPECT_TRUE(Closed());
}

// A take-off push leaves the window on screen for 0.1 s; the enchantment push closes it at once.
TEST_F(GenEquipInfoTest, ThePushesCloseTheWindow) {
    GenEquipInfoMod* mod = Open("g_a", "k1", 0);
    ASSERT_NE(mod, nullptr);
    Notice::DispatchEvent(GenEquipInfoMod::kEquipOut, std::any());
    platform::Engine::StepSeconds(0.05);
    EXPECT_NE(Window(), nullptr) << "still on screen";
    platform::Engine::StepSeconds(0.06);
    EXPECT_TRUE(Closed());

    std::vector<std::string> results;
    GenEquipInfoMod::openEquipSuccessMod.Install(
        [&](const std::shared_ptr<EquipDicCls>& equip, const std::string&) { results.push_back(equip->id); });
    mod = Open("g_a", "k1", 0);
    ASSERT_NE(mod, nullptr);
    Notice::DispatchEvent(GenEquipInfoMod::kEquipFumo, std::any());
    EXPECT_EQ(results, std::vector<std::string>{"eq_blade"});
    EXPECT_TRUE(Closed());
}

// A key the role data does not hold: logged, and the window closes on its first frame.
TEST_F(GenEquipInfoTest, AnItemThatIsNotThereClosesTheWindow) {
    LogCapture log;
    Open("g_a", "k9", 0);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(log.Count(platform::LogType::Error, "k9"), 1);
}

}  // namespace
}  // namespace tez::test
