/*
 * Checks the generated mission copies through the readers that use them, mainly MissionCFG and
 * StoryCFG. The tests follow a copy from its making over its replacement to its clearing, then the
 * fallback to the pseudo-area and the synthetic story mission. Several keep a handle to an earlier
 * object on purpose, because changes in place are part of what callers see.
 */
#include "config/tables/MissionCFGRep.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/StoryCFG.h"
#include "core/CoreExceptions.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class MissionCFGRepTest : public MissionAndMapTablesTest {
  protected:
    // Map "root1" makes storyCfg_root1 the real area of the pseudo-area.
    MissionCFGRepTest() {
        Load("missions.json");
        OverrideRoleMap(1, "root1");
    }
};

TEST_F(MissionCFGRepTest, CopiesHaveTheirPlaceholdersFilled) {
    // Both placeholders occur in the mission and its story; the last argument asks for the story's
    // copy.
    CacheRepMissValue& value = MissionCFGRep::CreateRepMissCFG(
        "storyCfg_root1", "m_rep", Rep::GetRep("who", "张飞", "where", "涿郡"), true);
    EXPECT_EQ(value.cfgMissID, "m_rep");
    // The id has no placeholder, so the real id equals the configured one.
    EXPECT_EQ(value.realMissID, "m_rep");
    EXPECT_EQ(value.storyID, "s_rep");
    const JsonData copy = MissionCFG::GetMissCFG("storyCfg_root1", "m_rep");
    // The normal reader finds the generated copy before the table's entry.
    EXPECT_EQ(copy, value.cfgJs);
    EXPECT_EQ(copy["name"].ToText(), "护送张飞");
    // Filling reaches strings inside nested arrays and objects, also in the middle of a text.
    EXPECT_EQ(copy["ruleObj"].ToJson(), R"({"finish_0":{"tip":["去涿郡",{"deep":"张飞在涿郡"}]}})");
    EXPECT_EQ(copy["CfgMissID"].ToText(), "m_rep");
    // The table itself is untouched, and the story got its copy with the same values.
    EXPECT_EQ(MissionCFG::GetMissCFGDirect("storyCfg_root1", "m_rep")["name"].ToText(), "护送[who]");
    EXPECT_EQ(StoryCFG::GetStoryCFG("storyCfg_root1", "s_rep").ToJson(),
              R"({"0":{"type":0,"text":"张飞来了","termList":["涿郡"]}})");

    // Without repStoryAuto the story id of the last call stays in the shared record.
    CacheRepMissValue& again = MissionCFGRep::CreateRepMissCFG("storyCfg_root1", "m_plain", nullptr, false);
    // The same record as before, so value now describes m_plain too; a caller has to copy what it
    // needs before the next call.
    EXPECT_EQ(&again, &value);
    EXPECT_EQ(again.storyID, "s_rep");
    EXPECT_EQ(again.cfgMissID, "m_plain");
}

TEST_F(MissionCFGRepTest, ReplacingACopyEmptiesTheOldObject) {
    MissionCFGRep::CreateRepMissCFG("storyCfg_root1", "m_rep", Rep::GetRep("who", "甲"), true);
    // Both handles are taken before the second call, to see what happens to objects still held.
    const JsonData firstMission = MissionCFG::GetMissCFG("storyCfg_root1", "m_rep");
    const JsonData firstStory = StoryCFG::GetStoryCFG("storyCfg_root1", "s_rep");
    MissionCFGRep::CreateRepMissCFG("storyCfg_root1", "m_rep", Rep::GetRep("who", "乙"), true);
    // Emptied, not just detached: code that keeps a copy across a new generation ends up with no
    // fields.
    EXPECT_EQ(firstMission.Count(), 0);
    EXPECT_EQ(firstStory.Count(), 0);
    EXPECT_EQ(MissionCFG::GetMissName("storyCfg_root1", "m_rep"), "护送乙");
    EXPECT_EQ(StoryCFG::GetStoryCFG("storyCfg_root1", "s_rep")["0"]["text"].ToText(), "乙来了");

    // An unknown mission changes nothing.
    EXPECT_THROW(MissionCFGRep::CreateRepMissCFG("storyCfg_root1", "nosuch", nullptr, true),
                 KeyNotFoundException);
    // The exception comes before the old copy is touched, so the last good one still answers.
    EXPECT_EQ(MissionCFG::GetMissName("storyCfg_root1", "m_rep"), "护送乙");

    const JsonData second = MissionCFG::GetMissCFG("storyCfg_root1", "m_rep");
    MissionCFGRep::ClearRepMissCFG("storyCfg_root1", "m_rep", true);
    EXPECT_EQ(second.Count(), 0);
    // With the copy gone the table's entry shows through again, its placeholder unfilled.
    EXPECT_EQ(MissionCFG::GetMissName("storyCfg_root1", "m_rep"), "护送[who]");
    // The story went back as well because clearStoryAuto was true.
    EXPECT_EQ(StoryCFG::GetStoryCFG("storyCfg_root1", "s_rep")["0"]["text"].ToText(), "[who]来了");
    MissionCFGRep::ClearRepMissCFG("storyCfg_root1", "m_rep", true);  // nothing left to clear
}

TEST_F(MissionCFGRepTest, PseudoAreaCopiesServeEveryCampaignArea) {
    MissionCFGRep::SetRepMissCFGDirect("AREA_P_Pve", "m_x", Js(R"({"type":6,"finishType":0})"));
    // None of these areas has its own copy of m_x at this point except the pseudo-area.
    for (const char* area : {"storyCfg_root1", "storyCfg_root2", "AREA_P_Pve"}) {
        SCOPED_TRACE(area);
        EXPECT_EQ(MissionCFG::GetMissType(area, "m_x"), 6);
    }
    // The name does not begin with "storyCfg_root", so there is no fallback, and -1 means no
    // entry.
    EXPECT_EQ(MissionCFG::GetMissType("storyCfg_static", "m_x"), -1);
    // An area's own copy comes first.
    MissionCFGRep::SetRepMissCFGDirect("storyCfg_root2", "m_x", Js(R"({"type":7,"finishType":0})"));
    // 7 and not 6: the pseudo-area is asked only when the area itself holds nothing for the
    // mission.
    EXPECT_EQ(MissionCFG::GetMissType("storyCfg_root2", "m_x"), 7);
}

TEST_F(MissionCFGRepTest, SyntheticStoryMission) {
    const JsonData made = MissionCFGRep::CreateCommonStoryMissCFG("P_Nor_Miss", "cs1", "st1");
    // The text fixes the order of the keys as well; "actionData" is last because it is set after
    // the entry is built.
    EXPECT_EQ(
        made.ToJson(),
        R"({"CfgMissID":"cs1","type":0,"group":"storytest","groupIndex":0,"finishType":0,"city":"innerCity",)"
        R"("name":"测试剧情任务","genIcon":[],"genName":"","actionType":0,"rwdIDArr":[],"ruleObj":{},)"
        R"("actionData":"st1"})");
    const JsonData again = MissionCFGRep::CreateCommonStoryMissCFG("P_Nor_Miss", "cs1", "st2");
    // The second call must hand out the same object, which is why made shows "st2" although it was
    // returned for "st1".
    EXPECT_EQ(again, made);
    EXPECT_EQ(made["actionData"].ToText(), "st2");
    // No table entry is needed: the synthetic mission is found by the usual readers like any other
    // copy.
    EXPECT_EQ(MissionCFG::GetMissName("P_Nor_Miss", "cs1"), "测试剧情任务");
}

}  // namespace
}  // namespace tez::test
