/*
 * Picks one of five role maps by period, looks the key up in it and lets the counter count only
 * while the period's stamp is current. GetAnyCls does this work with the help of CasePeriodValid,
 * and the integer readers turn its null into 0. A period has one stamp for its whole map, so its
 * counters go stale together.
 */
#include "roledata/RAny.h"

#include <string>

#include "app/GameTime.h"
#include "roledata/AnyDicCls.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"

namespace tez {

bool RAny::CasePeriodValid(AnyPeriod period) {
    switch (period) {
        case AnyPeriod::Normal:
            return true;
        case AnyPeriod::Day:
            return GameTime::IsTimestampToday(RDicValues::GetTimestamp(DAY_ANY_TIMESTAMP));
        case AnyPeriod::DayAM:
            return GameTime::IsTimestampTodayAM(RDicValues::GetTimestamp(DAY_ANY_AM_TIMESTAMP));
        case AnyPeriod::Week:
            return GameTime::IsTmsSameWeek(RDicValues::GetTimestamp(WEEK_ANY_TIMESTAMP),
                                           GameTime::GetTimestamp());
        case AnyPeriod::Month:
            return GameTime::IsTmsSameMonth(RDicValues::GetTimestamp(MONTH_ANY_TIMESTAMP),
                                            GameTime::GetTimestamp());
    }
    // Reached only with a value outside the enum, as each named period returns above.
    return false;
}

std::shared_ptr<AnyDicCls> RAny::GetAnyCls(AnyPeriod period, std::string_view anyKey) {
    const RoleDataClass& role = RoleDataClass::Instance();
    const std::shared_ptr<DataDictionary>* map = nullptr;
    switch (period) {
        case AnyPeriod::Normal:
            map = &role.any;
            break;
        case AnyPeriod::Day:
            map = &role.day_any;
            break;
        case AnyPeriod::DayAM:
            map = &role.day_any1;
            break;
        case AnyPeriod::Week:
            map = &role.week_any;
            break;
        case AnyPeriod::Month:
            map = &role.month_any;
            break;
    }
    if (map == nullptr || !*map) return nullptr;
    auto child = (*map)->Get<AnyDicCls>(anyKey);
    // A stale counter gives the same null as a missing one, so callers cannot tell the two apart.
    if (!child || !CasePeriodValid(period)) return nullptr;
    return child;
}

int64_t RAny::GetNormalAny(std::string_view anyKey) {
    auto child = GetAnyCls(AnyPeriod::Normal, anyKey);
    return child ? child->value : 0;
}

int64_t RAny::GetDayAny(std::string_view anyKey) {
    auto child = GetAnyCls(AnyPeriod::Day, anyKey);
    return child ? child->value : 0;
}

int64_t RAny::GetAnyClientAction(std::string_view actionKey) {
    // The prefix is part of the stored key: action "open" reads the counter "np_act_open".
    return GetNormalAny("np_act_" + std::string(actionKey));
}

}  // namespace tez
