/*
 * Keeps one shared mission filter and tests missions against it. Setters add keys to lookup maps
 * and return the filter for chaining, and IsMissMatchSltTerm requires each active criterion to
 * pass. A criterion has a "set" flag apart from its keys, so "no filter" and "a filter that
 * matches nothing" are different states. Selections pile up across calls until Clear.
 */
#include "missions/MissSltTerm.h"

#include "config/tables/MissionCFG.h"
#include "core/ListUtils.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "roledata/MissDicCls.h"

namespace tez {

namespace {

// The fixed-argument forms go through a pooled list and the list form.
template <class... Names>
MissSltTerm& WithStringList(MissSltTerm& (MissSltTerm::*setter)(const std::vector<std::string>*),
                            MissSltTerm& t, Names... names) {
    // The setter copies the entries into its own map, so the list can go back to the pool right
    // after the call. The setter's parameter type is also what picks the list overload when
    // callers pass &MissSltTerm::SetArea.
    std::vector<std::string> list = ListUtils::GetStringList();
    (list.emplace_back(names), ...);
    (t.*setter)(&list);
    ListUtils::DisStringList(std::move(list));
    return t;
}

template <class... Values>
MissSltTerm& WithIntList(MissSltTerm& (MissSltTerm::*setter)(const std::vector<int32_t>*), MissSltTerm& t,
                         Values... values) {
    std::vector<int32_t> list = ListUtils::GetIntList();
    (list.push_back(values), ...);
    (t.*setter)(&list);
    ListUtils::DisIntList(std::move(list));
    return t;
}

}  // namespace

// Passing false returns the filter with whatever the last caller left in it. Every caller gets the
// same object, so two different filters can't be held at once.
MissSltTerm& MissSltTerm::GetInstance(bool doClear) {
    static ProgramState<MissSltTerm> instance{"MissSltTerm.instance"};
    ___instance = &instance;
    if (doClear) instance.Clear();
    return instance;
}

MissSltTerm& MissSltTerm::Clear() {
    areaSet = citySet = missTypeSet = false;
    areaKeyObjs.clear();
    cityKeyObjs.clear();
    missTypeObjs.clear();
    stateObjs.clear();
    extSltCallFun = nullptr;
    includeNoShow = false;
    sortType = -1;
    // States are the one criterion left active by a clear. SetState only adds, so SetState(3, -1,
    // -1, -1, -1) after a clear selects RUNNING as well as 3.
    stateSet = true;
    stateObjs[MissionState::RUNNING] = 1;
    return *this;
}

MissSltTerm& MissSltTerm::IncludeNoShow() {
    includeNoShow = true;
    return *this;
}

MissSltTerm& MissSltTerm::SetArea(std::string_view a0, std::string_view a1, std::string_view a2,
                                  std::string_view a3, std::string_view a4, std::string_view a5) {
    return WithStringList(&MissSltTerm::SetArea, *this, a0, a1, a2, a3, a4, a5);
}

// A null list changes nothing, but an empty one still switches the filter on, and with no keys
// from earlier calls no area passes. The names "a", "", "a" leave the single key "a".
MissSltTerm& MissSltTerm::SetArea(const std::vector<std::string>* list) {
    if (!list) return *this;
    areaSet = true;
    for (const std::string& a : *list) {
        if (!a.empty()) areaKeyObjs[a] = 1;
    }
    return *this;
}

MissSltTerm& MissSltTerm::SetCity(std::string_view c0, std::string_view c1, std::string_view c2,
                                  std::string_view c3, std::string_view c4, std::string_view c5) {
    return WithStringList(&MissSltTerm::SetCity, *this, c0, c1, c2, c3, c4, c5);
}

MissSltTerm& MissSltTerm::SetCity(const std::vector<std::string>* list) {
    if (!list) return *this;
    citySet = true;
    for (const std::string& c : *list) {
        if (!c.empty()) cityKeyObjs[c] = 1;
    }
    return *this;
}

MissSltTerm& MissSltTerm::SetMissType(int a0, int a1, int a2, int a3, int a4, int a5) {
    return WithIntList(&MissSltTerm::SetMissType, *this, a0, a1, a2, a3, a4, a5);
}

MissSltTerm& MissSltTerm::SetMissType(const std::vector<int32_t>* list) {
    if (!list) return *this;
    missTypeSet = true;
    for (int32_t v : *list) {
        // Only -1 marks an unused slot; 0 is kept as a real type.
        if (v != -1) missTypeObjs[v] = 1;
    }
    return *this;
}

MissSltTerm& MissSltTerm::SetState(int s0, int s1, int s2, int s3, int s4) {
    return WithIntList(&MissSltTerm::SetState, *this, s0, s1, s2, s3, s4);
}

MissSltTerm& MissSltTerm::SetState(const std::vector<int32_t>* list) {
    if (!list) return *this;
    stateSet = true;
    for (int32_t v : *list) {
        if (v != -1) stateObjs[v] = 1;
    }
    return *this;
}

// Replaces any earlier predicate, and an empty one turns the test off. It is held until replaced
// or cleared, so whatever it captures by reference must live that long.
MissSltTerm& MissSltTerm::SetExtSltCallFun(Predicate predicate) {
    extSltCallFun = std::move(predicate);
    return *this;
}

MissSltTerm& MissSltTerm::SetSortTerm(int type) {
    sortType = type;
    return *this;
}

bool MissSltTerm::IsAreaLegal(std::string_view area) const {
    if (!areaSet) return true;
    const auto it = areaKeyObjs.find(std::string(area));
    return it != areaKeyObjs.end() && it->second == 1;
}

// Stops at the first failed test. The record may be null, and each criterion treats that in its
// own way.
bool MissSltTerm::IsMissMatchSltTerm(const MissSltTerm& term, std::string_view area, std::string_view missId,
                                     const MissDicCls* record) {
    if (!AreaMissions::IsMissObjLegal(area, missId, record)) return false;
    if (!term.IsAreaLegal(area)) return false;
    if (term.citySet) {
        // Without a record the city is unknown, so an active city filter rejects the mission.
        if (!record || record->city.empty()) return false;
        const auto it = term.cityKeyObjs.find(record->city);
        if (it == term.cityKeyObjs.end() || it->second != 1) return false;
    }
    if (term.stateSet) {
        // A mission without a record counts as READY, so it passes an active state filter only if
        // READY was selected.
        const auto it = term.stateObjs.find(record ? record->state : MissionState::READY);
        if (it == term.stateObjs.end() || it->second != 1) return false;
    }
    if (term.missTypeSet) {
        const auto it = term.missTypeObjs.find(MissionCFG::GetMissType(area, missId, record));
        if (it == term.missTypeObjs.end() || it->second != 1) return false;
    }
    // Runs after the area, city, state and type tests, so the predicate sees only missions that
    // passed them. It may still get a null record, or a mission that the show check below then
    // drops.
    if (term.extSltCallFun && !term.extSltCallFun(area, missId, record)) return false;
    if (!term.includeNoShow && !MissionFun::CanMissShow(area, missId, 0, true)) return false;
    return true;
}

// Hands back the caller's own list, not a copy, so the result is valid only as long as the
// argument.
Mission::List& MissSltTerm::GetSortedVec(Mission::List& list, int) const {
    return list;
}

}  // namespace tez
