/*
 * Feeds worn-equipment JSON into the role data and checks that the direct scan of it and the cache
 * of general and slot give the expected items. The two differ for a slot claimed twice, and the
 * cached read shows nothing new until RefGenToEquip has run. The last test needs no worn items: it
 * checks the enchantment quality against a skill table of its own.
 */
#include "equipment/base/RWorkEquips.h"

#include <gtest/gtest.h>

#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "equipment/base/REquips.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {
namespace {

class RWorkEquipsTest : public ::testing::Test {
  protected:
    // The role data and the config tables are shared by the whole process, so they are reset on
    // both sides of a test. Init comes after the reset, before Apply fills the maps.
    void SetUp() override {
        GameCFG::ResetForTests();
        RoleDataClass::ResetForTests();
        RoleDataClass::Instance().Init();
    }
    void TearDown() override {
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
    }
    // The JSON is merged into what is already held: fields and entries left out keep their values,
    // which the cache test relies on to move an item by its slot alone.
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
};

// Three items worn by one general, one exclusive to it; a second item in a taken slot.
TEST_F(RWorkEquipsTest, TheItemsAGeneralWearsBySlot) {
    Apply(R"({"equips":{"e1":{"id":"sword","genId":"g1"},"e2":{"id":"armour","genId":"g2"},"e3":{"id":"ring"},
                        "e4":{"id":"boots"}},
              "work_equips":{"e1":{"genId":"g1","pos":0},"e2":{"genId":"g1","pos":3},"e3":{"genId":"g2","pos":1},
                             "e4":{"genId":"g1","pos":3}}})");
    // e2 and e4 both claim slot 3 of g1. The scan stops at e2, while the cache writes e2 and then
    // e4 over it.
    EXPECT_EQ(RWorkEquips::GetWorkEquipKeyByPos("g1", 3, false), "e2") << "the first in map order";
    EXPECT_EQ(RWorkEquips::GetWorkEquipKeyByPos("g1", 3, true), "") << "the cache not built yet";
    RWorkEquips::RefGenToEquip();
    EXPECT_EQ(RWorkEquips::GetWorkEquipKeyByPos("g1", 3, true), "e4") << "a later entry replaces";
    EXPECT_EQ(RWorkEquips::GetWorkEquipKeyByPos("g1", 0, true), "e1");
    EXPECT_EQ(RWorkEquips::GetWorkEquipKeyByPos("g1", 5, true), "");
    EXPECT_EQ(RWorkEquips::GetWorkEquipKeyByPos("nobody", 0, true), "");
    ASSERT_NE(RWorkEquips::GetGenEquipByPos("g1", 0), nullptr);
    EXPECT_EQ(RWorkEquips::GetGenEquipByPos("g1", 0)->id, "sword");
    EXPECT_EQ(RWorkEquips::GetGenEquipByPos("g1", 1), nullptr);
    EXPECT_TRUE(RWorkEquips::HasEquip("g1"));
    EXPECT_FALSE(RWorkEquips::HasEquip("g3"));
    EXPECT_TRUE(RWorkEquips::CaseZSWorked("e1")) << "worn by the general it is exclusive to";
    EXPECT_FALSE(RWorkEquips::CaseZSWorked("e2")) << "exclusive to another";
    // e3 is worn by g2 but names no general of its own, so the two ids differ.
    EXPECT_FALSE(RWorkEquips::CaseZSWorked("e3"));
    EXPECT_FALSE(RWorkEquips::CaseZSWorked("none"));
}

// The cache is built again only from other worn entries, and then follows each of their changes.
TEST_F(RWorkEquipsTest, TheCacheFollowsEveryChangeOfTheWornEntries) {
    Apply(R"({"work_equips":{"e1":{"genId":"g1","pos":0},"e2":{"genId":"g1","pos":3}}})");
    // Rebuilds before each read, as the callers of the cached lookup must.
    const auto slot = [](const char* gen, int pos) {
        RWorkEquips::RefGenToEquip();
        return RWorkEquips::GetWorkEquipKeyByPos(gen, pos, true);
    };
    EXPECT_EQ(slot("g1", 0), "e1");
    // Only the slot is given; e1 keeps g1 from the first Apply.
    Apply(R"({"work_equips":{"e1":{"pos":2}}})");
    EXPECT_EQ(slot("g1", 0), "") << "moved in place";
    EXPECT_EQ(slot("g1", 2), "e1");
    Apply(R"({"work_equips":{"e1":{"genId":"g2"}}})");
    EXPECT_EQ(slot("g1", 2), "") << "worn by another";
    EXPECT_EQ(slot("g2", 2), "e1");
    // One entry is left against two remembered, so the change shows in the count as well.
    RoleDataClass::Instance().work_equips->Remove("e2");
    EXPECT_EQ(slot("g1", 3), "") << "taken off";
    Apply(R"({"work_equips":{"e5":{"genId":"g1","pos":3}}})");
    EXPECT_EQ(slot("g1", 3), "e5") << "a new one";
    // The worn entries still equal the remembered ones; only the empty cache beside a non-empty
    // list brings the rebuild.
    RWorkEquips::cacheDic.clear();
    EXPECT_EQ(slot("g1", 3), "e5") << "a cache emptied by hand";
    RoleDataClass::Instance().work_equips->Clear();
    EXPECT_EQ(slot("g1", 3), "") << "nothing worn";
    EXPECT_TRUE(RWorkEquips::cacheDic.Get().empty());
}

// For f, of quality 5, level 0 gives 5 - 4 = 1 and level 7 gives 5 - 2 = 3, while 10 and -1 lie
// outside the bands and keep 5. For w, 2 - 4 is raised to 0.
TEST_F(RWorkEquipsTest, EnchantmentQualityByLevel) {
    GameCFG::SetConfigForTests("warChessSkill", TezJson::JsonMapper::ToObject(
                                                    R"({"skillObj":{"f":{"quality":5},"w":{"quality":2}}})"));
    const struct {
        const char* id;
        int lv, quality;
    } cases[] = {{"f", 0, 1},  {"f", 3, 1},  {"f", 4, 2}, {"f", 7, 3},   {"f", 9, 4},
                 {"f", 10, 5}, {"f", -1, 5}, {"w", 0, 0}, {"none", 9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " lv " << c.lv);
        EXPECT_EQ(REquips::GetEquipFumoQuality(c.id, c.lv), c.quality);
    }
}

}  // namespace
}  // namespace tez::test
