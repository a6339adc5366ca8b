/*
 * Stores a point filter as small integers in a JSON object, tests points against it, and runs the
 * window that edits it. The window works on three lists in its parameter object:
 * SetParDefaultValues fills them from the filter, RefreshUi shows them in the checkboxes, and
 * BtnSure_ClickFun reads the boxes back, compares and writes. Ticks made by hand live only in the
 * boxes until then, while select-all and clean change the lists and let the next Update redraw.
 * The static tests work on the filter object alone and need no window.
 */
#include "worldmap/ResPointSltFilterMod.h"

#include <algorithm>
#include <utility>

#include "core/json/JsonReads.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using TezJson::JsonData;

namespace {

// A null filter, a non-object or a missing key reads -1, which Passes accepts, so a filter never
// written rejects no point.
int Read(const JsonData& filterJs, const std::string& key) {
    if (!filterJs || !filterJs.IsObject() || !filterJs.ContainsKey(key)) return -1;
    return TezJson::JsonReads::IntIfNumber(filterJs, key, -1);
}

void Write(JsonData& filterJs, const std::string& key, int val) {
    if (!filterJs) filterJs = JsonData(TezJson::JsonType::Object);
    filterJs.SetInt(key, val);
}

// Indexes count from zero: LvKey(3) is "rp_ft_lv3". Readers and writers share these three helpers;
// a changed text would make stored entries read as absent.
std::string LvKey(int i) {
    return "rp_ft_lv" + std::to_string(i);
}
std::string StateKey(int i) {
    return "rp_ft_state" + std::to_string(i);
}
std::string TypeKey(int i) {
    return "rp_ft_type" + std::to_string(i);
}

// Of the three stored values only 0 rejects. With level 3 alone ticked, entry 3 holds 1 and the
// other levels 0, so a level 4 point fails.
bool Passes(int val) {
    return val == 1 || val == -1;
}

std::vector<CheckboxBase*> BindBoxes(const ResPointSltFilterMod& mod, const char* prefix, int n) {
    std::vector<CheckboxBase*> boxes(static_cast<size_t>(n), nullptr);
    // The slot equals the number in the object's name and the index in the value lists: "ChkLv|3"
    // goes to slot 3, even when an earlier box is missing.
    for (int i = 0; i < n; ++i) {
        if (platform::SceneObject* obj = mod.GetObjByName(std::string(prefix) + std::to_string(i)))
            boxes[static_cast<size_t>(i)] = obj->GetComponent<CheckboxBase>();
    }
    return boxes;
}

// The group rule: all existing boxes ticked gives 1 everywhere, none -1 everywhere, a mixture
// 1 for a ticked box and 0 for an unticked or missing one.
void ReadGroup(const std::vector<CheckboxBase*>& boxes, std::vector<int>& values) {
    int existing = 0;
    int ticked = 0;
    for (CheckboxBase* box : boxes) {
        if (box == nullptr) continue;
        ++existing;
        if (box->Value) ++ticked;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        CheckboxBase* box = i < boxes.size() ? boxes[i] : nullptr;
        // Tested before the all-ticked case, because a group without boxes has both counts at 0
        // and comes out as -1. With one of two boxes missing and the other ticked, both counts are
        // 1, so both values become 1.
        if (ticked == 0)
            values[i] = -1;
        else if (ticked == existing)
            values[i] = 1;
        else
            values[i] = box != nullptr && box->Value ? 1 : 0;
    }
}

void ShowGroup(const std::vector<CheckboxBase*>& boxes, const std::vector<int>& values) {
    for (size_t i = 0; i < boxes.size() && i < values.size(); ++i)
        if (boxes[i] != nullptr) boxes[i]->SetValue(values[i] == 1);
}

}  // namespace

void ModPar_ResPointSltFilterMod::Dispose() {
    ModPar::Dispose();
    filterJs = JsonData(nullptr);
    compAction = nullptr;
    // The loop takes the members' addresses so that reset reaches the members themselves. A null
    // lvList afterwards means not yet filled.
    for (auto* list : {&lvList, &stateList, &typeList}) {
        if (*list != nullptr) (*list)->clear();
        list->reset();
    }
}

// ---- the format and the tests

int ResPointSltFilterMod::GetFtLv(int qlt, const JsonData& filterJs) {
    return Read(filterJs, LvKey(qlt));
}
int ResPointSltFilterMod::GetFtState(int state, const JsonData& filterJs) {
    return Read(filterJs, StateKey(state));
}
int ResPointSltFilterMod::GetFtType(int type, const JsonData& filterJs) {
    return Read(filterJs, TypeKey(type));
}

int ResPointSltFilterMod::GetFtType_id(std::string_view id, const JsonData& filterJs) {
    // The position in typeIDs is the stored index: "iron" is at 2 and reads "rp_ft_type2".
    // Reordering typeIDs would change what stored filters mean.
    const auto at = std::find(typeIDs.begin(), typeIDs.end(), id);
    if (at == typeIDs.end()) return -1;
    return GetFtType(static_cast<int>(at - typeIDs.begin()), filterJs);
}

void ResPointSltFilterMod::SetFtLv(int qlt, int val, JsonData& filterJs) {
    Write(filterJs, LvKey(qlt), val);
}
void ResPointSltFilterMod::SetFtState(int state, int val, JsonData& filterJs) {
    Write(filterJs, StateKey(state), val);
}
void ResPointSltFilterMod::SetFtType(int mode, int val, JsonData& filterJs) {
    Write(filterJs, TypeKey(mode), val);
}

// A filter with everything ticked is not empty here, since its entries are 1, although it lets the
// same points through.
bool ResPointSltFilterMod::CaseEmpty(const JsonData& filterJs) {
    for (int i = 0; i < maxNum_lv; ++i)
        if (GetFtLv(i, filterJs) != -1) return false;
    for (int i = 0; i < maxNum_state; ++i)
        if (GetFtState(i, filterJs) != -1) return false;
    for (int i = 0; i < maxNum_type; ++i)
        if (GetFtType(i, filterJs) != -1) return false;
    return true;
}

bool ResPointSltFilterMod::CaseResPointMatchFilter(int lv, int state, std::string_view typeID,
                                                   const JsonData& filterJs) {
    // The groups are joined by "and", the boxes within one by "or": with levels 3 and 4 and copper
    // ticked, a level 4 copper point passes, and a level 4 wood point fails on its type's 0.
    return Passes(GetFtLv(lv, filterJs)) && Passes(GetFtState(state, filterJs)) &&
           Passes(GetFtType_id(typeID, filterJs));
}

// ---- the window

void ResPointSltFilterMod::BindClickFuns(ClickFunBinder<ResPointSltFilterMod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("ChkLv_CheckboxClickFun", &ResPointSltFilterMod::ChkLv_CheckboxClickFun)
        .Fun("ChkState_CheckboxClickFun", &ResPointSltFilterMod::ChkState_CheckboxClickFun)
        .Fun("ChkType_CheckboxClickFun", &ResPointSltFilterMod::ChkType_CheckboxClickFun)
        .Fun("BtnSelectAll_ClickFun", &ResPointSltFilterMod::BtnSelectAll_ClickFun)
        .Fun("BtnClean_ClickFun", &ResPointSltFilterMod::BtnClean_ClickFun)
        .Fun("BtnSure_ClickFun", &ResPointSltFilterMod::BtnSure_ClickFun)
        .Fun("BtnCancel_ClickFun", &ResPointSltFilterMod::BtnCancel_ClickFun)
        .Fun("MaskBack_ClickFun", &ResPointSltFilterMod::MaskBack_ClickFun);
}

void ResPointSltFilterMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    if (auto mine = std::dynamic_pointer_cast<ModPar_ResPointSltFilterMod>(par)) {
        curModPar = std::move(mine);
        curModPar->Sort();
    }
}

void ResPointSltFilterMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    TezModExtend::Dispose();
    if (curModPar != nullptr) curModPar->Dispose();
    curModPar.reset();
}

void ResPointSltFilterMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    chkLvList = BindBoxes(*this, "ChkLv|", maxNum_lv);
    chkStateList = BindBoxes(*this, "ChkState|", maxNum_state);
    chkTypeList = BindBoxes(*this, "ChkType|", maxNum_type);
}

void ResPointSltFilterMod::DisUiFunc() {
    TezModExtend::DisUiFunc();
    // The boxes are raw pointers, dropped here with the UI. With empty lists ShowGroup does
    // nothing, but ReadGroup would turn the whole group into -1.
    chkLvList.clear();
    chkStateList.clear();
    chkTypeList.clear();
}

void ResPointSltFilterMod::Start() {
    TezModExtend::Start();
    RefreshUi();
}

void ResPointSltFilterMod::Update() {
    TezModExtend::Update();
    if (!rfNextFrame) return;
    // Lowered before the refresh, so that a request raised during it is kept for the next frame.
    rfNextFrame = false;
    RefreshUi();
}

void ResPointSltFilterMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (curModPar == nullptr) return;
    SetParDefaultValues();
    ShowGroup(chkLvList, *curModPar->lvList);
    ShowGroup(chkStateList, *curModPar->stateList);
    ShowGroup(chkTypeList, *curModPar->typeList);
    if (auto* ui = Object()->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

void ResPointSltFilterMod::SetParDefaultValues() {
    // lvList stands for all three lists: once it is set, the others are taken as filled too, with
    // 10, 2 and 5 values.
    if (curModPar == nullptr || curModPar->lvList != nullptr) return;
    const JsonData& js = curModPar->filterJs;
    curModPar->lvList = std::make_shared<std::vector<int>>();
    curModPar->stateList = std::make_shared<std::vector<int>>();
    curModPar->typeList = std::make_shared<std::vector<int>>();
    for (int i = 0; i < maxNum_lv; ++i) curModPar->lvList->push_back(GetFtLv(i, js));
    for (int i = 0; i < maxNum_state; ++i) curModPar->stateList->push_back(GetFtState(i, js));
    for (int i = 0; i < maxNum_type; ++i) curModPar->typeList->push_back(GetFtType(i, js));
}

bool ResPointSltFilterMod::CaseEqual() const {
    // Without lists nothing has been edited, which counts as equal.
    if (curModPar == nullptr || curModPar->lvList == nullptr) return true;
    const JsonData& js = curModPar->filterJs;
    for (int i = 0; i < maxNum_lv; ++i)
        if ((*curModPar->lvList)[static_cast<size_t>(i)] != GetFtLv(i, js)) return false;
    for (int i = 0; i < maxNum_state; ++i)
        if ((*curModPar->stateList)[static_cast<size_t>(i)] != GetFtState(i, js)) return false;
    for (int i = 0; i < maxNum_type; ++i)
        if ((*curModPar->typeList)[static_cast<size_t>(i)] != GetFtType(i, js)) return false;
    return true;
}

void ResPointSltFilterMod::SetFilterValues() {
    if (curModPar == nullptr || curModPar->lvList == nullptr) return;
    JsonData& js = curModPar->filterJs;
    // Unfiltered groups are written too, as explicit -1 entries, so that their earlier 0 and 1
    // values do not linger.
    for (int i = 0; i < maxNum_lv; ++i) SetFtLv(i, (*curModPar->lvList)[static_cast<size_t>(i)], js);
    for (int i = 0; i < maxNum_state; ++i) SetFtState(i, (*curModPar->stateList)[static_cast<size_t>(i)], js);
    for (int i = 0; i < maxNum_type; ++i) SetFtType(i, (*curModPar->typeList)[static_cast<size_t>(i)], js);
}

// The boxes are read on confirmation.
bool ResPointSltFilterMod::ChkLv_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool ResPointSltFilterMod::ChkState_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool ResPointSltFilterMod::ChkType_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}

void ResPointSltFilterMod::SetAll(int val) {
    SetParDefaultValues();
    if (curModPar == nullptr) return;
    for (const auto& list : {curModPar->lvList, curModPar->stateList, curModPar->typeList})
        std::fill(list->begin(), list->end(), val);
    // The boxes follow at the next Update; the filter object stays as it is until the
    // confirmation.
    rfNextFrame = true;
}

void ResPointSltFilterMod::BtnSelectAll_ClickFun(const std::any&, const std::string&) {
    SetAll(1);
}
void ResPointSltFilterMod::BtnClean_ClickFun(const std::any&, const std::string&) {
    // Not 0, since a group of zeros would reject its points instead of leaving them unfiltered.
    SetAll(-1);
}

void ResPointSltFilterMod::BtnSure_ClickFun(const std::any&, const std::string&) {
    SetParDefaultValues();
    bool changed = false;
    std::function<void(bool)> done;
    if (curModPar != nullptr) {
        ReadGroup(chkLvList, *curModPar->lvList);
        ReadGroup(chkStateList, *curModPar->stateList);
        ReadGroup(chkTypeList, *curModPar->typeList);
        if (!CaseEqual()) {
            SetFilterValues();
            changed = true;
        }
        // Copied out so that the callback stays alive even if the parameter object is disposed
        // during the call. An unchanged filter calls it too, with false.
        done = curModPar->compAction;
    }
    if (done) done(changed);
    ReleaseMe();
}

void ResPointSltFilterMod::BtnCancel_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}
void ResPointSltFilterMod::MaskBack_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

}  // namespace tez
