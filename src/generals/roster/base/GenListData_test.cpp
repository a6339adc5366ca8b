/*
 * Checks the derived record and the list orders against small tables and player data written out
 * in each test. The first test compares the sums in the record with values taken from the same
 * readers, then refreshes again to show that a held record follows the change. The second sorts
 * reversed lists with the comparers and then runs six of them over every pair of generals. Tables
 * are set up once per test in SetUp, while player data goes in through Apply before anything is
 * read.
 */
#include "generals/roster/base/GenListData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "battle/engine/BattleEngineRegistration.h"
#include "core/json/JsonMapper.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/roster/base/RGenTroopMap.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RosterTest.h"

namespace tez::test {
namespace {

class GenListDataTest : public RosterTest {
  protected:
    // The rows are chosen so that single keys decide: a and b share quality and camp and differ by
    // level, c and d share quality 1 and differ by the affair and king flags, and a and e share a
    // name but not a quality.
    void SetUp() override {
        RosterTest::SetUp();
        RegisterBattleEngine();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        Table("genCon",
              R"({"m":{"xing":"关","ming":"羽","camp":1,"quality":4,"frcLmt":80,"iqLmt":60,"cmdLmt":70},
            "w":{"xing":"貂","ming":"蝉","camp":0,"quality":2,"frcLmt":30,"iqLmt":88,"cmdLmt":50},
            "a":{"xing":"甲","quality":3,"camp":1},"b":{"xing":"乙","quality":3,"camp":1},
            "c":{"xing":"丙","quality":1,"affair":1},"d":{"xing":"丁","quality":1,"kingSign":1},
            "e":{"xing":"甲","quality":0}})");
        Table("basic", R"({"gen":{"gen_up_exp":[100,200,300,400],"wifeAdd":10}})");
        Table("propCon", R"({"armour":{"mainType":4,"extType":10,"quality":2}})");
        Table("warChessSkill", R"({"skillObj":{"s_hi":{"quality":4},"s_lo":{"quality":1}}})");
    }
    static void Table(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, TezJson::JsonMapper::ToObject(json));
    }
    // A later call may carry only the fields that change, as the first test does when it raises
    // the level of m to 3.
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
    // The result is dereferenced without a check, so the id must be in data already applied.
    static const GenDicCls& Gen(const std::string& id) { return *RGenerals::GetGenData(id, false); }
};

// The bonuses on top of the general's own values: a concubine's share of 1.5 (a tenth of the 15
// its robe gives; it has no attributes of its own), the armour's 2.75 on def1 (position index 3)
// and the troop map's 4: def1 = base + 8.25, and "addDef1" = 1 + 2 + 4 = 7, each truncated apart.
TEST_F(GenListDataTest, TheDerivedRecordAddsEveryBonusAndIsRewrittenInPlace) {
    // The general m has c in the sixth vice entry and wears e1, while c wears e2. The troop map's
    // "add" of 4.5 counts as 4 in the expected sums.
    Apply(R"({"gens":{"c":{"id":"c","exp":1,"lv":4},
                      "m":{"id":"m","exp":1,"lv":2,"vices":"[\"\",\"\",\"\",\"\",\"\",\"c\"]",
                           "troop_maps":{"t1":{"lv":1,"pos":1,"add":4.5}}}},
              "equips":{"e1":{"id":"armour","val0":0,"val1":2.75},"e2":{"id":"armour","val0":0,"val1":15}},
              "work_equips":{"e1":{"genId":"m","pos":3},"e2":{"genId":"c","pos":3}}})");
    // The general's own values are read with the same call RefGenAttr makes, so the expectations
    // hold only the bonuses and not the formula behind the base. The assertion on d1 makes sure
    // there is a real base for the bonuses to be added to.
    float a0 = 0, a1 = 0, d0 = 0, d1 = 0;
    RGenerals::GetGenAtt(&Gen("m"), a0, a1, d0, d1, false, false, false);
    ASSERT_GT(d1, 0);
    const RGenerals::ViceAddMap shares = RGenerals::GetViceAdd("m");
    // Pins the vice share by itself, so a wrong sum below can be told apart from a wrong share.
    EXPECT_EQ(shares, (RGenerals::ViceAddMap{{"addGenDef1", 1.5}}));

    GenListData::RefGenAttr("m", false);
    // This is a copy of the JsonData value, not a reference into the map. It is kept across the
    // second refresh to show that the copy and the map entry share one object.
    const TezJson::JsonData held = GenListData::genAtrDic.at("m");
    // The additions follow the order in RefGenAttr, vice, equipment, then troop map, and stay in
    // float until the end. Summing in double could differ in the last digits and fail the exact
    // comparison.
    EXPECT_EQ(held["def1"].ToDouble(), static_cast<double>(d1 + 1.5f + 2.75f + 4.0f)) << "summed as floats";
    EXPECT_EQ(held["addDef1"].ToInt(), 7);
    EXPECT_DOUBLE_EQ(held["atk0"].ToDouble(), static_cast<double>(a0));
    EXPECT_EQ(held["addAtk0"].ToInt(), 0);
    EXPECT_EQ(held["name"].ToText(), "关羽");
    EXPECT_EQ(held["qlt"].ToInt(), 4);
    std::vector<std::string> keys;
    // Pins the names and the order in which the record's keys are written; a key added to
    // RefGenAttr has to be added here too.
    for (const auto& member : held.Members()) keys.emplace_back(member.key.View());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"atk0", "atk1", "def0", "def1", "addAtk0", "addAtk1", "addDef0",
                                        "addDef1", "frc", "iq", "cmd", "pol", "cha", "lv", "name", "qlt"}));

    // Only the level changes. The record is refreshed by hand afterwards, since the held object
    // takes new values from RefGenAttr.
    Apply(R"({"gens":{"m":{"lv":3}}})");
    GenListData::RefGenAttr("m", false);
    EXPECT_EQ(held["lv"].ToInt(), 3) << "the object held sees the new values";
    GenListData::Dispose();
    EXPECT_TRUE(GenListData::genAtrDic.empty());
}

TEST_F(GenListDataTest, OrdersOfTheRoster) {
    // Generals e and w do the same work, a wears the armour in slot 2, and m and w each have one
    // skill in slot 0: m's has the better quality, w's the higher level.
    Apply(
        R"({"gens":{"a":{"id":"a","exp":1,"lv":5},"b":{"id":"b","exp":1,"lv":7},"c":{"id":"c","exp":1,"lv":9},
                      "d":{"id":"d","exp":1,"lv":9},"e":{"id":"e","exp":1,"lv":1},
                      "m":{"id":"m","exp":1,"lv":1,"skills":{"s0":{"id":"s_hi","lv":2,"pos":0}}},
                      "w":{"id":"w","exp":1,"lv":1,"skills":{"s0":{"id":"s_lo","lv":9,"pos":0}}}},
              "work_gens":{"e":{"id":"e","work_type":1,"work_id":"0","work_flag":"1"},
                           "w":{"id":"w","work_type":1,"work_id":"0","work_flag":"1"}},
              "equips":{"e1":{"id":"armour"}},"work_equips":{"e1":{"genId":"a","pos":2}}})");
    // The equipment column reads the wear cache rather than the applied data, so the cache is
    // refreshed after Apply and before any comparison.
    RWorkEquips::RefGenToEquip();
    using Cmp = std::function<int(const GenDicCls&, const GenDicCls&)>;
    // The ids are taken by value because they are sorted in place. Only a negative result counts
    // as less, so a 0 is treated as equal, as std::sort requires.
    const auto order = [](const Cmp& cmp, std::vector<std::string> ids) {
        std::sort(ids.begin(), ids.end(),
                  [&](const std::string& x, const std::string& y) { return cmp(Gen(x), Gen(y)) < 0; });
        return ids;
    };
    // Each list is the expected order. In "quality first, idle" the qualities are 4, 3, 3, 1, 1: b
    // leads a by level 7 over 5, and d leads c because the affair flag is compared before the king
    // flag. In the slot 2 case m and b both have -1, so m's quality 4 beats b's 3.
    const struct {
        const char* name;
        Cmp cmp;
        std::vector<std::string> ids;
    } cases[] = {
        // Working first; idle by quality, then affair and king last within a quality, level.
        {"default, the higher level in a quality", &GenListData::CompareGen, {"b", "a"}},
        {"default, work", &GenListData::CompareGen, {"e", "b"}},
        {"default, affair and king last", &GenListData::CompareGen, {"d", "c"}},
        {"quality first, idle", &GenListData::CompareGen, {"m", "b", "a", "d", "c"}},
        {"by qlt, working first either way",
         [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenAtr(x, y, "qlt", 1); },
         {"e", "w", "c", "a", "m"}},
        {"by lv, lower first",
         [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenAtr(x, y, "lv", 1); },
         {"e", "a", "b"}},
        // 甲 (e7 94 b2) comes after 乙 (e4 b9 99) in byte order; equal names fall to quality.
        {"by name, the later text first",
         [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenAtr(x, y, "name", 0); },
         {"a", "e", "b"}},
        {"by skill 0, an empty slot last",
         [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenSkill(x, y, 0, 0); },
         {"m", "w", "a"}},
        {"by skill 0, lower first",
         [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenSkill(x, y, 0, 1); },
         {"a", "w", "m"}},
        {"by the equipment in slot 2",
         [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenEquip(x, y, 2, 0); },
         {"a", "m", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sorting starts from the reverse of the expected order, so a case cannot pass just
        // because its input was already in place.
        std::vector<std::string> shuffled(c.ids.rbegin(), c.ids.rend());
        EXPECT_EQ(order(c.cmp, shuffled), c.ids);
    }
    // Team members with one work weight compare equal whatever their quality or level.
    EXPECT_EQ(GenListData::CompareGen(Gen("e"), Gen("w")), 0);
    // Slot 2 gives the armour's quality of 2 from propCon; slot 0 holds nothing and gives -1.
    EXPECT_EQ(GenListData::GetGenEquipQltByPos("a", 2), 2);
    EXPECT_EQ(GenListData::GetGenEquipQltByPos("a", 0), -1);

    // Every comparer is antisymmetric over every pair: std::sort needs a consistent order.
    const std::vector<std::string> all{"a", "b", "c", "d", "e", "m", "w"};
    // The set mixes both directions and includes the vice column, which has no case of its own
    // above.
    const Cmp comparers[] = {
        &GenListData::CompareGen,
        [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenAtr(x, y, "atk0", 0); },
        [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenAtr(x, y, "name", 1); },
        [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenSkill(x, y, 0, 0); },
        [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenVice(x, y, 0); },
        [](const GenDicCls& x, const GenDicCls& y) { return GenListData::CompareGenEquip(x, y, 2, 1); },
    };
    for (size_t k = 0; k < std::size(comparers); ++k)
        for (const auto& x : all)
            for (const auto& y : all) {
                SCOPED_TRACE(testing::Message() << "comparer " << k << ": " << x << " " << y);
                // Both directions of a pair are asked, and only the signs are compared below,
                // because a comparer promises a sign and not a fixed size.
                const int xy = comparers[k](Gen(x), Gen(y));
                const int yx = comparers[k](Gen(y), Gen(x));
                EXPECT_EQ((xy > 0) - (xy < 0), -((yx > 0) - (yx < 0)));
                // A general compared with itself must give 0; otherwise it would count as going
                // before itself, which std::sort does not allow.
                if (x == y) EXPECT_EQ(xy, 0);
            }
}

}  // namespace
}  // namespace tez::test
