/*
 * Runs condition rules written as JSON text through EffectiveHandle and checks both the verdict
 * and the logged errors. SetUp places one general on each side, a as the skill's own general and b
 * as the one on the cell; the tests then set the attributes their rules read. Most rules go
 * through Holds and thus take the full path from the list of cases to the single comparison.
 * CaseIncludeID is also called directly, for a side that does not exist.
 */
#include "battle/engine/EffectiveHandle.h"

#include <gtest/gtest.h>

#include "battle/testing/BattleRulesTestFixture.h"

namespace tez {
namespace {

using platform::LogType;
using TezJson::JsonData;

class EffectiveHandleTest : public test::BattleRulesTest {
  protected:
    void SetUp() override {
        BattleRulesTest::SetUp();
        // The last argument is the life, 400 here and 300 for b. Tests that compare "life" set
        // lifeCheck themselves, since that is what the general looked at is read by.
        a = AddGen(0, "ga", {1, 1}, 400);
        b = AddGen(1, "gb", {2, 1}, 300);
    }
    // Takes only the array of cases and wraps it into the object that CaseEffective expects.
    bool Holds(const std::string& cases, const GenDataPtr& genA, const GenDataPtr& genB) {
        return EffectiveHandle::CaseEffective(Parse(R"({"caseArr":)" + cases + "}"), genA, genB);
    }

    GenDataPtr a;
    GenDataPtr b;
};

TEST_F(EffectiveHandleTest, CasesAndOperands) {
    struct Case {
        const char* name;
        const char* cases;
        bool expected;
    };
    // A: lv 0, lifeCheck 500, life 400, camp 2, att0 80; B: lv 3, lifeCheck 250, life 300, camp 1.
    a->lifeCheck = 500;
    a->camp = 2;
    a->att0 = 80;
    // Level 3 lies beyond the two-element operands in the table, so b must get the last element,
    // while a at level 0 gets the first.
    b->lv = 3;
    b->camp = 1;
    // Differs from b's life of 300 on purpose: the target 1 row expects 250, the target 2 rows
    // compare with 300.
    b->lifeCheck = 250;
    // The life rows trace as 500 > 300 + 0, which holds, and 500 > 300 + 250, which does not. In
    // the row without an operand, breakTimes 0 <= 0 holds. The row with target 3 would fail if it
    // were evaluated, as camp is not 9, so its true result shows the skip.
    const Case cases[] = {
        {"no cases", "[]", true},
        {"A's life at the effect's start above B's life",
         R"([{"caseTarget":2,"key":"life","par0":">","par1":["0"]}])", true},
        {"the same, needing a margin of 250", R"([{"caseTarget":2,"key":"life","par0":">","par1":["250"]}])",
         false},
        {"the looked-at B: its life at its own last effect",
         R"([{"caseTarget":1,"key":"life","par0":"==","par1":["250"]}])", true},
        {"operand by level: level 0 takes the first",
         R"([{"caseTarget":0,"key":"camp","par0":"==","par1":["2","1"]}])", true},
        {"operand by level: level 3 takes the last",
         R"([{"caseTarget":1,"key":"camp","par0":"==","par1":["2","1"]}])", true},
        {"no operand means 0", R"([{"caseTarget":1,"key":"breakTimes","par0":"<="}])", true},
        {"float attribute", R"([{"caseTarget":0,"key":"att0","par0":">=","par1":["79.5"]}])", true},
        {"every case must hold",
         R"([{"caseTarget":0,"key":"camp","par0":"==","par1":["2"]},{"caseTarget":1,"key":"camp","par0":"!=","par1":["1"]}])",
         false},
        {"other targets are skipped", R"([{"caseTarget":3,"key":"camp","par0":"==","par1":["9"]}])", true},
        {"ids",
         R"([{"caseTarget":0,"key":"id","par0":"==","par1":["ga"]},{"caseTarget":1,"key":"id","par0":"!=","par1":["ga"]}])",
         true},
        {"operators",
         R"([{"caseTarget":0,"key":"lv","par0":"<","par1":["1"]},{"caseTarget":0,"key":"lv","par0":"!=","par1":["1"]}])",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Holds(c.cases, a, b), c.expected);
    }
    // A null rule sets no condition and therefore holds.
    EXPECT_TRUE(EffectiveHandle::CaseEffective(JsonData(nullptr), a, b));
    // Covers the whole table: skipped cases and a missing operand must not log an error.
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(EffectiveHandleTest, MissingGenerals) {
    // With b missing the threshold is the operand alone: 50 > 40 holds and 50 > 60 does not.
    a->lifeCheck = 50;
    // B missing (an empty cell): A is compared with 0 + the operand.
    EXPECT_TRUE(Holds(R"([{"caseTarget":2,"key":"life","par0":">","par1":["40"]}])", a, nullptr));
    EXPECT_FALSE(Holds(R"([{"caseTarget":2,"key":"life","par0":">","par1":["60"]}])", a, nullptr));
    // Nobody to look at: the case fails.
    EXPECT_FALSE(Holds(R"([{"caseTarget":1,"key":"life","par0":">","par1":["-1"]}])", a, nullptr));
    // If the missing general were read as 0, then 0 > -1 would hold. The operand -1 thus shows
    // that the case fails because there is nobody to look at.
    EXPECT_FALSE(Holds(R"([{"caseTarget":0,"key":"life","par0":">","par1":["-1"]}])", nullptr, b));
}

TEST_F(EffectiveHandleTest, IncludedIds) {
    // Makes "v1" a vice of a, so the rule must find it although no unit has that id itself.
    a->vice = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"v1"});
    // On the same side as a but in another party, which is why "g3" is expected not to be found.
    AddGen(0, "g3")->tid = 1;
    // The king sign is not in genList, so "k1" is found only through the separate look at the
    // support units.
    SetKingSign(0, "k1");
    struct Case {
        const char* op;
        const char* id;
        bool expected;
    };
    // The last row uses ">" to fix that operators other than "!=" mean inclusion here.
    const Case cases[] = {
        {"==", "ga", true}, {"==", "v1", true},  {"==", "k1", true},  {"==", "zz", false},
        {"!=", "zz", true}, {"!=", "ga", false}, {"==", "g3", false},  // another party of the side
        {">", "ga", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + c.id);
        const std::string rule = R"([{"caseTarget":0,"key":"includeID","par0":")" + std::string(c.op) +
                                 R"(","par1":[")" + c.id + "\"]}]";
        EXPECT_EQ(Holds(rule, a, b), c.expected);
    }
    // Side 5 has no team, so nothing is found: "==" gives false and, below, "!=" gives true.
    EXPECT_FALSE(EffectiveHandle::CaseIncludeID(5, "==", "ga", 0));
    EXPECT_TRUE(EffectiveHandle::CaseIncludeID(5, "!=", "ga", 0));
}

TEST_F(EffectiveHandleTest, BadRulesAreLoggedAndFail) {
    struct Case {
        const char* cases;
        const char* error;
    };
    const Case cases[] = {
        {R"([{"caseTarget":0,"key":"isRun","par0":"==","par1":["0"]}])", "条件比对发现不支持节点：isRun"},
        {R"([{"caseTarget":0,"key":"lv","par0":"==","par1":["x1"]}])",
         "EffectiveHandle.CaseRuleVal par1 无法转为 float：x1"},
        {R"([{"caseTarget":0,"key":"lv","par0":"=>","par1":["1"]}])",
         "EffectiveHandle.CaseRuleVal par0 尚未支持：=>"},
        {R"([{"caseTarget":0,"key":"id","par0":"<","par1":["ga"]}])",
         "EffectiveHandle.CaseRuleVal par0 尚未支持：<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Cleared for each row, so the count of 1 belongs to this row's rule alone.
        logs.Clear();
        // The verdict is ignored here; the row is about the error. With target 0 there is no
        // compared general, so the unknown name is read and logged just once.
        Holds(c.cases, a, b);
        EXPECT_EQ(logs.Count(LogType::Error, c.error), 1);
    }
    // An unknown name reads 0 (so "== 0" holds, after its error).
    EXPECT_TRUE(Holds(R"([{"caseTarget":0,"key":"isRun","par0":"==","par1":[" +0 "]}])", a, b));
    // The contrast to the rows above: a well-formed rule that is simply not met, as a is at level
    // 0.
    EXPECT_FALSE(Holds(R"([{"caseTarget":0,"key":"lv","par0":"==","par1":["1"]}])", a, b));
}

}  // namespace
}  // namespace tez
