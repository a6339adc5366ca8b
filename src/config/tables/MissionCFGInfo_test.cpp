/*
 * Checks the area lookups of MissionCFGInfo against the "missions.json" tables: resolving the
 * pseudo-area, the records and their flags, rebuilding on refresh events, and refusing unfit table
 * names. The fixture sets the player's map first, since the pseudo-area's answers follow it. The
 * order of steps inside a test matters, because a lookup can itself start the caches.
 */
#include "config/tables/MissionCFGInfo.h"

#include "config/Configures.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/StoryCFG.h"
#include "core/Notice.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class MissionCFGInfoTest : public MissionAndMapTablesTest {
  protected:
    // With this map "AREA_P_Pve" resolves to "storyCfg_root1"; tests that change the map start
    // from there.
    MissionCFGInfoTest() {
        Load("missions.json");
        OverrideRoleMap(1, "root1");
    }
};

TEST_F(MissionCFGInfoTest, AreasAndTheirRecords) {
    EXPECT_EQ(MissionCFGInfo::GetRealArea("AREA_P_Pve"), "storyCfg_root1");
    // No refresh event is sent: the real area follows the map at once because it is not cached.
    OverrideRoleMap(3, "m3");
    EXPECT_EQ(MissionCFGInfo::GetRealArea("AREA_P_Pve"), "storyCfg_m3");
    EXPECT_EQ(MissionCFGInfo::GetRealArea("P_Nor_Miss"), "P_Nor_Miss");
    // The story table expected for the pseudo-area further down, "storyList_root1", needs this map
    // again.
    OverrideRoleMap(1, "root1");

    struct Case {
        const char* K;
        std::optional<std::string> area;
    } cases[] = {
        {"pve", "AREA_P_Pve"}, {"nor", "P_Nor_Miss"}, {"pve1", "storyCfg_root1"}, {"zzz", std::nullopt}};
    // "pve" is answered by a constant, the next two keys come from the table, and "zzz" is in
    // neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.K);
        EXPECT_EQ(MissionCFGInfo::GetAreaFromK(c.K), c.area);
    }

    const auto nor = MissionCFGInfo::GetAreaInfoValue("P_Nor_Miss");
    ASSERT_TRUE(nor.has_value());
    EXPECT_TRUE(nor->psn);
    EXPECT_FALSE(nor->isDirectCFG);
    const auto fixed = MissionCFGInfo::GetAreaInfoValue("storyCfg_static");
    ASSERT_TRUE(fixed.has_value());
    EXPECT_FALSE(fixed->psn);  // only 1 is true
    // This area is listed but has no root key, which differs from "nowhere", which has no record
    // at all.
    const auto root2 = MissionCFGInfo::GetAreaInfoValue("storyCfg_root2");
    ASSERT_TRUE(root2.has_value());
    EXPECT_EQ(root2->rootKey, std::nullopt);
    EXPECT_FALSE(MissionCFGInfo::GetAreaInfoValue("nowhere").has_value());

    // A fixed key, not the one in the record of storyCfg_root1.
    EXPECT_EQ(MissionCFGInfo::GetAreaRIDRootKey("AREA_P_Pve"), "pve_miss");
    EXPECT_EQ(MissionCFGInfo::GetAreaRIDRootKey("P_Nor_Miss"), "nor_miss");
    EXPECT_TRUE(MissionCFGInfo::IsAreaDirectCFG("AREA_P_Pve"));
    EXPECT_TRUE(MissionCFGInfo::IsAreaDirectCFG("storyCfg_root1"));
    EXPECT_FALSE(MissionCFGInfo::IsAreaDirectCFG("storyCfg_root2"));
    EXPECT_EQ(MissionCFGInfo::GetAreaStoryCFGName("AREA_P_Pve"), "storyList_root1");

    EXPECT_TRUE(MissionCFGInfo::CasePveDirectArea("storyCfg_root7"));
    EXPECT_FALSE(MissionCFGInfo::CasePveDirectArea("storyCfg_static"));
    // One entry for each of the two texts asked above, the false answer included; the other
    // lookups add none.
    EXPECT_EQ(MissionCFGInfo::cachePveBols.size(), 2u);
}

TEST_F(MissionCFGInfoTest, CachesAreRebuiltWhenARefreshNamesMissInfo) {
    // This first lookup fills the maps and registers the listener; without it the events below
    // would reach nobody.
    EXPECT_EQ(MissionCFGInfo::GetAreaFromK("nor"), "P_Nor_Miss");
    // The stored table changes without the event: the caches keep the old records.
    Configures::SetCfgToTotal("missInfo", Js(R"({"ver":2,"P_Nor_Miss":{"K":"nor2"}})"), false);
    // With the buffered table dropped, the next rebuild reads the stored one, as "nor2" shows
    // further down.
    GameCFG::configBuff.erase("missInfo");
    Notice::DispatchEvent(Configures::GAME_CONFIGS_REFRESHED, std::any(Js(R"({"basic":1})")));
    EXPECT_EQ(MissionCFGInfo::GetAreaFromK("nor"), "P_Nor_Miss");
    // A refresh without a body (a failed sync) rebuilds them.
    Notice::DispatchEvent(Configures::GAME_CONFIGS_REFRESHED, std::any());
    // The old short key must be gone too, so a rebuild has to empty KAndAreaDict and not just add
    // to it.
    EXPECT_EQ(MissionCFGInfo::GetAreaFromK("nor"), std::nullopt);
    EXPECT_EQ(MissionCFGInfo::GetAreaFromK("nor2"), "P_Nor_Miss");
    // So does one that names "missInfo".
    GameCFG::SetConfigForTests("missInfo", Js(R"({"ver":3,"P_Nor_Miss":{"K":"nor3"}})"));
    EXPECT_EQ(MissionCFGInfo::GetAreaFromK("nor3"), "P_Nor_Miss");

    // Once disposed, refreshes no longer reach the caches.
    MissionCFGInfo::DisposeCache();
    // The map is read directly: a lookup such as GetAreaFromK would call InitCache and fill it
    // again.
    EXPECT_TRUE(MissionCFGInfo::AreaInfoDict.empty());
    Notice::DispatchEvent(Configures::GAME_CONFIGS_REFRESHED, std::any());
    EXPECT_TRUE(MissionCFGInfo::AreaInfoDict.empty());
}

TEST_F(MissionCFGInfoTest, TableNamesFromTheServerPassTheStoreNameCheck) {
    // The refused name looks like an area without a story to the caller, so the story read on the
    // next line gives null as well.
    EXPECT_EQ(MissionCFGInfo::GetAreaStoryCFGName("storyCfg_evil"), std::nullopt);
    EXPECT_TRUE(StoryCFG::GetStoryCFG("storyCfg_evil", "s1").IsNull());
    EXPECT_TRUE(MissionCFG::GetAreaMissCFGs("../storyCfg_root1").IsNull());
    // The map's text becomes part of the real area, and that in turn the table name, so the check
    // must also hold on this path.
    OverrideRoleMap(1, "root1/../../x");
    EXPECT_TRUE(MissionCFG::GetMissCFG("AREA_P_Pve", "m1").IsNull());
    // A lower bound, since one lookup may ask for its table more than once.
    EXPECT_GE(log.Count(platform::LogType::Error, "table name refused"), 3);
}

}  // namespace
}  // namespace tez::test
