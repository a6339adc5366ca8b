/*
 * Looks up shared values by key, fetching the root afresh on each call, so a replaced root is
 * picked up by the next read and an absent one gives the fallback.
 */
#include "roledata/RGlobalCommon.h"

#include "app/GameTime.h"
#include "roledata/CommonDtCls.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"

namespace tez {

std::shared_ptr<CommonDtCls> RGlobalCommon::common_data() const {
    return RoleDataClass::Instance().common_data;
}

int64_t RGlobalCommon::GetInt(std::string_view key, int64_t defIfNull) const {
    auto common = common_data();
    return common ? RDicValues::GetDictInt(common->ints, key, defIfNull) : defIfNull;
}

int64_t RGlobalCommon::GetDayInt(std::string_view key) const {
    auto common = common_data();
    // One stamp covers the whole day_ints map, so an old stamp makes every key read as 0, even
    // keys still stored.
    if (!common || !GameTime::IsTimestampToday(common->day_ints_t)) return 0;
    return RDicValues::GetDictInt(common->day_ints, key, 0);
}

std::string RGlobalCommon::GetString(std::string_view key, std::string_view defIfNull) const {
    auto common = common_data();
    return common ? RDicValues::GetDictString(common->strings, key, defIfNull) : std::string(defIfNull);
}

}  // namespace tez
