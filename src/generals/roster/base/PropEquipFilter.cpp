/*
 * Keeps the ticks of the equipment filter in one shared JSON object and answers the list's
 * questions from it. Qualities and role types are groups of numbered keys, while zhuanshu and
 * hideNotIn are single values at the top level. Reads go through GetFilterData, which makes sure
 * there is an object, and then through FilterTicks; each setter changes that object and saves all
 * of it at once.
 */
#include "generals/roster/base/PropEquipFilter.h"

#include "app/CookieUtils.h"
#include "generals/roster/base/FilterTicks.h"

namespace tez {

using TezJson::JsonData;

namespace {

constexpr const char* kName = "PropEquipFilter";
constexpr const char* kQuality = "quality";
constexpr const char* kRoleType = "roleType";
constexpr const char* kZhuanshu = "zhuanshu";
constexpr const char* kHideNotIn = "hideNotIn";

bool Passes(const char* group, int n) {
    return FilterTicks::Passes(FilterTicks::Group(PropEquipFilter::GetFilterData(), group, kName),
                               FilterTicks::Key(group, n), kName);
}

bool Ticked(const char* group, int n) {
    return FilterTicks::Ticked(FilterTicks::Group(PropEquipFilter::GetFilterData(), group, kName),
                               FilterTicks::Key(group, n), kName);
}

// Looks at boxes 0 to count - 1; a tick stored under a higher number is not seen, and a count of 0
// gives true.
bool NoneTicked(const char* group, int count) {
    for (int n = 0; n < count; ++n)
        if (Ticked(group, n)) return false;
    return true;
}

// The value returned by GetFilterData is a handle on the stored object, so the change is already
// in place when Save reads the object again.
void SetTop(const char* key, int value) {
    PropEquipFilter::GetFilterData().SetInt(key, value);
    PropEquipFilter::Save();
}

}  // namespace

// Anything stored that is null or not an object is replaced by an empty one, so callers can read
// and write keys without checking first.
JsonData PropEquipFilter::GetFilterData() {
    if (!equipFilterData.Get() || !equipFilterData.Get().IsObject()) equipFilterData = JsonData::NewObject();
    return equipFilterData;
}

// Does not save: the account keeps the earlier text until the next Save.
void PropEquipFilter::ResetData() {
    equipFilterData = JsonData::NewObject();
}

// The filter is stored as one JSON text value, not as a nested object, so a reader has to parse it
// again.
void PropEquipFilter::Save() {
    CookieUtils::SetAccountVal(kSaveKey, JsonData(GetFilterData().ToJson()));
}

JsonData PropEquipFilter::GetQualityList() {
    return FilterTicks::Group(GetFilterData(), kQuality, kName);
}
JsonData PropEquipFilter::GetRoleTypeList() {
    return FilterTicks::Group(GetFilterData(), kRoleType, kName);
}
JsonData PropEquipFilter::GetGenderList() {
    return FilterTicks::Group(GetFilterData(), "gender", kName);
}

bool PropEquipFilter::ContainQuality(int quality) {
    return Passes(kQuality, quality);
}
bool PropEquipFilter::ContainQualityCheck(int quality) {
    return Ticked(kQuality, quality);
}
// Without an argument this asks about the whole group: true means no quality is ticked.
bool PropEquipFilter::ContainQuality() {
    return NoneTicked(kQuality, maxQuality);
}
// With nothing ticked every quality is accepted; after the first tick, each one depends on its own
// key.
bool PropEquipFilter::CheckQuality(int quality) {
    return ContainQuality() || ContainQuality(quality);
}
void PropEquipFilter::SetQuality(int quality, int value) {
    JsonData data = GetFilterData();
    FilterTicks::Write(data, kQuality, quality, value);
    Save();
}

bool PropEquipFilter::ContainRoleType(int roleType) {
    return Passes(kRoleType, roleType);
}
bool PropEquipFilter::ContainRoleTypeCheck(int roleType) {
    return Ticked(kRoleType, roleType);
}
bool PropEquipFilter::ContainRoleType() {
    return NoneTicked(kRoleType, roleTypeMax);
}
// Role types and zhuanshu restrict together. With zhuanshu ticked and no role type ticked this is
// false, so CheckRoleType then goes by the role type's own key.
bool PropEquipFilter::CheckLine2() {
    return ContainRoleType() && !ContainZhuanshuCheck();
}
bool PropEquipFilter::CheckRoleType(int roleType) {
    return CheckLine2() || ContainRoleType(roleType);
}
void PropEquipFilter::SetRoleType(int roleType, int value) {
    JsonData data = GetFilterData();
    FilterTicks::Write(data, kRoleType, roleType, value);
    Save();
}

bool PropEquipFilter::ContainZhuanshuSingle() {
    return FilterTicks::Passes(GetFilterData(), kZhuanshu, kName);
}
bool PropEquipFilter::ContainZhuanshuCheck() {
    return FilterTicks::Ticked(GetFilterData(), kZhuanshu, kName);
}
// A checkbox skips the shortcut for an unticked role type group and gets the reading of the
// zhuanshu value itself.
bool PropEquipFilter::ContainZhuanshu(bool isCheckbox) {
    if (!isCheckbox && ContainRoleType()) return true;
    return ContainZhuanshuSingle();
}
// Needs a real tick once the line is in use: with a role type ticked and zhuanshu not, this is
// false.
bool PropEquipFilter::CheckZhuanshu() {
    return CheckLine2() || ContainZhuanshuCheck();
}
void PropEquipFilter::SetZhuanshu(int value) {
    SetTop(kZhuanshu, value);
}

bool PropEquipFilter::ContainHideNotIn() {
    return FilterTicks::Ticked(GetFilterData(), kHideNotIn, kName);
}
void PropEquipFilter::SetHideNotIn(int value) {
    SetTop(kHideNotIn, value);
}

// The two group calls are negated because they are true when nothing is ticked. Stored zeros
// therefore do not count as a filter, while hideNotIn alone does.
bool PropEquipFilter::HasFilter() {
    return !ContainQuality() || !ContainRoleType() || ContainZhuanshuCheck() || ContainHideNotIn();
}

}  // namespace tez
