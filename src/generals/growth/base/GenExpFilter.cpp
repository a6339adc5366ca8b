/*
 * Holds the tick boxes of a filter as one JSON object, group by group, and tests generals against
 * it. Every setter goes through Set, which makes sure the object exists, writes one value and
 * saves the whole. The queries read the same object through GroupOf and leave it as it is.
 * CaseFiltered works out a general's value in each group from the config tables, its own record
 * and its work record, and stops at the first group that rejects it.
 */
#include "generals/growth/base/GenExpFilter.h"

#include <cstdint>

#include "app/CookieUtils.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/json/IntegerText.h"
#include "core/state/ProgramState.h"
#include "generals/roster/base/FilterTicks.h"
#include "generals/roster/base/RWorkGens.h"
#include "roledata/GenDicCls.h"

namespace tez {

using TezJson::JsonData;

namespace {

constexpr const char* kName = "GenExpFilter";
constexpr const char* kCamp = "camp";
constexpr const char* kLeixing = "leixing";
constexpr const char* kZhuangtai = "zhuangtai";
constexpr const char* kJieduan = "jieduan";
constexpr const char* kSex = "sex";

// Vice positions 0-3; the wife positions 4 and 5.
constexpr int kFirstWifePos = 4;

// Shared by all filters and generals: after the first unreadable work_flag, later ones are not
// logged, whichever general they belong to.
ProgramState<bool> flagFaultLogged{"GenExpFilter.flagFaultLogged", false};

// The group of data that may not exist yet: reading never creates it.
JsonData GroupOf(const JsonData& data, const char* group) {
    return FilterTicks::Group(data, group, kName);
}

}  // namespace

JsonData GenExpFilter::GetCampList() const {
    return GroupOf(genFilterData, kCamp);
}
JsonData GenExpFilter::GetLeixingList() const {
    return GroupOf(genFilterData, kLeixing);
}
JsonData GenExpFilter::GetZhuangtaiList() const {
    return GroupOf(genFilterData, kZhuangtai);
}
JsonData GenExpFilter::GetJieduanList() const {
    return GroupOf(genFilterData, kJieduan);
}
JsonData GenExpFilter::GetSexList() const {
    return GroupOf(genFilterData, kSex);
}

// Makes one group's five methods. With camp0 stored as 1 and camp1 to camp3 as 0, ContainCamp() is
// false, so CheckCamp(0) passes through its own tick and CheckCamp(1) fails. CheckCamp(5) passes,
// because no box ever wrote that key. With all four at 0, ContainCamp() is true and every camp
// passes.
#define TEZ_GEN_EXP_GROUP(Name, key, count, initArr)                                              \
    bool GenExpFilter::Contain##Name(int n) const {                                               \
        return FilterTicks::Passes(GroupOf(genFilterData, key), FilterTicks::Key(key, n), kName); \
    }                                                                                             \
    bool GenExpFilter::Contain##Name##Check(int n) const {                                        \
        return FilterTicks::Ticked(GroupOf(genFilterData, key), FilterTicks::Key(key, n), kName); \
    }                                                                                             \
    bool GenExpFilter::Contain##Name() const {                                                    \
        return Untouched(key, count, initArr);                                                    \
    }                                                                                             \
    bool GenExpFilter::Check##Name(int n) const {                                                 \
        return Contain##Name() || Contain##Name(n);                                               \
    }                                                                                             \
    void GenExpFilter::Set##Name(int n, int value) {                                              \
        Set(key, n, value);                                                                       \
    }

// The macro pastes the member's name into the method body, so alwaysCamps is read at each call and
// a later change to it takes effect. The other groups have no initial array, and a single 1 in
// their range makes them touched.
TEZ_GEN_EXP_GROUP(Camp, kCamp, campMax, alwaysCamps)
TEZ_GEN_EXP_GROUP(Leixing, kLeixing, leixingMax, std::nullopt)
TEZ_GEN_EXP_GROUP(Zhuangtai, kZhuangtai, zhuangtaiMax, std::nullopt)
TEZ_GEN_EXP_GROUP(Jieduan, kJieduan, jieduanMax, std::nullopt)
TEZ_GEN_EXP_GROUP(Sex, kSex, sexMax, std::nullopt)

#undef TEZ_GEN_EXP_GROUP

bool GenExpFilter::CheckInit(const JsonData& dataJson, std::string_view baseKey,
                             const std::optional<std::vector<int>>& initArr, int i) {
    return FilterTicks::AtInitial(dataJson, FilterTicks::Key(baseKey, i), initArr, i, kName);
}

// Only keys 0 to count - 1 are looked at. A group that was never stored has all its keys absent
// and so counts as untouched.
bool GenExpFilter::Untouched(const char* group, int count,
                             const std::optional<std::vector<int>>& initArr) const {
    const JsonData obj = GroupOf(genFilterData, group);
    for (int n = 0; n < count; ++n)
        if (!CheckInit(obj, group, initArr, n)) return false;
    return true;
}

void GenExpFilter::Set(const char* group, int n, int value) {
    // Called for its effect: it puts an object in place of a null root before the write below.
    GetFilterData();
    FilterTicks::Write(genFilterData, group, n, value);
    Save();
}

JsonData GenExpFilter::GetFilterData() {
    if (!genFilterData || !genFilterData.IsObject()) genFilterData = JsonData::NewObject();
    return genFilterData;
}

void GenExpFilter::Save() {
    // The value saved is a string holding the JSON text, not a nested object.
    CookieUtils::SetAccountVal(kSaveKey, JsonData(GetFilterData().ToJson()));
}

void GenExpFilter::ClearFilterValues() {
    genFilterData = JsonData::NewObject();
    alwaysCamps.reset();
}

bool GenExpFilter::HasFilter() const {
    // Tells whether a group left its initial state, not whether a general would be dropped: with
    // every box ticked it is true although all values pass.
    return !ContainCamp() || !ContainLeixing() || !ContainZhuangtai() || !ContainJieduan() || !ContainSex();
}

std::optional<int> GenExpFilter::GetZhuangtai(std::string_view genId) {
    const auto work = RWorkGens::GetWorkData(genId);
    if (!work) return 4;
    switch (work->work_type) {
        case RWorkGens::WORK_TEAM:
            return 0;
        case RWorkGens::WORK_BUILD:
            return 3;
        case RWorkGens::WORK_VICE: {
            int32_t pos = 0;
            if (TezJson::ParseIntegerText(work->work_flag, pos) != std::errc()) {
                if (!flagFaultLogged) {
                    flagFaultLogged = true;
                    Logger::Warning(
                        "GenExpFilter: work_flag \"{0}\" of {1} is no number; the state group passes it",
                        work->work_flag, std::string(genId));
                }
                return std::nullopt;
            }
            // Flag "1" gives state 1 and flag "5" gives state 2.
            return pos < kFirstWifePos ? 1 : 2;
        }
        default:
            return std::nullopt;
    }
}

int GenExpFilter::GetJieduan(const GenDicCls& genCls) {
    // With break_times 4 and awake_times 1 the stage is 2; with break_times 0 it is 0 whatever
    // awake_times holds. The boxes end at stage 5, which is awake_times 4.
    return genCls.break_times < 1 ? 0 : genCls.awake_times + 1;
}

bool GenExpFilter::CaseFiltered(const GenDicCls& genCls) const {
    const std::string& id = genCls.id;
    if (!CheckCamp(GenCFG::GetCamp(id))) return true;
    if (!CheckLeixing(GenCFG::GetRoleType(id))) return true;
    if (!CheckSex(GenCFG::GetGender(id))) return true;
    // An empty state skips this group, so a general whose post can't be classified is not hidden
    // for it. The work record is looked up only after the table checks have passed.
    if (const std::optional<int> state = GetZhuangtai(id); state && !CheckZhuangtai(*state)) return true;
    return !CheckJieduan(GetJieduan(genCls));
}

}  // namespace tez
