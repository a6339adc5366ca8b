// The map actions over the sample chapter, the sample role and its teams, through the real
// registrations of the configuration and the world map, with the game link open to the
// in-process stand-in: what each action sends (or not), the stories that come first, the chapter
// jump the stand-in carries out, and the mission focus.
#include "worldmap/base/RCurMapInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MissionCFGRep.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "login/base/AccountCls.h"
#include "main/standin/LocalServers.h"
#include "missions/AreaMissions.h"
#include "net/LongCmdDispatchValue.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "story/WizardPlayClass.h"
#include "teams/base/RFightCheck.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

JsonData SampleTable(const std::string& name) {
    return JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json"));
}

// The campaign missions the attacks look for: the rebel king's mission of 巨鹿 and its template,
// the attack story of 徐州.
constexpr const char* kStoryTable = R"({
  "AtkCityRebel0_c_julu": {"name": "讨伐叛王", "type": 0, "actionData": "st_root0_s1_start"},
  "rep_fanwai_atk_def": {"name": "再讨[city]", "type": 0, "actionData": "st_root0_s1_start"},
  "AtkCity_c_xuzhou": {"name": "攻打徐州", "type": 0, "actionData": "st_root0_s1_start"}
})";

class MapActionsTest : public ::testing::Test {
  protected:
    MapActionsTest() {
        Reset();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"allMapInfo", "mapListConfig", "genCon", "postwar", "missInfo"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
        GameCFG::SetConfigForTests("storyCfg_root0", JsonMapper::ToObject(kStoryTable));
        GameCFG::SetConfigForTests("storyList_root0", SampleTable("storyList_root0"));
        const JsonData role =
            JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_STANDIN) + "/role.json"));
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
        RoleDataClass::Instance().DoRootChildOverride("armys", role["data"]["armys"]);
        MessageManager::ResetForTests();
    }
    ~MapActionsTest() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        Reset();
    }
    static void Reset() {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        MissionCFGRep::ResetForTests();
        FlyUpText::ResetForTests();
        MessageManager::ResetForTests();
        AccountCls::current_role_id.clear();
        UIClass::pendingModList.clear();
        RoleDataClass::ResetForTests();
        DataManage::gameData.reset();
        GameInfoBase::gameInfo.reset();
    }
    static void RoleRoot(const std::string& key, const std::string& json) {
        RoleDataClass::Instance().DoRootChildUpdate(key, JsonMapper::ToObject(json));
    }
    // Team 0 of the sample role moved to a city.
    static void TeamZeroIn(const std::string& city) {
        RoleRoot("armys", R"({"team0":{"city":")" + city + R"("}})");
    }
    // Fly-up notices waiting or shown.
    static size_t Notices() { return FlyUpText::flyUpInfoList.size() + FlyUpText::flyUpRt.size(); }
    void Connect() {
        LongConnectionManager::ConnectServer(servers.GameUrl());
        ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); },
                                    std::chrono::seconds(10)));
    }
    std::vector<JsonData> Received(const std::string& cmd) const {
        std::vector<JsonData> found;
        for (const std::string& text : servers.GameReceived()) {
            JsonData js = JsonMapper::ToObject(text);
            if (js.IsObject() && js.ContainsKey("cmd") && js["cmd"].ToText() == cmd)
                found.push_back(js["info"]);
        }
        return found;
    }
    // Waits (bounded) until the stand-in holds `count` commands of the kind; what it holds then.
    std::vector<JsonData> ReceivedAfter(const std::string& cmd, size_t count) const {
        PumpFramesUntil([&] { return Received(cmd).size() >= count; }, std::chrono::seconds(10));
        return Received(cmd);
    }

    void OnConfirmed(const std::string&, const std::any& data) {
        if (const auto* v = std::any_cast<LongCmdDispatchValue>(&data))
            confirmed = TezJson::JsonObjectUtils::Clone(v->value);
    }

    FreshEngine engine{30};
    JsonData confirmed{nullptr};
    NoticeCallback onConfirmed = NoticeCallback::Of<&MapActionsTest::OnConfirmed>(this);
    standin::LocalServers servers{TEZ_SAMPLE_TABLES, TEZ_SAMPLE_STANDIN};
};

// Each refusal sends nothing and shows its notice; the attack that passes is the one command.
TEST_F(MapActionsTest, AnAttackIsSentOnlyWhenEveryCheckPasses) {
    Connect();
    struct Case {
        const char* name;
        const char* teamCity;  // where team 0 stands
        const char* city;
        bool playStory;
        bool result;
        bool flyUp;  // the refusal's notice (the move offer is a box instead)
    };
    const Case cases[] = {
        {"a city without configuration", "c_xuzhou", "c_nowhere", false, false, true},
        {"a type-2 city without a story mission", "c_youzhou", "c_youzhou", true, false, true},
        {"the team elsewhere: the move is offered instead", "c_zhuojun", "c_xuzhou", false, false, false},
        {"the capital, which has no stage of its own", "c_zhuojun", "c_zhuojun", false, false, true},
        {"the attack story not played yet: it is played first", "c_xuzhou", "c_xuzhou", true, true, false},
        {"a held city with its own stage: attacked, no story", "c_guangzong", "c_guangzong", true, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlyUpText::ResetForTests();
        TeamZeroIn(c.teamCity);
        EXPECT_EQ(RCurMapInfo::TryAttackCity(c.city, c.playStory, false, 0, JsonData(nullptr)), c.result);
        EXPECT_EQ(Notices() > 0, c.flyUp);
    }
    // the story of 徐州 played: now the attack goes out, with the extra keys copied in
    TeamZeroIn("c_xuzhou");
    RoleRoot(
        "pve_miss",
        R"({"AtkCity_c_xuzhou":{"cfgMissId":"AtkCity_c_xuzhou","start_timestamp":1,"finish_timestamp":2}})");
    JsonData extra = JsonMapper::ToObject(R"({"formation":"wedge"})");
    EXPECT_TRUE(RCurMapInfo::TryAttackCity("c_xuzhou", true, false, 1, extra));
    const auto sent = ReceivedAfter("c2s_attack_city", 2);
    ASSERT_EQ(sent.size(), 2u) << "no command on any refusal, nor for the story played first";
    EXPECT_EQ(sent[0]["cityId"].ToText(), "c_guangzong");
    EXPECT_EQ(sent[1].ToJson(),
              R"({"cityId":"c_xuzhou","teamIndex":0,"friendlyUse":1,"diffRatio":0,"formation":"wedge"})");
    // (the stand-in records a command once it has answered it, which may come a moment later)
    PumpFramesUntil([&] { return servers.AttackCityInfos().size() >= 2; }, std::chrono::seconds(10));
    EXPECT_EQ(servers.AttackCityInfos().size(), 2u) << "the stand-in records the attacks";
}

// The preview opens for the city's stage; its confirmation attacks with the preview's
// "friendlyUse" and extra keys, without stories and without a second preview. A team elsewhere
// is offered the move first.
TEST_F(MapActionsTest, ThePreviewsConfirmationAttacksAtOnce) {
    Connect();
    TeamZeroIn("c_zhuojun");
    EXPECT_FALSE(RCurMapInfo::TryAttackCity("c_xuzhou", true, true, 0, JsonData(nullptr)));
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    EXPECT_EQ(MessageManager::shownConfirm[0].msg, "队伍不在此城，是否先行军过去？");
    MessageManager::shownConfirm[0].confirmFun();  // no map window: the move stops after its checks

    TeamZeroIn("c_xuzhou");
    // the story is done, so the preview comes next
    RoleRoot(
        "pve_miss",
        R"({"AtkCity_c_xuzhou":{"cfgMissId":"AtkCity_c_xuzhou","start_timestamp":1,"finish_timestamp":2}})");
    UIClass::pendingModList.clear();
    EXPECT_TRUE(RCurMapInfo::TryAttackCity("c_xuzhou", true, true, 0, JsonData(nullptr)));
    const auto previews = [] {
        std::vector<std::shared_ptr<UIClass::PendingMod>> found;
        for (const auto& p : UIClass::pendingModList)
            if (p->modName == "FightPreviewMod") found.push_back(p);
        return found;
    };
    ASSERT_EQ(previews().size(), 1u);
    const auto pending = previews()[0];
    EXPECT_EQ(pending->opener, "RCurMapInfo");
    auto* par = dynamic_cast<ModPar_FightPreviewMod*>(pending->modPar.get());
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->fightType, "i1");
    EXPECT_EQ(par->city, "c_xuzhou");
    EXPECT_EQ(par->barrierID, "root0_s2");
    EXPECT_TRUE(Received("c2s_attack_city").empty()) << "not before the confirmation";
    ASSERT_TRUE(par->confirmCallFunc);
    EXPECT_TRUE(par->confirmCallFunc(JsonMapper::ToObject(R"({"friendlyUse":2,"buff":"b1"})")));
    EXPECT_EQ(previews().size(), 1u) << "no second preview";
    const auto sent = ReceivedAfter("c2s_attack_city", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ToJson(),
              R"({"cityId":"c_xuzhou","teamIndex":0,"friendlyUse":2,"diffRatio":0,"buff":"b1"})");
}

// A rebel king's city whose own mission is done gets a fresh copy of the template mission for
// this city each time, and is never attacked.
TEST_F(MapActionsTest, ARebelKingsCityPlaysTheReplacedTemplateEveryTimeAndIsNotAttacked) {
    Connect();
    TeamZeroIn("c_julu");
    RoleRoot("strings", R"({"map_kingID_root0_c_julu":{"value":"g_caocao"}})");
    RoleRoot(
        "pve_miss",
        R"({"AtkCityRebel0_c_julu":{"cfgMissId":"AtkCityRebel0_c_julu","start_timestamp":1,"finish_timestamp":2}})");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(RCurMapInfo::TryAttackCity("c_julu", true, false, 0, JsonData(nullptr)));
        const JsonData copy = MissionCFGRep::GetRepMissCFG("AREA_P_Pve", "rep_fanwai_atk_def");
        ASSERT_FALSE(copy.IsNull()) << "the template's copy is made";
        EXPECT_EQ(copy["name"].ToText(), "再讨c_julu");
    }
    // without the stories the same city is attacked
    EXPECT_TRUE(RCurMapInfo::TryAttackCity("c_julu", false, false, 0, JsonData(nullptr)));
    const auto sent = ReceivedAfter("c2s_attack_city", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["cityId"].ToText(), "c_julu");
}

TEST_F(MapActionsTest, MovesAndChapterJumpsAreCheckedBeforeAnythingIsSent) {
    Connect();
    // no world-map window: the checks pass, then nothing happens
    EXPECT_TRUE(RCurMapInfo::CanMoveToCity(-1, "c_pingyuan", false));
    RCurMapInfo::TryMoveToCity("c_pingyuan");
    EXPECT_FALSE(RCurMapInfo::CanMoveToCity(-1, "c_nowhere", false));
    EXPECT_FALSE(RCurMapInfo::CanMoveToCity(7, "c_pingyuan", false)) << "a team the role does not have";
    EXPECT_EQ(Notices(), 0u) << "no text unless asked";

    struct Jump {
        const char* name;
        int index;
        bool result;
    };
    const Jump jumps[] = {
        {"the current chapter", 0, false},
        {"a chapter whose map this client lacks", 1, false},
        {"past the list", 9, false},
        {"below the list", -1, false},
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.name);
        EXPECT_EQ(RCurMapInfo::TryGoNextIndexMap(j.index, false), j.result);
    }
    EXPECT_EQ(Notices(), 0u) << "no text unless asked";
    EXPECT_FALSE(RCurMapInfo::TryGoNextIndexMap(0, true));
    EXPECT_EQ(Notices(), 1u) << "asked: \"indexError\"";

    // the story's jump reads "nextIndex"; a missing or non-integer one is refused
    std::vector<bool> answers;
    for (const char* json : {R"({})", R"({"nextIndex":"3"})", R"({"nextIndex":3.5})", R"([3])"})
        RCurMapInfo::TryGoNextIndexMapJsonObj(JsonMapper::ToObject(json),
                                              [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false}));
    RCurMapInfo::TryGoNextIndexMapJsonObj(JsonMapper::ToObject(R"({"nextIndex":0})"), nullptr);

    EXPECT_TRUE(Received("c2s_pve_map_to_next").empty());
    EXPECT_TRUE(Received("c2s_team_move").empty());
}

TEST_F(MapActionsTest, AFocusOnACityWithoutConfigurationCallsBackFalseAtOnce) {
    std::vector<bool> calls;
    RCurMapInfo::FocusPveMapCity("c_nowhere", [&](bool ok) { calls.push_back(ok); });
    EXPECT_EQ(calls, (std::vector<bool>{false}));
    // a null callback is skipped
    EXPECT_NO_THROW(RCurMapInfo::FocusPveMapCity("c_nowhere", nullptr));
    // without the map window the focus of a mission does nothing
    EXPECT_NO_THROW(RCurMapInfo::FocusPveMapCityPlayMiss("AREA_P_Pve", "AtkCity_c_xuzhou"));
}

TEST_F(MapActionsTest, TheGuidedMissionItemIsPointedAtByItsExactNameUntilCleared) {
    RCurMapInfo::WizardMissItem();
    EXPECT_FALSE(WizardPlayClass::isWizarding) << "nothing stored";
    RCurMapInfo::SetWizardMissItem("AREA_P_Pve", "AtkCity_c_guangzong");
    RCurMapInfo::WizardMissItem();
    ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 1u);
    WizardPlayClass::StopWizard(false);
    WizardPlayClass::wizardInfos.clear();
    RCurMapInfo::WizardMissItem();
    EXPECT_TRUE(WizardPlayClass::isWizarding) << "the item stays until the next city click";
    ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 1u);
    const WizardInfo& g = WizardPlayClass::wizardInfos[0];
    EXPECT_EQ(g.objName, "AtvItem|AREA_P_Pve&AtkCity_c_guangzong");
    EXPECT_EQ(g.topModName, "WorldMapPVEMod");
    EXPECT_EQ(g.clickModName, "WorldMapPVEMod");
    EXPECT_EQ(g.sizeNoLimit, 0);
    EXPECT_EQ(g.fuzzyMatching, 0);
    EXPECT_FLOAT_EQ(g.waitTime, 0.2f);
    EXPECT_TRUE(AreaMissions::rfGroupMissDataChanged) << "the group states refreshed next frame";
    WizardPlayClass::StopWizard(false);
    RCurMapInfo::SetWizardMissItem("", "");
    RCurMapInfo::WizardMissItem();
    EXPECT_FALSE(WizardPlayClass::isWizarding);
}

// The stand-in moves the role to a chapter its list has and confirms the change.
TEST_F(MapActionsTest, TheStandInMovesTheRoleToTheChapterAsked) {
    AccountCls::current_role_id = "1001";  // the sample role, whose pushes the client takes
    NoticeSubscription confirmedSub =
        Notice::AddListener(RCurMapInfo::PVE_MAP_TO_NEXT_COMPLETE, onConfirmed, 0);
    Connect();
    ASSERT_EQ(servers.RoleValue("map_info").find("root3"), std::string::npos);
    // the request as TryGoNextIndexMap sends it once the map template is in the client
    LongConnection::PutCommand("c2s_pve_map_to_next", JsonMapper::ToObject(R"({"nextIndex":3})"));
    ASSERT_TRUE(
        PumpFramesUntil([&] { return servers.RoleUpdates("map_info") > 0; }, std::chrono::seconds(10)));
    const JsonData held = JsonMapper::ToObject(servers.RoleValue("map_info"));
    EXPECT_EQ(held["map_id"].ToText(), "root3");
    EXPECT_EQ(held["map_index"].ToInt(), 3);
    // and the client hears the change confirmed
    ASSERT_TRUE(PumpFramesUntil([&] { return !confirmed.IsNull(); }, std::chrono::seconds(10)));
    EXPECT_EQ(confirmed.ToJson(), R"({"map_index":3,"map_id":"root3","result":0})");
    Notice::RemoveListener(RCurMapInfo::PVE_MAP_TO_NEXT_COMPLETE, onConfirmed);
    // an index the list lacks changes nothing
    LongConnection::PutCommand("c2s_pve_map_to_next", JsonMapper::ToObject(R"({"nextIndex":8})"));
    LongConnection::PutCommand("c2s_heart", JsonMapper::ToObject("{}"));
    ReceivedAfter("c2s_heart", 1);
    EXPECT_EQ(servers.RoleUpdates("map_info"), 1);
}

}  // namespace
}  // namespace tez::test
