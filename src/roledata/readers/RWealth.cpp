/*
 * Asks for the part of a cost that the role lacks, where null means affordable, and passes any
 * lack on for reporting if the caller wants a message.
 */
#include "roledata/readers/RWealth.h"

#include "roledata/RwdList.h"
#include "roledata/readers/RWealthExt.h"
#include "roledata/readers/RWealthLack.h"

namespace tez {

bool RWealth::IsEnough(const JsonData& CostArr, bool MsgIfNot) {
    JsonData lacks = RWealthExt::GetLackFromCost(CostArr);
    if (lacks.IsNull()) return true;
    if (MsgIfNot) RWealthLack::ReportLack(lacks);
    lacks.Clear();
    return false;
}

// The roll is made here, for this check alone.
bool RWealth::IsEnoughCostID(std::string_view CostID, bool MsgIfNot) {
    JsonData cost = RwdList::GetRealRwdList(CostID);
    const bool enough = IsEnough(cost, MsgIfNot);
    cost.Clear();
    return enough;
}

}  // namespace tez
