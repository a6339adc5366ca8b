/*
 * Checks the readers of "basic" against the fixture table and against small tables set inside the
 * tests. The replaced tables cover missing sections, wrong node types and empty lists, where the
 * readers have to return their fallbacks. Index tests pin down the clamp at the end of an array
 * and the lower clamp that only the VIP readers have.
 */
#include "config/tables/BasicCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/CoreExceptions.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class BasicCFGTest : public MissionAndMapTablesTest {
  protected:
    BasicCFGTest() { Load("basic.json"); }
};

TEST_F(BasicCFGTest, VipLevelOfPayTotal) {
    // Totals 9 and 10 lie on either side of a threshold and show that reaching it is enough. A
    // total of 3 against [5,10] is below the first threshold and gives -1, the same answer as a
    // table without a usable list.
    struct Case {
        const char* thresholds;
        int64_t payTotal;
        int vip;
    } cases[] = {{"[0,10,100]", 0, 0},    {"[0,10,100]", 9, 0}, {"[0,10,100]", 10, 1},
                 {"[0,10,100]", 5000, 2}, {"[5,10]", 3, -1},    {"[]", 0, -1},
                 {"null", 0, -1},         {"5", 0, -1}};  // a missing list or no list at all
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thresholds) + " " + std::to_string(c.payTotal));
        // The threshold text goes into the JSON unquoted, so null and 5 arrive as a null node and
        // a number node.
        GameCFG::SetConfigForTests(
            "basic", Js(std::string(R"({"ver":2,"public":{"vip_LvNum":)") + c.thresholds + "}}"));
        EXPECT_EQ(BasicCFG::GetVip(c.payTotal), c.vip);
    }
    GameCFG::SetConfigForTests("basic", Js(R"({"ver":3,"public":{"vip_LvNum":[0,10,100]}})"));
    // The top level is the count less one, 2 for three thresholds.
    EXPECT_EQ(BasicCFG::GetTopVip(), 2);
}

TEST_F(BasicCFGTest, ArraysTakeTheirLastEntryPastTheEnd) {
    const JsonData arr = Js("[1,2,3]");
    EXPECT_EQ(BasicCFG::GetIndexInt(arr, 7), 3);
    EXPECT_EQ(BasicCFG::GetIndexInt(arr, 1), 2);
    // No lower clamp for counts and ranks...
    EXPECT_THROW(BasicCFG::GetIndexInt(arr, -1), ArgumentOutOfRangeException);
    // ...but a VIP level of -1 (a total below the first threshold) reads entry 0.
    EXPECT_EQ(BasicCFG::GetVipIndexInt(arr, -1), 1);
    // At the upper end the VIP reader clamps as GetIndexInt does.
    EXPECT_EQ(BasicCFG::GetVipIndexInt(arr, 9), 3);

    EXPECT_EQ(BasicCFG::GetGenBreakNeedNum(9, 2), 40);
    EXPECT_EQ(BasicCFG::GetGenBreakNeedNum(1, 2), 10);
    EXPECT_EQ(BasicCFG::GetGenAwakeNeedNum(5, 2), 2);
    EXPECT_EQ(BasicCFG::GetGenConvertProp(1), "cv1");
}

TEST_F(BasicCFGTest, SectionReadsFallBackToTheirDefault) {
    const JsonData def(7);
    EXPECT_EQ(BasicCFG::GetCfgJson("gen", "noSuchKey", def), def);
    EXPECT_EQ(BasicCFG::GetCfgJson("noSection", "breakNameArr", def), def);
    // Without a default argument the caller gets a null node.
    EXPECT_TRUE(BasicCFG::GetCfgJson("gen", "noSuchKey").IsNull());
    EXPECT_EQ(BasicCFG::GetCfgJsonInt("public", "maxChatChars", 64), 64);
    EXPECT_EQ(BasicCFG::GetCfgJsonInt("gen", "breakGap", 10), 10);
    EXPECT_EQ(BasicCFG::GetCfgJson("public", "vip_LvNum").Count(), 3);
}

TEST_F(BasicCFGTest, InheritLevelFollowsTheRoleVip) {
    // The role without a basic record is VIP 0.
    EXPECT_EQ(BasicCFG::GetTopInheritLv(), 20);
    // An empty "public" section removes the level list, which leaves the built-in 10.
    GameCFG::SetConfigForTests("basic", Js(R"({"ver":2,"public":{}})"));
    EXPECT_EQ(BasicCFG::GetTopInheritLv(), 10);
}

TEST_F(BasicCFGTest, AwakeBreakLabel) {
    // Counts 10, 11 and 20 sit at the ends of a round of ten. Awakening 5 lies past the names, so
    // nothing stands before the dot.
    struct Case {
        int awake, breakTimes;
        const char* label;
    } cases[] = {{0, 11, "初醒·突破1"}, {1, 10, "二醒·突破10"}, {0, 20, "初醒·突破10"},
                 {0, 0, "初醒·突破0"},  {0, 1, "初醒·突破1"},   {5, 3, "·突破3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(BasicCFG::GetGenAwakeBreakStr(c.awake, c.breakTimes), c.label);
    }
    // A basic table without the names (or without "gen") labels the break-throughs alone.
    for (const char* table :
         {R"({"ver":2,"gen":{}})", R"({"ver":2,"gen":{"breakNameArr":"x"}})", R"({"ver":2})"}) {
        SCOPED_TRACE(table);
        GameCFG::SetConfigForTests("basic", Js(table));
        // Awakening 1 has a name in the fixture table, so the blank name here comes from the
        // replaced table.
        EXPECT_EQ(BasicCFG::GetGenAwakeBreakStr(1, 2), "·突破2");
    }
}

TEST_F(BasicCFGTest, ItemCellLookTakesTheFirstMatchingRuleElseTheLast) {
    struct Case {
        const char* item;
        int back;
        const char* color;
    } cases[] = {
        {"it_q5", 5, "ff3d2e"}, {"it_q3", 2, "4989ff"}, {"it_none", 7, "35d50a"}, {"unknown", 7, "35d50a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Both outputs start at values that no case expects, so a case passes only if the call
        // writes them.
        int back = -1;
        std::string color = "x";
        BasicCFG::CalcGridItemValues(c.item, back, color);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(color, c.color);
    }
    GameCFG::SetConfigForTests("basic", Js(R"({"ver":2,"grids":[]})"));
    int back = -1;
    std::string color = "x";
    // With no rules there is not even a last one to fall back on, so the reset values come out.
    BasicCFG::CalcGridItemValues("it_q5", back, color);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(color, "");

    // The rule names none of the three keys and therefore accepts any item.
    EXPECT_TRUE(BasicCFG::CaseMatchItemJs(Js(R"({"outBackIndex0":1})"), 1, 2, 3));
    // The extType agrees, but quality 4 against 3 is enough to reject the item.
    EXPECT_FALSE(BasicCFG::CaseMatchItemJs(Js(R"({"extType":2,"quality":4})"), 1, 2, 3));
}

TEST_F(BasicCFGTest, ViceOpensForListedQualities) {
    EXPECT_TRUE(BasicCFG::OpenVice("g_wei"));
    EXPECT_FALSE(BasicCFG::OpenVice("g_xun"));
    // An id without a general must read as closed.
    EXPECT_FALSE(BasicCFG::OpenVice("g_unknown"));
}

}  // namespace
}  // namespace tez::test
