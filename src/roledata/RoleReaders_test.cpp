// The readers of the tree alone: generic values, named counters under their stamps, month keys,
// shared server values and login facts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameTime.h"
#include "core/json/JsonMapper.h"
#include "roledata/RAny.h"
#include "roledata/RAnyFloat.h"
#include "roledata/RAnyPeriod.h"
#include "roledata/RAnySpeical.h"
#include "roledata/RDicValues.h"
#include "roledata/RGlobalCommon.h"
#include "roledata/RLogin.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/FreshEngine.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

// 2023-11-15 06:13:20 server-local (UTC+8), a Wednesday: the engine clock's start.
constexpr int64_t kNow = 1'700'000'000;
// 06:13:20 is 22,400 seconds into the day, and 1,700,000,000 - 22,400 = 1,699,977,600. The period
// cases are built from this edge, so one second either way changes the day.
constexpr int64_t kTodayMidnight = 1'699'977'600;
constexpr int64_t kDay = GameTime::DAY_SECONDS;

// Each test gets a new fixture. The engine member is built before SetUp and destroyed after
// TearDown, so the clock and the tree are used only while it is alive.
class RoleReadersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameTime::ResetForTests();
        // Builds an empty tree for Apply to fill; the last test disposes of it again to see the
        // readers without one.
        RoleDataClass::Instance().Init();
    }
    void TearDown() override { GameTime::ResetForTests(); }
    // SetData merges into the tree, so what earlier calls applied stays unless the new JSON names
    // it. The tests rely on this to change a stamp without sending the counters again.
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(JsonMapper::ToObject(json), "");
    }
    // Writes one stamp and leaves the others alone. For a key t and time 5 the text is
    // {"timestamps":{"t":{"value":5}}}.
    static void Stamp(std::string_view key, int64_t ts) {
        Apply(R"({"timestamps":{")" + std::string(key) + R"(":{"value":)" + std::to_string(ts) + "}}}");
    }
    // Server-local wall time of the engine clock.
    static void SetNow(int64_t ts) { FreshEngine::Clock().SetUtcMilliseconds(ts * 1000); }

    FreshEngine engine;
};

// The same counter goes into all five maps, 7 as a whole number and 1.5 as a float, so the cases
// differ only in stamp and reader. Day readers fall back to 0, while week and month readers return
// the -1 passed in.
TEST_F(RoleReadersTest, PeriodCountersCountOnlyWhileTheirStampIsInThePeriod) {
    const char* counter = R"({"k":{"value":7,"value_float":1.5}})";
    Apply(std::string(R"({"any":)") + counter + R"(,"day_any":)" + counter + R"(,"day_any1":)" + counter +
          R"(,"week_any":)" + counter + R"(,"month_any":)" + counter + "}");
    using Read = std::function<double()>;
    const Read day = [] { return static_cast<double>(RAny::GetDayAny("k")); };
    const Read dayFloat = [] { return RAnyFloat::GetDayAny("k"); };
    // This reader's day begins one second after midnight: a stamp at exactly 00:00:00 still
    // belongs to the day before and gives 0, one at 00:00:01 gives 1.5.
    const Read dayAM = [] { return RAnyFloat::GetDayA0000MAny("k"); };
    // Weeks begin on Monday. Today is Wednesday, so Monday's midnight is two days before today's,
    // and one second earlier is last Sunday.
    const Read week = [] { return static_cast<double>(RAnyPeriod::GetWeekAny("k", -1)); };
    const Read weekFloat = [] { return RAnyPeriod::GetWeekAnyFloat("k", -1); };
    const Read month = [] { return static_cast<double>(RAnyPeriod::GetMonthAny("k", -1)); };
    const Read monthFloat = [] { return RAnyPeriod::GetMonthAnyFloat("k", -1); };
    struct Case {
        const char* name;
        std::string_view stampKey;
        int64_t stamp;
        Read read;
        double expected;
    } cases[] = {
        {"day, stamped today", RAny::DAY_ANY_TIMESTAMP, kNow - 3600, day, 7},
        {"day, stamped yesterday", RAny::DAY_ANY_TIMESTAMP, kNow - kDay, day, 0},
        {"day, never stamped", RAny::DAY_ANY_TIMESTAMP, 0, day, 0},
        {"day float, stamped today", RAny::DAY_ANY_TIMESTAMP, kTodayMidnight, dayFloat, 1.5},
        {"day float, stamped yesterday", RAny::DAY_ANY_TIMESTAMP, kTodayMidnight - 1, dayFloat, 0},
        {"day from 00:00:01, stamped after midnight", RAny::DAY_ANY_AM_TIMESTAMP, kTodayMidnight + 1, dayAM,
         1.5},
        {"day from 00:00:01, stamped at midnight", RAny::DAY_ANY_AM_TIMESTAMP, kTodayMidnight, dayAM, 0},
        {"week, stamped on Monday", RAny::WEEK_ANY_TIMESTAMP, kTodayMidnight - 2 * kDay, week, 7},
        {"week, stamped last Sunday", RAny::WEEK_ANY_TIMESTAMP, kTodayMidnight - 2 * kDay - 1, week, -1},
        {"week float, stamped this week", RAny::WEEK_ANY_TIMESTAMP, kNow, weekFloat, 1.5},
        {"month, stamped on the 1st", RAny::MONTH_ANY_TIMESTAMP, kTodayMidnight - 14 * kDay, month, 7},
        {"month, stamped in October", RAny::MONTH_ANY_TIMESTAMP, kTodayMidnight - 15 * kDay, month, -1},
        {"month float, never stamped", RAny::MONTH_ANY_TIMESTAMP, 0, monthFloat, -1},
    };
    // Stamps carry over from case to case, so each case first rewrites its own. A never stamped
    // case writes 0 and so replaces the value left by an earlier one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stamp(c.stampKey, c.stamp);
        EXPECT_EQ(c.read(), c.expected);
    }
    // The map still holds the value; the plain map needs no stamp.
    EXPECT_EQ(RoleDataClass::Instance().day_any->Count(), 1);
    EXPECT_EQ(RAny::GetNormalAny("k"), 7);
    EXPECT_EQ(RAnyFloat::GetNormalAny("k"), 1.5f);
    EXPECT_EQ(RAny::GetNormalAny("absent"), 0);
}

// Zero and negative offsets name a year and month, counted back from the clock. Positive offsets
// read a key that ends in the bare number, so offset 2 reads payTotalReal_2.
TEST_F(RoleReadersTest, MonthKeysByOffset) {
    constexpr int64_t kJanuary2026 = 1'768'449'600;  // 2026-01-15 12:00 server-local
    SetNow(kJanuary2026);
    // The keys sit on both sides of a year change: from January 2026, offset -1 is 202512 and -13
    // is 202412, which is absent and reads 0.
    Apply(R"({"ints":{"payTotalReal_202512":{"value":30},"payTotalReal_2":{"value":5},
              "payTotalReal_202601":{"value":8}}})");
    struct Case {
        int offset;
        const char* key;
        int64_t value;
    } cases[] = {
        {0, "payTotalReal_202601", 8}, {-1, "payTotalReal_202512", 30}, {-13, "payTotalReal_202412", 0},
        {2, "payTotalReal_2", 5},      {1, "payTotalReal_1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // Only these offsets share a key between the two functions. For 2, GetYearMonthOffsetBin
        // would name a calendar month, while GetAnyMonthOffset reads payTotalReal_2.
        if (c.offset <= 0) {
            EXPECT_EQ(RAnySpeical::GetYearMonthOffsetBin("payTotalReal", c.offset), c.key);
        }
        EXPECT_EQ(RAnySpeical::GetAnyMonthOffset("payTotalReal", c.offset), c.value);
    }
    SetNow(1'755'000'000);  // August 2025
    EXPECT_EQ(RAnySpeical::GetYearMonthOffsetBin("payTotalReal", 0), "payTotalReal_202508");
    // August plus 5 is month 13, which has to carry into January of the next year.
    EXPECT_EQ(RAnySpeical::GetYearMonthOffsetBin("payTotalReal", 5), "payTotalReal_202601");
}

TEST_F(RoleReadersTest, GenericValuesWithDefaults) {
    Apply(R"({"ints":{"allPower":{"value":12345678901}},"floats":{"f":{"value":0.5}},
              "strings":{"s":{"value":"text"},"j":{"value":"{\"a\":1}"},"bad":{"value":"{oops"},"e":{"value":""}},
              "timestamps":{"t":{"value":99}}})");
    // 12,345,678,901 does not fit in 32 bits, so a narrowing anywhere on the way would fail here.
    EXPECT_EQ(RDicValues::GetInt(RDicValues::ALLPOWER, -1), 12'345'678'901);
    EXPECT_EQ(RDicValues::GetInt("absent", -1), -1);
    EXPECT_EQ(RDicValues::GetDouble("f", 1.0), 0.5);
    EXPECT_EQ(RDicValues::GetDouble("absent", 1.0), 1.0);
    EXPECT_EQ(RDicValues::GetString("s", "d"), "text");
    EXPECT_EQ(RDicValues::GetString("absent", "d"), "d");
    EXPECT_EQ(RDicValues::GetTimestamp("t", 0), 99);
    EXPECT_EQ(RDicValues::GetJsonDataFromString("j").ToJson(), R"({"a":1})");
    // Malformed text, empty text and a missing key end alike in a null node, with no exception
    // reaching the caller.
    for (const char* none : {"bad", "e", "absent"}) {
        SCOPED_TRACE(none);
        EXPECT_TRUE(RDicValues::GetJsonDataFromString(none).IsNull());
    }
    // A map of another class reads as missing.
    EXPECT_EQ(RDicValues::GetDictInt(RoleDataClass::Instance().strings, "s", -2), -2);
}

TEST_F(RoleReadersTest, SharedServerValues) {
    // The reference is taken before any data is applied; the getters look at the tree on each
    // call, so later changes are seen.
    const RGlobalCommon& common = RGlobalCommon::instance();
    Apply(R"({"common_data":{"ints":{"i":{"value":4}},"strings":{"s":{"value":"x"}},
              "day_ints":{"d":{"value":6}},"day_ints_t":1700000000}})");
    EXPECT_EQ(common.GetInt("i", -1), 4);
    EXPECT_EQ(common.GetInt("absent", -1), -1);
    EXPECT_EQ(common.GetString("s", "d"), "x");
    EXPECT_EQ(common.GetDayInt("d"), 6);
    // Sends only the stamp, 77,600 seconds before today's midnight. The counter itself was not
    // touched, so the 0 below comes from the stamp.
    Apply(R"({"common_data":{"day_ints_t":1699900000}})");
    EXPECT_EQ(common.GetDayInt("d"), 0);  // yesterday's
}

// The expected figure is the number of calendar days between logout and return, less one, and not
// below 0. With no login since the logout, the count runs to the given time, or to the clock when
// that is 0: three days out gives 2.
TEST_F(RoleReadersTest, OfflineDaysAndPlayingTime) {
    struct Case {
        const char* name;
        int64_t login, logout, ts;
        int days;
    } cases[] = {
        {"logged out yesterday, logged in since", kNow - 600, kNow - kDay, 0, 0},
        {"logged out two days before this login", kNow - 600, kNow - 2 * kDay, 0, 1},
        {"still out since three days", kNow - 4 * kDay, kNow - 3 * kDay, 0, 2},
        {"still out, at a given time", kNow - 4 * kDay, kNow - 3 * kDay, kNow + kDay, 3},
        {"logged out today", kNow - 600, kNow - 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(R"({"login":{"ints":{"login_timestamp":{"value":)" + std::to_string(c.login) +
              R"(},"logout_timestamp":{"value":)" + std::to_string(c.logout) + "}}}}");
        EXPECT_EQ(RLogin::GetOutlineDays(c.ts), c.days);
    }
    // Seconds are cut to whole minutes: 3599 gives 59 and 119 gives 1. The day counter also needs
    // a stamp from today, so the clock's own start time is applied with it.
    Apply(R"({"any":{"login_playing_sec_v0":{"value":3599}},"day_any":{"login_playing_sec_v0":{"value":119}},
              "timestamps":{"day_any_timestamp":{"value":1700000000}},"login":{"ints":{"gunfu":{"value":1}}}})");
    EXPECT_EQ(RLogin::GetNormalPlayMin(), 59);
    EXPECT_EQ(RLogin::GetTodayPlayMin(), 1);
    EXPECT_TRUE(RLogin::CaseRoleGunFu());
}

TEST_F(RoleReadersTest, EveryReaderGivesItsDefaultWithoutTheTree) {
    // With the tree gone, the odd defaults 3, 2 and d show that the caller's own value comes back,
    // not a fixed zero or empty text.
    RoleDataClass::Instance().Dispose();
    EXPECT_EQ(RDicValues::GetInt("k", 3), 3);
    EXPECT_EQ(RAny::GetNormalAny("k"), 0);
    EXPECT_EQ(RAnyPeriod::GetWeekAny("k", 2), 2);
    EXPECT_EQ(RGlobalCommon::instance().GetString("k", "d"), "d");
    EXPECT_EQ(RLogin::login_timestamp(), 0);
    EXPECT_EQ(RLogin::GetString("k", "d"), "d");
    EXPECT_FALSE(RLogin::CaseRoleGunFu());
}

}  // namespace
}  // namespace tez::test
