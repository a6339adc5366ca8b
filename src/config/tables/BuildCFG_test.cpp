/*
 * Tests BuildCFG side by side with BuildInfoCFG, which reads the same building tables but caches
 * its choice. The tests switch the role value, the map index and the tables themselves, then
 * compare what both classes return. Several expectations record where the two differ: the fallback
 * for a missing per-map table, levels out of range and the default for an unknown building.
 */
#include "config/tables/BuildCFG.h"

#include "config/tables/BuildInfoCFG.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/json/JsonMapper.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class BuildCFGTest : public MissionAndMapTablesTest {
  protected:
    BuildCFGTest() { Load("basic.json"); }
};

using BuildInfoCFGTest = BuildCFGTest;

TEST_F(BuildCFGTest, RolesWithoutPerMapTablesReadBuildInfoOnEveryMap) {
    // Map index 0 names table "buildInfo2", but the role value "newBuildCfg1" is 0.
    for (int mapIndex : {0, 1}) {
        SCOPED_TRACE(mapIndex);
        OverrideRoleMap(mapIndex, "root" + std::to_string(mapIndex));
        EXPECT_EQ(BuildCFG::GetBuildTotalCFG(), GameCFG::GetConfig("buildInfo"));
        EXPECT_EQ(BuildCFG::GetBuildName("b_a"), "军营");
        EXPECT_EQ(BuildInfoCFG::GetBuildName("b_a"), "军营");
    }
}

TEST_F(BuildCFGTest, RolesWithPerMapTablesReadTheTableOfTheirMap) {
    RoleDataClass& role = RoleDataClass::Instance();
    role.Init();
    // A positive "newBuildCfg1" turns the per-map tables on; without this data both classes would
    // read "buildInfo" on every map.
    role.SetData(TezJson::JsonMapper::ToObject(R"({"any":{"newBuildCfg1":{"value":1}}})"), "");
    struct Case {
        int mapIndex;
        const char* table;     // BuildCFG's choice: the map's table even when it is absent
        const char* name;      // through BuildCFG
        const char* infoName;  // through BuildInfoCFG, which falls back to "buildInfo"
    } cases[] = {
        {0, "buildInfo2", "大营", "大营"},  // map 0 names building table 2
        {1, "buildInfo5", "", "军营"},      // map 1 names table 5, which does not exist
        {2, "buildInfo", "军营", "军营"},   // no "build" entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapIndex);
        OverrideRoleMap(c.mapIndex, "root" + std::to_string(c.mapIndex));
        // Comparing whole tables checks the choice itself, also for "buildInfo5", where no
        // building could be compared.
        EXPECT_EQ(BuildCFG::GetBuildTotalCFG(), GameCFG::GetConfig(c.table));
        EXPECT_EQ(BuildCFG::GetBuildName("b_a"), c.name);
        EXPECT_EQ(BuildInfoCFG::GetBuildName("b_a"), c.infoName);
    }
}

// BuildInfoCFG keeps its table until the map index changes or ClearCache is called. The test
// replaces the table first and then tries an unchanged index, a new index and an explicit clear in
// turn.
TEST_F(BuildInfoCFGTest, CachedTableIsDroppedWhenTheMapChanges) {
    EXPECT_EQ(BuildInfoCFG::GetBuildName("b_a"), "军营");
    GameCFG::SetConfigForTests("buildInfo", Js(R"({"ver":2,"b_a":{"buildName":"新营"}})"));
    // A refresh reaches the cache only once it is dropped.
    EXPECT_EQ(BuildInfoCFG::GetBuildName("b_a"), "军营");
    OverrideRoleMap(0, "root0");
    // The map index is read after each override and before the cache is asked again, so the new
    // map is known by then.
    RCurMapInfo::GetMapIndex();
    EXPECT_EQ(BuildInfoCFG::GetBuildName("b_a"), "军营");  // same index: kept
    OverrideRoleMap(1, "root1");
    EXPECT_EQ(RCurMapInfo::GetMapIndex(), 1);
    // The index went from 0 to 1, so the table set above becomes visible only now.
    EXPECT_EQ(BuildInfoCFG::GetBuildName("b_a"), "新营");
    GameCFG::SetConfigForTests("buildInfo", Js(R"({"ver":3,"b_a":{"buildName":"又营"}})"));
    // The map stays the same here, so only the explicit clear can bring in the newest table.
    BuildInfoCFG::ClearCache();
    EXPECT_EQ(BuildInfoCFG::GetBuildName("b_a"), "又营");
}

TEST_F(BuildCFGTest, LevelAbilitiesReportTheAskedLevel) {
    EXPECT_EQ(BuildCFG::GetBuildAbilitys("b_a", 2).ToJson(),
              R"([{"abilityId":"ab_att","lv":2},{"abilityId":"ab_crit","lv":2}])");
    // Level 99 is past the top: the abilities are those of level 3, but the record keeps the asked
    // level.
    EXPECT_EQ(BuildCFG::GetBuildAbilitys("b_a", 99).ToJson(), R"([{"abilityId":"ab_crit","lv":99}])");
    EXPECT_EQ(BuildCFG::GetBuildAbilitys("b_c", 1).ToJson(), "[]");
    // An unknown building gives null, not the empty array of a building without abilities.
    EXPECT_TRUE(BuildCFG::GetBuildAbilitys("nosuch", 1).IsNull());

    // BuildInfoCFG returns bare ability ids and does not clamp: levels 0 and 4 lie outside the
    // three levels and give an empty array.
    struct Case {
        int lv;
        const char* abilities;
    } cases[] = {{0, "[]"}, {1, R"(["ab_att"])"}, {3, R"(["ab_crit"])"}, {4, "[]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(BuildInfoCFG::GetBuildAbilitys("b_a", c.lv).ToJson(), c.abilities);
    }
}

TEST_F(BuildCFGTest, ReadersOfOneBuilding) {
    // Instance ids carry one more character.
    EXPECT_EQ(BuildCFG::GetBuildPrefabName("b_a1"), "camp");
    EXPECT_EQ(BuildCFG::GetBuildDesc("b_a1", 1), "二级");
    // Index 2 is the third level, which exists but yields no text.
    EXPECT_EQ(BuildCFG::GetBuildDesc("b_a1", 2), "");
    EXPECT_FALSE(BuildCFG::BuildOrNot("b_a1"));
    EXPECT_TRUE(BuildCFG::BuildOrNot("b_b1"));
    // The default applies to an unknown building as well, so it reads as true.
    EXPECT_TRUE(BuildCFG::BuildOrNot("nosuch1"));
    EXPECT_EQ(BuildCFG::GetBuildMaxLv("b_a1", ""), 3);
    // The second argument is a configuration id and is used whole, without dropping a character.
    EXPECT_EQ(BuildCFG::GetBuildMaxLv("", "b_b"), 1);
    EXPECT_EQ(BuildCFG::GetBuildMaxLv("", ""), -1);
    EXPECT_TRUE(log.Contains("请检查传入的参数"));

    EXPECT_EQ(BuildCFG::GetBuildMaxNum("nosuch"), 1);
    EXPECT_EQ(BuildCFG::GetBuildWeight("b_b"), 7);
    EXPECT_EQ(BuildCFG::GetBuildWeight("b_a"), 100);
    EXPECT_EQ(BuildCFG::GetBuildAddType("b_a"), 1);
    EXPECT_EQ(BuildCFG::GetBuildWorkType("b_a"), 3);
    EXPECT_EQ(BuildCFG::GetBuildOfficerName("nosuch"), "");
    EXPECT_EQ(BuildCFG::GetKeyFromCFG("b_a", "nokey", 5).ToInt(), 5);
    // A nullptr default yields a null node instead of a new value.
    EXPECT_TRUE(BuildCFG::GetKeyFromCFG("b_a", "nokey", nullptr).IsNull());
    EXPECT_EQ(BuildCFG::GetBuildEffect("b_a").ToJson(), "[]");

    // The call with two empty ids above logged an error, which would spoil the count of 0 below.
    log.Clear();
    EXPECT_EQ(BuildCFG::GetBuildAppointMiss("b_b").ToJson(), R"(["m1"])");
    // The building exists and only the key is missing, so nothing may be logged; the unknown
    // building below must be.
    EXPECT_EQ(BuildCFG::GetBuildAppointMiss("b_a").ToJson(), "[]");
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_EQ(BuildCFG::GetBuildAppointMiss("nosuch").ToJson(), "[]");
    EXPECT_EQ(BuildCFG::GetBuildOfficerAttr("nosuch").ToJson(), "[]");
    EXPECT_TRUE(log.Contains("GetBuildAppointMiss:nosuch"));
    EXPECT_TRUE(log.Contains("officerAttribute:nosuch"));
}

TEST_F(BuildCFGTest, InnerCameraCoefficientReadsTextAsNumber) {
    // The number 2 passes through its text form like the string "1.5" does. Text that is no number
    // and a missing key both give 1.
    struct Case {
        const char* publicSection;
        float value;
    } cases[] = {{R"({"innerCamMoveCoefficient":"1.5"})", 1.5f},
                 {R"({"innerCamMoveCoefficient":"fast"})", 1.0f},
                 {R"({"innerCamMoveCoefficient":2})", 2.0f},
                 {"{}", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.publicSection);
        GameCFG::SetConfigForTests("basic", Js(std::string(R"({"ver":9,"public":)") + c.publicSection + "}"));
        EXPECT_EQ(BuildCFG::GetInnerCameraCoefficient(), c.value);
    }
}

TEST_F(BuildInfoCFGTest, UpgradeData) {
    EXPECT_EQ(BuildInfoCFG::GetUpCost("b_a", 0).ToJson(), R"([{"type":9,"num":50,"id":"wood"}])");
    // The cost belongs to the level being left: level 0 asks for wood, level 1 for iron.
    EXPECT_EQ(BuildInfoCFG::GetUpCost("b_a", 1).ToJson(), R"([{"type":9,"num":5,"id":"iron"}])");
    EXPECT_EQ(BuildInfoCFG::GetBuildTime("b_a", 1), 120);
    EXPECT_EQ(BuildInfoCFG::GetBuildTime("b_a", 2), 0);
    // Level 9 is past the last level and costs no time instead of failing.
    EXPECT_EQ(BuildInfoCFG::GetBuildTime("b_a", 9), 0);
    EXPECT_EQ(BuildInfoCFG::GetBuildUpCondition("b_a", 0).ToJson(), R"(["c1"])");
    EXPECT_EQ(BuildInfoCFG::GetBuildUpCondition("b_a", 1).ToJson(), "[]");
    EXPECT_EQ(BuildInfoCFG::GetBuildDes("b_a", 0), "一级");
    // Levels count from 1 here, so level 2 gives the text that BuildCFG::GetBuildDesc gives for
    // index 1. Level 0 still shows the first level's text, while -1 and 4 show none.
    EXPECT_EQ(BuildInfoCFG::GetBuildDes("b_a", 2), "二级");
    EXPECT_EQ(BuildInfoCFG::GetBuildDes("b_a", -1), "");
    EXPECT_EQ(BuildInfoCFG::GetBuildDes("b_a", 4), "");
    EXPECT_EQ(BuildInfoCFG::GetMaxBuildLv("b_a"), 3);
    EXPECT_EQ(BuildInfoCFG::GetBuildType("b_a"), 3);
    EXPECT_EQ(BuildInfoCFG::GetBuildSort("b_b"), -1);
    // An unknown building has type -1 here, whereas BuildCFG::GetBuildWorkType would give 0.
    EXPECT_EQ(BuildInfoCFG::GetBuildType("nosuch"), -1);
    // The first building of the kind in table order, every time.
    EXPECT_EQ(BuildInfoCFG::GetKeyRandom(3), "b_a");
    EXPECT_EQ(BuildInfoCFG::GetKeyRandom(3), "b_a");
    // No building is of kind 7, which gives an empty id.
    EXPECT_EQ(BuildInfoCFG::GetKeyRandom(7), "");
}

TEST_F(BuildInfoCFGTest, VerIsNoBuilding) {
    // "ver" is a member of the table but holds a number, so it has to read exactly like an id that
    // is absent.
    for (const char* id : {"ver", "nosuch"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(BuildInfoCFG::GetBuildName(id), "");
        EXPECT_EQ(BuildInfoCFG::GetBuildOfficerName(id), "");
        // The two "Pre" readers answer null, while the list readers below answer an empty array.
        EXPECT_TRUE(BuildInfoCFG::GetPreList(id).IsNull());
        EXPECT_TRUE(BuildInfoCFG::GetPrePos(id).IsNull());
        EXPECT_EQ(BuildInfoCFG::GetBuildTopLv(id), 0);
        EXPECT_EQ(BuildInfoCFG::GetBuildAbilitys(id, 1).ToJson(), "[]");
        EXPECT_EQ(BuildInfoCFG::GetBuildDes(id, 1), "");
        EXPECT_EQ(BuildInfoCFG::GetBuildUpCondition(id, 0).ToJson(), "[]");
        EXPECT_EQ(BuildInfoCFG::GetBuildTime(id, 0), 0);
        EXPECT_EQ(BuildInfoCFG::GetUpCost(id, 0).ToJson(), "[]");
    }
    // The same readers give values for a real building, so the empty answers above come from the
    // id.
    EXPECT_EQ(BuildInfoCFG::GetPreList("b_a").ToJson(), R"(["b_b"])");
    EXPECT_EQ(BuildInfoCFG::GetBuildTopLv("b_a"), 3);
}

}  // namespace
}  // namespace tez::test
