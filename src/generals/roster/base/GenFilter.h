// The tick filter that every window listing generals applies to its list: five groups of boxes
// (camp, quality, aptitude index, role type, gender), the king, doctor and affair flags that stand
// in for the aptitude group for special generals, and "hideNotIn", which the listing window reads
// itself. The ticks are one JSON object of 0 and 1; an absent key counts as ticked, and a group
// nobody changed restricts nothing. A window owns its filter; every opening starts empty.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "roledata/GenDicCls.h"

namespace tez {

class GenFilter {
  public:
    using JsonData = TezJson::JsonData;
    // The initial state of a group, set by the opening window: entry n 1 means value n starts
    // ticked. Absent: every value starts unticked.
    using Always = std::optional<std::vector<int>>;

    Always alwaysQualitys;
    Always alwaysCamps;
    // Entries 0-3 the aptitude indexes, 4 king sign, 5 doctor, 6 affair.
    Always alwaysAdaptIndex;
    Always alwaysRoleTypes;
    Always alwaysGenders;
    // The stored ticks; made empty by GetFilterData on first use.
    JsonData genFilterData{nullptr};

    // The account-scope settings key Save writes (nothing reads it back).
    static constexpr const char* kSaveKey = "genFilterData";

    // ---- the groups: the group's object (null when absent); passes(n); ticked(n); the group
    // untouched; untouched or passes(n); write value n and save.
    JsonData GetCampList();
    bool ContainCamp(int camp);
    bool ContainCampCheck(int camp);
    bool ContainCamp();
    bool CheckCamp(int camp);
    void SetCamp(int camp, int value);

    JsonData GetQualityList();
    bool ContainQuality(int quality);
    bool ContainQualityCheck(int quality);
    bool ContainQuality();
    bool CheckQuality(int quality);
    void SetQuality(int quality, int value);

    JsonData GetAdaptIndexList();
    bool ContainAdaptIndex(int adaptIndex);
    bool ContainAdaptIndexCheck(int adaptIndex);
    // Also touched by a ticked flag whose always entry (4, 5, 6) is not 1.
    bool ContainAdaptIndex();
    bool CheckAdaptIndex(int adaptIndex);
    void SetAdaptIndex(int adaptIndex, int value);

    JsonData GetRoleTypeList();
    bool ContainRoleType(int roleType);
    bool ContainRoleTypeCheck(int roleType);
    bool ContainRoleType();
    bool CheckRoleType(int roleType);
    void SetRoleType(int roleType, int value);

    JsonData GetGenderList();
    bool ContainGender(int gender);
    bool ContainGenderCheck(int gender);
    bool ContainGender();
    bool CheckGender(int gender);
    void SetGender(int gender, int value);

    // ---- the flags: absent or 1; present and 1; with isCheckbox false also true while the
    // aptitude group is untouched; write and save.
    bool ContainKingSiginSingle();
    bool ContainKingSiginSingleCheck();
    bool ContainKingSigin(bool isCheckbox);
    void SetKingSigin(int value);
    bool ContainDoctorSingle();
    bool ContainDoctorSingleCheck();
    bool ContainDoctor(bool isCheckbox);
    void SetDoctor(int value);
    bool ContainAffairSingle();
    bool ContainAffairSingleCheck();
    bool ContainAffair(bool isCheckbox);
    void SetAffair(int value);
    bool ContainHideNotIn();
    void SetHideNotIn(int value);

    // The key baseKey + i of the group object is at its initial state against initArr.
    bool CheckInit(const JsonData& dataJson, std::string_view baseKey, const Always& initArr, int i);
    JsonData& GetFilterData();
    // The whole data as JSON text under kSaveKey.
    void Save();
    // Empty data, no always arrays; not saved.
    void ClearFilterValues();
    // Some group is touched, or "hideNotIn" is ticked.
    bool HasFilter();
    // The general fails a group: quality, camp, type (a special general by its flag alone),
    // role type, gender, in this order.
    bool CaseFiltered(const GenDicCls& genCls);
    bool CaseMatchFilter(const GenDicCls& genCls) { return !CaseFiltered(genCls); }

  private:
    struct Group {
        const char* key;
        int size;
        Always GenFilter::*always;
    };
    static const Group kCamp, kQuality, kAdaptIndex, kRoleType, kGender;

    bool Passes(const Group& g, int n);
    bool Ticked(const Group& g, int n);
    bool Untouched(const Group& g);
    void Set(const Group& g, int n, int value);
    bool FlagPasses(const char* key);
    bool FlagTicked(const char* key);
    void SetFlag(const char* key, int value);
};

}  // namespace tez
