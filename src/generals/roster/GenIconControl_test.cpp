// The general icon, its list record, the blink and the two heads on the sample templates, with the
// roster's and the controls' registrations, fixture generals in the general table and fixture
// records in the role data.
#include "generals/roster/GenIconControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/BlinkControl.h"
#include "generals/roster/GenHeadControl.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/TextGraphic.h"
#include "pvp/base/RYwt.h"
#include "roledata/GenDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/WorkGenDicCls.h"
#include "teams/base/RTeamDataSimple.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/GenCircleIconControl.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;

// Fixture generals: the badge flags, and plain ones to hold posts.
constexpr const char* kGenTable = R"({
  "t_king":   {"xing": "王", "ming": "一", "quality": 4, "camp": 1, "adaptIndex": 1, "kingSign": 1, "doctor": 1, "affair": 0, "iconId": "liubei"},
  "t_doctor": {"xing": "医", "ming": "二", "quality": 3, "camp": 2, "adaptIndex": 2, "kingSign": 0, "doctor": 1, "affair": 1, "iconId": "huatuo"},
  "t_affair": {"xing": "政", "ming": "三", "quality": 2, "camp": 3, "adaptIndex": 3, "kingSign": 0, "doctor": 0, "affair": 1, "iconId": "mizhu"},
  "t_plain":  {"xing": "平", "ming": "四", "quality": 1, "camp": 0, "adaptIndex": 3, "kingSign": 0, "doctor": 0, "affair": 0, "iconId": "guanyu"},
  "t_main":   {"xing": "主", "ming": "五", "quality": 4, "camp": 1, "adaptIndex": 0, "kingSign": 0, "doctor": 0, "affair": 0, "iconId": "zhangfei"}
})";

class GenIconTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(kGenTable));
        GameCFG::SetConfigForTests("buildInfo",
                                   JsonMapper::ToObject(R"({"b_farm1": {"officerName": "农官"}})"));
        RoleDataClass::Instance().gens = DataDictionary::GetObject();
        RoleDataClass::Instance().work_gens = DataDictionary::GetObject();
        // the vice's main general in the round head, through the world map's registration
        RegisterWorldMap();
        // The arena's team reader is not built: the test stands for it.
        RTeamDataSimple::firstSimpleTeamObj.Install([this] { return arenaTeam; });
    }
    void TearDown() override {
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    template <class Control>
    Control* Make(const std::string& key) {
        SceneObject* o = platform::TemplateAsset::Parse(key, ReadSample(key))->Instantiate(gameCanvas);
        platform::Engine::Step();
        auto* control = o->GetComponent<Control>();
        EXPECT_NE(control, nullptr) << key;
        return control;
    }
    GenIconControl* Icon() { return Make<GenIconControl>(GenIconControl::teamCanvasPath); }
    static std::shared_ptr<GenDicCls> AddGen(const std::string& id, int lv, int num) {
        auto gen = std::make_shared<GenDicCls>();
        gen->Init();
        gen->id = id;
        gen->exp = 100;
        gen->lv = lv;
        gen->num = num;
        RoleDataClass::Instance().gens->Set(id, gen);
        return gen;
    }
    static void AddWork(const std::string& id, int type, const std::string& workId, const std::string& flag) {
        auto work = std::make_shared<WorkGenDicCls>();
        work->id = id;
        work->work_type = type;
        work->work_id = workId;
        work->work_flag = flag;
        RoleDataClass::Instance().work_gens->Set(id, work);
    }
    // The plain fill of the list icon, with the working state shown or not.
    static void Fill(GenIconControl& icon, const std::shared_ptr<GenDicCls>& gen, bool showWorkState = true) {
        icon.ShowGen(gen, "GenIconItem|" + gen->id, false, false, false, false, "-1", false, 0, true,
                     showWorkState);
    }
    static bool Active(const TezControlBase& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr && o->ActiveSelf();
    }
    static int Index(const TezControlBase& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        const auto* group = o != nullptr ? o->GetComponent<ImageGroupBase>() : nullptr;
        EXPECT_NE(group, nullptr) << name;
        return group != nullptr ? group->imageIndex : -99;
    }
    static std::string Text(const TezControlBase& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        EXPECT_NE(o, nullptr) << name;
        auto texts = o != nullptr ? o->GetComponentsInChildren<platform::TextGraphic>(true)
                                  : std::vector<platform::TextGraphic*>{};
        return texts.empty() ? "<none>" : texts.front()->text();
    }
    static bool OwnGray(const TezControlBase& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        const auto* image = o != nullptr ? o->GetComponent<ImageBase>() : nullptr;
        return image != nullptr && image->gray;
    }

    JsonData arenaTeam{nullptr};
};

// King before doctor before affair on the badge, the aptitude sign hidden; a general without a
// flag shows its aptitude and no badge. The row head follows the same rule.
TEST_F(GenIconTest, TheBadgeRuleOnTheIconAndTheRowHead) {
    struct Case {
        const char* id;
        bool badge;
        int badgeIndex;
        int adaptIndex;
    };
    const Case cases[] = {{"t_king", true, 0, -1},
                          {"t_doctor", true, 1, -1},
                          {"t_affair", true, 2, -1},
                          {"t_plain", false, -1, 3}};
    GenIconControl* icon = Icon();
    auto* head = Make<GenHeadControl>("Prefab/Main/Team/Comp/GenHead.prefab");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(head, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto gen = AddGen(c.id, 5, 1);
        Fill(*icon, gen);
        head->ShowGen(gen);
        for (const TezControlBase* w :
             {static_cast<TezControlBase*>(icon), static_cast<TezControlBase*>(head)}) {
            EXPECT_EQ(Active(*w, "ImG_kingdoctor"), c.badge);
            EXPECT_EQ(Active(*w, "ImG_adaptIndex"), !c.badge);
            if (c.badge) EXPECT_EQ(Index(*w, "ImG_kingdoctor"), c.badgeIndex);
            if (!c.badge) EXPECT_EQ(Index(*w, "ImG_adaptIndex"), c.adaptIndex);
            EXPECT_EQ(Index(*w, "ImG_camp"), GenCFG::GetCamp(c.id));
            EXPECT_EQ(Index(*w, "ImG_Quality"), GenCFG::GetQlt(c.id));
        }
        EXPECT_EQ(Text(*head, "PreText_Lv"), "5级");
    }
    // The level shows again after it was hidden.
    head->SetLvEnable(false);
    head->ShowGen(AddGen("t_plain", 6, 1));
    EXPECT_TRUE(Active(*head, "PreText_Lv"));
}

// What the general is busy with: a vice shows its main general's round head and its title, a
// building officer the building's officer title, a team member also in the arena team the arena
// text; showWorkState false hides the panel but still sets what is below it; an unknown post
// type hides the panel.
TEST_F(GenIconTest, TheWorkingStateOnFixtureRecords) {
    GenIconControl* icon = Icon();
    ASSERT_NE(icon, nullptr);
    AddGen("t_main", 10, 1);
    AddWork("t_plain", 0, "t_main", "4");
    Fill(*icon, AddGen("t_plain", 3, 1));
    EXPECT_TRUE(Active(*icon, "CanvasWork"));
    EXPECT_TRUE(Active(*icon, "CanvasStatus0"));
    EXPECT_FALSE(Active(*icon, "CanvasStatus1"));
    auto* head = icon->GetComponentByObjName<GenCircleIconControl>("Control_GenCircleIcon");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->genID, "t_main") << "the main general's round head";
    EXPECT_EQ(Text(*icon, "PreText_WorkName0"), LanguageCFG::GetText("vice_name4"));

    AddWork("t_affair", 2, "b_farm1", "");
    Fill(*icon, AddGen("t_affair", 3, 1));
    EXPECT_TRUE(Active(*icon, "CanvasStatus1"));
    EXPECT_FALSE(Active(*icon, "CanvasStatus0"));
    EXPECT_EQ(Text(*icon, "PreText_WorkName1"), "农官");

    AddWork("t_doctor", 1, "0", "1");
    Fill(*icon, AddGen("t_doctor", 3, 1));
    EXPECT_EQ(Text(*icon, "PreText_WorkName1"), LanguageCFG::GetText("bianduizhong"));
    arenaTeam = JsonMapper::ToObject(R"({"gen_ids": ["t_doctor"], "star_id": "", "doctor_id": ""})");
    Fill(*icon, RoleDataClass::Instance().gens->Get<GenDicCls>("t_doctor"));
    EXPECT_TRUE(Active(*icon, "CanvasWork"));
    EXPECT_TRUE(Active(*icon, "CanvasStatus1"));
    EXPECT_EQ(Text(*icon, "PreText_WorkName1"), LanguageCFG::GetText("yanwuzhong"));

    Fill(*icon, RoleDataClass::Instance().gens->Get<GenDicCls>("t_affair"), false);
    EXPECT_FALSE(Active(*icon, "CanvasWork"));
    EXPECT_TRUE(Active(*icon, "CanvasStatus1"));
    EXPECT_EQ(Text(*icon, "PreText_WorkName1"), "农官");

    AddWork("t_king", 3, "", "");
    Fill(*icon, AddGen("t_king", 3, 1));
    EXPECT_FALSE(Active(*icon, "CanvasWork"));
}

// The arena team holds its members, its king and its doctor; no team holds nobody.
TEST_F(GenIconTest, TheArenaTeamAnswersForItsMembersKingAndDoctor) {
    EXPECT_FALSE(RYwt::CaseYwtFightGen("t_plain"));
    arenaTeam =
        JsonMapper::ToObject(R"({"gen_ids": ["t_plain", ""], "star_id": "t_king", "doctor_id": "t_doctor"})");
    for (const char* id : {"t_plain", "t_king", "t_doctor"}) EXPECT_TRUE(RYwt::CaseYwtFightGen(id)) << id;
    EXPECT_FALSE(RYwt::CaseYwtFightGen("t_affair"));
    EXPECT_FALSE(RYwt::CaseYwtFightGen(""));
}

// The level text: the level, the copies, or the caller's number; the selection count and the
// configuration-only fill.
TEST_F(GenIconTest, TheLevelCopiesNumberAndSelectionCount) {
    GenIconControl* icon = Icon();
    ASSERT_NE(icon, nullptr);
    const auto gen = AddGen("t_plain", 12, 4);
    struct Case {
        bool isShowNum;
        const char* genNum;
        const char* shown;
    };
    for (const Case& c :
         {Case{false, "7", "12级"}, Case{true, "7", "7"}, Case{true, "-1", "4"}, Case{true, "", ""}}) {
        SCOPED_TRACE(c.genNum);
        icon->ShowGen(gen, "GenIconItem|t_plain", false, false, c.isShowNum, false, c.genNum, false, 0, true,
                      true);
        EXPECT_EQ(Text(*icon, "PreText_Lv"), c.shown);
    }
    icon->ShowSelectNum(3);
    EXPECT_TRUE(Active(*icon, "Canvas_SelectNumBack"));
    EXPECT_EQ(Text(*icon, "PreText_SelectLv"), "3");
    Fill(*icon, gen);
    EXPECT_FALSE(Active(*icon, "Canvas_SelectNumBack"));

    // The selection marks and the selection state.
    icon->ShowGen(gen, "GenIconItem|t_plain", true, true, false, true, "-1", true, 1, true, true);
    for (const char* name :
         {"Img_Selected", "Img_Selected1", "ImG_Selected2", "Img_Disabled", "CanvasPowerLack"})
        EXPECT_TRUE(Active(*icon, name)) << name;
    EXPECT_EQ(Index(*icon, "ImG_Selected2"), 1);

    // Configuration only: the number back and the number; 0 keeps the text; the power lack stays.
    icon->ShowGenInfo("t_king", false, "", 2);
    EXPECT_TRUE(Active(*icon, "Img_NumBack"));
    EXPECT_EQ(Text(*icon, "PreText_Lv"), "2");
    EXPECT_FALSE(Active(*icon, "ImG_Selected2"));
    EXPECT_TRUE(Active(*icon, "CanvasPowerLack"));
    icon->ShowGenInfo("t_king", false, "介绍", 0);
    EXPECT_FALSE(Active(*icon, "Img_NumBack"));
    EXPECT_EQ(Text(*icon, "PreText_Lv"), "2");
    EXPECT_EQ(Text(*icon, "PreText_GenName"), "介绍");
}

// Back to the pool: the frame grey is taken off, the whole-icon grey stays.
TEST_F(GenIconTest, ClearControlRestoresOnlyTheFrameGrey) {
    GenIconControl* icon = Icon();
    ASSERT_NE(icon, nullptr);
    Fill(*icon, AddGen("t_plain", 1, 1));
    icon->SetGray(true, true);
    for (const char* name : {"Img_genBack", "RawImg_Icon", "ImG_Quality", "CanvasName"})
        EXPECT_EQ(OwnGray(*icon, name), std::string(name) != "CanvasName") << name;
    icon->ClearControl(true);
    for (const char* name : {"Img_genBack", "RawImg_Icon", "ImG_Quality"})
        EXPECT_FALSE(OwnGray(*icon, name)) << name;

    auto* root = icon->gameObject->GetComponent<TezUIBase>();
    icon->SetGray(true, false);
    EXPECT_TRUE(root->GetGrayTmp());
    icon->ClearControl(true);
    EXPECT_TRUE(root->GetGrayTmp());
}

// The list record fills the icon and shows the lock only when asked and locked.
TEST_F(GenIconTest, TheListRecordFillsTheIconAndItsLock) {
    GenIconControl* icon = Icon();
    ASSERT_NE(icon, nullptr);
    auto* element = icon->gameObject->GetComponent<TezUIBase>();
    struct Case {
        bool isShowLock;
        int lockState;
        bool shown;
    };
    for (const Case& c : {Case{true, 1, true}, Case{true, 2, false}, Case{false, 1, false}}) {
        SCOPED_TRACE(c.lockState);
        TezUIPar_GenIconItem record(GenIconControl::teamCanvasPath1);
        record.genDic = AddGen("t_plain", 1, 1);
        record.genDic->lock_state = c.lockState;
        record.objName = "GenIconItem|t_plain";
        record.isShowLock = c.isShowLock;
        record.SetUIPar(*element);
        EXPECT_EQ(Active(*icon, "ImG_genLock"), c.shown);
        EXPECT_EQ(element->RegisteredObjName(), "GenIconItem|t_plain");
    }
    // A row record on an element without a roster row logs and leaves the element alone.
    LogCapture log;
    TezUIPar_GenItem row;
    row.genDic = AddGen("t_plain", 1, 1);
    row.SetUIPar(*element);
    EXPECT_EQ(log.Count(platform::LogType::Error, "no roster row"), 1);
}

// The saw-tooth: 0.5 + n / 30 on the n-th frame, back to 0.5 on the 30th; nothing without the
// opacity group.
TEST_F(GenIconTest, TheBlinkRisesOverThirtyFramesThenWraps) {
    const char* kBlink = R"({"name": "Blink", "rect": {"sizeDelta": [100, 100]},
      "components": [{"type": "CanvasGroup"}, {"type": "BlinkControl"}, {"type": "TezUIBase"}],
      "children": [{"name": "Img", "components": [{"type": "Image"}, {"type": "ImageControl"}]}]})";
    SceneObject* o = platform::TemplateAsset::Parse("blink", kBlink)->Instantiate(gameCanvas);
    const auto* image = o->FindChild("Img")->GetComponent<ImageBase>();
    ASSERT_NE(image, nullptr);
    for (int frame = 1; frame <= 29; ++frame) platform::Engine::Step();
    EXPECT_FLOAT_EQ(image->grayBrightness, 0.5f + 29.0f / 30.0f);
    platform::Engine::Step();
    EXPECT_FLOAT_EQ(image->grayBrightness, 0.5f);

    o->GetComponent<BlinkControl>()->canvasGroup = nullptr;
    platform::Engine::Step(3);
    EXPECT_FLOAT_EQ(image->grayBrightness, 0.5f);
}

// The vice slot: a general, then an empty locked slot with its name emptied.
TEST_F(GenIconTest, TheViceHeadShowsAGeneralThenAnEmptySlot) {
    auto* head = Make<GenViceHeadControl>("Prefab/Main/Team/Comp/GenViceHead.prefab");
    ASSERT_NE(head, nullptr);
    head->ShowGen("t_king");
    EXPECT_TRUE(Active(*head, "CanvasHead"));
    EXPECT_FALSE(Active(*head, "Img_Lock"));
    EXPECT_EQ(Text(*head, "PreText_GenName"), GenCFG::GetGenName("t_king", 0, 2));
    EXPECT_EQ(Index(*head, "ImG_Quality"), 4);
    head->ShowEmpty(true);
    EXPECT_FALSE(Active(*head, "CanvasHead"));
    EXPECT_TRUE(Active(*head, "Img_Lock"));
    EXPECT_EQ(Text(*head, "PreText_GenName"), "");
    head->ShowEmpty(false);
    EXPECT_FALSE(Active(*head, "Img_Lock"));
}

// A template without a required element: one error naming the template and the element, and
// the icon still draws the rest.
TEST_F(GenIconTest, AMissingRequiredElementIsNamedOnceAndTheRestDraws) {
    GenIconControl* icon = Icon();
    ASSERT_NE(icon, nullptr);
    SceneObject::Destroy(icon->GetObjByName("ImG_camp"));
    LogCapture log;
    const auto gen = AddGen("t_plain", 2, 1);
    Fill(*icon, gen);
    Fill(*icon, gen);
    EXPECT_EQ(log.Count(platform::LogType::Error, "lacks the element"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "GenIcon"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "ImG_camp"), 1);
    EXPECT_EQ(Text(*icon, "PreText_Lv"), "2级");
}

// A player's tap on the remove button reaches the icon's handler.
TEST_F(GenIconTest, ATapOnTheRemoveButtonReachesTheIcon) {
    GenIconControl* icon = Icon();
    ASSERT_NE(icon, nullptr);
    Fill(*icon, AddGen("t_plain", 2, 1));
    platform::Engine::Step(2);
    LogCapture log;
    ClickAt(ScreenCentre(*icon->GetObjByName("Btn_Remove")));
    EXPECT_EQ(log.Count(platform::LogType::Log, "--------------Btn_WorkClose_ClickFun--------------------"),
              1);
}

}  // namespace
}  // namespace tez::test
