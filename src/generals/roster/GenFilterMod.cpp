/*
 * Moves ticks between a GenFilter and the window's boxes, one direction at a time. SetPar takes
 * the filter from the opener's record, Start applies the fixed options and then calls RefreshUI to
 * copy the filter into the boxes, and BtnSure_ClickFun copies the boxes back. The box click
 * handlers only answer whether a click may stand; they store nothing. TickAll and the confirm step
 * both work on the box pointers that RefreshUI collects, so a refresh has to come before either.
 */
#include "generals/roster/GenFilterMod.h"

#include <utility>

#include "config/LanguageCFG.h"
#include "core/json/IntegerText.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

namespace {

// These counts set both how many boxes RefreshUI looks up and how many entries BtnSure_ClickFun
// writes, so a new option needs its count raised as well as a box in the template.
constexpr int kCamps = 4;
constexpr int kQualities = 5;
constexpr int kAdaptIndexes = 4;
constexpr int kRoleTypes = 2;
constexpr int kGenders = 2;
// The aptitude array holds the AdaptIndex boxes at 0 to 3 and these three single flags right after
// them, so the numbers must continue from kAdaptIndexes. If that count became 5 alone, InitBtns
// would store entry 4 as an aptitude and SetKingSigin would not be reached.
constexpr int kKingEntry = 4;
constexpr int kDoctorEntry = 5;
constexpr int kAffairEntry = 6;

// The box's index from the element name's part after the bar; -1 for none.
int IndexOf(const std::string& indexKey) {
    // -1 lies outside every array, so Accept lets a click with an unreadable key pass instead of
    // refusing it.
    int32_t i = -1;
    return TezJson::ParseIntegerText(indexKey, i) == std::errc() ? i : -1;
}

// A missing box counts as unticked, so confirming writes 0 for an option the template lacks.
int Tick(const CheckboxBase* box) {
    return box != nullptr && box->Value ? 1 : 0;
}

}  // namespace

void GenFilterMod::BindClickFuns(ClickFunBinder<GenFilterMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("BtnCamp_CheckboxClickFun", &GenFilterMod::BtnCamp_CheckboxClickFun)
        .Fun("Quality_CheckboxClickFun", &GenFilterMod::Quality_CheckboxClickFun)
        .Fun("AdaptIndex_CheckboxClickFun", &GenFilterMod::AdaptIndex_CheckboxClickFun)
        .Fun("RoleType_CheckboxClickFun", &GenFilterMod::RoleType_CheckboxClickFun)
        .Fun("Gender_CheckboxClickFun", &GenFilterMod::Gender_CheckboxClickFun)
        .Fun("KingSigin_CheckboxClickFun", &GenFilterMod::KingSigin_CheckboxClickFun)
        .Fun("Doctor_CheckboxClickFun", &GenFilterMod::Doctor_CheckboxClickFun)
        .Fun("Affair_CheckboxClickFun", &GenFilterMod::Affair_CheckboxClickFun)
        .Fun("HideNotIn_CheckboxClickFun", &GenFilterMod::HideNotIn_CheckboxClickFun)
        .Fun("BtnSelectAll_ClickFun", &GenFilterMod::BtnSelectAll_ClickFun)
        .Fun("BtnClean_ClickFun", &GenFilterMod::BtnClean_ClickFun)
        .Fun("BtnSure_ClickFun", &GenFilterMod::BtnSure_ClickFun)
        .Fun("BtnCancel_ClickFun", &GenFilterMod::BtnCancel_ClickFun);
}

// The filter is shared with the record, not copied, so later writes reach the opener's own object.
// A record of another type makes the cast give null; both members are then null, no box is
// refreshed, clicks are accepted and confirming merely closes the window.
void GenFilterMod::SetPar(std::shared_ptr<ModPar> par) {
    if (par == nullptr) par = std::make_shared<ModPar_GenFilterMod>();
    TezModBase::SetPar(par);
    curPar = std::dynamic_pointer_cast<ModPar_GenFilterMod>(par);
    genFilterClass = curPar != nullptr ? curPar->genFilterClass : nullptr;
}

void GenFilterMod::Dispose() {
    TezModBase::Dispose();
    curPar.reset();
}

void GenFilterMod::OnDestroy() {
    TezModBase::OnDestroy();
    // Emptying the lists drops pointers into the window's elements and also makes a later
    // RefreshUI look the boxes up again, since it fills a list only while that list is empty.
    for (auto* list : {&campCheckBoxList, &qualityCheckBoxList, &adaptIndexCheckBoxList,
                       &roleTypeCheckBoxList, &genderCheckBoxList})
        list->clear();
}

// The order matters: the fixed entries must be in the filter before RefreshUI reads it, or the
// boxes would first show the old ticks.
void GenFilterMod::Start() {
    TezModBase::Start();
    if (curPar != nullptr) {
        const std::pair<const char*, const GenFilter::Always*> fixed[] = {
            {"Quality|", &curPar->alwaysQualitys},      {"BtnCamp|", &curPar->alwaysCamps},
            {"AdaptIndex|", &curPar->alwaysAdaptIndex}, {"RoleType|", &curPar->alwaysRoleTypes},
            {"Gender|", &curPar->alwaysGenders},
        };
        // A group whose array is not set has nothing fixed, so its boxes stay free.
        for (const auto& [prefix, always] : fixed)
            if (always->has_value()) InitBtns(prefix, **always);
    }
    // Found before the refresh because RefreshUI ends in Relay, which skips the layout pass while
    // this pointer is null.
    allCanvasControl = Object() != nullptr ? Object()->GetComponent<CanvasControl>() : nullptr;
    RefreshUI();
    int hidden = 0;
    const std::vector<int> rows = curPar != nullptr ? curPar->contentInts : std::vector<int>{1, 1, 1, 1, 1};
    for (size_t n = 0; n < rows.size(); ++n) {
        // Counted even when the template has no such row, so contentInts alone decides the height
        // below.
        if (rows[n] != 1) ++hidden;
        if (platform::SceneObject* row = GetObjByName("Content" + std::to_string(n)))
            row->SetActive(rows[n] == 1);
    }
    // Runs after the loop so that the arrangement works on the final set of visible rows.
    if (platform::SceneObject* content = GetObjByName("CanvasContent"))
        if (auto* arrange = content->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
    if (platform::SceneObject* back = GetObjByName("CanvasContentBack"))
        if (auto* ui = back->GetComponent<TezUIBase>()) {
            // With two rows hidden the height is 1552 - 202 * 2 = 1148 pixels.
            ui->Height = ValType{kBackHeight - kRowHeight * static_cast<float>(hidden), SetType::Pixel};
            ui->AdjustInfo(true);
        }
}

// An entry of 1 leaves the choice to the player. For "BtnCamp|" with {1, 0, 1} only "BtnCamp|1" is
// greyed, and SetCamp(1, 0) is the one call made. The prefix selects the setter, so it must match
// one of the five literals below, bar included; another prefix could grey boxes but would store
// nothing.
void GenFilterMod::InitBtns(const std::string& btnName, const std::vector<int>& initArr) {
    if (genFilterClass == nullptr) return;
    GenFilter& f = *genFilterClass;
    for (int i = 0; i < static_cast<int>(initArr.size()); ++i) {
        const int value = initArr[static_cast<size_t>(i)];
        if (value == 1) continue;
        std::string box = btnName + std::to_string(i);
        // The three flags have boxes without a number in their names, so the built name is
        // replaced: entry 5 turns "AdaptIndex|5" into "Doctor". An entry of 7 or above gets an
        // empty name, which skips the lookup, and no setter below matches it either.
        if (btnName == "AdaptIndex|" && i >= kKingEntry) {
            box = i == kKingEntry     ? "KingSigin"
                  : i == kDoctorEntry ? "Doctor"
                  : i == kAffairEntry ? "Affair"
                                      : "";
        }
        if (platform::SceneObject* obj = box.empty() ? nullptr : GetObjByName(box))
            if (auto* ui = obj->GetComponent<TezUIBase>()) ui->SetGray(true);
        // Forced at once, so that a cancel keeps them.
        if (btnName == "Quality|") {
            f.SetQuality(i, value);
        } else if (btnName == "BtnCamp|") {
            f.SetCamp(i, value);
        } else if (btnName == "AdaptIndex|") {
            if (i < kAdaptIndexes) {
                f.SetAdaptIndex(i, value);
            } else if (i == kKingEntry) {
                f.SetKingSigin(value);
            } else if (i == kDoctorEntry) {
                f.SetDoctor(value);
            } else if (i == kAffairEntry) {
                f.SetAffair(value);
            }
        } else if (btnName == "RoleType|") {
            f.SetRoleType(i, value);
        } else if (btnName == "Gender|") {
            f.SetGender(i, value);
        }
    }
}

// May run repeatedly: boxes already found are reused and only their ticks are set again from the
// filter, which discards changes not yet confirmed.
void GenFilterMod::RefreshUI() {
    if (genFilterClass == nullptr) return;
    GenFilter& f = *genFilterClass;
    const auto bind = [this](std::vector<CheckboxBase*>& list, const char* prefix, int n) {
        // Without this test a second refresh would append the same boxes again.
        if (!list.empty()) return;
        for (int i = 0; i < n; ++i) {
            platform::SceneObject* obj = GetObjByName(prefix + std::to_string(i));
            // The null entry keeps list position equal to filter index. If "Quality|1" were
            // missing and simply left out, box 2 would show and write option 1.
            list.push_back(obj != nullptr ? obj->GetComponent<CheckboxBase>() : nullptr);
        }
    };
    const auto show = [](std::vector<CheckboxBase*>& list, auto ticked) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] != nullptr) list[i]->SetValue(ticked(static_cast<int>(i)));
    };
    bind(campCheckBoxList, "BtnCamp|", kCamps);
    show(campCheckBoxList, [&f](int i) { return f.ContainCampCheck(i); });
    bind(qualityCheckBoxList, "Quality|", kQualities);
    show(qualityCheckBoxList, [&f](int i) { return f.ContainQualityCheck(i); });
    bind(adaptIndexCheckBoxList, "AdaptIndex|", kAdaptIndexes);
    show(adaptIndexCheckBoxList, [&f](int i) { return f.ContainAdaptIndexCheck(i); });
    bind(roleTypeCheckBoxList, "RoleType|", kRoleTypes);
    show(roleTypeCheckBoxList, [&f](int i) { return f.ContainRoleTypeCheck(i); });
    bind(genderCheckBoxList, "Gender|", kGenders);
    show(genderCheckBoxList, [&f](int i) { return f.ContainGenderCheck(i); });
    const auto single = [this](CheckboxBase*& box, const char* name, bool ticked) {
        // Unlike the lists, which keep their null entries once filled, a single box that was not
        // found is looked up again on the next refresh.
        if (box == nullptr)
            if (platform::SceneObject* obj = GetObjByName(name)) box = obj->GetComponent<CheckboxBase>();
        if (box != nullptr) box->SetValue(ticked);
    };
    single(kingSiginCheckbox, "KingSigin", f.ContainKingSiginSingleCheck());
    single(doctorCheckbox, "Doctor", f.ContainDoctorSingleCheck());
    single(affairCheckbox, "Affair", f.ContainAffairSingleCheck());
    single(hideNotInCheckbox, "HideNotIn", f.ContainHideNotIn());
    Relay();
}

void GenFilterMod::Relay() {
    if (allCanvasControl != nullptr) allCanvasControl->AdjustInfo(true);
}

// The tests run in this order so that an unset array is not dereferenced and a bad index is not
// read. With {1, 0, 1}, index 1 shows the notice and returns false, while index 2, index 9 and
// index -1 return true.
bool GenFilterMod::Accept(const GenFilter::Always& always, int index) {
    if (!always || index < 0 || index >= static_cast<int>(always->size()) ||
        (*always)[static_cast<size_t>(index)] != 0)
        return true;
    FlyUpText::AddFlyUpText(LanguageCFG::GetText("gen_filter_no_select"));
    return false;
}

// Without a record nothing is fixed, so the click stands; the other handlers follow the same
// pattern with their own array.
bool GenFilterMod::BtnCamp_CheckboxClickFun(const std::any&, const std::string& indexKey, int) {
    return curPar == nullptr || Accept(curPar->alwaysCamps, IndexOf(indexKey));
}
bool GenFilterMod::Quality_CheckboxClickFun(const std::any&, const std::string& indexKey, int) {
    return curPar == nullptr || Accept(curPar->alwaysQualitys, IndexOf(indexKey));
}
bool GenFilterMod::AdaptIndex_CheckboxClickFun(const std::any&, const std::string& indexKey, int) {
    return curPar == nullptr || Accept(curPar->alwaysAdaptIndex, IndexOf(indexKey));
}
bool GenFilterMod::RoleType_CheckboxClickFun(const std::any&, const std::string& indexKey, int) {
    return curPar == nullptr || Accept(curPar->alwaysRoleTypes, IndexOf(indexKey));
}
bool GenFilterMod::Gender_CheckboxClickFun(const std::any&, const std::string& indexKey, int) {
    return curPar == nullptr || Accept(curPar->alwaysGenders, IndexOf(indexKey));
}
// This box has no index in its name, so the handler passes the flag's fixed position in the
// aptitude array. The doctor and affair handlers do the same.
bool GenFilterMod::KingSigin_CheckboxClickFun(const std::any&, const std::string&, int) {
    return curPar == nullptr || Accept(curPar->alwaysAdaptIndex, kKingEntry);
}
bool GenFilterMod::Doctor_CheckboxClickFun(const std::any&, const std::string&, int) {
    return curPar == nullptr || Accept(curPar->alwaysAdaptIndex, kDoctorEntry);
}
bool GenFilterMod::Affair_CheckboxClickFun(const std::any&, const std::string&, int) {
    return curPar == nullptr || Accept(curPar->alwaysAdaptIndex, kAffairEntry);
}
// No array of the record covers this box, so there is nothing to check.
bool GenFilterMod::HideNotIn_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}

// Changes the boxes only; the filter waits for confirmation. The hideNotIn box is left out, so
// selecting or clearing everything keeps its tick.
void GenFilterMod::TickAll(bool value) {
    for (auto* list : {&campCheckBoxList, &qualityCheckBoxList, &adaptIndexCheckBoxList,
                       &roleTypeCheckBoxList, &genderCheckBoxList})
        for (CheckboxBase* box : *list)
            if (box != nullptr) box->SetValue(value);
    for (CheckboxBase* box : {kingSiginCheckbox, doctorCheckbox, affairCheckbox})
        if (box != nullptr) box->SetValue(value);
    Relay();
}

void GenFilterMod::BtnSelectAll_ClickFun(const std::any&, const std::string&) {
    TickAll(true);
}

void GenFilterMod::BtnClean_ClickFun(const std::any&, const std::string&) {
    TickAll(false);
}

// Writes 4 + 5 + 4 + 2 + 2 indexed entries and four single flags, 21 setter calls, whether or not
// a box was changed.
void GenFilterMod::BtnSure_ClickFun(const std::any&, const std::string&) {
    if (genFilterClass != nullptr) {
        GenFilter& f = *genFilterClass;
        // The bounds test covers a list that was not filled: its options read as null boxes and
        // are written as 0.
        const auto at = [](const std::vector<CheckboxBase*>& list, int i) {
            return Tick(i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr);
        };
        for (int i = 0; i < kCamps; ++i) f.SetCamp(i, at(campCheckBoxList, i));
        for (int i = 0; i < kQualities; ++i) f.SetQuality(i, at(qualityCheckBoxList, i));
        for (int i = 0; i < kAdaptIndexes; ++i) f.SetAdaptIndex(i, at(adaptIndexCheckBoxList, i));
        for (int i = 0; i < kRoleTypes; ++i) f.SetRoleType(i, at(roleTypeCheckBoxList, i));
        for (int i = 0; i < kGenders; ++i) f.SetGender(i, at(genderCheckBoxList, i));
        f.SetKingSigin(Tick(kingSiginCheckbox));
        f.SetDoctor(Tick(doctorCheckbox));
        f.SetAffair(Tick(affairCheckbox));
        f.SetHideNotIn(Tick(hideNotInCheckbox));
    }
    // Called after the setters so that the opener's callback finds the finished filter, and before
    // ReleaseMe, while the record is still held.
    if (curPar != nullptr) curPar->DoConfirmSelectFunc();
    ReleaseMe();
}

void GenFilterMod::BtnCancel_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

}  // namespace tez
