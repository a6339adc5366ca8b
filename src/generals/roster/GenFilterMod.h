// The pop-up in which the player edits a listing window's general filter with tick boxes: it shows
// the stored ticks, lets the player change them (options the opener fixes are grey and refuse a
// click), and on confirmation writes every box into the filter, calls the opener back once and
// closes. Box changes live in the boxes until then. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "generals/roster/ModPar_GenFilterMod.h"
#include "generals/roster/base/GenFilter.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class CanvasControl;
class CheckboxBase;

class GenFilterMod : public TezModBase {
  public:
    static constexpr const char* kModName = "GenFilterMod";
    // The background's height with every row shown, and what a hidden row takes off.
    static constexpr float kBackHeight = 1552;
    static constexpr float kRowHeight = 202;

    GenFilterMod() : TezModBase(kModName) {}

    std::shared_ptr<ModPar_GenFilterMod> curPar;
    std::shared_ptr<GenFilter> genFilterClass;
    // In index order, found on the first refresh; a missing box leaves a null entry.
    std::vector<CheckboxBase*> campCheckBoxList;
    std::vector<CheckboxBase*> qualityCheckBoxList;
    std::vector<CheckboxBase*> adaptIndexCheckBoxList;
    std::vector<CheckboxBase*> roleTypeCheckBoxList;
    std::vector<CheckboxBase*> genderCheckBoxList;
    CheckboxBase* kingSiginCheckbox = nullptr;
    CheckboxBase* doctorCheckbox = nullptr;
    CheckboxBase* affairCheckbox = nullptr;
    CheckboxBase* hideNotInCheckbox = nullptr;
    CanvasControl* allCanvasControl = nullptr;

    // No record gives a default one.
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    // Greys the boxes btnName + i whose entry is not 1 and stores that entry into the filter at
    // once (entries 4, 5, 6 of the aptitude array: the king, doctor and affair flags).
    void InitBtns(const std::string& btnName, const std::vector<int>& initArr);
    // The boxes show the filter's ticks.
    void RefreshUI();

    bool BtnCamp_CheckboxClickFun(const std::any& evt, const std::string& indexKey, int noUse);
    bool Quality_CheckboxClickFun(const std::any& evt, const std::string& indexKey, int noUse);
    bool AdaptIndex_CheckboxClickFun(const std::any& evt, const std::string& indexKey, int noUse);
    bool RoleType_CheckboxClickFun(const std::any& evt, const std::string& indexKey, int noUse);
    bool Gender_CheckboxClickFun(const std::any& evt, const std::string& indexKey, int noUse);
    bool KingSigin_CheckboxClickFun(const std::any& evt, const std::string& par, int noUse);
    bool Doctor_CheckboxClickFun(const std::any& evt, const std::string& par, int noUse);
    bool Affair_CheckboxClickFun(const std::any& evt, const std::string& par, int noUse);
    bool HideNotIn_CheckboxClickFun(const std::any& evt, const std::string& par, int noUse);
    void BtnSelectAll_ClickFun(const std::any& evt, const std::string& par);
    void BtnClean_ClickFun(const std::any& evt, const std::string& par);
    void BtnSure_ClickFun(const std::any& evt, const std::string& par);
    void BtnCancel_ClickFun(const std::any& evt, const std::string& par);

    static void BindClickFuns(ClickFunBinder<GenFilterMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenFilterMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GenFilterMod::*>(&GenFilterMod::MODNAME));
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // A click on a box whose option the array fixes (entry not 1) is refused with a notice.
    static bool Accept(const GenFilter::Always& always, int index);
    void TickAll(bool value);
    void Relay();
};

}  // namespace tez
