#include "config/tables/StoryCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/StoryParType.h"
#include "core/CoreExceptions.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class StoryCFGTest : public MissionAndMapTablesTest {
  protected:
    StoryCFGTest() {
        Load("missions.json");
        OverrideRoleMap(1, "root1");
    }
};

using StoryCFGRepTest = StoryCFGTest;

TEST_F(StoryCFGTest, StoriesOfTheCurrentCampaignArea) {
    EXPECT_EQ(StoryCFG::GetStoryCFG("AREA_P_Pve", "s1"), StoryCFG::GetStoryCFG("storyCfg_root1", "s1"));
    OverrideRoleMap(2, "root2");
    EXPECT_EQ(StoryCFG::GetStoryCFG("AREA_P_Pve", "s1")["0"]["text"].ToText(), "二图");
    EXPECT_TRUE(StoryCFG::GetStoryCFG("AREA_P_Pve", "nosuch").IsNull());
    EXPECT_TRUE(StoryCFG::GetTotalStoryCFG("nowhere").IsNull());
}

TEST_F(StoryCFGRepTest, PseudoAreaCopiesServeCampaignAreasOnly) {
    StoryCFGRep::CreateRepStoryCFG("AREA_P_Pve", "s1", nullptr);
    const JsonData copy = StoryCFGRep::GetRepStoryCFG("AREA_P_Pve", "s1");
    ASSERT_FALSE(copy.IsNull());
    EXPECT_EQ(StoryCFGRep::GetRepStoryCFG("storyCfg_root1", "s1"), copy);
    EXPECT_EQ(StoryCFG::GetStoryCFG("storyCfg_root2", "s1"), copy);
    EXPECT_TRUE(StoryCFGRep::GetRepStoryCFG("storyCfg_static", "s1").IsNull());
    EXPECT_EQ(StoryCFG::GetStoryCFG("storyCfg_static", "s1")["0"]["text"].ToText(), "静态");
}

TEST_F(StoryCFGRepTest, ASecondCopyIsMadeFromTheTable) {
    const JsonData first =
        StoryCFGRep::CreateRepStoryCFG("storyCfg_root1", "s_rep", Rep::GetRep("who", "甲"));
    EXPECT_EQ(first["0"]["text"].ToText(), "甲来了");
    const JsonData second =
        StoryCFGRep::CreateRepStoryCFG("storyCfg_root1", "s_rep", Rep::GetRep("who", "乙"));
    EXPECT_EQ(second["0"]["text"].ToText(), "乙来了");
    EXPECT_EQ(first.Count(), 0);
    EXPECT_EQ(StoryCFG::GetStoryCFG("storyCfg_root1", "s_rep"), second);
}

TEST_F(StoryCFGRepTest, ListIsCreatedFromTheLastId) {
    // The walk stops at the unknown id, so only the ids after it in the list have copies.
    EXPECT_THROW(
        StoryCFGRep::CreateRepStoryCFGList("storyCfg_root1", Js(R"(["s_a","nosuch","s_c"])"), nullptr),
        KeyNotFoundException);
    EXPECT_FALSE(StoryCFGRep::GetRepStoryCFG("storyCfg_root1", "s_c").IsNull());
    EXPECT_TRUE(StoryCFGRep::GetRepStoryCFG("storyCfg_root1", "s_a").IsNull());
    EXPECT_FALSE(StoryCFGRep::cacheRepStoryObj["storyCfg_root1"].contains("nosuch"));

    StoryCFGRep::CreateRepStoryCFGList("storyCfg_root1", Js(R"(["s_a","s_c"])"), nullptr);
    const JsonData a = StoryCFGRep::GetRepStoryCFG("storyCfg_root1", "s_a");
    StoryCFGRep::ClearRepStoryCFG("storyCfg_root1", "s_a");
    EXPECT_EQ(a.Count(), 0);
    EXPECT_TRUE(StoryCFGRep::GetRepStoryCFG("storyCfg_root1", "s_a").IsNull());

    const JsonData c = StoryCFGRep::GetRepStoryCFG("storyCfg_root1", "s_c");
    StoryCFGRep::DisposeVirtualAreaStoryDict();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_TRUE(StoryCFGRep::cacheRepStoryObj.contains("storyCfg_root1"));
    EXPECT_TRUE(StoryCFGRep::cacheRepStoryObj["storyCfg_root1"].empty());
}

TEST(StoryParType, SpecialJumpsAndHiddenScenes) {
    struct Case {
        int index;
        bool special;
    } cases[] = {{-3, false}, {-2, true}, {-1, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(StoryParType::CaseSpeicalJumpIndex(c.index), c.special);
    }
    EXPECT_TRUE(StoryParType::CaseHideSceneParType(StoryParType::PLAY_VIDEO));
    EXPECT_FALSE(StoryParType::CaseHideSceneParType(StoryParType::DIALOGUE));
}

}  // namespace
}  // namespace tez::test
