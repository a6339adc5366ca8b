// The filter window of the player's resource-point list: ten level boxes, two garrison-state
// boxes and five type boxes over the list window's own filter object, and the filter's format
// with the tests the list applies to each point. The filter object is the caller's: written
// only on a confirmation that changes it, never emptied here. Main thread only.
//
// Filter entries "rp_ft_lv{0}", "rp_ft_state{0}" and "rp_ft_type{0}" hold 1 (ticked), 0 (not
// ticked while others of the group are) or -1 (the group unfiltered); an absent entry reads -1.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class CheckboxBase;

class ModPar_ResPointSltFilterMod : public ModPar {
  public:
    std::shared_ptr<std::vector<int>> lvList;
    std::shared_ptr<std::vector<int>> stateList;
    std::shared_ptr<std::vector<int>> typeList;
    // With true when the confirmation changed the filter object.
    std::function<void(bool)> compAction;
    TezJson::JsonData filterJs{nullptr};

    void Sort() {}
    // Drops the caller's filter object without emptying it.
    void Dispose() override;
};

class ResPointSltFilterMod : public TezModExtend {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr const char* kModName = "ResPointSltFilterMod";
    static inline const std::vector<std::string> typeIDs = {"copper", "wood", "iron", "stone", "food"};
    static constexpr int maxNum_lv = 10;
    static constexpr int maxNum_state = 2;
    static constexpr int maxNum_type = 5;

    ResPointSltFilterMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_ResPointSltFilterMod> curModPar;
    // A missing box leaves a null slot.
    std::vector<CheckboxBase*> chkLvList;
    std::vector<CheckboxBase*> chkStateList;
    std::vector<CheckboxBase*> chkTypeList;
    bool rfNextFrame = false;

    // ---- the filter's format and tests
    static int GetFtLv(int qlt, const JsonData& filterJs);
    static int GetFtState(int state, const JsonData& filterJs);
    static int GetFtType(int type, const JsonData& filterJs);
    // -1 for a type that is not among typeIDs.
    static int GetFtType_id(std::string_view id, const JsonData& filterJs);
    static void SetFtLv(int qlt, int val, JsonData& filterJs);
    static void SetFtState(int state, int val, JsonData& filterJs);
    static void SetFtType(int mode, int val, JsonData& filterJs);
    // All seventeen values read -1.
    static bool CaseEmpty(const JsonData& filterJs);
    // The point's level, state and type values are each 1 or -1.
    static bool CaseResPointMatchFilter(int lv, int state, std::string_view typeID, const JsonData& filterJs);

    bool ChkLv_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool ChkState_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool ChkType_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    void BtnSelectAll_ClickFun(const std::any& evt, const std::string& par);
    void BtnClean_ClickFun(const std::any& evt, const std::string& par);
    void BtnSure_ClickFun(const std::any& evt, const std::string& par);
    void BtnCancel_ClickFun(const std::any& evt, const std::string& par);
    void MaskBack_ClickFun(const std::any& evt, const std::string& par);

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;
    void IntEvtFunc() override { TezModExtend::IntEvtFunc(); }
    void DisEvtFunc() override { TezModExtend::DisEvtFunc(); }

    // Fills the edited values from the filter object, only before the first fill.
    void SetParDefaultValues();
    // The edited values equal the filter object's.
    bool CaseEqual() const;
    // Writes the seventeen edited values into the filter object.
    void SetFilterValues();

    static void BindClickFuns(ClickFunBinder<ResPointSltFilterMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ResPointSltFilterMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string ResPointSltFilterMod::*>(&ResPointSltFilterMod::MODNAME));
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    void SetAll(int val);
};

}  // namespace tez
