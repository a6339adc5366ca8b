#include "config/tables/ShopListCFG.h"

#include <gtest/gtest.h>

#include "config/tables/SkillShopCFG.h"
#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

using TezJson::JsonData;
using Good = ShopListCFG::GoodCFGValue;

class ShopListCFGTest : public test::TableAccessorTest {
  protected:
    ShopListCFGTest() { Load("shop.json"); }
};

TEST_F(ShopListCFGTest, OneSharedValueObjectRefilledPerCall) {
    Good* a = ShopListCFG::GetGoodCFGValue(1, "good_a");
    ASSERT_EQ(a, &Good::instance);
    EXPECT_EQ(a->name + "|" + a->show_cond, "粮草|c1");
    EXPECT_EQ(
        (std::vector<int>{a->price_type, a->price, a->pow, a->miss_lmt, a->week_lmt, a->day_lmt, a->qlt}),
        (std::vector<int>{1, 50, 3, 1, 2, 5, 3}));
    EXPECT_FALSE(a->rwd_arr.IsNull());

    Good* c = ShopListCFG::GetGoodCFGValue(1, "good_c");
    EXPECT_EQ(c, a);
    EXPECT_EQ(a->name, "空");
    EXPECT_EQ(a->qlt, -1);
    EXPECT_EQ(a->price, 0);
    EXPECT_TRUE(a->rwd_arr.IsNull());

    EXPECT_EQ(ShopListCFG::GetGoodCFGValue(1, "nope"), nullptr);
    EXPECT_EQ(ShopListCFG::GetGoodCFGValue(7, "good_a"), nullptr);
    EXPECT_EQ(a->name, "空");

    Good own;
    EXPECT_EQ(ShopListCFG::GetGoodCFGValue(1, "good_a", std::any(&own)), &own);
    const Good* overridden = ShopListCFG::GetGoodCFGValue(1, "good_a", std::any(test::Js(R"({"price":9})")));
    ASSERT_NE(overridden, nullptr);
    EXPECT_EQ(overridden->price, 9);
    const Good* plain = ShopListCFG::GetGoodCFGValue(1, "good_a", std::any(JsonData(nullptr)));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->price, 50);
    EXPECT_EQ(ShopListCFG::GetGoodCFGValue(1, "good_a", std::any(5)), nullptr);
}

TEST_F(ShopListCFGTest, RewardsAndPricesOfAPurchase) {
    struct Case {
        const char* name;
        JsonData got;
        const char* expected;
    };
    const Case cases[] = {
        {"reward array times 3", ShopListCFG::GetGoodRwdArrClone(1, "good_a", 3),
         R"([{"type":9,"id":"food","num":6}])"},
        {"reward array once", ShopListCFG::GetGoodRwdArrClone(1, "good_a", 1),
         R"([{"type":9,"id":"food","num":2}])"},
        {"reward id times 2", ShopListCFG::GetGoodRwdArrClone(1, "good_b", 2),
         R"([{"type":9,"id":"gold","num":40}])"},
        {"no reward", ShopListCFG::GetGoodRwdArrClone(1, "good_c", 2), "[]"},
        {"unknown good", ShopListCFG::GetGoodRwdArrClone(1, "nope", 2), "[]"},
        {"price of two", ShopListCFG::GetGoodPriceCostClone(1, "good_a", 2),
         R"([{"type":9,"id":"gold","num":100}])"},
        {"price in a unit of 2", ShopListCFG::GetPriceCostClone(2, 7, 1),
         R"([{"type":3,"id":"ticket","num":14}])"},
        {"price once", ShopListCFG::GetPriceCostClone(1, 1, 1), R"([{"type":9,"id":"gold","num":1}])"},
        {"price type without a unit", ShopListCFG::GetPriceCostClone(9, 5, 1), "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.ToJson(), c.expected);
    }
    // The table's own arrays are copied, never changed.
    EXPECT_EQ(ShopListCFG::GetGoodCFG(1, "good_a")["rwd_arr"].ToJson(),
              R"([{"type":9,"id":"food","num":2}])");
    EXPECT_FALSE(ShopListCFG::GetGoodRwdArrClone(1, "good_a", 1) ==
                 ShopListCFG::GetGoodCFG(1, "good_a")["rwd_arr"]);
    EXPECT_EQ(ShopListCFG::GetPriceObj(1)["num"].ToInt(), 1);
    EXPECT_TRUE(ShopListCFG::GetIndexShop(2).IsNull());
    EXPECT_EQ(ShopListCFG::rechargeJs().ToJson(), R"({"r1":1})");
}

TEST_F(ShopListCFGTest, SkillShopSectionsAndKeys) {
    EXPECT_EQ(SkillShopCFG::GetSkillGenCfg("sk1").ToJson(), R"({"price":3})");
    EXPECT_TRUE(SkillShopCFG::GetSkillGenCfg("sk2").IsNull());
    EXPECT_TRUE(SkillShopCFG::GetCfgJson("none", "sk1").IsNull());
    EXPECT_EQ(SkillShopCFG::GetCfgList("tab0").ToJson(), R"(["sk1"])");
    EXPECT_TRUE(SkillShopCFG::GetCfgList("tab9").IsNull());
}

}  // namespace
}  // namespace tez
