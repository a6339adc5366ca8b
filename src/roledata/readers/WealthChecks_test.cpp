// Affordability of costs, the lack chosen and how it is shown (guide story or fly-up text), and
// the overflow warning before a reward is claimed.
#include <gtest/gtest.h>

#include <string>

#include "config/GameCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/StoryCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RWealth.h"
#include "roledata/readers/RWealthChkOverFlow.h"
#include "roledata/readers/RWealthExt.h"
#include "roledata/readers/RWealthGetLack.h"
#include "roledata/readers/RWealthLack.h"
#include "roledata/readers/ReadersTestFixture.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// Adds the mission and story tables to the readers' fixture and gives a few goods a lack message.
// The tests then read what was reported from the static lists flownUp, missionsRun and
// confirmsAsked instead of from a window.
class WealthChecksTest : public ReadersTest {
  protected:
    // The base fixture is set up first and torn down last, so the tables are filled only after its
    // own set-up has run.
    void SetUp() override {
        ReadersTest::SetUp();
        ResetMissionTables();
        Table("propCon", R"({"p1":{"name":"令"},"p2":{"name":"符"}})");
        // Each lack's message names what it is about, so a test sees which lack was reported.
        Table("lackInfo", R"({"9":{"gold":{"infoStr":"缺[name]:[lackNum]/[needNum]/[stockNum]"},
                                    "food":{"infoStr":"缺粮[lackNum]"}},
                              "3":{"p1":{"infoStr":"缺p1:[lackNum]"}}})");
    }
    void TearDown() override {
        ResetMissionTables();
        ReadersTest::TearDown();
    }
    // These three keep static state. Without the reset, a guide story set by one test could
    // replace the fly-up text that another test expects.
    static void ResetMissionTables() {
        MissionCFGInfo::ResetForTests();
        MissionCFGRep::ResetForTests();
        StoryCFGRep::ResetForTests();
    }
    static JsonData Cost(const std::string& json) { return JsonMapper::ToObject(json); }
    // Gives "" when nothing has flown up, so a case can expect "" for no message. The list grows
    // with each report, which is why the loops clear it before each case.
    static std::string LastFlown() {
        return RWealthGetLack::flownUp.empty() ? std::string() : RWealthGetLack::flownUp.back();
    }
};

TEST_F(WealthChecksTest, ACostIsAffordableUpToTheLastUnit) {
    struct Case {
        int owned;
        bool enough;
        // The message reads lack/need/stock: with 99 owned of 100 needed it is 1/100/99.
        const char* shown;
    } cases[] = {{150, true, ""}, {100, true, ""}, {99, false, "缺gold:1/100/99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        RWealthGetLack::flownUp.clear();
        Apply(R"({"materials":{"gold":)" + std::to_string(c.owned) + "}}");
        // The last argument decides whether a lack is also shown. With false the answer is the
        // same, but nothing may fly up.
        EXPECT_EQ(RWealth::IsEnough(RwdPm::AddMaterial("gold", 100), false), c.enough);
        EXPECT_TRUE(RWealthGetLack::flownUp.empty());
        EXPECT_EQ(RWealth::IsEnough(RwdPm::AddMaterial("gold", 100), true), c.enough);
        EXPECT_EQ(LastFlown(), c.shown);
    }
    // An empty cost and a null one both count as affordable, even when reporting is on.
    EXPECT_TRUE(RWealth::IsEnough(RwdPm::GetEmptyObjs(), true));
    EXPECT_TRUE(RWealth::IsEnough(JsonData(nullptr), true));
}

TEST_F(WealthChecksTest, LackRecordsSumByTypeAndIdAndCountIn64Bits) {
    Table("propCon", R"({"gold":{"name":"金令"}})");
    Apply(R"({"materials":{"gold":5},"props":{"s1":{"id":"gold","num":50}}})");
    // A prop whose id reads like a material is checked against the props, not against the gold.
    JsonData cost = Cost(R"([{"type":9,"id":"gold","num":3},{"type":3,"id":"gold","num":40},
                            {"type":9,"id":"gold","num":4}])");
    // The two gold entries need 3 + 4 = 7 against a stock of 5, though either alone would fit. The
    // 40 props are covered by the 50 owned, so a single record remains.
    const JsonData lacks = RWealthExt::GetLackFromCost(cost);
    ASSERT_FALSE(lacks.IsNull());
    ASSERT_EQ(lacks.Count(), 1);
    EXPECT_EQ(lacks[0].ToJson(), R"({"id":"gold","type":9,"stockNum":5,"needNum":7})");

    // 2e9 + 2e9 does not wrap into an affordable negative need.
    Apply(R"({"materials":{"gold":2000000000}})");
    // The sum is 4000000000, which 32 bits would turn into -294967296. The lack shown is
    // 4000000000 - 2000000000.
    cost = Cost(R"([{"type":9,"id":"gold","num":2000000000},{"type":9,"id":"gold","num":2000000000}])");
    EXPECT_FALSE(RWealth::IsEnough(cost, true));
    EXPECT_EQ(LastFlown(), "缺gold:2000000000/4000000000/2000000000");
    // A lack reported as an object keeps 64 bits too: 6000000000 - 1 is still printed in full.
    RWealthLack::ReportLackJsonObj(Cost(R"({"type":9,"id":"gold","needNum":6000000000,"stockNum":1})"));
    EXPECT_EQ(LastFlown(), "缺gold:5999999999/6000000000/1");
}

TEST_F(WealthChecksTest, TheReportedLackByWeightThenByCostOrder) {
    Apply(R"({"materials":{"gold":0,"food":0}})");
    // In the last two cases food lacks 8 and gold lacks 1, yet swapping the entries swaps the
    // message, so the missing amount plays no part in the choice.
    struct Case {
        const char* name;
        const char* cost;
        const char* shown;
    } cases[] = {
        // Gold and a prop, neither described: the material weighs 500 against 100.
        {"material before prop", R"([{"type":3,"id":"p2","num":1},{"type":9,"id":"iron","num":1}])",
         "wealth_lack_def_prompt_msg"},
        // A described prop (100 + 1000) beats a material without an entry (500).
        {"described prop first", R"([{"type":9,"id":"iron","num":1},{"type":3,"id":"p1","num":2}])",
         "缺p1:2"},
        // Equal weights: the earliest cost entry.
        {"earliest of equals", R"([{"type":9,"id":"food","num":8},{"type":9,"id":"gold","num":1}])", "缺粮8"},
        {"earliest of equals, turned", R"([{"type":9,"id":"gold","num":1},{"type":9,"id":"food","num":8}])",
         "缺gold:1/1/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RWealthGetLack::flownUp.clear();
        EXPECT_FALSE(RWealth::IsEnough(Cost(c.cost), true));
        // Two goods are lacking in each case, but only the chosen one is reported.
        ASSERT_EQ(RWealthGetLack::flownUp.size(), 1u);
        EXPECT_EQ(LastFlown(), c.shown);
    }
    // The first case reported the iron, not the prop: its guide story id says so.
    Table("missInfo", R"({"P_Nor_Miss":{"story":"storyNor"}})");
    // Both lacks get a guide story, named lack_, type, id, so the story that runs tells which lack
    // was chosen. Only the iron has a mission of its own, so its mission id is the story's name
    // and not the default one.
    Table("storyNor", R"({"lack_9_iron":{"0":{}},"lack_3_p2":{"0":{}}})");
    Table("P_Nor_Miss", R"({"lack_9_iron":{"name":"铁"}})");
    EXPECT_FALSE(RWealth::IsEnough(Cost(cases[0].cost), true));
    ASSERT_EQ(RWealthGetLack::missionsRun.size(), 1u);
    EXPECT_EQ(RWealthGetLack::missionsRun[0].missId, "lack_9_iron");
    // Neither type has a lackInfo entry in this fixture, so these are the bare type weights
    // without the 1000 for a description.
    EXPECT_EQ(RWealthLack::getLackObjPow(6, "g"), 400);
    EXPECT_EQ(RWealthLack::getLackObjPow(11, "e"), 0);
}

TEST_F(WealthChecksTest, AGuideStoryWithoutItsMissionRunsTheDefaultGuideMission) {
    // The area P_Nor_Miss points to its story table, and that table has the story for gold, but no
    // mission is set under the same name.
    Table("missInfo", R"({"P_Nor_Miss":{"story":"storyNor"}})");
    Table("storyNor", R"({"lack_9_gold":{"0":{}}})");
    RWealthLack::ReportLackTypeIDNum(9, "gold", 10, 3);
    // A guide story takes the place of the fly-up text; the two are not shown together.
    EXPECT_TRUE(RWealthGetLack::flownUp.empty());
    ASSERT_EQ(RWealthGetLack::missionsRun.size(), 1u);
    const RWealthGetLack::MissionRun& run = RWealthGetLack::missionsRun[0];
    EXPECT_EQ(run.opener, "RWealthGetLack");
    EXPECT_EQ(run.area, "P_Nor_Miss");
    EXPECT_EQ(run.missId, "defLackMiss_0_0_0");
    EXPECT_EQ(run.defStoryIndex, 0);
    EXPECT_EQ(run.parIndex, 0);
    EXPECT_FALSE(run.forcePlay);
    // The default mission must be found through the ordinary mission lookup. Its actionData
    // carries the story id, which is how one general mission plays the story of this particular
    // lack.
    EXPECT_EQ(MissionCFG::GetMissCFG("P_Nor_Miss", "defLackMiss_0_0_0").ToJson(),
              R"({"cfgMissId":"","type":0,"group":"davado","groupIndex":0,"finishType":0,"city":"innerCity",)"
              R"("name":"测试剧情任务","genIcon":[],"genName":"","actionType":0,"rwdIDArr":[],)"
              R"("actionData":"lack_9_gold"})");
    // The object returned must survive a Clear by its user, so its actionData is read again
    // afterwards. The capture is limited to the block around that call.
    JsonData kept = RWealthGetLack::GetDefLackMissObj("lack_3_p1");
    {
        LogCapture logs;
        kept.Clear();  // kept for the whole run
    }
    EXPECT_EQ(kept["actionData"].ToText(), "lack_3_p1");
}

TEST_F(WealthChecksTest, ServerLackReportsAreCheckedAndTheirIdsCannotOpenMarkup) {
    RWealthLack::ReportLackJsonObj(Cost(R"({"type":9})"));  // no id: ignored
    // An id without a type is ignored as well, and so is a null report.
    RWealthLack::ReportLackJsonObj(Cost(R"({"id":"gold"})"));
    RWealthLack::ReportLackJsonObj(JsonData(nullptr));
    EXPECT_TRUE(RWealthGetLack::flownUp.empty());
    Table("lackInfo", R"({"6":{"<b>x":{"infoStr":"缺[name]"}}})");
    // The id stands in for [name] in the message. A message must still appear, but without a raw
    // <b> that the rich text would take as a tag. The missing needNum and stockNum do not stop the
    // report.
    RWealthLack::ReportLackJsonObj(Cost(R"({"type":6,"id":"<b>x"})"));
    ASSERT_EQ(RWealthGetLack::flownUp.size(), 1u);
    EXPECT_EQ(LastFlown().find("<b>"), std::string::npos);
}

TEST_F(WealthChecksTest, AnUnknownCostIdIsAffordable) {
    // Opened before the call, since the error about the unknown id is logged during it.
    LogCapture logs;
    EXPECT_TRUE(RWealth::IsEnoughCostID("noSuchCost", true));
    EXPECT_TRUE(logs.Contains("错误的RwdID noSuchCost"));
    EXPECT_TRUE(RWealthGetLack::flownUp.empty());
}

TEST_F(WealthChecksTest, OverflowAsksBeforeAMaterialPassesItsCap) {
    // The cap of 1000 holds for food and iron here: 980 + 20 reaches it exactly and passes, 980 +
    // 50 goes over, and 10 + 991 = 1001 is over by one.
    Table("playerInit", R"({"resourceTop":{"value":1000}})");
    Apply(R"({"materials":{"food":980,"iron":10}})");
    int confirmed = 0;
    int cancelled = 0;
    const auto confirm = [&] { ++confirmed; };
    const auto cancel = [&] { ++cancelled; };
    // Each entry is measured alone against the stock, so 20 and 20 food pass although together
    // they would make 1020. In a custom text [p0] becomes the names of the materials over the cap,
    // joined by "、". A related id ending in _skipOverflow turns the question off.
    struct Case {
        const char* name;
        const char* rwd;
        const char* custom;
        const char* related;
        const char* asked;  // "" confirms at once
    } cases[] = {
        {"within the cap", R"([{"type":9,"id":"food","num":20}])", "", "", ""},
        {"over the cap", R"([{"type":9,"id":"food","num":50}])", "", "", "materials_to_top"},
        {"own text", R"([{"type":9,"id":"food","num":50},{"type":9,"id":"iron","num":991}])", "满了：[p0]",
         "", "满了：food、iron"},
        {"entries not summed", R"([{"type":9,"id":"food","num":20},{"type":9,"id":"food","num":20}])", "", "",
         ""},
        {"no cap", R"([{"type":9,"id":"gold","num":5000000}])", "", "", ""},
        {"a prop", R"([{"type":3,"id":"p1","num":5000}])", "", "", ""},
        {"skipped", R"([{"type":9,"id":"food","num":50}])", "", "r1_skipOverflow", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lambdas hold these counters by reference, so resetting them here starts each case
        // at zero.
        confirmed = cancelled = 0;
        RWealthChkOverFlow::confirmsAsked.clear();
        std::vector<std::string> related;
        if (*c.related) related.push_back(c.related);
        RWealthChkOverFlow::CheckOverFlowIfAdd(Cost(c.rwd), confirm, cancel, c.custom, related);
        // With nothing to ask, confirm has already run when the call returns, and no question is
        // recorded.
        if (*c.asked == '\0') {
            EXPECT_EQ(confirmed, 1);
            EXPECT_TRUE(RWealthChkOverFlow::confirmsAsked.empty());
            continue;
        }
        // While the question is open neither outcome may have happened. The recorded callbacks are
        // then called by hand, as the two buttons would, and each must reach its own counter once.
        EXPECT_EQ(confirmed, 0);
        ASSERT_EQ(RWealthChkOverFlow::confirmsAsked.size(), 1u);
        EXPECT_EQ(RWealthChkOverFlow::confirmsAsked[0].msg, c.asked);
        RWealthChkOverFlow::confirmsAsked[0].cancelFun();
        EXPECT_EQ(cancelled, 1);
        RWealthChkOverFlow::confirmsAsked[0].confirmFun();
        EXPECT_EQ(confirmed, 1);
    }
    // Without callbacks nothing is called, and an unknown reward id rolls to nothing.
    RWealthChkOverFlow::CheckOverFlowIfAdd(Cost(R"([{"type":9,"id":"food","num":50}])"), nullptr, nullptr, "",
                                           {});
    LogCapture logs;
    confirmed = 0;
    // An empty reward passes no cap, so confirm runs at once.
    RWealthChkOverFlow::CheckOverFlowIfAddID("noSuchRwd", confirm);
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace tez::test
