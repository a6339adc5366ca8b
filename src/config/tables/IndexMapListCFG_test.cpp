/*
 * Checks the IndexMapListCFG readers against the tables in maps.json, both for values that are
 * there and for the defaults and failures when a map, city or member is not.
 */
#include "config/tables/IndexMapListCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

class IndexMapListCFGTest : public MissionAndMapTablesTest {
  protected:
    IndexMapListCFGTest() { Load("maps.json"); }
};

TEST_F(IndexMapListCFGTest, CampaignMapsByIndex) {
    // The present column is needed because defaults hide the difference: index 1 and index 2 both
    // give topGenLv 1 and an empty card id, yet only index 1 is in the list.
    struct Case {
        int index;
        bool present;
        int topGenLv;
        std::optional<std::string> mapId;
        const char* cardId;
    } cases[] = {{-1, false, 1, std::nullopt, ""},
                 {0, true, 40, "root0", "cd0"},
                 {1, true, 1, "root1", ""},
                 {2, false, 1, std::nullopt, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(IndexMapListCFG::GetIndexMapCFG(c.index).IsNull(), !c.present);
        EXPECT_EQ(IndexMapListCFG::GetIndexMapTopGenLv(c.index), c.topGenLv);
        EXPECT_EQ(IndexMapListCFG::GetIndexMapID(c.index), c.mapId);
        EXPECT_EQ(IndexMapListCFG::GetMapCardID(c.index), c.cardId);
        // Without the role value "newBuildCfg1" no map has a building table of its own.
        EXPECT_EQ(IndexMapListCFG::GetMapBuildIndex(c.index), -1);
    }
    EXPECT_EQ(IndexMapListCFG::GetRebelKingID0(), "g_rebel");
    // The new table has neither "fanwai" nor "pveMapList", so the same calls must now give nullopt
    // and null.
    GameCFG::SetConfigForTests("mapListConfig", Js(R"({"ver":2})"));
    EXPECT_EQ(IndexMapListCFG::GetRebelKingID0(), std::nullopt);
    EXPECT_TRUE(IndexMapListCFG::GetIndexMapCFG(0).IsNull());
}

TEST_F(IndexMapListCFGTest, CitiesOfAMap) {
    EXPECT_EQ(IndexMapListCFG::GetCityName("m2", "c15"), "许昌");
    EXPECT_EQ(IndexMapListCFG::GetCityIntro("m2", "c16"), "");
    EXPECT_EQ(IndexMapListCFG::GetCityLv("m2", "c15"), 3);
    EXPECT_EQ(IndexMapListCFG::GetCityKingID("m2", "c15"), "g_cao");
    // No king is nullopt, not an empty text, so callers can tell the two apart.
    EXPECT_EQ(IndexMapListCFG::GetCityKingID("m2", "c16"), std::nullopt);
    // An unknown city in a known map gives defaults and does not raise.
    EXPECT_EQ(IndexMapListCFG::GetCityName("m2", "c99"), "");
    EXPECT_EQ(IndexMapListCFG::GetCityLv("m2", "c99"), 0);
    EXPECT_EQ(IndexMapListCFG::GetCapital("m2"), "c15");
    EXPECT_EQ(IndexMapListCFG::GetCanAttCityNum("m2"), 2);
    EXPECT_EQ(IndexMapListCFG::GetCanAttCityNum("m3"), 0);
    EXPECT_EQ(IndexMapListCFG::GetSpecitalCityKey("m2", "near0"), "c16");
    EXPECT_EQ(IndexMapListCFG::GetSpecitalCityKey("m2", "near1"), "near1");
    EXPECT_EQ(IndexMapListCFG::GetSpecitalCityKey("m3", "near0"), "near0");
    // GetMapCFG answers null for the same map id with which GetCapital raises below.
    EXPECT_TRUE(IndexMapListCFG::GetMapCFG("m9").IsNull());
    // The readers that need the map raise without it.
    EXPECT_ANY_THROW(IndexMapListCFG::GetCapital("m9"));
}

}  // namespace
}  // namespace tez::test
