// The combat values with vices and wives, through the battle engine's registration that gives
// the battle formula; the office's factors checked on the vices' own values.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/engine/BattleEngineRegistration.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RosterTest.h"

namespace tez::test {
namespace {

class ValuesTest : public RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        RegisterBattleEngine();
        Table("genCon", R"({"m":{"camp":1,"frcLmt":80,"iqLmt":60,"cmdLmt":70},
            "same":{"camp":1,"quality":3,"frcLmt":90,"iqLmt":40,"cmdLmt":85},
            "other":{"camp":2,"quality":1,"frcLmt":70,"iqLmt":75,"cmdLmt":60},
            "w":{"camp":0,"quality":2,"frcLmt":30,"iqLmt":88,"cmdLmt":50},
            "v1":{"camp":1},"v2":{"camp":2},"c":{"camp":0},"n":{"camp":1}})");
        Table("basic", R"({"gen":{"gen_up_exp":[100,200,300,400],"viceCampAdd":5,"wifeAdd":10,
            "breakNeedArr3":[1,1,1,1,1,1]}})");
        Table("official", R"({"official":{"officials0":[{"key":"o1","level":0}]},
            "official_function":[{"vice":[1,0,0,0],"addition":[30,30,10,10]}],"vice":{"vice":[40,40,40,40]}})");
    }
    static void Table(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, TezJson::JsonMapper::ToObject(json));
    }
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
    // The general's own values at its level and breakthroughs, without equipment or troop maps.
    static std::array<double, 4> Own(const std::string& id) {
        float a0 = 0, a1 = 0, d0 = 0, d1 = 0;
        RGenerals::GetGenAtt(RGenerals::GetGenData(id, false).get(), a0, a1, d0, d1, false, false, false);
        return {a0, a1, d0, d1};
    }
    static std::map<std::string, double> Additions(const std::string& id) {
        std::map<std::string, double> m;
        for (const auto& [k, v] : RGenerals::GetViceAdd(id)) m[k] = v;
        return m;
    }
};

// Office factors: fa = 40/100 x 30/100 = 0.12; fd = 30 x (40 + 5)/100 / 100 = 0.135 for a vice of
// the main general's camp, 0.12 otherwise; position 1 is not opened by the office.
TEST_F(ValuesTest, VicesAddByTheOfficesFactorsAndCamp) {
    Apply(
        R"({"gens":{"same":{"id":"same","exp":1,"lv":2,"break_times":1},"other":{"id":"other","exp":1,"lv":3},
                      "m":{"id":"m","exp":1,"lv":1,"officialId":"o1"}}})");
    const struct {
        const char* vices;
        const char* vice;
        double fa, fd;
    } cases[] = {
        {R"(["same","","","","",""])", "same", 0.12, 0.135},
        {R"(["other","","","","",""])", "other", 0.12, 0.12},
        {R"(["","same","","","",""])", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vices);
        RGenerals::GetGenData("m", false)->vices = c.vices;
        const auto add = Additions("m");
        if (c.vice == nullptr) {
            EXPECT_TRUE(add.empty());
            continue;
        }
        const auto own = Own(c.vice);
        ASSERT_GT(own[0], 0);
        EXPECT_DOUBLE_EQ(add.at("addGenAtt0"), c.fa * own[0]);
        EXPECT_DOUBLE_EQ(add.at("addGenAtt1"), c.fa * own[1]);
        EXPECT_DOUBLE_EQ(add.at("addGenDef0"), c.fd * own[2]);
        EXPECT_DOUBLE_EQ(add.at("addGenDef1"), c.fd * own[3]);
    }
    EXPECT_EQ(RGenerals::GetViceNum("m"), 1);
    EXPECT_EQ(RGenerals::unwiredCombatCalls, 0) << "the battle formula is installed";
}

// Generals without attributes whose values are their items' alone (a plate of slot kind 2 gives
// att0 500 and def0 200, a robe of kind 3 def1 300), under the office above:
//   fa = (40 / 100) x 30 / 100 = 0.12, so 500 x 0.12 = 60 to "addGenAtt0";
//   fd = 30 x ((40 + 5) / 100) / 100 = 0.135 for the same camp: 200 x 0.135 = 27 to "addGenDef0",
//   fd = 30 x (40 / 100) / 100 = 0.12 for another: 24; position 1 is not opened: nothing;
//   a concubine at position 5 with wife 0 and no office: 300 x 10 / 100 = 30 to "addGenDef1".
// Each product is exact in double precision.
TEST_F(ValuesTest, VicesAndWivesPassTheirItemsValuesByTheOfficesShares) {
    Table("propCon", R"({"plate":{"mainType":4,"extType":40},"robe":{"mainType":4,"extType":10}})");
    Apply(R"({"gens":{"m":{"id":"m","exp":1,"lv":1,"officialId":"o1"},"n":{"id":"n","exp":1,"lv":1},
                      "v1":{"id":"v1","exp":1,"lv":1},"v2":{"id":"v2","exp":1,"lv":1},"c":{"id":"c","exp":1,"lv":1}},
              "equips":{"p1":{"id":"plate","val0":500,"val2":200},"p2":{"id":"plate","val0":500,"val2":200},
                        "r":{"id":"robe","val1":300}},
              "work_equips":{"p1":{"genId":"v1","pos":2},"p2":{"genId":"v2","pos":2},"r":{"genId":"c","pos":3}}})");
    const struct {
        const char* main;
        const char* vices;
        std::map<std::string, double> added;
    } cases[] = {
        {"m",
         R"(["v1","","","","",""])",
         {{"addGenAtt0", 60}, {"addGenAtt1", 0}, {"addGenDef0", 27}, {"addGenDef1", 0}}},
        {"m",
         R"(["v2","","","","",""])",
         {{"addGenAtt0", 60}, {"addGenAtt1", 0}, {"addGenDef0", 24}, {"addGenDef1", 0}}},
        {"m", R"(["","v1","","","",""])", {}},
        {"n", R"(["","","","","","c"])", {{"addGenDef1", 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.main << " " << c.vices);
        RGenerals::GetGenData(c.main, false)->vices = c.vices;
        EXPECT_EQ(Additions(c.main), c.added);
    }

    // The preview of v1 at position 0: its own values and what it would pass; under a main general
    // without an office, its own values and four zeros.
    const std::map<std::string, double> own{{"atk0", 500}, {"atk1", 0}, {"def0", 200}, {"def1", 0}};
    const auto preview = [](const char* main) {
        const auto m = RGenerals::GetViceAdd(main, "v1", 0, false);
        return std::map<std::string, double>(m.begin(), m.end());
    };
    std::map<std::string, double> expected = own;
    expected.insert({{"addGenAtt0", 60}, {"addGenAtt1", 0}, {"addGenDef0", 27}, {"addGenDef1", 0}});
    EXPECT_EQ(preview("m"), expected);
    expected = own;
    expected.insert({{"addGenAtt0", 0}, {"addGenAtt1", 0}, {"addGenDef0", 0}, {"addGenDef1", 0}});
    EXPECT_EQ(preview("n"), expected);
}

// Wives give a tenth of a defence, with or without an office; the switch chooses which.
TEST_F(ValuesTest, WivesFeedADefenceByTheSwitch) {
    Apply(R"({"gens":{"w":{"id":"w","exp":1,"lv":4},"m":{"id":"m","exp":1,"lv":1}}})");
    const auto own = Own("w");
    const struct {
        const char* vices;
        int wife;
        const char* key;
        double value;
    } cases[] = {
        {R"(["","","","","","w"])", 0, "addGenDef1", 0.1 * own[3]},
        {R"(["","","","","w",""])", 0, "addGenDef0", 0.1 * own[2]},
        {R"(["","","","","w",""])", 1, "addGenDef1", 0.1 * own[3]},
        {R"(["","","","","","w"])", 1, "addGenDef0", 0.1 * own[2]},
        // Another switch value: position 5 feeds def0, as the wife windows show it.
        {R"(["","","","","","w"])", 2, "addGenDef0", 0.1 * own[2]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vices << " wife " << c.wife);
        auto m = RGenerals::GetGenData("m", false);
        m->vices = c.vices;
        m->wife = c.wife;
        const auto add = Additions("m");
        ASSERT_EQ(add.size(), 1u);
        EXPECT_DOUBLE_EQ(add.at(c.key), c.value);
    }
    RGenerals::GetGenData("m", false)->vices = R"(["w","","",""])";
    EXPECT_TRUE(Additions("m").empty()) << "four entries: no wife read, no office for the vice";
}

TEST_F(ValuesTest, ViceCountsAndTheTopLevelValues) {
    Apply(
        R"({"gens":{"same":{"id":"same","exp":1,"lv":2,"break_times":1},"other":{"id":"other","exp":1,"lv":3},
                      "m":{"id":"m","exp":1,"lv":1,"vices":"[\"same\",\"\",\"other\",\"\",\"w\",\"\"]"}}})");
    const GenDicCls* m = RGenerals::GetGenData("m", false).get();
    EXPECT_EQ(RGenerals::GetViceNum(m), 3);
    EXPECT_EQ(RGenerals::GetViceAllQuality(m), 3 + 1 + 2);
    EXPECT_EQ(RGenerals::GetViceAllLv(m), 2 + 3) << "the wife has no record";
    EXPECT_EQ(RGenerals::GetViceNum("nobody"), 0);

    float a0 = 0, a1 = 0, d0 = 0, d1 = 0;
    RGenerals::GetGenAtt(RGenerals::GetGenData("same", false).get(), a0, a1, d0, d1, false, true, false);
    float t0 = 0, t1 = 0, e0 = 0, e1 = 0;
    RGenerals::GetGenAtt("same", 6, 4, t0, t1, e0, e1, false, false);
    EXPECT_EQ(a0, t0) << "the level cap 4 and the quality's six breakthroughs";
    EXPECT_EQ(d1, e1);
    RGenerals::GetGenAtt(nullptr, a0, a1, d0, d1, true, false, true);
    EXPECT_EQ(a0 + a1 + d0 + d1, 0);
}

}  // namespace
}  // namespace tez::test
