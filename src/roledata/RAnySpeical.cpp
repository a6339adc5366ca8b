/*
 * Builds the key of a monthly total and reads it from the role's integers, with 0 when it is
 * missing.
 */
#include "roledata/RAnySpeical.h"

#include "app/GameTime.h"
#include "core/TextFormat.h"
#include "roledata/RDicValues.h"

namespace tez {

std::string RAnySpeical::GetYearMonthOffsetBin(std::string_view AnyKey, int MonthOffset) {
    const int64_t now = GameTime::GetTimestamp();
    int64_t year = GameTime::GetTmYear(now);
    int64_t month = GameTime::GetTmMonthIndex(now);
    if (MonthOffset != 0) {
        // Floor division, so that an offset before year 0 still gives a month 0 to 11.
        const int64_t total = year * 12 + month + MonthOffset;
        // The month counts from 0 here: January 2025 with offset -1 gives total 24299, month 11
        // and year 2024, so the key ends in "_202412".
        month = ((total % 12) + 12) % 12;
        year = (total - month) / 12;
    }
    return TextFormat::Format("{0}_{1}", AnyKey, TextFormat::Format("{0}{1:D2}", year, month + 1));
}

int64_t RAnySpeical::GetAnyMonthOffset(std::string_view AnyKey, int MonthOffset) {
    // A positive offset is itself the suffix, without a date.
    const std::string key = MonthOffset <= 0 ? GetYearMonthOffsetBin(AnyKey, MonthOffset)
                                             : std::string(AnyKey) + "_" + std::to_string(MonthOffset);
    return RDicValues::GetInt(key, 0);
}

}  // namespace tez
