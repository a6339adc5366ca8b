/*
 * Fills mission rows from a task value and passes their button clicks on. Setting a task stores
 * its area and mission ID, drops the old event hookup and redraws, with icon and progress drawn by
 * the shared base. In the task row a record change only raises a flag, and the next FixedUpdate
 * does the redraw. Clicks there all lead to DoMissFunc, while the fight row starts the battle
 * itself. Widget pointers are borrowed from the UI tree and hold only between IntUiFunc and
 * DisUiFunc.
 */
#include "missions/MissInfoItemControl.h"

#include <algorithm>

#include "app/CookieUtils.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/TextFormat.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "missions/MissionTermReport.h"
#include "platform/ui/Image.h"
#include "story/base/StoryBattleHooks.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/RwdPreTextListControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

void Show(SceneObject* obj, bool show) {
    if (obj != nullptr) obj->SetActive(show);
}

void Gray(SceneObject* obj, bool gray) {
    if (auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) ui->SetGray(gray);
}

}  // namespace

// ---- shared

std::string MissInfoItemBase::CacheCurNumKey(const std::string& area, const std::string& missID) {
    // Area "a1" and mission "m2" give "cache_a1_m2_f0_curNum". Changing the format would orphan
    // numerators already stored under the old keys.
    return TextFormat::Format(kCacheCurNumKey, area, missID);
}

// Works out c over m in two passes: the term's own values first, then a correction by state. State
// 3 shows the full or the remembered count, state 0 shows zero, and other states keep the live
// count.
MissInfoItemBase::Progress MissInfoItemBase::CalcProgress(const std::string& area, const std::string& missID,
                                                          int state) {
    Progress p;
    int32_t c = 0, m = 0;
    MissionTermReport::CalcMissTermValues(area, missID, MissionCFGTerm::GetFinishKey(0), c, m, p.text);
    // A term without a countable target becomes a yes/no goal, 0/1 or 1/1. This also keeps m at 1
    // or more, which ShowProgress needs for its division.
    if (m < 1) {
        m = 1;
        c = MissionFun::CanMissFinish(area, missID, 0, true) ? 1 : 0;
    } else {
        // The live count can run past the target: 7 of 5 is shown as 5/5.
        c = std::clamp(c, 0, m);
    }
    if (state == 3) {
        const bool hasFinish =
            !MissionCFG::GetMissTermCFG(area, missID, MissionCFGTerm::GetFinishKey(0)).IsNull();
        if (AreaMissions::IsMissClosed(area, missID) && hasFinish) {
            // A closed task keeps the numerator it showed the first time it was drawn closed.
            const std::string key = CacheCurNumKey(area, missID);
            // Counts are clamped to 0 or more before they are stored, so the -1000 default can't
            // be mistaken for a saved one. If the first closed draw had 2/5, 2 is saved and later
            // draws show 2/5 even when the live count reads 0.
            const int32_t cached = CookieUtils::GetRoleInt(key, kNoCachedNum);
            if (cached != kNoCachedNum) c = cached;
            CookieUtils::SetRoleVal(key, JsonData(c));
        } else {
            // Finished but not closed, or without a finish term in the table: the bar is simply
            // full.
            c = m;
        }
    } else if (state == 0) {
        c = 0;
    }
    p.c = c;
    p.m = m;
    return p;
}

void MissInfoItemBase::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    rwdCtrl = GetComponentByObjName<RwdPreTextListControl>("rwdTextList");
    RawImage_GenIcon = GetComponentByObjName<RawImageControl>("RawImage_GenIcon");
    PreText_MissState = GetObjByName("PreText_MissState");
    PreText_Progress = GetObjByName("PreText_Progress");
}

// Forgets the widget pointers before the base tears down, so later code meets null, which the
// refresh methods check for, and not a stale pointer.
void MissInfoItemBase::DisUiFunc() {
    rwdCtrl = nullptr;
    RawImage_GenIcon = nullptr;
    PreText_MissState = nullptr;
    PreText_Progress = nullptr;
    TezCtrlExtend::DisUiFunc();
}

// A mission without a general hides the icon, since a reused row may still show the previous
// mission's picture.
void MissInfoItemBase::RefreshGenIcon() {
    if (RawImage_GenIcon == nullptr) return;
    const std::optional<std::string>& genID = AreaMissions::GetMissCFGValueDirect(area, missID).genID;
    const bool show = genID && !genID->empty();
    Show(RawImage_GenIcon->Object(), show);
    if (show) RawImage_GenIcon->SetImageName(GenCFG::GetGenIconURL(*genID));
}

// Dashes replace only the numbers; the bar is still filled from p. With c = 3 and m = 4 the fill
// is 0.75 and the text "3/4".
void MissInfoItemBase::ShowProgress(const Progress& p, bool dashes) {
    TezModBase::SetText(PreText_MissState, p.text);
    if (SceneObject* fill = GetObjByName("Image_Fill")) {
        if (auto* image = fill->GetComponent<platform::Image>())
            image->SetFillAmount(static_cast<float>(static_cast<double>(p.c) / static_cast<double>(p.m)));
    }
    TezModBase::SetText(PreText_Progress,
                        dashes ? std::string("--/--") : TextFormat::Format("{0}/{1}", p.c, p.m));
}

// ---- the task row

void MissInfoItemControl::BindClickFuns(ClickFunBinder<MissInfoItemControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("Btn_Run_ClickFun", &MissInfoItemControl::Btn_Run_ClickFun)
        .Fun("Btn_GetRwd_ClickFun", &MissInfoItemControl::Btn_GetRwd_ClickFun)
        .Fun("Btn_NoStart_ClickFun", &MissInfoItemControl::Btn_NoStart_ClickFun);
}

void MissInfoItemControl::BindListenerFuns(ListenerFunTable<MissInfoItemControl>& t) {
    // The name must match the string IntEvtFunc gives its listener, because FindListenerFun looks
    // the handler up by that name.
    t.Class(NAME).Fun("ItemMissDataChangeEvt", &MissInfoItemControl::ItemMissDataChangeEvt);
}

// A null task is stored but nothing is redrawn, and area and missID keep their old values. Clicks
// then do nothing, as DoMissFunc checks for null.
void MissInfoItemControl::SetMissItemControl(std::shared_ptr<TaskVal> _missVal) {
    missVal = std::move(_missVal);
    if (missVal != nullptr) SetMissItemControl(missVal->area, missVal->missID);
}

void MissInfoItemControl::SetMissItemControl(const std::string& _area, const std::string& _missID) {
    area = _area;
    missID = _missID;
    // The listener watches this mission's record: a pooled row must not keep its last one's.
    DisEvt();
    RefreshUi();
}

void MissInfoItemControl::IntUiFunc() {
    MissInfoItemBase::IntUiFunc();
    for (size_t i = 0; i < BtnArr.size(); ++i) {
        // The slot order of kBtnNames is the numbering GetBtnIndex answers in, so the two must
        // change together. Slots 0 to 3 take clicks; 4 to 6 are display only.
        BtnArr[i] = GetObjByName(TaskVal::kBtnNames[i]);
        // The finished looks only say the task is done.
        if (i >= 4 && BtnArr[i] != nullptr) {
            if (auto* ui = BtnArr[i]->GetComponent<TezUIBase>()) ui->mouseEvent = false;
            for (const auto& child : BtnArr[i]->Children()) Gray(child.get(), true);
        }
    }
}

void MissInfoItemControl::DisUiFunc() {
    BtnArr.fill(nullptr);
    MissInfoItemBase::DisUiFunc();
}

// Listens on the path "rootKey.missID". Both parts come from the current area and missID, so these
// must be set before events are hooked up. Without a root key or a mission ID the row gets no
// listener and redraws only when told to.
void MissInfoItemControl::IntEvtFunc() {
    MissInfoItemBase::IntEvtFunc();
    const std::optional<std::string> rootKey = MissionCFGInfo::GetAreaRIDRootKey(area);
    if (!rootKey || rootKey->empty() || missID.empty()) return;
    ls_miss = std::make_unique<DataSyncListener>(*rootKey + "." + missID, "ItemMissDataChangeEvt", kSyncRate,
                                                 nullptr, false, this);
    ls_miss->superListener = true;
}

void MissInfoItemControl::DisEvtFunc() {
    if (ls_miss != nullptr) ls_miss->Dispose();
    ls_miss.reset();
    // A change still pending belongs to the mission being left, so it must not trigger a redraw
    // for the next one.
    dtChanged = false;
    MissInfoItemBase::DisEvtFunc();
}

void MissInfoItemControl::ClearUICtrl() {
    MissInfoItemBase::ClearUICtrl();
    missVal.reset();
}

void MissInfoItemControl::RefreshUi() {
    MissInfoItemBase::RefreshUi();
    if (missVal == nullptr) return;
    RefreshGenIcon();
    // Hiding every button first leaves at most one visible, whatever the row showed before. An
    // index outside 0 to 6 leaves none.
    for (SceneObject* btn : BtnArr) Show(btn, false);
    const int btn = missVal->GetBtnIndex();
    if (btn >= 0 && btn < static_cast<int>(BtnArr.size())) Show(BtnArr[static_cast<size_t>(btn)], true);
    ShowProgress(CalcProgress(area, missID, missVal->state), missVal->state == 0);
    if (rwdCtrl != nullptr) {
        JsonData rewards = missVal->GetShowRwdArr();
        Show(rwdCtrl->Object(), !rewards.IsNull());
        if (!rewards.IsNull()) rwdCtrl->ResetObjListRwd(rewards, 1, false, false);
    }
    if (auto* ui = Object()->GetComponent<TezUIBase>()) ui->SetGray(missVal->CaseGray());
}

void MissInfoItemControl::FixedUpdate() {
    MissInfoItemBase::FixedUpdate();
    if (!dtChanged) return;
    // Cleared before the redraw, so a change reported while RefreshUi runs is kept for the next
    // tick. Several changes between two ticks cost one redraw.
    dtChanged = false;
    RefreshUi();
}

void MissInfoItemControl::ItemMissDataChangeEvt(const DataValue& /*o*/) {
    dtChanged = true;
}

void MissInfoItemControl::Btn_Run_ClickFun(const std::any&, const std::string&) {
    DoMissFunc();
}
void MissInfoItemControl::Btn_GetRwd_ClickFun(const std::any&, const std::string&) {
    DoMissFunc();
}
void MissInfoItemControl::Btn_NoStart_ClickFun(const std::any&, const std::string&) {
    DoMissFunc();
}

// Shared by all three buttons: the task's own state, not the button pressed, is left to decide
// what happens. The local shared_ptr keeps the task alive even if ClearUICtrl resets missVal
// during the call.
void MissInfoItemControl::DoMissFunc() {
    if (missVal == nullptr) return;
    // The click may close the window and pool this row: keep what is needed first.
    const std::shared_ptr<TaskVal> val = missVal;
    TezModBase* window = ModBase();
    const std::string opener = window != nullptr ? window->MODNAME : std::string("MissionListMod");
    bool close = false;
    RTaskList::instance().TryDoMissFunc(opener, val->tabIndex, val->area, val->missID, close);
    // Comes last, since releasing the window may recycle this row; no member is touched
    // afterwards.
    if (close && window != nullptr) window->ReleaseMe(true, false);
}

// ---- the fight-copy row

void MissInfoItemFBControl::BindClickFuns(ClickFunBinder<MissInfoItemFBControl>& t) {
    t.Class(NAME).Inherit<TezControlBase>().Fun("Btn_Fight_ClickFun",
                                                &MissInfoItemFBControl::Btn_Fight_ClickFun);
}

void MissInfoItemFBControl::SetMissItemControl(std::shared_ptr<TaskVal> _missVal) {
    missVal = std::move(_missVal);
    if (missVal != nullptr) SetMissItemControl(missVal->area, missVal->missID);
}

void MissInfoItemFBControl::SetMissItemControl(const std::string& _area, const std::string& _missID) {
    area = _area;
    missID = _missID;
    DisEvt();
    RefreshUi();
}

// Rewards are hidden before the null check, so they stay hidden even on a row without a task.
// Numbers are always shown, never dashes, and any state other than 3 grays the row.
void MissInfoItemFBControl::RefreshUi() {
    MissInfoItemBase::RefreshUi();
    if (rwdCtrl != nullptr) Show(rwdCtrl->Object(), false);
    if (missVal == nullptr) return;
    RefreshGenIcon();
    ShowProgress(CalcProgress(area, missID, missVal->state), false);
    if (auto* ui = Object()->GetComponent<TezUIBase>()) ui->SetGray(missVal->state != 3);
}

// Works from area and missID alone, so it doesn't need missVal. The copy flag is set after
// ResetMainParam so that nothing that call writes can override it.
void MissInfoItemFBControl::Btn_Fight_ClickFun(const std::any&, const std::string&) {
    if (area.empty() || missID.empty()) return;
    RunMissExtPm extPm;
    extPm.ResetMainParam(area, missID);
    // the finished mission's story again, as a copy
    extPm.copy_play = true;
    TezModBase* window = ModBase();
    StoryBattleHooks::tryRunMissionNormal(window != nullptr ? window->MODNAME : std::string("MissionListMod"),
                                          area, missID, extPm);
}

}  // namespace tez
