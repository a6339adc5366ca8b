// The equipment list's filter in the bag: quality boxes, a second row of role-type boxes with the
// box that shows only exclusive items, and the box that hides worn items. One filter for the
// whole run of the process (kept across logout and account changes); every setter writes the
// whole filter as JSON text under the account key "equipFilterData", which nothing reads back.
// Readings as FilterTicks says. Main thread only.
#pragma once

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class PropEquipFilter {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr int maxQuality = 6;
    static constexpr int roleTypeMax = 2;
    static constexpr const char* kSaveKey = "equipFilterData";

    // Made empty on first use.
    static inline ProgramState<JsonData> equipFilterData{"PropEquipFilter.equipFilterData", nullptr};

    static JsonData GetFilterData();
    // An empty filter, not saved.
    static void ResetData();
    static void Save();
    // The group objects, or null.
    static JsonData GetQualityList();
    static JsonData GetRoleTypeList();
    // Never written: always null unless set by hand.
    static JsonData GetGenderList();

    static bool ContainQuality(int quality);
    static bool ContainQualityCheck(int quality);
    // No quality box is ticked.
    static bool ContainQuality();
    // The item passes the quality row.
    static bool CheckQuality(int quality);
    static void SetQuality(int quality, int value);

    static bool ContainRoleType(int roleType);
    static bool ContainRoleTypeCheck(int roleType);
    static bool ContainRoleType();
    // No role type and not "zhuanshu" ticked: the second row restricts nothing.
    static bool CheckLine2();
    static bool CheckRoleType(int roleType);
    static void SetRoleType(int roleType, int value);

    static bool ContainZhuanshuSingle();
    static bool ContainZhuanshuCheck();
    static bool ContainZhuanshu(bool isCheckbox);
    static bool CheckZhuanshu();
    static void SetZhuanshu(int value);

    static bool ContainHideNotIn();
    static void SetHideNotIn(int value);
    // Some quality, role type, "zhuanshu" or "hideNotIn" is ticked. "zhuanshu" counts too: ticked
    // alone it empties the list (CheckRoleType fails for every role type), so the button must
    // show a restriction.
    static bool HasFilter();
};

}  // namespace tez
