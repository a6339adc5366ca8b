// The readers that read tables as well as the tree: the player's identity and VIP level, and the
// server-kept statistics with their periods and initial values.
#include <gtest/gtest.h>

#include <string>

#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RIms.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FreshEngine.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

// 2023-11-15 06:13:20 server-local (UTC+8): the engine clock's start.
constexpr int64_t kNow = 1'700'000'000;
// Every created time below is counted back from kNow in whole days, so each case keeps the clock
// time 06:13:20 and changes only the date.
constexpr int64_t kDay = GameTime::DAY_SECONDS;

class TableReadersTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The clock, the tables and the account are static state that outlives a test. Resetting on
    // both sides keeps a test from reading what an earlier one left and from leaving its own
    // behind.
    static void Reset() {
        GameTime::ResetForTests();
        GameCFG::ResetForTests();
        AccountCls::ResetForTests();
    }
    // Lays one more piece of JSON over the role data. Branches set by an earlier call stay: the
    // statistics test applies its counters once and still reads them after each later call.
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(JsonMapper::ToObject(json), "");
    }

    FreshEngine engine;
};

TEST_F(TableReadersTest, TheRoleOfTheAccount) {
    test::SetCurrentRole(7, "0", "tk");
    EXPECT_FALSE(RBasic::CaseSelf(0));  // 0 is nobody, even for the role "0"
    EXPECT_EQ(RBasic::role_id(), 0);

    test::SetCurrentRole(7, "900000000123", "tk");
    struct Case {
        int64_t id;
        // The neighbouring id and the negated id must both fail, so the whole signed 64-bit number
        // is compared. The ids are also too large for 32 bits.
        bool self;
    } cases[] = {{900'000'000'123, true}, {900'000'000'124, false}, {-900'000'000'123, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(RBasic::CaseSelf(c.id), c.self);
    }
    EXPECT_EQ(RBasic::role_id(), 900'000'000'123);
    EXPECT_EQ(RBasic::token(), "tk");
    EXPECT_EQ(RBasic::GetServerID(), 7);
    // A role id that is only partly a number reads as 0, not as its leading 12.
    AccountCls::current_role_id = "12x";
    EXPECT_EQ(RBasic::role_id(), 0);
}

TEST_F(TableReadersTest, NickIconGameMasterAndVipFromTheTree) {
    // The VIP level is the index of the last threshold reached: 99 gives 0, 100 gives 1, 499 still
    // 1 and 500 gives 2. Beyond the last threshold the level stays at 2.
    GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(R"({"public":{"vip_LvNum":[0,100,500]}})"));
    EXPECT_EQ(RBasic::GetNick(), "");  // no tree
    EXPECT_EQ(RBasic::GetVip(), 0);
    EXPECT_FALSE(RBasic::CaseGameMaster());

    RoleDataClass::Instance().Init();
    Apply(R"({"basic":{"nick":"玩家","iconId":"p3"},"authority":{"gm":1}})");
    EXPECT_EQ(RBasic::GetNick(), "玩家");
    EXPECT_EQ(RBasic::GetIconURL(), "Image/PlayerIcon/p3.png");
    EXPECT_TRUE(RBasic::CaseGameMaster());
    struct Case {
        int vips;
        int level;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {499, 1}, {500, 2}, {100000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vips);
        Apply(R"({"materials":{"vips":)" + std::to_string(c.vips) + "}}");
        EXPECT_EQ(RBasic::GetVip(), c.level);
    }
    // The flag has to equal 1; another nonzero value does not make a game master.
    Apply(R"({"authority":{"gm":2}})");
    EXPECT_FALSE(RBasic::CaseGameMaster());
}

TEST_F(TableReadersTest, StatisticsCountInTheirPeriodElseReadTheirInitialValue) {
    GameCFG::SetConfigForTests("IMSCfg", JsonMapper::ToObject(R"({"m1":{"stats":{
        "daily":{"valUpdateType":"day","initValue":3},
        "weekly":{"valUpdateType":"week","initValue":0},
        "forever":{"valUpdateType":"none","initValue":0},
        "yearly":{"valUpdateType":"year","initValue":0},
        "odd":{"valUpdateType":"hour","initValue":0},
        "synced":{"valUpdateType":"day","initValue":"syncDefault","keyType":"day"},
        "syncedFloat":{"valUpdateType":"day","initValue":"syncDefault","valType":1},
        "text":{"valUpdateType":"day","initValue":"other"},
        "ratio":{"valUpdateType":"none","initValue":0,"valType":1}}}})"));
    RoleDataClass::Instance().Init();
    // The day counter's timestamp equals kNow, so it belongs to today. "synced" has keyType "day"
    // and takes its 11 from day_any, while "syncedFloat" has no keyType and takes value_float from
    // any.
    Apply(R"({"any":{"syncedFloat":{"value_float":2.5}},"day_any":{"synced":{"value":11}},
              "timestamps":{"day_any_timestamp":{"value":1700000000}}})");
    // Writes one statistic of m1. For example, stat("daily", kNow - 60) yields
    // "daily":{"value":42,"create_timestamp":1699999940} under ims.m1.imsStats.
    const auto stat = [](const char* key, int64_t created, const char* value = R"("value":42)") {
        Apply(R"({"ims":{"m1":{"imsStats":{")" + std::string(key) + R"(":{)" + value +
              R"(,"create_timestamp":)" + std::to_string(created) + "}}}}}");
    };
    // kNow is a Wednesday: two days back is Monday of the same week, seven days back is the week
    // before, and 300 days back is 19 January. The expected values spell out their number type: a
    // stored count is int32_t and a numeric initial value int64_t.
    struct Case {
        const char* name;
        const char* key;
        int64_t created;
        RIms::ImsValue expected;
    } cases[] = {
        {"daily, created today", "daily", kNow - 60, int32_t{42}},
        {"daily, created yesterday", "daily", kNow - kDay, int64_t{3}},
        {"daily, never created", "daily", 0, int64_t{3}},
        {"weekly, created Monday", "weekly", kNow - 2 * kDay, int32_t{42}},
        {"weekly, created last week", "weekly", kNow - 7 * kDay, int64_t{0}},
        {"no period", "forever", 1, int32_t{42}},
        {"yearly, created in January", "yearly", kNow - 300 * kDay, int32_t{42}},
        {"unknown period", "odd", kNow, int64_t{0}},
        {"synced from today's counter", "synced", kNow - kDay, int64_t{11}},
        {"synced float from the counter", "syncedFloat", kNow - kDay, double{2.5}},
        {"other text", "text", kNow - kDay, int32_t{0}},
        {"undefined stat", "nothing", kNow, int32_t{0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stat(c.key, c.created);
        EXPECT_EQ(RIms::GetImsValue("m1", c.key), c.expected);
    }
    // With valType 1 the number is read from value_float, and it comes back as a float. 0.25 has
    // an exact binary form, so the comparison as a double below needs no tolerance.
    stat("ratio", kNow, R"("value_float":0.25)");
    EXPECT_EQ(RIms::GetImsValue("m1", "ratio"), RIms::ImsValue(0.25f));
    EXPECT_EQ(RIms::GetImsValue("m2", "daily"), RIms::ImsValue(int32_t{0}));  // no stat of that id
    EXPECT_EQ(RIms::AsDouble(RIms::GetImsValue("m1", "ratio")), 0.25);
}

}  // namespace
}  // namespace tez::test
