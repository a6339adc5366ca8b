/*
 * Reads the float side of the counters that RAny::GetAnyCls finds, so key lookup and stamp check
 * stay in one place; a missing or stale counter gives 0.
 */
#include "roledata/RAnyFloat.h"

#include "roledata/AnyDicCls.h"
#include "roledata/RAny.h"

namespace tez {

namespace {
float FloatOf(AnyPeriod period, std::string_view anyKey) {
    auto child = RAny::GetAnyCls(period, anyKey);
    return child ? child->value_float : 0.0f;
}
}  // namespace

float RAnyFloat::GetNormalAny(std::string_view anyKey) {
    return FloatOf(AnyPeriod::Normal, anyKey);
}
float RAnyFloat::GetDayAny(std::string_view anyKey) {
    return FloatOf(AnyPeriod::Day, anyKey);
}
float RAnyFloat::GetDayA0000MAny(std::string_view anyKey) {
    return FloatOf(AnyPeriod::DayAM, anyKey);
}

}  // namespace tez
