/*
 * Checks goods, reward packages, black lists and single conditions against the tables loaded from
 * shop.json. The outcomes depend on the global server index and launch configuration, so the tests
 * that need these set them before calling PayConCFG. The rows then vary one input at a time where
 * possible, to show which part of a condition decides.
 */
#include "config/tables/PayConCFG.h"

#include <gtest/gtest.h>

#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

using TezJson::JsonData;

class PayConCFGTest : public test::TableAccessorTest {
  protected:
    PayConCFGTest() { Load("shop.json"); }
    // A null value is spelled "null" here, so that null and the empty array "[]" can be told apart
    // in one text comparison.
    static std::string Text(const JsonData& v) { return v.IsNull() ? "null" : v.ToJson(); }
    // Installs a fresh global launch configuration. It replaces the former one whole, so no field
    // carries over from an earlier call.
    static void Launch(const char* source, const char* gameType) {
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->gameType = gameType;
        LaunchManager::config->source = source;
    }
};

TEST_F(PayConCFGTest, PaysAndTheirPackages) {
    EXPECT_EQ(PayConCFG::GetChargeName("p1"), "月卡");
    // Price and icon are checked together through their sum.
    EXPECT_EQ(PayConCFG::GetChargePrice("p1") + PayConCFG::GetChargeIcon("p1"), 32);
    // An unknown pay gives an empty name and price 0, which join to "0".
    EXPECT_EQ(PayConCFG::GetChargeName("nope") + std::to_string(PayConCFG::GetChargePrice("nope")), "0");
    EXPECT_EQ(PayConCFG::GetCfgJsonInt("num", "n1", -1), 4);
    // "n2" gives the caller's default of -1, unlike "n1" with its stored 4.
    EXPECT_EQ(PayConCFG::GetCfgJsonInt("num", "n2", -1), -1);

    // bag1 is given before a first purchase only (ruleType 0 skips when "paytime > 0" holds);
    // bag2 is always skipped; a rule of two fields is no condition; a missing bag gives nothing.
    EXPECT_EQ(Text(PayConCFG::GetRwdJson("p1")), R"([{"type":9,"num":40,"id":"gold"}])");
    // With ruleType 1 a bag is left out when a condition fails: never bought, so nothing.
    EXPECT_EQ(Text(PayConCFG::GetRwdJson("p2")), "null");
    EXPECT_EQ(Text(PayConCFG::GetRwdJson("p3")), "null");
    EXPECT_EQ(Text(PayConCFG::GetRwdJson("nope")), "null");

    EXPECT_EQ(Text(PayConCFG::GetMonthCardDayRwd("p1")),
              R"([{"type":9,"num":40,"id":"gold"},{"type":9,"num":3,"id":"food"}])");
    // "p2" and "p3" mark the two ways of having no daily reward: null when a "dayRwd" array adds
    // nothing, and "[]" when there is no such array.
    EXPECT_EQ(Text(PayConCFG::GetMonthCardDayRwd("p2")), "null");
    EXPECT_EQ(Text(PayConCFG::GetMonthCardDayRwd("p3")), "[]");
}

TEST_F(PayConCFGTest, BlackListsHidePays) {
    struct Case {
        const char* pay;
        int server;
        const char* source;  // none: no launch configuration
        const char* gameType;
        bool hidden;
    };
    // "p1" is hidden on server 3 but not on 2, even without a launch configuration. "p2" needs
    // both source "tap" and game type "sgz2"; changing either one shows it again. "p3" stays
    // visible, and an unknown or empty id is never hidden.
    const Case cases[] = {
        {"p1", 3, nullptr, nullptr, true}, {"p1", 2, nullptr, nullptr, false},
        {"p2", 0, "tap", "sgz2", true},    {"p2", 0, "tap", "sgz", false},
        {"p2", 0, "ios", "sgz2", false},   {"p2", 0, nullptr, nullptr, false},
        {"p3", 3, "tap", "x", false},      {"nope", 3, nullptr, nullptr, false},
        {"", 3, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pay) + " " + std::to_string(c.server) + " " + (c.source ? c.source : "-"));
        AccountCls::current_srv_index = c.server;
        // The reset must come before Launch: it removes the configuration of the previous row, so
        // that a row without a source really runs with none.
        LaunchManager::ResetForTests();
        if (c.source) Launch(c.source, c.gameType);
        EXPECT_EQ(PayConCFG::IsValidId(c.pay), c.hidden);
    }
}

TEST_F(PayConCFGTest, ConditionsAndComparisons) {
    // The rows below rely on this state: server 3, source "tap" and game type "sgz".
    AccountCls::current_srv_index = 3;
    Launch("tap", "sgz");
    struct Case {
        int ruleType;
        const char* key;
        const char* op;
        const char* value;
        bool expected;
    };
    // Pairs of rows that differ only in ruleType show the negation. "function" and "other" are
    // keys the code does not know, so they give false for type 0 and true for type 1. The
    // "deviceType" row uses "!=" with "-" so that it holds whatever system runs the test.
    const Case cases[] = {
        {0, "server", "==", "3", true},      {1, "server", "==", "3", false},
        {0, "server", ">", "2", true},       {0, "source", "==", "tap", true},
        {0, "source", ">", "tap", false},    {0, "gameType", "!=", "sgz", false},
        {1, "gameType", "!=", "sgz", true},  {0, "paytime", ">", "0", false},
        {0, "paytime_day", "<=", "0", true}, {0, "deviceType", "!=", "-", true},
        {0, "function", "==", "1", false},   {1, "function", "==", "1", true},
        {0, "other", "==", "", false},       {0, "server", "==", "x3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + c.op + c.value + " type " + std::to_string(c.ruleType));
        EXPECT_EQ(PayConCFG::IsSkipCondition(c.ruleType, "p1", c.key, c.op, c.value), c.expected);
    }
    // The "server == x3" row is the one that writes this message.
    EXPECT_TRUE(log.Contains("the value is not a whole number"));

    EXPECT_TRUE(PayConCFG::IsValidCondition("p1", ""));
    EXPECT_TRUE(PayConCFG::IsValidCondition("p1", "server,=="));
    EXPECT_TRUE(PayConCFG::IsValidCondition("p1", "server,==,3"));
    EXPECT_FALSE(PayConCFG::IsValidCondition("p1", "server,==,4"));

    struct Cmp {
        const char* op;
        bool ints;
        bool texts;
    };
    // Both operands are equal in the loop, so ">=" and "<=" hold for integers but not for texts,
    // and the unknown "=>" holds for neither.
    const Cmp cmps[] = {{">=", true, false}, {">", false, false},  {"<=", true, false}, {"<", false, false},
                        {"==", true, true},  {"!=", false, false}, {"=>", false, false}};
    for (const Cmp& c : cmps) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(PayConCFG::CompareInt(5, 5, c.op), c.ints);
        EXPECT_EQ(PayConCFG::CompareString("a", "a", c.op), c.texts);
    }
    EXPECT_TRUE(PayConCFG::CompareString("a", "b", "!="));
}

}  // namespace
}  // namespace tez
