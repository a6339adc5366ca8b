/*
 * Decides whether a general is left out of a list, from ticks kept in one JSON object. Five static
 * descriptors tie a group's key and box count to the always array it is judged against, so the
 * methods of each group are thin calls into Passes, Ticked, Untouched and Set. A Check method
 * accepts a value when its own box passes or its whole group is untouched, and CaseFiltered chains
 * these with the special flags. Each setter changes the JSON and saves it at once.
 */
#include "generals/roster/base/GenFilter.h"

#include "app/CookieUtils.h"
#include "config/tables/GenCFG.h"
#include "generals/roster/base/FilterTicks.h"

namespace tez {

using TezJson::JsonData;

namespace {

// The name its read faults are logged under.
constexpr const char* kName = "GenFilter";
// The aptitude group has 4 boxes, so the loop over them ends before these entries; they are read
// only for the flags.
constexpr int kKingEntry = 4;
constexpr int kDoctorEntry = 5;
constexpr int kAffairEntry = 6;

// Entry i of the always array is 1; an array too short leaves the entry not fixed.
bool AlwaysOne(const GenFilter::Always& initArr, int i) {
    return initArr && i >= 0 && i < static_cast<int>(initArr->size()) &&
           (*initArr)[static_cast<size_t>(i)] == 1;
}

// The group object; null when absent or no object.
JsonData Child(const JsonData& data, const char* key) {
    return FilterTicks::Group(data, key, kName);
}

}  // namespace

// The groups with their keys and the number of boxes each has.
const GenFilter::Group GenFilter::kCamp{"camp", 4, &GenFilter::alwaysCamps};
const GenFilter::Group GenFilter::kQuality{"quality", 5, &GenFilter::alwaysQualitys};
const GenFilter::Group GenFilter::kAdaptIndex{"adaptIndex", 4, &GenFilter::alwaysAdaptIndex};
const GenFilter::Group GenFilter::kRoleType{"roleType", 2, &GenFilter::alwaysRoleTypes};
const GenFilter::Group GenFilter::kGender{"gender", 2, &GenFilter::alwaysGenders};

bool GenFilter::Passes(const Group& g, int n) {
    // While the group has not been written its object is null, and every value passes.
    return FilterTicks::Passes(Child(GetFilterData(), g.key), FilterTicks::Key(g.key, n), kName);
}

bool GenFilter::Ticked(const Group& g, int n) {
    return FilterTicks::Ticked(Child(GetFilterData(), g.key), FilterTicks::Key(g.key, n), kName);
}

bool GenFilter::CheckInit(const JsonData& dataJson, std::string_view baseKey, const Always& initArr, int i) {
    // The same i builds the key and indexes the array, so box n is compared with always entry n.
    return FilterTicks::AtInitial(dataJson, FilterTicks::Key(baseKey, i), initArr, i, kName);
}

// Without an always array, stored zeros leave a group untouched and a single 1 touches it. With
// entry 0 fixed to 1 it is the other way round for that box: a stored 0 touches the group.
bool GenFilter::Untouched(const Group& g) {
    const JsonData group = Child(GetFilterData(), g.key);
    // Only values below the group's size are judged; a tick stored under a larger n does not mark
    // the group as touched.
    for (int n = 0; n < g.size; ++n)
        if (!CheckInit(group, g.key, this->*g.always, n)) return false;
    // The group is recognised by its address, which works because the descriptors are static
    // members passed by reference.
    if (&g == &kAdaptIndex) {
        // A ticked special flag touches the group unless the opener fixed it ticked.
        const std::pair<const char*, int> flags[] = {
            {"kingSigin", kKingEntry}, {"doctor", kDoctorEntry}, {"affair", kAffairEntry}};
        for (const auto& [key, entry] : flags)
            if (FlagTicked(key) && !AlwaysOne(alwaysAdaptIndex, entry)) return false;
    }
    return true;
}

void GenFilter::Set(const Group& g, int n, int value) {
    FilterTicks::Write(GetFilterData(), g.key, n, value);
    // Saving follows every single write, so setting ten boxes saves ten times.
    Save();
}

bool GenFilter::FlagPasses(const char* key) {
    return FilterTicks::Passes(GetFilterData(), key, kName);
}

bool GenFilter::FlagTicked(const char* key) {
    return FilterTicks::Ticked(GetFilterData(), key, kName);
}

// Flags lie beside the groups at the top level under their bare key, so no group object is needed.
void GenFilter::SetFlag(const char* key, int value) {
    GetFilterData().SetInt(key, value);
    Save();
}

// ---- the groups

JsonData GenFilter::GetCampList() {
    // Null until a camp has been written, so a caller must test it before reading.
    return Child(GetFilterData(), kCamp.key);
}
bool GenFilter::ContainCamp(int camp) {
    return Passes(kCamp, camp);
}
bool GenFilter::ContainCampCheck(int camp) {
    return Ticked(kCamp, camp);
}
bool GenFilter::ContainCamp() {
    return Untouched(kCamp);
}
// The box first: it is one look-up, the group's state five.
bool GenFilter::CheckCamp(int camp) {
    // With camp0 at 0 and camp1 at 1 and no always array, camp 0 fails both halves. With zeros
    // only, the second half lets it through.
    return ContainCamp(camp) || ContainCamp();
}
void GenFilter::SetCamp(int camp, int value) {
    Set(kCamp, camp, value);
}

JsonData GenFilter::GetQualityList() {
    return Child(GetFilterData(), kQuality.key);
}
bool GenFilter::ContainQuality(int quality) {
    return Passes(kQuality, quality);
}
bool GenFilter::ContainQualityCheck(int quality) {
    return Ticked(kQuality, quality);
}
bool GenFilter::ContainQuality() {
    return Untouched(kQuality);
}
bool GenFilter::CheckQuality(int quality) {
    return ContainQuality(quality) || ContainQuality();
}
void GenFilter::SetQuality(int quality, int value) {
    Set(kQuality, quality, value);
}

JsonData GenFilter::GetAdaptIndexList() {
    return Child(GetFilterData(), kAdaptIndex.key);
}
bool GenFilter::ContainAdaptIndex(int adaptIndex) {
    return Passes(kAdaptIndex, adaptIndex);
}
bool GenFilter::ContainAdaptIndexCheck(int adaptIndex) {
    return Ticked(kAdaptIndex, adaptIndex);
}
bool GenFilter::ContainAdaptIndex() {
    return Untouched(kAdaptIndex);
}
bool GenFilter::CheckAdaptIndex(int adaptIndex) {
    // With adaptIndex0 at 0 and kingSigin at 1 and nothing fixed, the flag touches the group, so
    // an ordinary general of index 0 is left out while one with the king sign passes.
    return ContainAdaptIndex(adaptIndex) || ContainAdaptIndex();
}
void GenFilter::SetAdaptIndex(int adaptIndex, int value) {
    Set(kAdaptIndex, adaptIndex, value);
}

JsonData GenFilter::GetRoleTypeList() {
    return Child(GetFilterData(), kRoleType.key);
}
bool GenFilter::ContainRoleType(int roleType) {
    return Passes(kRoleType, roleType);
}
bool GenFilter::ContainRoleTypeCheck(int roleType) {
    return Ticked(kRoleType, roleType);
}
bool GenFilter::ContainRoleType() {
    return Untouched(kRoleType);
}
bool GenFilter::CheckRoleType(int roleType) {
    return ContainRoleType(roleType) || ContainRoleType();
}
void GenFilter::SetRoleType(int roleType, int value) {
    Set(kRoleType, roleType, value);
}

JsonData GenFilter::GetGenderList() {
    return Child(GetFilterData(), kGender.key);
}
bool GenFilter::ContainGender(int gender) {
    return Passes(kGender, gender);
}
bool GenFilter::ContainGenderCheck(int gender) {
    return Ticked(kGender, gender);
}
bool GenFilter::ContainGender() {
    return Untouched(kGender);
}
bool GenFilter::CheckGender(int gender) {
    return ContainGender(gender) || ContainGender();
}
void GenFilter::SetGender(int gender, int value) {
    Set(kGender, gender, value);
}

// ---- the flags

bool GenFilter::ContainKingSiginSingle() {
    return FlagPasses("kingSigin");
}
bool GenFilter::ContainKingSiginSingleCheck() {
    return FlagTicked("kingSigin");
}
bool GenFilter::ContainKingSigin(bool isCheckbox) {
    // For a list (isCheckbox false) a stored 0 keeps these generals out only once the aptitude
    // group is touched, for example by a ticked index; with zeros throughout and nothing fixed
    // they pass.
    return (!isCheckbox && ContainAdaptIndex()) || ContainKingSiginSingle();
}
void GenFilter::SetKingSigin(int value) {
    SetFlag("kingSigin", value);
}

bool GenFilter::ContainDoctorSingle() {
    return FlagPasses("doctor");
}
bool GenFilter::ContainDoctorSingleCheck() {
    return FlagTicked("doctor");
}
bool GenFilter::ContainDoctor(bool isCheckbox) {
    return (!isCheckbox && ContainAdaptIndex()) || ContainDoctorSingle();
}
void GenFilter::SetDoctor(int value) {
    SetFlag("doctor", value);
}

bool GenFilter::ContainAffairSingle() {
    return FlagPasses("affair");
}
bool GenFilter::ContainAffairSingleCheck() {
    return FlagTicked("affair");
}
bool GenFilter::ContainAffair(bool isCheckbox) {
    return (!isCheckbox && ContainAdaptIndex()) || ContainAffairSingle();
}
void GenFilter::SetAffair(int value) {
    SetFlag("affair", value);
}

bool GenFilter::ContainHideNotIn() {
    // Read as ticked, not as passing: an absent key means off here, otherwise an empty filter
    // would count as restricting in HasFilter.
    return FlagTicked("hideNotIn");
}
void GenFilter::SetHideNotIn(int value) {
    SetFlag("hideNotIn", value);
}

// ---- the whole

JsonData& GenFilter::GetFilterData() {
    // Only null is replaced. The reference returned is the filter's own data, so SetFlag and Write
    // change it in place.
    if (genFilterData.IsNull()) genFilterData = JsonData::NewObject();
    return genFilterData;
}

void GenFilter::Save() {
    // The text covers the ticks and flags; the always arrays are not part of it.
    CookieUtils::SetAccountVal(kSaveKey, JsonData(GetFilterData().ToJson()));
}

void GenFilter::ClearFilterValues() {
    // The account setting keeps its former text until the next setter saves.
    genFilterData = JsonData::NewObject();
    alwaysQualitys.reset();
    alwaysCamps.reset();
    alwaysAdaptIndex.reset();
    alwaysRoleTypes.reset();
    alwaysGenders.reset();
}

bool GenFilter::HasFilter() {
    // The king, doctor and affair flags need no test of their own, since a ticked one shows
    // through the aptitude group. "hideNotIn" belongs to no group and is asked separately.
    for (const Group* g : {&kCamp, &kQuality, &kAdaptIndex, &kRoleType, &kGender})
        if (!Untouched(*g)) return true;
    return ContainHideNotIn();
}

bool GenFilter::CaseFiltered(const GenDicCls& genCls) {
    // One look-up of the general's type for the eight attributes (0 for a type the table lacks).
    const GenCfgClass* type = GenCFG::totalGenCFG().FindRecord(genCls.id);
    static const GenCfgClass none;  // kept: the attributes of an unknown type, never written
    const GenCfgClass& t = type != nullptr ? *type : none;
    // A type the table lacks is judged as quality 0, camp 0 and so on: it is left out once
    // quality0 is stored as 0 while another quality is ticked and nothing is fixed.
    if (!CheckQuality(t.quality)) return true;
    if (!CheckCamp(t.camp)) return true;
    bool typePasses = false;
    // The first flag set decides: a general with both kingSign and doctor at 1 is judged as a king
    // alone, and the aptitude index of a special general is not looked at.
    if (t.kingSign == 1) {
        typePasses = ContainKingSigin(false);
    } else if (t.doctor == 1) {
        typePasses = ContainDoctor(false);
    } else if (t.affair == 1) {
        typePasses = ContainAffair(false);
    } else {
        typePasses = CheckAdaptIndex(t.adaptIndex);
    }
    if (!typePasses) return true;
    if (!CheckRoleType(t.roleType)) return true;
    // Inverted because the Check methods say "let through" while this method says "leave out".
    return !CheckGender(t.gender);
}

}  // namespace tez
