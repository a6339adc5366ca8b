/*
 * Runs the check of a single general against a small in-memory configuration and compares the
 * whole state word, so an unexpected extra bit fails too. Config and role data are global, hence
 * the reset both before and after each test.
 */
#include "teams/base/RFightCheck.h"

#include <gtest/gtest.h>

#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {
namespace {

class RFightCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameCFG::ResetForTests();
        RoleDataClass::ResetForTests();
        GameCFG::SetConfigForTests(
            "basic", TezJson::JsonMapper::ToObject(R"({"public":{"action_power_cost":[[1,10]]}})"));
        GameCFG::SetConfigForTests("postwar",
                                   TezJson::JsonMapper::ToObject(R"({"half":{"decActionPower":0.5}})"));
    }
    void TearDown() override {
        GameCFG::ResetForTests();
        RoleDataClass::ResetForTests();
    }
};

// The general has 5 action power against a battle cost of 10. "i1" has no "postwar" entry here, so
// the default scale 1 applies and bit 4 is set; "half" needs 10 x 0.5 = 5, which he just meets.
// Without soldiers as well, the word is 2 + 4 = 6.
TEST_F(RFightCheckTest, CheckStateWordOfOneGeneral) {
    GenDicCls gen;
    gen.lv = 3;
    gen.action_power = 5;
    FightTeamGenDicCls empty;  // no soldiers
    FightTeamGenDicCls manned;
    manned.life = 100;
    const struct {
        const char* name;
        const GenDicCls* gen;
        int type;
        const FightTeamGenDicCls* slot;
        const char* fightType;
        int expected;
    } cases[] = {
        {"member without soldiers and power", &gen, 0, &empty, "i1", 6},
        {"king sign without power", &gen, 1, nullptr, "i1", 4},
        {"member without power", &gen, 0, &manned, "i1", 4},
        {"half the cost is enough", &gen, 0, &manned, "half", 0},
        {"no general", nullptr, 1, nullptr, "i1", 1},
        {"member without slot", &gen, 0, nullptr, "i1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RFightCheck::CanGenFight(c.gen, c.type, c.slot, c.fightType), c.expected);
    }
}

}  // namespace
}  // namespace tez::test
