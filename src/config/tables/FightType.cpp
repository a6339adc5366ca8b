/*
 * Builds the texts that identify one battle by joining its parts with underscores behind a prefix
 * of its kind. The prefix keeps battles of different kinds apart even if their parts are alike.
 */
#include "config/tables/FightType.h"

#include "core/TextFormat.h"

namespace tez {

std::string FightType::fight_union_id_story(std::string_view Area, std::string_view MissID,
                                            std::string_view StoryID, int ParIndex) {
    // Braces inside an argument are not expanded again: the area "a{0}" appears unchanged in the
    // id.
    return TextFormat::Format("union_storyft_{0}_{1}_{2}_p{3}", Area, MissID, StoryID, ParIndex);
}

std::string FightType::fight_union_id_resPoint(std::string_view ResPointK) {
    return TextFormat::Format("union_resft_{0}", ResPointK);
}

std::string FightType::fight_union_id_city_atk(std::string_view MapID, std::string_view CityID,
                                               std::string_view BarrierID, int myCity) {
    // The parts may hold underscores themselves, so compare ids whole instead of splitting them.
    return "union_cityft_" + std::string(MapID) + "_" + std::string(CityID) + "_" + std::string(BarrierID) +
           "_" + std::to_string(myCity);
}

std::string FightType::fight_union_id_ywt(std::string_view MapID, int AttIndex, std::string_view AttRoleID,
                                          int DefIndex, std::string_view DefRoleID) {
    return "union_ywtft_" + std::string(MapID) + "_" + std::to_string(AttIndex) + "_" +
           std::string(AttRoleID) + "_" + std::to_string(DefIndex) + "_" + std::string(DefRoleID);
}

}  // namespace tez
