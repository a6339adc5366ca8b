/*
 * Shows the run's equipment filter as tick boxes and copies the boxes back when the player
 * confirms. Start collects the boxes and paints them from PropEquipFilter; from then on the boxes
 * alone carry the player's edits. The click handlers merely accept a change, and the two bulk
 * buttons merely repaint. Both ways out end in ReleaseMe, but only the confirming one writes to
 * the filter first.
 */
#include "generals/roster/PropEquipFilterMod.h"

#include "generals/roster/FilterBoxes.h"
#include "generals/roster/base/PropEquipFilter.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

// The handlers are bound under text names that are separate from the C++ names, so a renamed
// method must keep its text or a look-up by the old name misses it.
void PropEquipFilterMod::BindClickFuns(ClickFunBinder<PropEquipFilterMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("Quality_CheckboxClickFun", &PropEquipFilterMod::Quality_CheckboxClickFun)
        .Fun("RoleType_CheckboxClickFun", &PropEquipFilterMod::RoleType_CheckboxClickFun)
        .Fun("Zhuanshu_CheckboxClickFun", &PropEquipFilterMod::Zhuanshu_CheckboxClickFun)
        .Fun("Gender_CheckboxClickFun", &PropEquipFilterMod::Gender_CheckboxClickFun)
        .Fun("HideNotIn_CheckboxClickFun", &PropEquipFilterMod::HideNotIn_CheckboxClickFun)
        .Fun("BtnSelectAll_ClickFun", &PropEquipFilterMod::BtnSelectAll_ClickFun)
        .Fun("BtnClean_ClickFun", &PropEquipFilterMod::BtnClean_ClickFun)
        .Fun("BtnSure_ClickFun", &PropEquipFilterMod::BtnSure_ClickFun)
        .Fun("BtnCancel_ClickFun", &PropEquipFilterMod::BtnCancel_ClickFun);
}

void PropEquipFilterMod::Start() {
    TezModBase::Start();
    // Fetched before RefreshUI, which ends by laying out through this pointer; fetched later, the
    // first layout would be skipped by the null test in Relayout.
    allCanvasControl = Object()->GetComponent<CanvasControl>();
    RefreshUI();
}

void PropEquipFilterMod::OnDestroy() {
    TezModBase::OnDestroy();
    // The lists hold raw pointers that this class does not delete; clearing them only forgets the
    // boxes.
    qualityCheckBoxList.clear();
    roleTypeCheckBoxList.clear();
}

void PropEquipFilterMod::RefreshUI() {
    // The loops below index both lists up to these maxima without a bounds test, so each list
    // needs a slot for every value, even one whose box is missing.
    FindFilterBoxes(*this, "Quality|", PropEquipFilter::maxQuality, qualityCheckBoxList);
    FindFilterBoxes(*this, "RoleType|", PropEquipFilter::roleTypeMax, roleTypeCheckBoxList);
    if (zhuanshuCheckbox == nullptr) zhuanshuCheckbox = FindFilterBox(*this, "Zhuanshu");
    if (hideNotInCheckbox == nullptr) hideNotInCheckbox = FindFilterBox(*this, "HideNotIn");
    for (int q = 0; q < PropEquipFilter::maxQuality; ++q)
        ShowFilterBox(qualityCheckBoxList[static_cast<size_t>(q)], PropEquipFilter::ContainQualityCheck(q));
    for (int r = 0; r < PropEquipFilter::roleTypeMax; ++r)
        ShowFilterBox(roleTypeCheckBoxList[static_cast<size_t>(r)], PropEquipFilter::ContainRoleTypeCheck(r));
    ShowFilterBox(zhuanshuCheckbox, PropEquipFilter::ContainZhuanshuCheck());
    ShowFilterBox(hideNotInCheckbox, PropEquipFilter::ContainHideNotIn());
    Relayout();
}

void PropEquipFilterMod::Relayout() {
    // A window object without a CanvasControl is accepted and is simply not laid out again.
    if (allCanvasControl != nullptr) allCanvasControl->AdjustInfo(true);
}

bool PropEquipFilterMod::Quality_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool PropEquipFilterMod::RoleType_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool PropEquipFilterMod::Zhuanshu_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool PropEquipFilterMod::Gender_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool PropEquipFilterMod::HideNotIn_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}

// Repaints without touching the filter, so ticking everything and then cancelling changes nothing
// stored. The layout runs once, after the last box.
void PropEquipFilterMod::SetBoxes(bool ticked) {
    for (CheckboxBase* box : qualityCheckBoxList) ShowFilterBox(box, ticked);
    for (CheckboxBase* box : roleTypeCheckBoxList) ShowFilterBox(box, ticked);
    ShowFilterBox(zhuanshuCheckbox, ticked);
    Relayout();
}

void PropEquipFilterMod::BtnSelectAll_ClickFun(const std::any&, const std::string&) {
    SetBoxes(true);
}
void PropEquipFilterMod::BtnClean_ClickFun(const std::any&, const std::string&) {
    SetBoxes(false);
}

void PropEquipFilterMod::BtnSure_ClickFun(const std::any&, const std::string&) {
    // A negative value means there is nothing to store for that slot, and the filter keeps what it
    // had. Values 1, -1, 0 store 1 at index 0 and 0 at index 2, and leave index 1 alone.
    for (size_t q = 0; q < qualityCheckBoxList.size(); ++q)
        if (const int v = FilterBoxValue(qualityCheckBoxList[q]); v >= 0)
            PropEquipFilter::SetQuality(static_cast<int>(q), v);
    for (size_t r = 0; r < roleTypeCheckBoxList.size(); ++r)
        if (const int v = FilterBoxValue(roleTypeCheckBoxList[r]); v >= 0)
            PropEquipFilter::SetRoleType(static_cast<int>(r), v);
    if (const int v = FilterBoxValue(zhuanshuCheckbox); v >= 0) PropEquipFilter::SetZhuanshu(v);
    if (const int v = FilterBoxValue(hideNotInCheckbox); v >= 0) PropEquipFilter::SetHideNotIn(v);
    // Closing comes last because the values above are read from this window's own boxes.
    ReleaseMe();
}

void PropEquipFilterMod::BtnCancel_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

}  // namespace tez
