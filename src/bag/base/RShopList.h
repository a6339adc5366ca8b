// The shop lists, as the role-data system initialises and disposes it, and the purchase counters
// that the mission terms read. Its least form records the data-service steps (LeastDataService);
// the goods, tabs and buy checks come with its subsystem. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RShopList : public LeastDataService<RShopList> {
  public:
    static constexpr std::string_view NAME = "RShopList";

    // "shop_buy_times_{0}{1}": shop type and good id, no separator (shop 0, good g7:
    // "shop_buy_times_0g7").
    static std::string GetBuyTimesKey(std::string_view shopType, std::string_view goodID);
    // Today's, this week's, this month's and the lifetime purchases; a counter stamped in another
    // period reads 0. The text forms take the shop type already formatted (the mission terms').
    static int64_t GetDayBuyTimes(int shopType, std::string_view goodID);
    static int64_t GetDayBuyTimes(std::string_view shopType, std::string_view goodID);
    static int64_t GetWeekBuyTimes(int shopType, std::string_view goodID);
    static int64_t GetWeekBuyTimes(std::string_view shopType, std::string_view goodID);
    static int64_t GetMonthBuyTimes(int shopType, std::string_view goodID);
    static int64_t GetMonthBuyTimes(std::string_view shopType, std::string_view goodID);
    static int64_t GetNorBuyTimes(int shopType, std::string_view goodID);
    static int64_t GetNorBuyTimes(std::string_view shopType, std::string_view goodID);

  private:
    friend class DataExtendSingleton<RShopList>;
    RShopList() = default;
};

}  // namespace tez
