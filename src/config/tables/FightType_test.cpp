/*
 * Compares whole battle ids with literal texts, so a changed prefix, separator or order of parts
 * shows up.
 */
#include "config/tables/FightType.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

TEST(FightType, BattleUnionIds) {
    // Besides one plain id of each kind, the last case has braces in a part, which must stay as
    // text, and a negative index, which keeps its sign: "p-2".
    struct Case {
        std::string id;
        const char* expected;
    } cases[] = {
        {FightType::fight_union_id_story("AREA_P_Pve", "m1", "s3", 7), "union_storyft_AREA_P_Pve_m1_s3_p7"},
        {FightType::fight_union_id_resPoint("m2_c15_0"), "union_resft_m2_c15_0"},
        {FightType::fight_union_id_city_atk("m2", "c15", "b4", 1), "union_cityft_m2_c15_b4_1"},
        {FightType::fight_union_id_ywt("m2", 0, "r9", 3, "r7"), "union_ywtft_m2_0_r9_3_r7"},
        {FightType::fight_union_id_story("a{0}", "m", "s", -2), "union_storyft_a{0}_m_s_p-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.id, c.expected);
    }
    EXPECT_EQ(FightType::storyFt1_persistNear, "storyFt1_persistNear");
}

}  // namespace
}  // namespace tez
