/*
 * Checks the activity's settings and, above all, which story id is chosen when only some variants
 * exist. Each story case first installs its own story table through Stories, so the search sees
 * just the ids listed there. Where the random pick matters, Draws sets the number it uses. The
 * other cases compare favour bands, VIP numbers, costs and gift texts with the loaded tables.
 */
#include "config/tables/AtvCFGMiCai.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class AtvCFGMiCaiTest : public MissionAndMapTablesTest {
  protected:
    AtvCFGMiCaiTest() { Load("activities.json"); }

    // The dialogue stories of the activity are exactly these ids.
    static void Stories(const std::vector<std::string>& ids) {
        JsonData table = Js(R"({"ver":2})");
        // The body is a bare minimum; the search only asks whether the entry is null.
        for (const std::string& id : ids) table.SetJsonData(id, Js(R"({"0":{"type":0,"termList":[]}})"));
        // Story lookups in the area "P_Nor_Miss" are answered from this table.
        GameCFG::SetConfigForTests("storyList_normal", table);
    }
};

TEST_F(AtvCFGMiCaiTest, MostSpecificVariantWins) {
    // g_wen is civil (roleType1), g_wu military (roleType0): the target varies fastest.
    const std::vector<std::string> order = {"g_wen_g_wu",     "g_wen_roleType0",     "g_wen_def",
                                            "roleType1_g_wu", "roleType1_roleType0", "roleType1_def",
                                            "def_g_wu",       "def_roleType0",       "def_def"};
    // Each round removes the most specific story left, from all nine at k = 0 down to "def_def"
    // alone at k = 8, so the expected answer is always the first remaining one. This checks the
    // whole order and not just the winner.
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(order[k]);
        std::vector<std::string> ids;
        for (size_t j = k; j < order.size(); ++j) ids.push_back("mc_search_ask0_" + order[j] + "_0");
        Stories(ids);
        EXPECT_EQ(AtvCFGMiCai::GetStoryID_SearchAsk0("g_wen", "g_wu"), "mc_search_ask0_" + order[k] + "_0");
    }
}

TEST_F(AtvCFGMiCaiTest, VariantIndexIsPickedAmongTheConsecutiveOnes) {
    // Index 2 is left out on purpose: the series ends there, and index 3 is never offered to the
    // draw.
    Stories({"mc_search_city_targen_dia_g_wu_0", "mc_search_city_targen_dia_g_wu_1",
             "mc_search_city_targen_dia_g_wu_3"});
    Draws({0.0});
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_SearchTargetGenCityDia("g_wu"), "mc_search_city_targen_dia_g_wu_0");
    Draws({0.99});
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_SearchTargetGenCityDia("g_wu"), "mc_search_city_targen_dia_g_wu_1");
    // Read straight after the call, since the next story id overwrites the list.
    EXPECT_EQ(AtvCFGMiCai::cacheInts, (std::vector<int>{0, 1}));
    // The pick's scratch list is cacheInts; the text list beside it stays as made.
    EXPECT_TRUE(AtvCFGMiCai::cacheList.empty());

    // No variant at all: "def" everywhere and index 0, although that story does not exist.
    Stories({});
    // "gift" and "Comp" survive in the fallback because they belong to the format, while the
    // "hg40" that a favour of 50 would give is replaced by "def".
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_VisitAnswer0("g_wu", "g_wen", true, 50.0f, true),
              "mc_visit_answer0_gift_def_def_Comp_def_0");
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_SearchRwd("g_wu"), "mc_search_other_rwd_0");
}

TEST_F(AtvCFGMiCaiTest, FormatsOfTheVisitStories) {
    // Each id can be reached by just one kind of fallback: an empty target, a target matched by
    // role type, an asker matched by role type. The last id is a decoy that must not be chosen for
    // g_odd.
    Stories({"mc_visit_result_def_NoComp_hg40_0", "mc_visit_ask0_gift_g_wu_roleType1_hg80_0",
             "mc_visit_answer0_roleType0_def_NoComp_hg0_0", "mc_visit_ask0_roleType1_def_def_0"});
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_ShowVisitResult("", false, 45.0f), "mc_visit_result_def_NoComp_hg40_0");
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_VisitAsk0("g_wu", "g_wen", 80.0f, true),
              "mc_visit_ask0_gift_g_wu_roleType1_hg80_0");
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_VisitAnswer0("g_wu", "", false, 1.0f, false),
              "mc_visit_answer0_roleType0_def_NoComp_hg0_0");
    // A role type without a name of its own falls through to "def".
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_VisitAsk0("g_odd", "", 0.0f, false), "mc_visit_ask0_def_def_def_0");
    // With a story under its own id, g_odd is found by entry 0 of its candidates, so the missing
    // role type name does not matter. The favour key "hg0" has no story and gives way to "def".
    Stories({"mc_visit_ask0_roleType1_def_def_0", "mc_visit_ask0_g_odd_def_def_0"});
    EXPECT_EQ(AtvCFGMiCai::GetStoryID_VisitAsk0("g_odd", "", 0.0f, false), "mc_visit_ask0_g_odd_def_def_0");
}

TEST_F(AtvCFGMiCaiTest, FavourKeys) {
    // Both bounds are tested from either side: 39 becomes 39.01, is cut to 39 and stays in "hg0",
    // while 40 starts the next band.
    struct Case {
        float hg;
        const char* key;
    } cases[] = {{0.0f, "hg0"},   {39.0f, "hg0"},    {40.0f, "hg40"},
                 {79.0f, "hg40"}, {79.995f, "hg80"}, {80.0f, "hg80"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hg);
        EXPECT_EQ(AtvCFGMiCai::GetHgKey(c.hg), c.key);
    }
}

TEST_F(AtvCFGMiCaiTest, TimesCostsAndGifts) {
    struct Case {
        int vip;
        bool skip;
        int times, cdSec, lowest;
    } cases[] = {
        {-1, false, 3, 1800, 1}, {0, false, 3, 1800, 1}, {2, true, 5, 1200, 2}, {30, true, 5, 1200, 2}};
    // VIP -1 gives the same numbers as 0, and 30 the same as 2, so levels outside the arrays take
    // the nearest end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        EXPECT_EQ(AtvCFGMiCai::CanVisitSkipHorseRun(c.vip), c.skip);
        EXPECT_EQ(AtvCFGMiCai::GetSearchDayMaxTimes(c.vip), c.times);
        EXPECT_EQ(AtvCFGMiCai::GetSearchCDSec(c.vip), c.cdSec);
        EXPECT_EQ(AtvCFGMiCai::GetSearchGenLowest(c.vip), c.lowest);
    }
    // 900 differs from both VIP results above, which shows that the displayed cool-down has a
    // source of its own.
    EXPECT_EQ(AtvCFGMiCai::GetSearchCDSec_Show(), 900);
    EXPECT_EQ(AtvCFGMiCai::search_tl(), 3);
    EXPECT_EQ(AtvCFGMiCai::GetSearchMustFindCostClone().ToJson(), R"([{"type":9,"num":88,"id":"gold"}])");
    EXPECT_EQ(AtvCFGMiCai::GetVisitCostArrClone(1).ToJson(), R"([{"type":9,"id":"gold","num":10}])");
    // Type 2 stands for any type but 1 and gets the copper cost.
    EXPECT_EQ(AtvCFGMiCai::GetVisitCostArrClone(2).ToJson(), R"([{"type":9,"id":"copper","num":100}])");
    EXPECT_EQ(AtvCFGMiCai::GetVisitGiftInfo("gf1"), "一壶好酒");
    EXPECT_EQ(AtvCFGMiCai::GetVisitGiftInfo("gf9"), "");

    // The list starts with three old entries to show that it is emptied before filling, and that
    // the caller's own list is returned.
    std::vector<int32_t> types{9, 9, 9};
    EXPECT_EQ(AtvCFGMiCai::GetVisitRoleTypes(&types), &types);
    EXPECT_EQ(types, std::vector<int32_t>{1});
    // Starting at -1 shows that both outputs are written even for an empty id. The log check at
    // the end confirms that this case reports no error.
    int roleType = -1, gender = -1;
    AtvCFGMiCai::CalcGenCfgValue("", roleType, gender);
    EXPECT_EQ(roleType, 0);
    EXPECT_EQ(gender, 0);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace tez::test
