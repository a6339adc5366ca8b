/*
 * Walks the role's pay records to measure days since paying and runs of paying days, and derives a
 * card's validity from its stored end time. CaseCardActive rests on GetLeftValidDay, which rests
 * on GetEndTime.
 */
#include "bag/base/RPay.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/GameTime.h"
#include "config/tables/PayConCFG.h"
#include "roledata/PayDicCls.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"

namespace tez {

namespace {

template <class F>
void ForEachPay(F&& visit) {
    const auto& pays = RoleDataClass::Instance().pays;
    if (!pays) return;
    // Entries that are not PayDicCls are skipped, and a missing pays root visits nothing.
    for (const auto& [key, node] : *pays)
        if (const auto* pay = dynamic_cast<const PayDicCls*>(node.get())) visit(*pay);
}

}  // namespace

int RPay::GetLastDay() {
    int64_t last = 0;
    ForEachPay([&](const PayDicCls& pay) { last = std::max<int64_t>(last, pay.create_time); });
    return GameTime::GetDaysBetweenTms(GameTime::GetTimestamp(), last);
}

int RPay::getContinueDay(int maxDay) {
    const int64_t now = GameTime::GetTimestamp();
    std::set<int> days;
    ForEachPay([&](const PayDicCls& pay) { days.insert(GameTime::GetDaysBetweenTms(now, pay.create_time)); });
    // The first day offset without a payment is the length of the run: offsets {0, 1, 3} give 2,
    // and no payment today gives 0.
    for (int i = 0; i < maxDay; ++i)
        if (!days.contains(i)) return i;
    return maxDay;
}

TezJson::JsonData RPay::GetPayRwdArrClone(std::string_view payID) {
    return PayConCFG::GetRwdJson(payID);
}

int64_t RPay::GetEndTime(std::string_view payId) {
    return RDicValues::GetTimestamp(std::string(payId) + "_endtime", 0);
}

int RPay::GetLeftValidDay(std::string_view payId) {
    const int64_t left = GetEndTime(payId) - GameTime::GetTimestamp();
    if (left < 0) return -1;
    // A started day counts as a full one: 90000 seconds left give 2, and exactly 0 left still
    // gives 1.
    return static_cast<int>(left / 86400 + 1);
}

bool RPay::CaseCardActive(std::string_view cardID) {
    if (cardID.find("_perma") != std::string_view::npos) return RDicValues::GetInt(cardID, 0) == 1;
    return GetLeftValidDay(cardID) > 0;
}

}  // namespace tez
