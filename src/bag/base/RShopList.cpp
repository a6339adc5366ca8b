/*
 * Reads how often a good was bought, per day, week, month or without a period. The readers share
 * the key from GetBuyTimesKey, so the period lies in the store that is asked and not in the key.
 * The int overloads format the shop type and forward to the text overloads, which do the lookup.
 */
#include "bag/base/RShopList.h"

#include "roledata/RAny.h"
#include "roledata/RAnyPeriod.h"

namespace tez {

std::string RShopList::GetBuyTimesKey(std::string_view shopType, std::string_view goodID) {
    std::string key = "shop_buy_times_";
    // Counters are found by this exact text, so a change here makes the readers look under other
    // keys.
    key.append(shopType).append(goodID);
    return key;
}

int64_t RShopList::GetDayBuyTimes(std::string_view shopType, std::string_view goodID) {
    return RAny::GetDayAny(GetBuyTimesKey(shopType, goodID));
}
int64_t RShopList::GetDayBuyTimes(int shopType, std::string_view goodID) {
    // Plain decimal text without padding, so 3 and "3" reach the same counter.
    return GetDayBuyTimes(std::to_string(shopType), goodID);
}

int64_t RShopList::GetWeekBuyTimes(std::string_view shopType, std::string_view goodID) {
    return RAnyPeriod::GetWeekAny(GetBuyTimesKey(shopType, goodID), 0);
}
int64_t RShopList::GetWeekBuyTimes(int shopType, std::string_view goodID) {
    return GetWeekBuyTimes(std::to_string(shopType), goodID);
}

int64_t RShopList::GetMonthBuyTimes(std::string_view shopType, std::string_view goodID) {
    return RAnyPeriod::GetMonthAny(GetBuyTimesKey(shopType, goodID), 0);
}
int64_t RShopList::GetMonthBuyTimes(int shopType, std::string_view goodID) {
    return GetMonthBuyTimes(std::to_string(shopType), goodID);
}

int64_t RShopList::GetNorBuyTimes(std::string_view shopType, std::string_view goodID) {
    return RAny::GetNormalAny(GetBuyTimesKey(shopType, goodID));
}
int64_t RShopList::GetNorBuyTimes(int shopType, std::string_view goodID) {
    return GetNorBuyTimes(std::to_string(shopType), goodID);
}

}  // namespace tez
