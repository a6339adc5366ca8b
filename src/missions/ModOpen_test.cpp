// The feature unlock gate over fixture tables and a fixture role (counters any.k = 7, any.g_a = 1,
// any.g_b = 0), logged in to the game server, through the real registrations of the
// configuration, the world map and the missions.
#include "missions/ModOpen.h"

#include <gtest/gtest.h>

#include "missions/MissionsOverMapTestFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/GameInfoBase.h"
#include "app/audio/ZRGameSetting.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/json/JsonMapper.h"
#include "missions/MissTermParam.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"
#include "story/FlyUpsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/RedPointPar.h"
#include "ui/framework/TezModBase.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// An area name that follows the current map: on "root0" it is answered from the table
// "storyCfg_root0" configured below.
constexpr const char* P = "AREA_P_Pve";
// Serves both as the area asked for and as the name of the table set in the fixture.
constexpr const char* I = "storyCfg_innerCity_build";

// A term on the role's counter any.<key> >= n, with a fly-up message when msg is given.
std::string Term(const std::string& key, int n, const std::string& msg = {}) {
    // Term("k", 9) asks for any.k >= 9 and fails with the fixture's 7, while Term("k", 5) holds.
    std::string t = R"({"handleMode":"dataComp","handleData":["any",")" + key + R"("],"mainPar":)" +
                    std::to_string(n) + R"(,"extPar":">=")";
    // The "#tip" mark belongs to the configuration format; the notices expected below carry the
    // text without it.
    if (!msg.empty()) t += R"(,"showInfo":"#tip)" + msg + R"(")";
    return t + "}";
}

// Builds the tables so that any.k = 7 falls between their limits: terms asking for 0 or 5 hold,
// and those asking for 8 or 9 fail.
class ModOpenTest : public MissionsOverMapTest {
  protected:
    ModOpenTest() {
        // Without recording, MessageManager::shown would stay empty and Notices could not see
        // message boxes.
        MessageManager::recordShown = true;
        // rootKey names the part of the role data that holds an area's mission records, so Records
        // writes to "pve_miss" for the campaign.
        GameCFG::SetConfigForTests(
            "missInfo",
            JsonMapper::ToObject(
                R"({"storyCfg_root0":{"K":"pve0","story":"storyList_root0","isDirectCFG":1,"rootKey":"pve_miss"},
                "storyCfg_innerCity_build":{"K":"inner","story":"storyList_inner","rootKey":"inner_miss"}})"));
        // canModOpen_LockedMod passes finish_0 (7 >= 5) and fails finish_1 (7 >= 9), so its notice
        // must come from the second term. rep_unlock_equ1 has its placeholder both in the counter
        // name and in the message.
        GameCFG::SetConfigForTests(
            "storyCfg_root0",
            JsonMapper::ToObject(R"({"canAtkCity_c_xuzhou":{"type":3,"ruleObj":{"start_0":)" + Term("k", 0) +
                                 R"(,"finish_0":)" + Term("k", 9) + R"(}},
                "noStart":{"type":3,"ruleObj":{"finish_0":)" +
                                 Term("k", 9) + R"(}},
                "canModOpen_LockedMod":{"type":3,"ruleObj":{"finish_0":)" +
                                 Term("k", 5) + R"(,"finish_1":)" + Term("k", 9, "k要到9") + R"(}},
                "both":{"type":3,"ruleObj":{"finish_0":)" +
                                 Term("k", 5) + R"(}},
                "noFinish":{"type":3,"ruleObj":{"show_0":)" +
                                 Term("k", 9) + R"(}},
                "rep_unlock_equ1":{"type":3,"ruleObj":{"finish_0":)" +
                                 Term("[repGenID]", 1, "[repGenID]未满") + R"(}}})"));
        // "both" fails here (7 >= 9) but holds in the campaign table (7 >= 5), so the answer
        // reveals which table was used.
        GameCFG::SetConfigForTests(
            I, JsonMapper::ToObject(R"({"both":{"type":0,"ruleObj":{"finish_0":)" + Term("k", 9) + R"(}},
                "canOpen_chatTab_world":{"type":0,"ruleObj":{"finish_0":)" +
                                    Term("k", 8, "聊天未开") + R"(}}})"));
        // The default text shows all three placeholders, which lets a test check what each was
        // filled with.
        GameCFG::SetConfigForTests(
            "language",
            JsonMapper::ToObject(R"({"mission_term_error_def_msg":"条件不符 [area] [missId] [termKey]"})"));
        StartRole(R"({"k": {"value": 7}, "g_a": {"value": 1}, "g_b": {"value": 0}})");
        // Before this state CanModOpenRep returns true at once, and no gate test would reach the
        // tables.
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    }
    // Puts mission records under the given root of the role data; a later call in the same test
    // changes the mission's state.
    static void Records(const std::string& root, const std::string& json) {
        RoleDataClass::Instance().DoRootChildOverride(root, JsonMapper::ToObject(json));
    }
    // The notices shown since the last call: fly-ups and message boxes, in that order.
    static std::vector<std::string> Notices() {
        std::vector<std::string> all = FlyUps();
        for (const auto& shown : MessageManager::shown) all.push_back(shown.msg);
        // Both sources are emptied after reading, so each expectation sees just the notices of the
        // calls since the previous one.
        FlyUpText::ResetForTests();
        MessageManager::shown.clear();
        return all;
    }
};

TEST_F(ModOpenTest, BeforeTheGameServerLoginEveryFeatureIsOpenSilently) {
    ApplicationState::state = ApplicationState::READY;
    // Asked with a notice and a closed answer for unknown ids, each of these three would be
    // refused after the login, so true can only come from the early return.
    for (const char* id : {"canModOpen_LockedMod", "nosuch", "canOpen_chatTab_world"})
        EXPECT_TRUE(ModOpen::CanModOpen("X", id, true, false)) << id;
    EXPECT_TRUE(Notices().empty());
}

TEST_F(ModOpenTest, AFeatureIsOpenWhenItsMissionsFinishTermsHold) {
    struct Case {
        const char* id;
        bool msgIfNot;
        bool resultIfIDNull;
        bool open;
        std::vector<std::string> notices;
    } cases[] = {
        {"nosuch", true, true, true, {}},
        {"nosuch", true, false, false, {"modOpen_checkID_error"}},
        {"nosuch", false, false, false, {}},
        {"nosuch", false, true, true, {}},
        {"both", true, false, true, {}},  // the campaign table decides
        {"noFinish", true, false, true, {}},
        {"canModOpen_LockedMod", true, true, false, {"k要到9"}},  // its first failing term
        {"canModOpen_LockedMod", false, true, false, {}},
        {"canOpen_chatTab_world", true, true, false, {"聊天未开"}},  // the inner-city table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.msgIfNot ? " notice" : "") +
                     (c.resultIfIDNull ? " open-if-null" : ""));
        // The first argument is the asker's name, which the gate ignores, so a dummy will do.
        EXPECT_EQ(ModOpen::CanModOpen("X", c.id, c.msgIfNot, c.resultIfIDNull), c.open);
        // Also drains the notices, which keeps one case from leaking into the next.
        EXPECT_EQ(Notices(), c.notices);
    }
    // The window framework, the game settings and the red points ask the same gate.
    EXPECT_FALSE(TezModBase::canModOpen("LockedMod", "canModOpen_LockedMod", true, true));
    EXPECT_EQ(Notices(), std::vector<std::string>{"k要到9"});
    // This id is in neither table, so the last argument opens it and no notice appears.
    EXPECT_TRUE(TezModBase::canModOpen("BagMod", "canModOpen_BagMod", true, true));
    EXPECT_FALSE(ZRGameSetting::CanWarChessAuto(false)) << "autoFight is configured nowhere: closed";
    EXPECT_TRUE(RedPointPar::caseIDLegal(P, "both"));
    EXPECT_FALSE(RedPointPar::caseIDLegal(P, "nosuch"));
    EXPECT_TRUE(RedPointPar::canMissionCompleteRep(P, "both", false, false));
    // The same id as in the line above, but in the inner-city area, where 7 >= 9 fails.
    EXPECT_FALSE(RedPointPar::canMissionCompleteRep(I, "both", false, false));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(ModOpenTest, AListStopsAtItsFirstLockedIdAndTheLockTextIsThatIdsMessage) {
    // With nothing to test, the loop doesn't run and the list counts as open.
    EXPECT_TRUE(ModOpen::CanModOpenList("X", JsonMapper::ToObject("[]"), true));
    EXPECT_FALSE(ModOpen::CanModOpenList(
        "X", JsonMapper::ToObject(R"(["noFinish","canModOpen_LockedMod","canOpen_chatTab_world"])"), true));
    // noFinish passes for lack of finish terms, LockedMod stops the list, and the chat tab's own
    // message must be missing.
    EXPECT_EQ(Notices(), std::vector<std::string>{"k要到9"}) << "the later id is not tested";
    EXPECT_EQ(ModOpen::GetLockMsg(P, JsonMapper::ToObject(R"(["both","canModOpen_LockedMod","noStart"])")),
              "k要到9");
    // An empty string stands for no locked id: "both" meets its term and noFinish has none to
    // meet.
    EXPECT_EQ(ModOpen::GetLockMsg(P, JsonMapper::ToObject(R"(["both","noFinish"])")), "");
    // GetLockMsg takes an element strictly as text and meets an exception on 3, whereas
    // CanModOpenList would convert it.
    EXPECT_EQ(ModOpen::GetLockMsg(P, JsonMapper::ToObject(R"([3,"canModOpen_LockedMod"])")), "k要到9")
        << "an element that is not a text is logged and skipped";
    EXPECT_EQ(log.Count(platform::LogType::Error, "ModOpen.GetLockMsg: 3"), 1);
    // GetLockMsg hands the text back and shows nothing itself; the notice of the list check was
    // already drained above.
    EXPECT_TRUE(Notices().empty());
}

TEST_F(ModOpenTest, ACompleteMissionWithAStartStepStaysOpenWhateverItsFinishTermsSay) {
    // Both records are complete, so the two missions differ only in whether their configuration
    // has a start step.
    Records("pve_miss",
            R"({"canAtkCity_c_xuzhou":{"cfgMissId":"canAtkCity_c_xuzhou","state":2,"finish_timestamp":9},
                          "noStart":{"cfgMissId":"noStart","state":2,"finish_timestamp":9}})");
    EXPECT_TRUE(ModOpen::CanMissCompleteChkFinish(P, "canAtkCity_c_xuzhou", true, nullptr, false));
    // The plain check ignores the record: finish_0 asks for 9 and the role has 7.
    EXPECT_FALSE(ModOpen::CanMissionCompleteRep(P, "canAtkCity_c_xuzhou", nullptr, false, false));
    EXPECT_FALSE(ModOpen::CanMissCompleteChkFinish(P, "noStart", false, nullptr, false)) << "no start step";
    // The world map builds the mission id from the city, so "c_xuzhou" leads to
    // canAtkCity_c_xuzhou and its complete record.
    EXPECT_TRUE(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_xuzhou", false));
    // With state 1 the mission is no longer complete, the shortcut falls away and the unmet finish
    // term closes the city.
    Records("pve_miss", R"({"canAtkCity_c_xuzhou":{"cfgMissId":"canAtkCity_c_xuzhou","state":1}})");
    EXPECT_FALSE(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_xuzhou", false));
    EXPECT_TRUE(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_julu", true)) << "no attack mission: true";
    EXPECT_TRUE(Notices().empty());
}

TEST_F(ModOpenTest, EachReplacementSetIsDecidedForItselfAndLeavesNoCopyBehind) {
    // The set turns the counter name into g_a, whose value 1 meets the limit of 1; g_b with 0
    // doesn't.
    EXPECT_TRUE(ModOpen::CanModOpenRep("X", "rep_unlock_equ1", ModOpen::GetRep("", "g_a"), true, true));
    EXPECT_FALSE(ModOpen::CanModOpenRep("X", "rep_unlock_equ1", ModOpen::GetRep("", "g_b"), true, true));
    EXPECT_EQ(Notices(), std::vector<std::string>{"g_b未满"});
    // Asking for g_b, g_a and g_b again would expose a copy left from the previous call, because
    // the expected answer changes each time.
    EXPECT_EQ(ModOpen::GetAreaMissCanNotCompMsg(P, "rep_unlock_equ1", ModOpen::GetRep("", "g_b")), "g_b未满");
    EXPECT_EQ(ModOpen::GetAreaMissCanNotCompMsg(P, "rep_unlock_equ1", ModOpen::GetRep("", "g_a")),
              std::nullopt);
    EXPECT_EQ(ModOpen::GetAreaMissCanNotCompMsg(P, "rep_unlock_equ1", ModOpen::GetRep("", "g_b")), "g_b未满");
    EXPECT_TRUE(MissionCFGRep::GetRepMissCFG("storyCfg_root0", "rep_unlock_equ1").IsNull())
        << "a later check without a set reads the table, not g_b's copy";
    // Without a set the placeholder stays in the counter name, which matches no counter of the
    // role, and in the message.
    EXPECT_EQ(ModOpen::GetAreaMissCanNotCompMsg(P, "rep_unlock_equ1", nullptr), "[repGenID]未满");

    // The set is read before GetRep is called again, as sets come from a pool and are reused.
    Rep* rep = ModOpen::GetRep("c_julu", "g_a");
    EXPECT_EQ(*rep->TryGetValue("repCityID"), "c_julu");
    EXPECT_EQ(*rep->TryGetValue("repGenID"), "g_a");
    // Empty arguments leave no entries, not entries with empty values.
    EXPECT_EQ(ModOpen::GetRep("", "")->Count(), 0);
}

TEST_F(ModOpenTest, AReportNamesOnlyATermOfTheMissionJustChecked) {
    // Another mission's list failed first; a locked window still reports its own term.
    EXPECT_FALSE(ModOpen::CanMissionComplete(I, "canOpen_chatTab_world", nullptr, false));
    // The check before this one recorded the chat tab's term; the notice must still name
    // LockedMod's own term.
    EXPECT_FALSE(ModOpen::CanModOpen("LockedMod", "canModOpen_LockedMod", true, true));
    EXPECT_EQ(Notices(), std::vector<std::string>{"k要到9"});
    // A list that stops at an illegal key records no term: the default text of its own mission.
    EXPECT_FALSE(ModOpen::CaseMatchTermList(MissTermParam::GetPm(P, "both", "", true),
                                            {"finish_0", "finish_9"}, true));
    // finish_0 holds for "both" and finish_9 is not configured, so no term is recorded. The
    // trailing blank is what remains once [termKey] is replaced with nothing.
    EXPECT_EQ(Notices(), std::vector<std::string>{"条件不符 AREA_P_Pve both "});
    // After a failure without a recorded term, the next lock text finds its own term again.
    EXPECT_EQ(ModOpen::GetAreaMissCanNotCompMsg(P, "canModOpen_LockedMod", nullptr), "k要到9");
}

TEST_F(ModOpenTest, AMissionThatIsNotConfiguredGivesTheLastArgument) {
    // A notice is requested, yet none appears, because the unknown id is answered with true.
    EXPECT_TRUE(ModOpen::CanMissionCompleteRep(P, "nosuch", nullptr, true, true));
    EXPECT_FALSE(ModOpen::CanMissionCompleteRep(P, "nosuch", nullptr, false, false));
    // An empty id is treated like an unconfigured one, so the last argument decides here and in
    // the next line.
    EXPECT_FALSE(ModOpen::CanMissionCompleteRep(P, "", nullptr, false, false));
    EXPECT_TRUE(ModOpen::CanMissionCompleteRep(P, "", nullptr, false, true));
    EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace tez::test
