/*
 * Reads the props map of the current role data at each call and answers for single stacks, totals
 * per prop id, time limits and red points. Scans cast each entry through StackOf and pass over one
 * that is not a prop stack, while lookups by key go through StackAt. Time checks take named values
 * from the stack's ints, and an absent value means no limit. Only GetPropNum and GetProp demand a
 * legal stack; the other lookups and lists can hand out expired ones. Two dictionaries outlive a
 * call: the illegal stacks met and the red points already seen.
 */
#include "roledata/readers/RProps.h"

#include "app/GameTime.h"
#include "config/tables/GenCFG.h"
#include "config/tables/PropCFG.h"
#include "core/PowerSort.h"
#include "roledata/IntDicCls.h"
#include "roledata/PropDicCls.h"
#include "roledata/RoleDataClass.h"

namespace tez {
namespace {

constexpr int64_t kDaySeconds = 86400;

// The pointer can be null, so each caller tests it before iterating or looking up.
const std::shared_ptr<DataDictionary>& Props() {
    return RoleDataClass::Instance().props;
}

std::shared_ptr<PropDicCls> StackOf(const DataDictionary::Entry& entry) {
    return std::dynamic_pointer_cast<PropDicCls>(entry.second);
}

// The stack's named value, or null when absent.
std::shared_ptr<IntDicCls> IntOf(const PropDicCls& prop, std::string_view key) {
    return prop.ints ? prop.ints->Get<IntDicCls>(key) : nullptr;
}

// Both values are required: a stack holding just one of them counts as untimed, never expires, and
// gets 0 from DurEnd.
bool IsTimed(const PropDicCls& prop) {
    return IntOf(prop, "dur_start") && IntOf(prop, "dur");
}

int64_t DurEnd(const PropDicCls& prop) {
    return IsTimed(prop) ? IntOf(prop, "dur_start")->value + IntOf(prop, "dur")->value : 0;
}

int64_t ValidStart(const PropDicCls& prop) {
    const auto v = IntOf(prop, "valid_start");
    return v ? v->value : 0;
}

std::shared_ptr<PropDicCls> StackAt(std::string_view propKey) {
    const auto& props = Props();
    return props ? props->Get<PropDicCls>(propKey) : nullptr;
}

}  // namespace

RProps::PropMatchTerm& RProps::PropMatchTerm::instance() {
    static ProgramState<PropMatchTerm> term{"RProps.matchTerm"};
    return term;
}

bool RProps::PropMatchTerm::CaseMatch(const std::string& genID, const PropDicCls& genCls) const {
    return !chkFunc || chkFunc(genID, genCls);
}

// PowVec is shared scratch space matched to the list by index, so it has to be reset and refilled
// right before the sort, with slot i holding the quality of stack i.
RProps::PropList& RProps::PropMatchTerm::Sort(PropList& rtnList) const {
    if (sortType == -1) return rtnList;
    PowerSort::Reset(static_cast<int>(rtnList.size()));
    for (size_t i = 0; i < rtnList.size(); ++i) PowerSort::PowVec[i] = GenCFG::GetQlt(rtnList[i]->id);
    return PowerSort::GetSortedVec(rtnList, 0, -1);
}

// Without a preceding Init this returns early and keeps the report dictionary. The seen red points
// in propRedDic are kept in either case.
void RProps::Dispose() {
    if (!running) return;
    running = false;
    errorPropReportDict.clear();
}

bool RProps::IsPropObjLegal(const std::shared_ptr<PropDicCls>& propDic) {
    if (!propDic) return false;
    // Expiry is strict: a stack that ends at 1000 is still legal at 1000 and illegal from 1001 on.
    const bool legal = propDic->num >= 1 &&
                       !(IsTimed(*propDic) && GameTime::GetTimestamp() > DurEnd(*propDic)) &&
                       !PropCFG::GetPropCFG(propDic->id).IsNull();
    if (!legal) errorPropReportDict.try_emplace(propDic->dataKey, 1);
    return legal;
}

int64_t RProps::GetPropNum(std::string_view propID) {
    int64_t sum = 0;
    if (const auto& props = Props()) {
        for (const auto& entry : *props) {
            const auto prop = StackOf(entry);
            if (prop && prop->id == propID && IsPropObjLegal(prop)) sum += prop->num;
        }
    }
    return sum;
}

std::shared_ptr<PropDicCls> RProps::GetIDPropDicCls(std::string_view propID) {
    if (const auto& props = Props()) {
        for (const auto& entry : *props) {
            const auto prop = StackOf(entry);
            if (prop && prop->id == propID && prop->num > 0) return prop;
        }
    }
    return nullptr;
}

RProps::PropList RProps::GetPropList(bool isEquip) {
    PropList list;
    if (const auto& props = Props()) {
        for (const auto& entry : *props) {
            const auto prop = StackOf(entry);
            if (prop && prop->num >= 1 && PropCFG::IsEquip(prop->id) == isEquip) list.push_back(prop);
        }
    }
    return list;
}

std::shared_ptr<PropDicCls> RProps::GetProp(std::string_view PropKey) {
    auto prop = StackAt(PropKey);
    return prop && IsPropObjLegal(prop) ? prop : nullptr;
}

bool RProps::CaseDurExist(std::string_view propKey) {
    const auto prop = StackAt(propKey);
    return prop && IsTimed(*prop);
}

int64_t RProps::GetDurEndTimestamp(std::string_view propKey) {
    const auto prop = StackAt(propKey);
    return prop ? DurEnd(*prop) : 0;
}

int64_t RProps::GetValidEndTimestamp(std::string_view propKey) {
    const auto prop = StackAt(propKey);
    return prop ? ValidStart(*prop) : 0;
}

int64_t RProps::GetValidEndDay(std::string_view propKey) {
    const int64_t validStart = GetValidEndTimestamp(propKey);
    if (validStart < 1) return 0;
    const int64_t diff = validStart - GameTime::GetTimestamp();
    // A start that is not in the future leaves no day to wait (the original gave 1 once it was
    // a day past).
    if (diff <= 0) return 0;
    // Integer round-up of a positive difference: 100000 s gives 1 + 1 = 2 days, and exactly 86400
    // s gives 1 + 0 = 1.
    return diff / kDaySeconds + (diff % kDaySeconds > 0 ? 1 : 0);
}

bool RProps::IsValid(std::string_view propKey) {
    const int64_t validStart = GetValidEndTimestamp(propKey);
    return validStart < 1 || validStart <= GameTime::GetTimestamp();
}

// The time limits are looked up again by dataKey in the current props, not read from the object
// passed in. A key no longer there reads as untimed and valid.
bool RProps::HasPropRed(const std::shared_ptr<PropDicCls>& propDic) {
    if (!propDic || propRedDic.contains(propDic->dataKey)) return false;
    if (PropCFG::GetPropUseType(propDic->id) == 0 && PropCFG::GetClientFun(propDic->id).empty()) return false;
    // An untimed stack has end 0 and an expired one an end in the past, so both give a negative
    // difference and pass. A running limit passes with 86400 s or less left.
    if (GetDurEndTimestamp(propDic->dataKey) - GameTime::GetTimestamp() > kDaySeconds) return false;
    return IsValid(propDic->dataKey);
}

bool RProps::HasPropRed() {
    const auto& props = Props();
    if (!props) return false;
    for (const auto& entry : *props) {
        if (HasPropRed(StackOf(entry))) return true;
    }
    return false;
}

RProps::PropList& RProps::GetPropList_MatchTerm(const PropMatchTerm* term, PropList& rtnList) {
    rtnList.clear();
    if (const auto& props = Props()) {
        for (const auto& entry : *props) {
            const auto prop = StackOf(entry);
            if (prop && (!term || term->CaseMatch(prop->id, *prop))) rtnList.push_back(prop);
        }
    }
    return term ? term->Sort(rtnList) : rtnList;
}

}  // namespace tez
