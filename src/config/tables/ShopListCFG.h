// The in-game shops of the table "shop": goods by shop index and good id, the reward and the
// price of a purchase, price units. GetGoodCFGValue refills one shared GoodCFGValue at every
// call (callers copy what they keep); reward and cost arrays are new at every call.
// Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class ShopListCFG {
  public:
    using JsonData = TezJson::JsonData;

    class GoodCFGValue {
      public:
        std::string rwd_id;
        JsonData rwd_arr{nullptr};
        std::string name;
        int32_t price_type = 0;
        int32_t price = 0;
        int32_t pow = 0;
        std::string show_cond;
        int32_t miss_lmt = 0;
        int32_t week_lmt = 0;
        int32_t day_lmt = 0;
        int32_t qlt = -1;

        // The object refilled by GetGoodCFGValue.
        static GoodCFGValue instance;  // kept: refilled by each read

        // Null for a null js (the object is left as it was); else every field from js, absent
        // ones at their defaults (qlt -1), and this object.
        GoodCFGValue* Set(const JsonData& js);
    };

    static JsonData shopCFG();
    static JsonData rechargeJs();
    static JsonData other();
    // "shop_" + index, or null.
    static JsonData GetIndexShop(int index);
    // The good, or null.
    static JsonData GetGoodCFG(int shopType, std::string_view goodID);
    // customJs: a GoodCFGValue* (returned as it is), a JsonData (read into the shared object),
    // empty (the table's good is read), anything else (null).
    static GoodCFGValue* GetGoodCFGValue(int shopIndex, std::string_view goodID,
                                         const std::any& customJs = {});
    // The reward of Num goods, rounded up per entry.
    static JsonData GetGoodRwdArrClone(int shopType, std::string_view goodID, int Num,
                                       const std::any& cfgOrVal = {});
    static JsonData GetGoodPriceCostClone(int shopType, std::string_view goodID, int num,
                                          const std::any& cfgOrVal = {});
    // The price type's unit entry with its count times Price × Num, rounded up.
    static JsonData GetPriceCostClone(int PriceType, int Price, int Num);
    // "other"."price_unit_" + PriceType, or null.
    static JsonData GetPriceObj(int PriceType);

    static void ResetForTests();
};

inline ShopListCFG::GoodCFGValue ShopListCFG::GoodCFGValue::instance;  // kept: refilled by each read

}  // namespace tez
