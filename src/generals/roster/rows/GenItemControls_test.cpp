// The roster rows on the sample templates with fixture generals, work records and teams in the
// role data: the busy states, the vice and wife slots with their taps, the skill rows, and the
// growth red point on the head while the row's window is on top.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/growth/base/ModPar_GeneralInfoMod.h"
#include "generals/roster/GenHeadControl.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "generals/roster/base/GenListData.h"
#include "generals/roster/rows/GenItem2Control.h"
#include "generals/roster/rows/GenItem3Control.h"
#include "generals/roster/rows/GenItemControl.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/GenDicCls.h"
#include "roledata/RoleDataClass.h"
#include "teams/base/RTeamDataSimple.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonMapper;

constexpr const char* kGenTable = R"({
  "t_man":   {"xing": "关", "ming": "羽", "quality": 4, "gender": 0, "frcLmt": 97, "cmdLmt": 95, "iqLmt": 75, "polLmt": 62, "chaLmt": 93},
  "t_woman": {"xing": "貂", "ming": "蝉", "quality": 4, "gender": 1},
  "t_lead":  {"xing": "刘", "ming": "备", "quality": 3},
  "t_plain": {"xing": "平", "ming": "四", "quality": 1}
})";

class GenItemRowTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        Table("genCon", kGenTable);
        Table("buildInfo", R"({"b_farm1": {"officerName": "农官"}})");
        // the office "o_two" opens vice slots 0 and 1; quality 4 may have vices
        Table("official", R"({"official": {"officials0": [{"key": "o_two", "level": 0}]},
            "official_function": [{"vice": [1, 1, 0, 0]}]})");
        Table("basic", R"({"gen": {"viceQuality": [4], "awakeNeedArr3": [5, 10, 20], "awakeLvLmt": [1, 40],
            "breakNeedArr3": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})");
        RoleDataClass::Instance().SetData(JsonMapper::ToObject(R"({"gens": {}, "work_gens": {},
            "armys": {"team1": {"index": 1, "teamName": "先锋", "teamGens": {"teamGen0": {"id": "t_lead"}}}}})"),
                                          "");
        RTeamDataSimple::firstSimpleTeamObj.Install([this] { return arenaTeam; });
    }
    void TearDown() override {
        ApplicationState::ResetForTests();
        GenListData::Dispose();
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    static void Table(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, JsonMapper::ToObject(json));
    }
    static void Role(const std::string& json) {
        RoleDataClass::Instance().SetData(JsonMapper::ToObject(json), "");
    }
    static std::shared_ptr<GenDicCls> Gen(const std::string& id) {
        return RoleDataClass::Instance().gens->Get<GenDicCls>(id);
    }
    template <class Row>
    Row* Make(const std::string& key, SceneObject* parent = nullptr) {
        SceneObject* o = platform::TemplateAsset::Parse(key, ReadSample(key))
                             ->Instantiate(parent != nullptr ? parent : gameCanvas);
        Engine::Step();
        auto* row = o->GetComponent<Row>();
        EXPECT_NE(row, nullptr) << key;
        return row;
    }
    static bool Active(const TezControlBase& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr && o->ActiveSelf();
    }
    static int Index(const TezControlBase& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        const auto* group = o != nullptr ? o->GetComponent<ImageGroupBase>() : nullptr;
        return group != nullptr ? group->imageIndex : -99;
    }
    static std::string Text(const TezControlBase& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        auto texts = o != nullptr ? o->GetComponentsInChildren<platform::TextGraphic>(true)
                                  : std::vector<platform::TextGraphic*>{};
        return texts.empty() ? "<none>" : texts.front()->text();
    }

    TezJson::JsonData arenaTeam{nullptr};
};

// What the general is busy with, on fixture records: vice sign, team or office tag with its
// name, and the arena team's back; texts that are not numbers hide the sign or leave the name
// empty, logged once.
TEST_F(GenItemRowTest, TheBusyStatesOfTheCommonPart) {
    Role(R"({"gens": {"t_man": {"id": "t_man", "exp": 1, "lv": 3}, "t_lead": {"id": "t_lead", "exp": 1}},
             "work_gens": {}})");
    arenaTeam = JsonMapper::ToObject(R"({"gen_ids": ["t_plain"], "star_id": "", "doctor_id": ""})");
    struct Case {
        const char* name;
        const char* work;  // the work record of "t_plain", or none
        bool vice;
        int viceIndex;
        bool team;
        int teamIndex;
        const char* teamName;
    };
    const Case cases[] = {
        {"vice at position 3", R"({"work_type": 0, "work_id": "t_man", "work_flag": "3"})", true, 3, false, 0,
         ""},
        {"team 1 member", R"({"work_type": 1, "work_id": "1", "work_flag": "0"})", false, 0, true, 0, "先锋"},
        {"building officer", R"({"work_type": 2, "work_id": "b_farm1", "work_flag": ""})", false, 0, true, 1,
         "农官"},
        {"an unknown post", R"({"work_type": 7, "work_id": "1", "work_flag": "0"})", false, 0, false, 0, ""},
        {"a team that is no number", R"({"work_type": 1, "work_id": "x1", "work_flag": "0"})", false, 0, true,
         0, ""},
        {"a flag that is no number", R"({"work_type": 0, "work_id": "t_man", "work_flag": "king"})", false, 0,
         false, 0, ""},
        {"no work", nullptr, false, 0, false, 0, ""},
    };
    auto* row = Make<GenItemControl>(GenItemControl::teamCanvasPath);
    ASSERT_NE(row, nullptr);
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Role(std::string(R"({"work_gens": )") +
             (c.work != nullptr ? std::string(R"({"t_plain": )") + c.work + "}" : "{}") +
             R"(, "gens": {"t_plain": {"id": "t_plain", "exp": 1, "lv": 2}}})");
        row->ShowGen(Gen("t_plain"), false);
        row->ShowGen(Gen("t_plain"), false);  // a redraw says nothing new
        EXPECT_EQ(Active(*row, "ImG_Vice"), c.vice);
        if (c.vice) EXPECT_EQ(Index(*row, "ImG_Vice"), c.viceIndex);
        EXPECT_EQ(Active(*row, "Img_Team"), c.team);
        if (c.team) {
            EXPECT_EQ(Index(*row, "Img_Team"), c.teamIndex);
            EXPECT_EQ(Text(*row, "PreText_TeamName"), c.teamName);
        }
        EXPECT_EQ(Index(*row, "Img_ItemBack"), 1) << "in the arena team";
    }
    EXPECT_EQ(log.Count(platform::LogType::Warning, "is not a number"), 2);
    EXPECT_EQ(Text(*row, "PreText_GenName"), LanguageCFG::AddQualityColor1("平四", 1));

    // Out of the arena team the back is plain; the attribute layout shows the configured values
    // and, with no derived record yet, refreshes it instead of reading a missing entry.
    arenaTeam = TezJson::JsonData(nullptr);
    auto* wide = Make<GenItemControl>(GenItemControl::teamCanvasPath_h);
    ASSERT_NE(wide, nullptr);
    GenListData::Dispose();
    wide->ShowGen(Gen("t_man"), false);
    EXPECT_EQ(Index(*wide, "Img_ItemBack"), 0);
    EXPECT_EQ(Text(*wide, "PreText_Wuli"), "97");
    EXPECT_EQ(Text(*wide, "PreText_Meili"), "93");
    EXPECT_EQ(GenListData::genAtrDic.Get().count("t_man"), 1U);
    EXPECT_NE(Text(*wide, "PreText_Attr6"), "");
}

// Layout 3: the office opens vice slots 0 and 1 only, the wives' unlock is not met, a woman has
// no wife slots; a tap on a wife slot opens the information window on the wives pane with the
// row's list, a tap on a vice slot opens nothing.
TEST_F(GenItemRowTest, TheViceAndWifeSlotsAndTheirTaps) {
    Role(R"({"gens": {"t_man": {"id": "t_man", "exp": 1, "officialId": "o_two",
                                  "vices": "[\"t_lead\", \"\", \"\", \"\", \"\", \"\"]"},
                      "t_woman": {"id": "t_woman", "exp": 1}, "t_lead": {"id": "t_lead", "exp": 1}}})");
    // the wives' unlock: a counter the role has not reached, after the game-server login
    Table("missInfo", R"({"storyCfg_innerCity_build": {"K": "inner", "story": "storyList_inner",
        "rootKey": "inner_miss"}})");
    Table("storyCfg_innerCity_build", R"({"rep_unlock_wives": {"type": 0, "ruleObj": {"finish_0":
        {"handleMode": "dataComp", "handleData": ["any", "wives"], "mainPar": 9, "extPar": ">="}}}})");
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;

    auto* row = Make<GenItem3Control>(GenItem3Control::teamCanvasPath);
    ASSERT_NE(row, nullptr);
    row->ShowGen(Gen("t_man"), false);
    auto locked = [&](int pos) { return Active(*row->viceHeads[pos], "Img_Lock"); };
    EXPECT_TRUE(Active(*row->viceHeads[0], "CanvasHead")) << "the vice in slot 0";
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(locked(2));
    EXPECT_TRUE(locked(3));
    EXPECT_TRUE(locked(4));
    EXPECT_TRUE(locked(5));
    EXPECT_FALSE(Active(*row, "PreText_ForbitWife"));

    row->ShowGen(Gen("t_woman"), false);
    EXPECT_FALSE(row->viceHeads[4]->gameObject->ActiveSelf());
    EXPECT_FALSE(row->viceHeads[5]->gameObject->ActiveSelf());
    EXPECT_TRUE(Active(*row, "PreText_ForbitWife"));

    row->ShowGen(Gen("t_man"), false);
    row->genList = {Gen("t_man"), Gen("t_woman")};
    UIClass::pendingModList.clear();
    ClickAt(ScreenCentre(*row->viceHeads[2]->gameObject));
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
    ClickAt(ScreenCentre(*row->viceHeads[5]->gameObject));
    ASSERT_EQ(UIClass::GetPendingModCount(), 1);
    EXPECT_EQ(UIClass::pendingModList[0]->modName, "GeneralInfoMod");
    const auto par = std::dynamic_pointer_cast<ModPar_GeneralInfoMod>(UIClass::pendingModList[0]->modPar);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->tabIndex, 3);
    EXPECT_EQ(par->genId, "t_man");
    EXPECT_EQ(par->genList, row->genList);
    UIClass::pendingModList.clear();
    LogCapture log;
    row->GenViceHead_ClickFun({}, "five");
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "not a position"), 1);
    row->ClearControl(true);
    EXPECT_TRUE(row->genList.empty());
}

// Layout 2: in portrait the skill rows of the filled main slots with level + 1 and the sub-skill
// mark of an extra record; in landscape an empty main slot makes the extra slot locked.
TEST_F(GenItemRowTest, TheSkillRows) {
    Table("warChessSkill", R"({"skillObj": {"sk_a": {"name": "刚烈", "quality": 2}}})");
    Role(R"({"gens": {"t_man": {"id": "t_man", "exp": 1,
        "skills": {"s2": {"id": "sk_a", "lv": 2, "pos": 2}},
        "skills_ext": {"s2": {"id": "sk_a", "lv": 0, "pos": 2, "ext": 1}}}}})");
    auto* row = Make<GenItem2Control>(GenItem2Control::teamCanvasPath);
    ASSERT_NE(row, nullptr);
    row->ShowGen(Gen("t_man"), false);
    EXPECT_TRUE(Active(*row, "Control_Skill1"));
    EXPECT_EQ(Text(*row, "Control_Skill1"), std::string("刚烈 ") + LanguageCFG::Lv(3));
    EXPECT_TRUE(Active(*row, "Img_SubSkill1"));
    EXPECT_FALSE(Active(*row, "Control_Skill2"));
    EXPECT_FALSE(Active(*row, "Img_SubSkill2"));

    auto* wide = Make<GenItem2Control>(GenItem2Control::teamCanvasPath_h);
    ASSERT_NE(wide, nullptr);
    wide->ShowGen(Gen("t_man"), true);
    EXPECT_EQ(Text(*wide, "Control_SkillIcon10"), std::string("刚烈 ") + LanguageCFG::Lv(3));
    EXPECT_EQ(Text(*wide, "Control_SkillIcon11"), std::string("刚烈 ") + LanguageCFG::Lv(1));
    EXPECT_EQ(Text(*wide, "Control_SkillIcon20"), "--");
    EXPECT_EQ(Text(*wide, "Control_SkillIcon21"), LanguageCFG::GetText("gen_list_skill_lock"));
}

// The head's badge follows the general's growth: raising the copies to the awakening's need
// shows it within the next second of game time; ClearControl stops the polling.
TEST_F(GenItemRowTest, TheRedPointFollowsTheCopiesAndStopsOnClear) {
    UIClass::LoadPrefabAsync(TezUIBase::kRedPointPrefab, std::nullopt);
    bridge->Arrive(TezUIBase::kRedPointPrefab, R"({"name": "redPoint", "rect": {}})");
    OpenNow("BagMod");
    Role(R"({"gens": {"t_lead": {"id": "t_lead", "exp": 1, "lv": 5, "num": 1, "break_times": 10}}})");
    auto* row = Make<GenItem1Control>(GenItem1Control::teamCanvasPath, Window("BagMod")->Object());
    ASSERT_NE(row, nullptr);
    row->ShowGen(Gen("t_lead"), false);
    Engine::StepSeconds(0.1);
    EXPECT_EQ(row->headControl->RedPointObject(), nullptr);
    Gen("t_lead")->num = 5;
    EXPECT_TRUE(row->HasUpRed());
    EXPECT_TRUE(row->headControl->RedPointPolling());
    for (int i = 0; i < 10; ++i) Engine::StepSeconds(0.1);
    Engine::Step();
    EXPECT_NE(row->headControl->RedPointObject(), nullptr);
    row->ClearControl(true);
    EXPECT_FALSE(row->headControl->RedPointPolling());
}

}  // namespace
}  // namespace tez::test
