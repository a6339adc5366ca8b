// Names of the fight types (each constant holds its own name) and the builders of battle
// union ids, the texts that name one battle instance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

// Holds only constants and static builders, so no object is needed. The constants are views of
// string literals and stay valid for the whole run.
class FightType {
  public:
    static constexpr std::string_view storyFt1 = "storyFt1";
    static constexpr std::string_view storyFt1NoCity = "storyFt1NoCity";
    static constexpr std::string_view storyFt1_reLife = "storyFt1_reLife";
    static constexpr std::string_view storyFt1_persist = "storyFt1_persist";
    static constexpr std::string_view storyFt1_persistNear = "storyFt1_persistNear";
    static constexpr std::string_view storyFt1_normal = "storyFt1_normal";
    static constexpr std::string_view storyFt1_twoTeam0 = "storyFt1_twoTeam0";
    static constexpr std::string_view res1 = "res1";
    static constexpr std::string_view res2 = "res2";
    static constexpr std::string_view i1 = "i1";
    static constexpr std::string_view show0 = "show0";
    static constexpr std::string_view ywt = "ywt";
    static constexpr std::string_view world_boss_0 = "world_boss_0";

    // ParIndex follows a "p": "AREA_P_Pve", "m1", "s3" and 7 give
    // "union_storyft_AREA_P_Pve_m1_s3_p7".
    static std::string fight_union_id_story(std::string_view Area, std::string_view MissID,
                                            std::string_view StoryID, int ParIndex);
    // A key "m2_c15_0" gives "union_resft_m2_c15_0".
    static std::string fight_union_id_resPoint(std::string_view ResPointK);
    // myCity goes in as a plain number, so the same barrier has a different id for each of its
    // values.
    static std::string fight_union_id_city_atk(std::string_view MapID, std::string_view CityID,
                                               std::string_view BarrierID, int myCity);
    // The Att pair comes before the Def pair, each as index and role; swapping the two sides names
    // another battle.
    static std::string fight_union_id_ywt(std::string_view MapID, int AttIndex, std::string_view AttRoleID,
                                          int DefIndex, std::string_view DefRoleID);
};

}  // namespace tez
