/*
 * Checks the equipment rules against the data set items.json, which the fixture loads anew for
 * each test. Most tests walk a table of cases and label each case with SCOPED_TRACE, so that a
 * failure names its item. Json results are compared as text, which makes the order of members
 * count as well. Some tests change shared state, such as the tuple cache, the random draws, an
 * installed hook or a whole table, so the order of steps inside them matters.
 */
#include "config/tables/EquipCFG.h"

#include <gtest/gtest.h>

#include "config/tables/EquipFuMoEtc.h"
#include "config/tables/PropCFG.h"
#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

using TezJson::JsonData;

class EquipCFGTest : public test::TableAccessorTest {
  protected:
    EquipCFGTest() { Load("items.json"); }
    // Spells out a null result as "null", so that the expectations can tell it from an empty
    // array, which reads "[]".
    static std::string Text(const JsonData& v) { return v.IsNull() ? "null" : v.ToJson(); }
};

// Runs four lookups over the same ids, because they may disagree on one item: eq_w4 has the shown
// quality 7 as a prop but 5 as equipment. The prefix "eq_" marks items, "base_" the basics they
// are built on, and "nope" is an id that gets the plain defaults.
TEST_F(EquipCFGTest, PositionsAndShownQualities) {
    struct Case {
        const char* id;
        int position;
        int propShow;
        int equipShow;
        bool top;
    };
    // The top flag does not follow from the shown quality alone: eq_cloth and base_35 both show 2,
    // yet only base_35 is at its top. The positions 6 of base_60 and -1 of base_m15 lie outside 0
    // to 5, the range that has stat keys; the later tests use these two ids for the empty results.
    const Case cases[] = {
        {"eq_w4", 5, 7, 5, true},     {"eq_w0", 0, 4, 4, false},    {"eq_w0q5", 0, 5, 5, true},
        {"eq_cloth", 2, 2, 2, false}, {"eq_horse", 3, 3, 3, false}, {"eq_bow", 1, 7, 5, true},
        {"eq_odd", 0, 0, 0, false},   {"base_7", 1, 0, 1, false},   {"base_8", 0, 0, 0, false},
        {"base_9", 1, 0, 0, false},   {"base_12", 3, 0, 0, false},  {"base_25", 4, 0, 0, false},
        {"base_35", 5, 5, 2, true},   {"base_35e", 5, 0, 2, true},  {"base_45", 2, 0, 0, false},
        {"base_55", 5, 0, 0, false},  {"base_60", 6, 0, 0, false},  {"base_m15", -1, 0, 0, false},
        {"nope", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(EquipCFG::GetCalcPositonIndex(c.id), c.position);
        EXPECT_EQ(PropCFG::GetPropQualityShow(c.id), c.propShow);
        EXPECT_EQ(EquipCFG::GetEquipShowQlt(c.id), c.equipShow);
        EXPECT_EQ(EquipCFG::CaseTopQuality(c.id), c.top);
    }
    EXPECT_TRUE(EquipCFG::CaseEquipOrBasic("base_7"));
    EXPECT_FALSE(EquipCFG::CaseEquipOrBasic("mat_a"));
    EXPECT_TRUE(EquipCFG::CaseEquipShowValues("eq_w4"));
    EXPECT_FALSE(EquipCFG::CaseEquipShowValues("eq_w0"));
}

TEST_F(EquipCFGTest, StatTuplesWithTheExclusiveBonus) {
    using T = EquipCFG::StatusTuple;
    // The ratio values are scaled by the float 0.01f widened to double, which is not the same
    // number as the double 0.01. The tuples are compared exactly, so a plain 0.01 here would fail.
    const double pct = static_cast<double>(0.01f);
    struct Case {
        const char* id;
        bool ZS;
        std::vector<T> expected;
    };
    // In each tuple the final value is base plus exclusive value: eq_horse has a ratio of 0.2, so
    // 100 gives 100 + 20 = 120 and 50 gives 60. Without ZS the exclusive part is 0 and final
    // equals base. The sums for eq_cloth are written out so that they round just as the computed
    // values do.
    const Case cases[] = {
        {"eq_horse", true, {T{"def0", 120, 100, 20}, T{"def1", 60, 50, 10}}},
        {"eq_horse", false, {T{"def0", 100, 100, 0}, T{"def1", 50, 50, 0}}},
        {"eq_cloth",
         true,
         {T{"att0", 100 + 100 * 0.15, 100, 100 * 0.15}, T{"att1", 50 + 50 * 0.15, 50, 50 * 0.15},
          T{"def0", 20 + 20 * 0.15, 20, 20 * 0.15}, T{"def1", 10 + 10 * 0.15, 10, 10 * 0.15}}},
        {"base_25",
         false,
         {T{"damage0Ratio", 100 * pct, 100 * pct, 0}, T{"damage1Ratio", 50 * pct, 50 * pct, 0}}},
        {"base_60", true, {}},
        {"base_m15", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Only eq_cloth fills all four slots, so only it gets values for the third and fourth; the
        // other ids pass 0 there and must yield two tuples or none.
        const double v2 = std::string(c.id) == "eq_cloth" ? 20 : 0;
        const double v3 = std::string(c.id) == "eq_cloth" ? 10 : 0;
        EXPECT_EQ(EquipCFG::GetEquipValDict(c.id, c.ZS, 100, 50, v2, v3), c.expected);
    }
    // Starting from -1 proves that all four outputs are written, the two unused ones with 0. The
    // results are the bonuses alone, 10 * 0.2 = 2, not the raised values.
    double a = -1, b = -1, c = -1, d = -1;
    EquipCFG::GetIndexEquipExclusiveVal("eq_horse", 10, 10, 10, 10, a, b, c, d);
    EXPECT_EQ((std::vector<double>{a, b, c, d}), (std::vector<double>{2, 2, 0, 0}));
    EXPECT_DOUBLE_EQ(EquipCFG::GetEquipExclusiveVal("eq_cloth"), 0.15);
    // Position 6 has no entry in the ratio array, so the bonus is 0 rather than an error.
    EXPECT_EQ(EquipCFG::GetEquipExclusiveVal("base_60"), 0);
}

// Goes from the inside out: first the text of one value, then whole lines for an item, then the
// keys behind them.
TEST_F(EquipCFGTest, StatLineTexts) {
    struct Case {
        double fin, base, add;
        int style;
        const char* tail;
        const char* expected;
    };
    // Style 2 colours the text, style 1 leaves it plain and style 0 shows just the final value
    // without a sign. With a bonus, base and bonus stand apart (10 and 2); with a bonus of 0 the
    // final value 12 is shown and the base 10 is ignored. Zero counts as not negative and gets a
    // plus, while -1.5 keeps its own minus.
    const Case cases[] = {
        {12, 10, 2, 2, "", "<color=#ff8a00>10</color><color=#4fb135>(+2)</color>"},
        {12, 10, 0, 2, "", "<color=#ff8a00>+12</color>"},
        {12, 10, 2, 1, "", "10+2"},
        {12, 10, 0, 1, "%", "+12%"},
        {12, 10, 2, 0, "", "12"},
        {0, 0, 0, 1, "", "+0"},
        {2.5, 0, 0, 1, "%", "+2.5%"},
        {-1.5, 0, 0, 1, "", "-1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(EquipCFG::GetStyleStr(c.fin, c.base, c.add, c.style, c.tail), c.expected);
    }
    // The scale is applied before formatting: 2 * 0.5 = 1. The format F1 leaves no trailing zero
    // here, so the text is "+1%" and not "+1.0%".
    EXPECT_EQ(EquipCFG::GetNumValStr(2, 1, "%", "F1", 0.5f), "+1%");

    std::string line;
    EquipCFG::CalcEquipValues("eq_horse", 10, 5, 0, 0, line, false, 1);
    EXPECT_EQ(line, "物防+10 法防+5");
    // The outputs start as "x" so that a slot left untouched would show up in the joined text.
    // eq_horse has two stats, hence slots 2 and 3 must come back as empty strings.
    std::string n[4] = {"x", "x", "x", "x"}, v[4] = {"x", "x", "x", "x"};
    EquipCFG::CalcEquipValues("eq_horse", 10, 5, 0, 0, n[0], v[0], n[1], v[1], n[2], v[2], n[3], v[3], true,
                              1);
    EXPECT_EQ(n[0] + v[0] + "|" + n[1] + v[1] + "|" + n[2] + v[2] + n[3] + v[3], "物防10+2|法防5+1|");
    // This has to be read before the next call, since the cache holds just the tuples of the
    // latest one.
    EXPECT_EQ(EquipCFG::cacheRtnTupleList.size(), 2u);
    // An item without stat keys must clear both the caller's old line and the shared cache, or the
    // text of the previous item would stay on display.
    EquipCFG::CalcEquipValues("base_60", 10, 5, 0, 0, line, false, 1);
    EXPECT_EQ(line, "");
    EXPECT_TRUE(EquipCFG::cacheRtnTupleList.empty());

    const EquipStatusKList* keys = EquipCFG::GetIndexEquipStatusKList(2);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->GetNames(), "物攻法攻物防法防");
    EXPECT_EQ(EquipCFG::GetIndexEquipStatusKList(6), nullptr);
    EXPECT_EQ(EquipStatusKList::GetKTail("damage1ReduceRatio"), "%");
    EXPECT_DOUBLE_EQ(EquipStatusKList::GetValShow("damage0Ratio", 0.25), 25);
    // "hp" has no row among the stat keys, so it has no name at all, which is different from an
    // empty name.
    EXPECT_EQ(EquipStatusKList::GetKName("hp"), std::nullopt);
}

// Covers each cost source alone and then the merged forms, including those without a general.
TEST_F(EquipCFGTest, CostsAreNewArraysFromTheTables) {
    struct Case {
        const char* name;
        JsonData got;
        const char* expected;
    };
    // All calls run while this table is built, before the first comparison. eq_w0 shows quality 4
    // and eq_bow 5, yet both cost 500 gold. A missing general turns type 3 into null, but in a
    // merge it merely drops the piece entry. The card's members also come in another order once
    // merged, num before id, which the text comparison notices.
    const Case cases[] = {
        {"gold at quality 4", EquipCFG::GetEquipZSCostArrClone_Gold("eq_w0"),
         R"([{"type":9,"num":500,"id":"gold"}])"},
        {"gold past the prices", EquipCFG::GetEquipZSCostArrClone_Gold("eq_bow"),
         R"([{"type":9,"num":500,"id":"gold"}])"},
        {"card", EquipCFG::GetEquipZSCostArrClone_Card(), R"([{"type":3,"id":"card_zs","num":1}])"},
        {"ext price", EquipCFG::GetEquipZSExtGetPriceClone(), R"([{"type":9,"num":50,"id":"gold"}])"},
        {"type 1", EquipCFG::GetEquipZSExtraCostClone(1, "eq_horse", "g_cao"),
         R"([{"type":9,"num":400,"id":"gold"}])"},
        {"type 2", EquipCFG::GetEquipZSExtraCostClone(2, "eq_horse", "g_cao"),
         R"([{"type":3,"id":"card_zs","num":1}])"},
        {"type 3", EquipCFG::GetEquipZSExtraCostClone(3, "eq_horse", "g_cao"),
         R"([{"type":6,"num":3,"id":"g_cao"}])"},
        {"type 3 without a general", EquipCFG::GetEquipZSExtraCostClone(3, "eq_horse", ""), "null"},
        {"all three", EquipCFG::GetEquipZSExtraCostClone(0, "eq_horse", "g_cao"),
         R"([{"type":9,"num":400,"id":"gold"},{"type":3,"num":1,"id":"card_zs"},{"type":6,"num":3,"id":"g_cao"}])"},
        {"all without a general", EquipCFG::GetEquipZSExtraCostClone(5, "eq_horse", ""),
         R"([{"type":9,"num":400,"id":"gold"},{"type":3,"num":1,"id":"card_zs"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(c.got), c.expected);
    }
    EXPECT_EQ(EquipCFG::GetEquipPieceZSNum("eq_cloth"), 3);
    EXPECT_EQ(EquipCFG::GetEquipPieceZSNum("base_8"), 1);
}

// The item's own list and the 7 pieces of the general are independent parts: either may stand
// alone, and null comes back when both are absent, as for eq_w4 without a general.
TEST_F(EquipCFGTest, DecompositionReturns) {
    struct Case {
        const char* equip;
        const char* gen;
        const char* expected;
    };
    const Case cases[] = {
        {"eq_w0", "g_cao", R"([{"type":3,"num":2,"id":"stone"},{"type":6,"num":7,"id":"g_cao"}])"},
        {"eq_w0", "", R"([{"type":3,"num":2,"id":"stone"}])"},
        {"eq_horse", "", R"([{"type":3,"num":4,"id":"hide"}])"},
        {"eq_w4", "", "null"},
        {"eq_w4", "g_diao", R"([{"type":6,"num":7,"id":"g_diao"}])"},
        {"eq_bow", "", "null"},
        {"eq_cloth", "g_cao", R"([{"type":6,"num":7,"id":"g_cao"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.equip) + "/" + c.gen);
        EXPECT_EQ(Text(EquipCFG::GetEquipDecDataArrGetClone(c.equip, c.gen)), c.expected);
    }
}

TEST_F(EquipCFGTest, ExclusiveItemForAGeneral) {
    // Draws sets the random numbers in advance, which makes the pick repeatable: 0.1 leads to ex_2
    // and 0.9 to ex_1 for the same item and general.
    Draws({0.1});
    EXPECT_EQ(EquipCFG::GetFinalEquipZS("eq_w0", "g_cao"), "ex_2");
    Draws({0.9});
    EXPECT_EQ(EquipCFG::GetFinalEquipZS("eq_w0", "g_cao"), "ex_1");
    EXPECT_EQ(EquipCFG::GetFinalEquipZS("eq_w0", "g_lv"), "ex_2");
    // No exclusive item fits g_none, so the fallback applies. For eq_w4 even that yields nothing,
    // so callers have to expect an empty id.
    EXPECT_EQ(EquipCFG::GetFinalEquipZS("eq_w0", "g_none"), "eq_w0");
    EXPECT_EQ(EquipCFG::GetFinalEquipZS("eq_w4", "g_none"), "");
}

TEST_F(EquipCFGTest, QualityNamesVipTopsAndOtherSettings) {
    EXPECT_EQ(EquipCFG::GetQltName("eq_w4"), "橙");
    EXPECT_EQ(EquipCFG::GetIndexQltName(9), "");
    EXPECT_EQ(EquipCFG::GetQltAndName("eq_w4", false), "(橙)青釭剑");
    EXPECT_EQ(EquipCFG::GetQltAndName("eq_w4", true), "<color=#ff3d2e>(橙)青釭剑</color>");
    // The same item gets #ffaa00 here but #ff3d2e from GetQltAndName, so the two calls cannot
    // stand in for each other.
    EXPECT_EQ(EquipCFG::GetCorlorName("eq_w4"), "<color=#ffaa00>青釭剑</color>");
    EXPECT_EQ(EquipCFG::GetCorlorName("eq_horse"), "<color=#FFFFFF>赤兔</color>");

    struct Vip {
        int lv;
        int confTops;
        int matTops;
        int perHour;
    };
    // Levels beyond the arrays take the nearest end: 30 gives the same tops as level 2, and -1 the
    // same as level 0.
    const Vip vips[] = {{0, 1, 5, 0}, {1, 2, 5, 0}, {2, 3, 5, 0}, {30, 3, 5, 0}, {-1, 1, 5, 0}};
    for (const Vip& v : vips) {
        SCOPED_TRACE(v.lv);
        EXPECT_EQ(EquipCFG::GetVip_equip_conf_times_tops(v.lv), v.confTops);
        EXPECT_EQ(EquipCFG::GetVip_equip_mat_day_add_tops(v.lv), v.matTops);
        EXPECT_EQ(EquipCFG::GetVip_equip_conf_add_times_per_hour(v.lv), v.perHour);
    }
    EXPECT_EQ(EquipCFG::GetEquipCoolHour(), 24);

    int prize = -1, num = -1, limit = -1;
    EquipCFG::CalcBuyPutPowerValues(1, prize, num, limit);
    EXPECT_EQ((std::vector<int>{prize, num, limit}), (std::vector<int>{20, 5, 3}));
    // Purchase 8 lies beyond the limit of 3 and still gets a price, 40. Enforcing the limit is
    // therefore left to the caller.
    EquipCFG::CalcBuyPutPowerValues(8, prize, num, limit);
    EXPECT_EQ(prize, 40);

    EXPECT_EQ(EquipCFG::GetEquBasicPutPower("base_7"), 12);
    EXPECT_EQ(EquipCFG::GetEquBasicPutPower("base_8"), 0);
    EXPECT_TRUE(EquipCFG::CanGenPieceZSAdd("g_cao"));
    EXPECT_TRUE(EquipCFG::CanGenPieceZSAdd("g_diao"));
    EXPECT_FALSE(EquipCFG::CanGenPieceZSAdd("g_hide"));
    EXPECT_EQ(Text(EquipCFG::GetEquBubbleBuyPriceArr()), "[10,20]");
}

// Type 0 has two entries, 1 an empty list, 2 a null list, 3 no list, and 4 is no type. An empty
// list is still a list; the other three give no value.
TEST_F(EquipCFGTest, EnchantmentListsByType) {
    EXPECT_EQ(EquipFuMoEtc::GetFumoListByType(0), (std::vector<std::string>{"sk1|1", "sk2|3"}));
    EXPECT_EQ(EquipFuMoEtc::GetFumoListByType(1), std::vector<std::string>{});
    EXPECT_EQ(EquipFuMoEtc::GetFumoListByType(2), std::nullopt);
    EXPECT_EQ(EquipFuMoEtc::GetFumoListByType(3), std::nullopt);
    EXPECT_EQ(EquipFuMoEtc::GetFumoListByType(4), std::nullopt);
}

TEST_F(EquipCFGTest, EnchantmentTextsComeFromTheEquipmentAnswer) {
    // The hook is static and outlives the test. Resetting it in a destructor also works when the
    // ASSERT below leaves the test early.
    struct ResetHook {
        ~ResetHook() { EquipFuMoEtc::getEquipFumoIntro.ResetForTests(); }
    } resetHook;
    struct Case {
        int type;
        const char* byDefault;  // no description is there: one empty line per enchantment
        const char* answered;
    } cases[] = {
        {0, "\n", "<sk1|1 1 a8a599 a8a599>\n<sk2|3 1 a8a599 a8a599>"},
        {1, "", ""},  // an empty list
        {2, "", ""},  // a null list
        {3, "", ""},  // no list
        {4, "", ""},  // no such type
    };
    // If another test had left its hook installed, the first loop would not see the default
    // answer.
    ASSERT_FALSE(EquipFuMoEtc::getEquipFumoIntro.Installed());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(EquipFuMoEtc::GetFumoIntroList(c.type), c.byDefault);
    }
    EquipFuMoEtc::getEquipFumoIntro.Install(
        [](const std::string& fumo, int type, const std::string& color0, const std::string& color1) {
            return "<" + fumo + " " + std::to_string(type) + " " + color0 + " " + color1 + ">";
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(EquipFuMoEtc::GetFumoIntroList(c.type), c.answered);
    }
}

TEST_F(EquipCFGTest, EveryReadFollowsARefreshedTable) {
    EXPECT_EQ(EquipCFG::GetEquBasicPutPower("base_7"), 12);
    // The new table holds nothing but equipBasic. The power must change from 12 to 30 at once,
    // which a cached value would prevent, and the price call must cope with its missing entry by
    // giving an empty array.
    Install("equipBag", test::Js(R"({"equipBasic":{"base_7":{"put_power":30}}})"));
    EXPECT_EQ(EquipCFG::GetEquBasicPutPower("base_7"), 30);
    EXPECT_EQ(Text(EquipCFG::GetEquipZSExtGetPriceClone()), "[]");
}

}  // namespace
}  // namespace tez
