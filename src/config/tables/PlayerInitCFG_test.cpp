/*
 * Checks the readers of three tables, PlayerInitCFG, ImsCFG and ServerGroupCFG, on data loaded
 * from basic.json. The two later suites are aliases of the first fixture, so all three start from
 * the same loaded tables.
 */
#include "config/tables/PlayerInitCFG.h"

#include "config/tables/ImsCFG.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/ServerGroupCFG.h"

namespace tez::test {
namespace {

class PlayerInitCFGTest : public MissionAndMapTablesTest {
  protected:
    PlayerInitCFGTest() { Load("basic.json"); }
};

TEST_F(PlayerInitCFGTest, NodeFieldsWithTheirDefaults) {
    EXPECT_EQ(PlayerInitCFG::GetName("att"), "攻击");
    EXPECT_EQ(PlayerInitCFG::GetName1("crit"), "");  // a null field
    EXPECT_EQ(PlayerInitCFG::GetUnit("crit"), "");   // no field at all
    EXPECT_EQ(PlayerInitCFG::GetValueInt("att"), 10);
    EXPECT_FLOAT_EQ(PlayerInitCFG::GetValueFloat("crit"), 0.05f);
    EXPECT_EQ(PlayerInitCFG::GetNodeType("crit"), 1);
    EXPECT_EQ(PlayerInitCFG::GetNodeType1("crit"), 0);
    // An empty key behaves like an unknown one: the node is null and the getters fall back to
    // their defaults.
    for (const char* absent : {"nosuch", ""}) {
        SCOPED_TRACE(absent);
        EXPECT_TRUE(PlayerInitCFG::GetStpKeysVal(absent).IsNull());
        EXPECT_EQ(PlayerInitCFG::GetName(absent), "");
        EXPECT_EQ(PlayerInitCFG::GetUnit(absent), "");
        EXPECT_EQ(PlayerInitCFG::GetValueInt(absent), 0);
        EXPECT_EQ(PlayerInitCFG::GetNodeType(absent), 0);
    }
}

using ImsCFGTest = PlayerInitCFGTest;
using ServerGroupCFGTest = PlayerInitCFGTest;

TEST_F(ImsCFGTest, CounterDefinitions) {
    // The expected variant is built with an explicit int64_t, because comparing variants also
    // compares which alternative they hold: the number 7 and a text are different results.
    EXPECT_EQ(ImsCFG::GetImsInitVal("m1", "a"), (std::variant<std::string, int64_t>(int64_t{7})));
    EXPECT_EQ(ImsCFG::GetImsInitVal("m1", "b"),
              (std::variant<std::string, int64_t>(std::string("syncDefault"))));
    EXPECT_EQ(ImsCFG::GetImsKeyType("m1", "a"), "day");
    EXPECT_EQ(ImsCFG::GetImsKeyType("m1", "b"), "normal");
    // An unknown first key falls back to "normal", the same answer that "b" gives.
    EXPECT_EQ(ImsCFG::GetImsKeyType("none", "a"), "normal");
    EXPECT_EQ(ImsCFG::GetImsAnyKey("m1"), "day_cnt");
    EXPECT_EQ(ImsCFG::GetImsAnyKey("none"), "");
    EXPECT_EQ(ImsCFG::GetImsValType("m1", "a"), 1);
    EXPECT_EQ(ImsCFG::GetImsValType("m1", "b"), 0);
    // The start value has no such fallback: an unknown counter raises.
    EXPECT_ANY_THROW(ImsCFG::GetImsInitVal("m1", "nosuch"));
}

TEST_F(ServerGroupCFGTest, ServerNumbersShownToPlayers) {
    // Server 3 is shown under another number, while 4 and 12 are shown as they are.
    EXPECT_EQ(ServerGroupCFG::GetShowServerIndex(3), "103");
    EXPECT_EQ(ServerGroupCFG::GetShowServerIndex(4), "4");
    EXPECT_EQ(ServerGroupCFG::GetShowServerIndex(12), "12");
    EXPECT_EQ(ServerGroupCFG::sourceServer().ToJson(), R"({"taptap":[1,2]})");
    EXPECT_EQ(ServerGroupCFG::GetCfgJsonInt("srvs", "9", -1), -1);
    // This replaces the loaded table, so it has to follow the checks above. With only "ver" left,
    // server 3 is shown as plain "3".
    GameCFG::SetConfigForTests("serverGroup", Js(R"({"ver":2})"));
    EXPECT_EQ(ServerGroupCFG::GetShowServerIndex(3), "3");
}

}  // namespace
}  // namespace tez::test
