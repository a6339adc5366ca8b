/*
 * Turns shop entries into goods, rewards and costs. A good is found by shop index and id, or
 * handed in by the caller, and read into one shared GoodCFGValue. The reward and cost builders
 * take their fields from that object and then scale a fresh list by the amount bought. Because the
 * next lookup overwrites the shared object, a returned pointer should be used or copied before
 * another good is read.
 */
#include "config/tables/ShopListCFG.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonType;

ShopListCFG::GoodCFGValue* ShopListCFG::GoodCFGValue::Set(const JsonData& js) {
    // Leaves before any field is touched, so the object still holds the previous good; callers
    // must go by the returned null.
    if (js.IsNull()) return nullptr;
    auto text = [&js](std::string_view key) { return JsonObjectUtils::GetString(js, key, ""); };
    auto number = [&js](std::string_view key, int32_t def) { return JsonObjectUtils::GetInt(js, key, def); };
    rwd_id = text("rwd_id");
    rwd_arr = JsonObjectUtils::GetChild(js, "rwd_arr");
    name = text("name");
    price_type = number("price_type", 0);
    price = number("price", 0);
    pow = number("pow", 0);
    show_cond = text("show_cond");
    miss_lmt = number("miss_lmt", 0);
    week_lmt = number("week_lmt", 0);
    day_lmt = number("day_lmt", 0);
    // The fallback -1 keeps an absent quality apart from a stored 0.
    qlt = number("qlt", -1);
    return this;
}

JsonData ShopListCFG::shopCFG() {
    return GameCFG::GetConfig(ExcelCfgInfo::shop);
}

JsonData ShopListCFG::rechargeJs() {
    return JsonObjectUtils::GetChild(shopCFG(), "recharge");
}

JsonData ShopListCFG::other() {
    return JsonObjectUtils::GetChild(shopCFG(), "other");
}

JsonData ShopListCFG::GetIndexShop(int index) {
    return JsonObjectUtils::GetChild(shopCFG(), TextFormat::Format("shop_{0}", index));
}

JsonData ShopListCFG::GetGoodCFG(int shopType, std::string_view goodID) {
    return JsonObjectUtils::GetChild(GetIndexShop(shopType), goodID);
}

ShopListCFG::GoodCFGValue* ShopListCFG::GetGoodCFGValue(int shopIndex, std::string_view goodID,
                                                        const std::any& customJs) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types
    // can be tried in turn. It needs the exact type: a const GoodCFGValue* does not match and ends
    // at the last line.
    if (const auto* own = std::any_cast<GoodCFGValue*>(&customJs)) return *own;
    if (const auto* js = std::any_cast<JsonData>(&customJs)) {
        // A null JsonData is no value at all, as a null reference would be.
        if (!js->IsNull()) return GoodCFGValue::instance.Set(*js);
        return GoodCFGValue::instance.Set(GetGoodCFG(shopIndex, goodID));
    }
    if (!customJs.has_value()) return GoodCFGValue::instance.Set(GetGoodCFG(shopIndex, goodID));
    // A value of any other type ends as null, without falling back to the table.
    return GoodCFGValue::instance.Set(JsonData(nullptr));
}

JsonData ShopListCFG::GetGoodRwdArrClone(int shopType, std::string_view goodID, int Num,
                                         const std::any& cfgOrVal) {
    const GoodCFGValue* v = GetGoodCFGValue(shopType, goodID, cfgOrVal);
    // An unknown good gives nothing.
    if (v == nullptr) return RwdPm::GetEmptyObjs();
    // A reward id takes precedence over an inline array. The array is cloned so that changes to
    // the result cannot reach the configuration table.
    JsonData rwd = !v->rwd_id.empty()    ? RwdList::GetRealRwdList(v->rwd_id)
                   : v->rwd_arr.IsNull() ? RwdPm::GetEmptyObjs()
                                         : JsonObjectUtils::Clone(v->rwd_arr);
    // One good needs no scaling, so the list is returned as it was built.
    if (Num == 1) return rwd;
    return RwdPm::GetMultiObjs(rwd, Num, true, 0);
}

JsonData ShopListCFG::GetGoodPriceCostClone(int shopType, std::string_view goodID, int num,
                                            const std::any& cfgOrVal) {
    const GoodCFGValue* v = GetGoodCFGValue(shopType, goodID, cfgOrVal);
    if (v == nullptr) return RwdPm::GetEmptyObjs();
    // The price fields are passed by value, so the cost no longer depends on the shared object.
    return GetPriceCostClone(v->price_type, v->price, num);
}

JsonData ShopListCFG::GetPriceCostClone(int PriceType, int Price, int Num) {
    JsonData cost = RwdPm::GetEmptyObjs();
    const JsonData unit = GetPriceObj(PriceType);
    // A price type without a unit costs nothing that can be shown.
    if (unit.IsNull()) return cost;
    // The unit entry belongs to the table, so a clone goes into the cost and is scaled there.
    cost.AddJsonData(JsonObjectUtils::Clone(unit));
    // The cast makes the product a double before it can overflow an int: 100000 × 50000 is
    // 5000000000, beyond the 32-bit range. A unit count of 1 at price 30 for 4 goods gives 120.
    return RwdPm::GetMultiObjs(cost, static_cast<double>(Price) * Num, true, 0);
}

JsonData ShopListCFG::GetPriceObj(int PriceType) {
    return JsonObjectUtils::GetChild(other(), "price_unit_" + std::to_string(PriceType));
}

// Brings the shared good back to its defaults, so that values read in one test do not show up in
// the next.
void ShopListCFG::ResetForTests() {
    GoodCFGValue::instance = GoodCFGValue();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"ShopListCFG.ResetForTests", [] { ShopListCFG::ResetForTests(); }};
}  // namespace

}  // namespace tez
