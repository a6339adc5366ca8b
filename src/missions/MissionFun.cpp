#include "missions/MissionFun.h"

#include "app/GameTime.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/ListUtils.h"
#include "missions/AreaMissions.h"

namespace tez {

namespace {

int64_t EvalTime(int64_t inCustTs) { return inCustTs != 0 ? inCustTs : GameTime::GetTimestamp(); }

// Fills a pooled list with fill(list), evaluates it and gives the list back.
template <class Fill>
int EvalList(std::string_view Area, std::string_view MID, int64_t ts, bool clearCash, Fill fill) {
    std::vector<std::string> list = ListUtils::GetStringList();
    fill(list);
    const int code = MissionFun::CaseMatchTermList(Area, MID, list, ts, clearCash);
    ListUtils::DisStringList(std::move(list));
    return code;
}

}  // namespace

int MissionFun::CaseMatchTermList(std::string_view Area, std::string_view MID,
                                  const std::vector<std::string>& TermList, int64_t, bool) {
    if (termListForTests) return termListForTests(Area, MID, TermList);
    return TermList.empty() ? EMPTY_LIST : 0;
}

bool MissionFun::CanMissShow(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash) {
    const int64_t showStart = AreaMissions::GetShowStartTS(Area, MID);
    if (showStart != 0 && EvalTime(inCustTs) < showStart) return false;
    const int code = EvalList(Area, MID, inCustTs, clearCash, [&](std::vector<std::string>& l) {
        MissionCFGTerm::GetShowTermList(Area, MID, &l);
    });
    return code == 1 || code == EMPTY_LIST;
}

bool MissionFun::CanMissStart(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash) {
    return EvalList(Area, MID, inCustTs, clearCash, [&](std::vector<std::string>& l) {
               MissionCFGTerm::GetStartTermList(Area, MID, &l);
           }) == 1;
}

bool MissionFun::CanMissFinish(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash) {
    const int code = EvalList(Area, MID, inCustTs, clearCash, [&](std::vector<std::string>& l) {
        MissionCFGTerm::GetFinishTermList(Area, MID, &l);
    });
    return code == 1 || code == EMPTY_LIST;
}

bool MissionFun::CanMissClose(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash) {
    const int64_t autoClose = AreaMissions::GetAutoCloseTS(Area, MID);
    if (autoClose != 0 && EvalTime(inCustTs) >= autoClose) return true;
    return EvalList(Area, MID, inCustTs, clearCash, [&](std::vector<std::string>& l) {
               MissionCFGTerm::GetCloseTermList(Area, MID, &l);
           }) == 1;
}

bool MissionFun::CanMissStepFinish(std::string_view Area, std::string_view MID, int stpIndex, int64_t inCustTs,
                                   bool clearCash) {
    return EvalList(Area, MID, inCustTs, clearCash, [&](std::vector<std::string>& l) {
               MissionCFGTerm::GetIndexStpTermList(Area, MID, stpIndex, &l);
           }) == 1;
}

bool MissionFun::CanMissCurrentStepFinish(std::string_view Area, std::string_view MID, int64_t inCustTs,
                                          bool clearCash) {
    return CanMissStepFinish(Area, MID, static_cast<int>(AreaMissions::GetStpIndex(Area, MID)), inCustTs, clearCash);
}

int MissionFun::GetTermResult(std::string_view Area, std::string_view MID, std::string_view termKey,
                              int64_t inCustTs) {
    return EvalList(Area, MID, inCustTs, true, [&](std::vector<std::string>& l) { l.emplace_back(termKey); });
}

}  // namespace tez
