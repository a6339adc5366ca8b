/*
 * Checks that node names and types come from the "playerInit" table whatever actor is passed,
 * including -1, which is no declared kind. The fixture loads the base tables first, and the last
 * step replaces one table to show that no earlier answer is kept.
 */
#include "config/InitCfgManager.h"

#include "config/tables/TableAccessorTestFixture.h"

namespace tez::test {
namespace {

class InitCfgManagerTest : public TableAccessorTest {
  protected:
    InitCfgManagerTest() { Load("basic.json"); }
};

TEST_F(InitCfgManagerTest, ForwardsTheNodeQueriesWhateverTheActor) {
    struct Case {
        const char* node;
        const char* name;
        int32_t type;
    } cases[] = {
        {"att", "攻击", 0},   // NODETYPE_INT
        {"crit", "暴击", 1},  // NODETYPE_PERCENT
        {"nosuch", "", 0},
    };
    const int32_t actors[] = {InitCfgManager::ACTOR_PLAYER, InitCfgManager::ACTOR_GEN,
                              InitCfgManager::ACTOR_SHIP, -1};
    // Every node is asked for with every actor, so 3 nodes and 4 actors give 12 pairs of checks.
    for (const Case& c : cases) {
        for (int32_t actor : actors) {
            SCOPED_TRACE(testing::Message() << c.node << " actor " << actor);
            EXPECT_EQ(InitCfgManager::GetInitNodeName(actor, c.node), c.name);
            // An unknown node also gives type 0, the same as NODETYPE_INT, so only the empty name
            // tells the two apart.
            EXPECT_EQ(InitCfgManager::GetInitNodeType(actor, c.node), c.type);
        }
    }
    // Each call reads the table anew.
    Install("playerInit", Js(R"({"att":{"name":"攻","type":1}})"));
    EXPECT_EQ(InitCfgManager::GetInitNodeName(InitCfgManager::ACTOR_GEN, "att"), "攻");
    EXPECT_EQ(InitCfgManager::GetInitNodeType(InitCfgManager::ACTOR_GEN, "att"),
              InitCfgManager::NODETYPE_PERCENT);
}

}  // namespace
}  // namespace tez::test
