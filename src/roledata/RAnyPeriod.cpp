/*
 * Reads the integer or float side of week and month counters through RAny::GetAnyCls, which also
 * checks the stamp.
 */
#include "roledata/RAnyPeriod.h"

#include "roledata/AnyDicCls.h"
#include "roledata/RAny.h"

namespace tez {

int64_t RAnyPeriod::GetWeekAny(std::string_view anyKey, int64_t defaultValue) {
    auto child = RAny::GetAnyCls(AnyPeriod::Week, anyKey);
    // The default stands in only for a missing or stale counter: a current one holding 0 gives 0,
    // even with default 5.
    return child ? child->value : defaultValue;
}
float RAnyPeriod::GetWeekAnyFloat(std::string_view anyKey, float defaultValue) {
    auto child = RAny::GetAnyCls(AnyPeriod::Week, anyKey);
    return child ? child->value_float : defaultValue;
}
int64_t RAnyPeriod::GetMonthAny(std::string_view anyKey, int64_t defaultValue) {
    auto child = RAny::GetAnyCls(AnyPeriod::Month, anyKey);
    return child ? child->value : defaultValue;
}
float RAnyPeriod::GetMonthAnyFloat(std::string_view anyKey, float defaultValue) {
    auto child = RAny::GetAnyCls(AnyPeriod::Month, anyKey);
    return child ? child->value_float : defaultValue;
}

}  // namespace tez
