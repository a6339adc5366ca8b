// The equipment filter's window "PropEquipFilterMod", opened from the bag's equipment tab without
// a record: the quality boxes, the role-type boxes with "Zhuanshu" (only exclusive items) and
// "HideNotIn" (hide worn items) over the run's PropEquipFilter. The boxes show the filter when the
// window starts and are written into it only on confirmation; the window calls nobody back.
// Main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/framework/TezModBase.h"

namespace tez {

class CanvasControl;
class CheckboxBase;

class PropEquipFilterMod : public TezModBase {
  public:
    static constexpr const char* kModName = "PropEquipFilterMod";

    PropEquipFilterMod() : TezModBase(kModName) {}

    // Collected on first refresh; a null slot for a box the template lacks.
    std::vector<CheckboxBase*> qualityCheckBoxList;
    std::vector<CheckboxBase*> roleTypeCheckBoxList;
    CheckboxBase* zhuanshuCheckbox = nullptr;
    CheckboxBase* hideNotInCheckbox = nullptr;
    CanvasControl* allCanvasControl = nullptr;

    // The boxes show the filter's ticks; the window is re-laid.
    void RefreshUI();

    // Every change of a box is accepted; the boxes are read on confirmation.
    bool Quality_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool RoleType_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool Zhuanshu_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool Gender_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool HideNotIn_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    // Tick or untick the quality, role-type and "Zhuanshu" boxes ("HideNotIn" stays); nothing stored.
    void BtnSelectAll_ClickFun(const std::any& evt, const std::string& par);
    void BtnClean_ClickFun(const std::any& evt, const std::string& par);
    // Stores qualities, role types, "zhuanshu" and "hideNotIn" from the boxes, then closes.
    void BtnSure_ClickFun(const std::any& evt, const std::string& par);
    void BtnCancel_ClickFun(const std::any& evt, const std::string& par);

    static std::vector<std::string> GetResPathList(const std::string& /*name*/) { return {}; }

    static void BindClickFuns(ClickFunBinder<PropEquipFilterMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<PropEquipFilterMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string PropEquipFilterMod::*>(&PropEquipFilterMod::MODNAME));
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SetBoxes(bool ticked);
    void Relayout();
};

}  // namespace tez
