/*
 * Runs a window of check boxes that edits a GenExpFilter. SetPar takes the filter from the
 * window's parameter, Start finds the boxes and shows them as the filter has them, and confirming
 * writes the boxes back; cancelling just closes the window. Two parallel tables drive this: Groups
 * gives each group's name prefix, size and box list, and kCalls its reader and setter on the
 * filter. Without a filter the boxes are shown unticked and confirming writes nothing.
 */
#include "generals/roster/GenExpFilterMod.h"

#include <utility>

#include "generals/growth/base/GenExpFilter.h"
#include "generals/roster/FilterBoxes.h"
#include "generals/roster/ModPar_GenExpFilterMod.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

namespace {

// The filter's reading (ticked) and setter of each group, in the window's group order.
struct GroupCalls {
    bool (GenExpFilter::*ticked)(int) const;
    void (GenExpFilter::*set)(int, int);
};

// Row k here belongs to row k of Groups(). All readers share one signature, and so do all setters,
// so the compiler does not notice swapped rows; the type boxes would then change the camp filter,
// for example. A new group needs a row in both tables.
const GroupCalls kCalls[] = {
    {&GenExpFilter::ContainCampCheck, &GenExpFilter::SetCamp},
    {&GenExpFilter::ContainLeixingCheck, &GenExpFilter::SetLeixing},
    {&GenExpFilter::ContainZhuangtaiCheck, &GenExpFilter::SetZhuangtai},
    {&GenExpFilter::ContainJieduanCheck, &GenExpFilter::SetJieduan},
    {&GenExpFilter::ContainSexCheck, &GenExpFilter::SetSex},
};

}  // namespace

// Camp, type, state, stage, sex: the order of the display and of the confirmation's writes.
const std::vector<GenExpFilterMod::Group>& GenExpFilterMod::Groups() {
    // A box's object is named by the prefix and its number, such as "BtnCamp|2". The table is
    // shared by all windows, so it holds pointers to members, and each window reaches its own
    // lists through this.
    static const std::vector<Group> groups = {
        {"BtnCamp|", campMax, &GenExpFilterMod::campCheckBoxList},
        {"Type|", leixingMax, &GenExpFilterMod::leixingCheckBoxList},
        {"State|", zhuangtaiMax, &GenExpFilterMod::zhuangtaiCheckBoxList},
        {"Jieduan|", jieduanMax, &GenExpFilterMod::jieduanCheckBoxList},
        {"Sex|", sexMax, &GenExpFilterMod::sexCheckBoxList},
    };
    return groups;
}

void GenExpFilterMod::BindClickFuns(ClickFunBinder<GenExpFilterMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("BtnCamp_CheckboxClickFun", &GenExpFilterMod::BtnCamp_CheckboxClickFun)
        .Fun("Type_CheckboxClickFun", &GenExpFilterMod::Type_CheckboxClickFun)
        .Fun("State_CheckboxClickFun", &GenExpFilterMod::State_CheckboxClickFun)
        .Fun("Jieduan_CheckboxClickFun", &GenExpFilterMod::Jieduan_CheckboxClickFun)
        .Fun("Sex_CheckboxClickFun", &GenExpFilterMod::Sex_CheckboxClickFun)
        .Fun("BtnSelectAll_ClickFun", &GenExpFilterMod::BtnSelectAll_ClickFun)
        .Fun("BtnClean_ClickFun", &GenExpFilterMod::BtnClean_ClickFun)
        .Fun("BtnSure_ClickFun", &GenExpFilterMod::BtnSure_ClickFun)
        .Fun("BtnCancel_ClickFun", &GenExpFilterMod::BtnCancel_ClickFun);
}

void GenExpFilterMod::SetPar(std::shared_ptr<ModPar> par) {
    // A null parameter becomes a default one. A parameter of another type still goes to the base,
    // but leaves curPar and the filter null here.
    if (par == nullptr) par = std::make_shared<ModPar_GenExpFilterMod>();
    TezModBase::SetPar(par);
    curPar = std::dynamic_pointer_cast<ModPar_GenExpFilterMod>(par);
    genFilterClass = curPar != nullptr ? curPar->genFilterClass : nullptr;
}

void GenExpFilterMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    TezModBase::Dispose();
    // Still touches a member after the base's disposal, so it depends on the handle held above.
    curPar.reset();
}

void GenExpFilterMod::Start() {
    TezModBase::Start();
    // Must be set before RefreshUI, which ends in a relayout; that does nothing while the canvas
    // control is null.
    allCanvasControl = Object()->GetComponent<CanvasControl>();
    RefreshUI();
}

void GenExpFilterMod::OnDestroy() {
    TezModBase::OnDestroy();
    // The lists hold plain pointers to the boxes. Once they are empty, a later select-all or
    // confirmation has nothing to walk over.
    for (const Group& g : Groups()) (this->*g.boxes).clear();
}

void GenExpFilterMod::RefreshUI() {
    const std::vector<Group>& groups = Groups();
    for (size_t k = 0; k < groups.size(); ++k) {
        std::vector<CheckboxBase*>& boxes = this->*groups[k].boxes;
        FindFilterBoxes(*this, groups[k].prefix, groups[k].count, boxes);
        // Indexes up to the group's count, so it relies on FindFilterBoxes leaving that many
        // entries in the list.
        for (int n = 0; n < groups[k].count; ++n)
            ShowFilterBox(boxes[static_cast<size_t>(n)],
                          genFilterClass != nullptr && ((*genFilterClass).*kCalls[k].ticked)(n));
    }
    Relayout();
}

// Greys out the boxes of one group whose entry is not 1 and writes that entry to the filter at
// once, without waiting for the confirmation. For example {1, 0, 1} greys box 1 and sets it to 0.
// The filter is written even when the box is absent, and a name that matches no prefix changes
// nothing.
void GenExpFilterMod::InitBtns(const std::string& btnName, const std::vector<int>& initArr) {
    const std::vector<Group>& groups = Groups();
    for (size_t k = 0; k < groups.size(); ++k) {
        if (btnName != groups[k].prefix) continue;
        for (size_t n = 0; n < initArr.size(); ++n) {
            if (initArr[n] == 1) continue;
            if (platform::SceneObject* o = GetObjByName(btnName + std::to_string(n)))
                if (auto* box = o->GetComponent<CheckboxBase>()) box->SetGray(true);
            if (genFilterClass != nullptr)
                ((*genFilterClass).*kCalls[k].set)(static_cast<int>(n), initArr[n]);
        }
    }
}

void GenExpFilterMod::Relayout() {
    if (allCanvasControl != nullptr) allCanvasControl->AdjustInfo(true);
}

// This and the four handlers below leave the filter alone: a tap's result is read from the box
// itself on confirmation.
bool GenExpFilterMod::BtnCamp_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool GenExpFilterMod::Type_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool GenExpFilterMod::State_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool GenExpFilterMod::Jieduan_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool GenExpFilterMod::Sex_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}

// Changes the boxes alone, so select-all followed by cancel leaves the filter as it was.
void GenExpFilterMod::SetBoxes(bool ticked) {
    for (const Group& g : Groups())
        for (CheckboxBase* box : this->*g.boxes) ShowFilterBox(box, ticked);
    Relayout();
}

void GenExpFilterMod::BtnSelectAll_ClickFun(const std::any&, const std::string&) {
    SetBoxes(true);
}
void GenExpFilterMod::BtnClean_ClickFun(const std::any&, const std::string&) {
    SetBoxes(false);
}

void GenExpFilterMod::BtnSure_ClickFun(const std::any&, const std::string&) {
    // The filter is written before the confirm action runs, so the action already finds the new
    // choice in it.
    if (genFilterClass != nullptr) {
        const std::vector<Group>& groups = Groups();
        for (size_t k = 0; k < groups.size(); ++k) {
            const std::vector<CheckboxBase*>& boxes = this->*groups[k].boxes;
            for (size_t n = 0; n < boxes.size(); ++n)
                if (const int v = FilterBoxValue(boxes[n]); v >= 0)
                    ((*genFilterClass).*kCalls[k].set)(static_cast<int>(n), v);
        }
    }
    // The action may close windows and dispose this one's record.
    if (const auto par = curPar) par->DoConfirmSelectFunc();
    ReleaseMe();
}

void GenExpFilterMod::BtnCancel_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

}  // namespace tez
