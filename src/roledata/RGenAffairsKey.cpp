/*
 * Builds the two keys kept per affair type: type 3 gives "affair_3_times_v0" and
 * "affair_3_last_ts".
 */
#include "roledata/RGenAffairsKey.h"

#include "core/TextFormat.h"

namespace tez::RU3_RoleDataClass {

std::string RGenAffairsKey::affair_type_times(int32_t affairType) {
    return TextFormat::Format("affair_{0}_times_v0", affairType);
}

std::string RGenAffairsKey::affair_type_last_ts(int32_t affairType) {
    return TextFormat::Format("affair_{0}_last_ts", affairType);
}

}  // namespace tez::RU3_RoleDataClass
