/*
 * Turns events about generals into redraws of the two panels. The handlers write the chosen
 * generals, the skill target and the preview flag, then set rfNextFrame; FixedUpdate turns that
 * mark into one RefreshUi. RefreshUi works out cacheGenArr, gives each general in it to a panel by
 * its team flag, hides a panel left without one and finally refreshes the unit tips. The generals
 * are static state shared by all instances, while the flags belong to the instance.
 */
#include "battle/ui/VSGenMainUIControl.h"

#include <vector>

#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/ui/VSGenInfoUIControl.h"
#include "battle/ui/VSGenInfoUIEvent.h"
#include "battle/ui/WarChessMod.h"
#include "ui/framework/TezModBase.h"

namespace tez {

namespace {

// A payload of another type counts as none.
GenDataPtr AsGen(const std::any& o) {
    // The pointer form of any_cast gives null on a type mismatch or an empty any instead of
    // throwing.
    const auto* g = std::any_cast<GenDataPtr>(&o);
    return g != nullptr ? *g : nullptr;
}

// The table is constexpr, so each row holds a function that builds the callback once the instance
// is known.
struct Subscription {
    const char* evt;
    NoticeCallback (*callback)(VSGenMainUIControl*);
};

// Three of the events share ShowGenInfoEvt, which tells them apart by the event name it receives.
constexpr Subscription kSubscriptions[] = {
    {VSGenInfoUIEvent::VSShowGenInfo,
     [](VSGenMainUIControl* c) { return NoticeCallback::Of<&VSGenMainUIControl::ShowGenInfoEvt>(c); }},
    {VSGenInfoUIEvent::VSShowGenInfo_skillTarget,
     [](VSGenMainUIControl* c) {
         return NoticeCallback::Of<&VSGenMainUIControl::ShowGenInfoSkillTargetEvt>(c);
     }},
    {VSGenInfoUIEvent::ShowGenInfo_King,
     [](VSGenMainUIControl* c) { return NoticeCallback::Of<&VSGenMainUIControl::ShowGenInfoEvt>(c); }},
    {VSGenInfoUIEvent::ShowGenInfo_Doctor,
     [](VSGenMainUIControl* c) { return NoticeCallback::Of<&VSGenMainUIControl::ShowGenInfoEvt>(c); }},
    {VSGenInfoUIEvent::ShowGenInfo_NoStart,
     [](VSGenMainUIControl* c) { return NoticeCallback::Of<&VSGenMainUIControl::ShowGenInfoNoStartEvt>(c); }},
};

}  // namespace

std::string VSGenMainUIControl::OwnerKey() const {
    const TezModBase* mod = ModBase();
    return mod != nullptr ? mod->MODNAME : std::string(WarChessMod::kModName);
}

void VSGenMainUIControl::Start() {
    InitUi();
    InitEvt();
}

void VSGenMainUIControl::IntUiFunc() {
    GenInfo0 = GetComponentByObjName<VSGenInfoUIControl>("GenInfo0");
    GenInfo1 = GetComponentByObjName<VSGenInfoUIControl>("GenInfo1");
    if (GenInfo0 != nullptr) GenInfo0->Object()->SetActive(false);
    if (GenInfo1 != nullptr) GenInfo1->Object()->SetActive(false);
}

void VSGenMainUIControl::DisUiFunc() {
    GenInfo0 = nullptr;
    GenInfo1 = nullptr;
}

void VSGenMainUIControl::IntEvtFunc() {
    evtOwner_ = OwnerKey();
    for (const Subscription& s : kSubscriptions)
        evtSubs_.push_back(Notice::AddListener(evtOwner_, s.evt, s.callback(this), 0));
}

void VSGenMainUIControl::DisEvtFunc() {
    // Dropping the subscription handles is what ends the listening.
    evtSubs_.clear();
}

void VSGenMainUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // These are static and outlive the widget, so without this the next one would begin with the
    // old generals.
    showGenDatas.fill(nullptr);
    showGenDataSkillTarget = nullptr;
    showDataAfterAction = false;
}

void VSGenMainUIControl::ShowGenInfoEvt(const std::string& evt, const std::any& o) {
    GenDataPtr g = AsGen(o);
    // Asking again for the general shown hides it.
    showGenDatas[0] = g != nullptr && g == showGenDatas[0] ? nullptr : g;
    showGenDatas[1] = nullptr;
    if (evt == VSGenInfoUIEvent::ShowGenInfo_King)
        showGenDataType = 1;
    else if (evt == VSGenInfoUIEvent::ShowGenInfo_Doctor)
        showGenDataType = 2;
    else
        showGenDataType = 0;
    // No general shown (none asked for, or the shown one asked again): no target preview either.
    if (showGenDatas[0] == nullptr) {
        showGenDataSkillTarget = nullptr;
        showDataAfterAction = false;
    }
    rfNextFrame = true;
}

void VSGenMainUIControl::ShowGenInfoSkillTargetEvt(const std::string& /*evt*/, const std::any& o) {
    // The payload's type alone decides here. The target stays stored, so its panel is still drawn,
    // without the preview.
    if (std::any_cast<bool>(&o) != nullptr) {
        showDataAfterAction = false;
    } else {
        showGenDataSkillTarget = AsGen(o);
        showDataAfterAction = true;
    }
    rfNextFrame = true;
}

void VSGenMainUIControl::ShowGenInfoNoStartEvt(const std::string& /*evt*/, const std::any& o) {
    const auto* pair = std::any_cast<std::vector<GenDataPtr>>(&o);
    // Missing entries become null: a vector of one general gives that general and null. Unlike
    // ShowGenInfoEvt this is no toggle, and the skill target is left as it was.
    showGenDatas[0] = pair != nullptr && !pair->empty() ? (*pair)[0] : nullptr;
    showGenDatas[1] = pair != nullptr && pair->size() > 1 ? (*pair)[1] : nullptr;
    showGenDataType = 0;
    rfNextFrame = true;
}

void VSGenMainUIControl::FixedUpdate() {
    // The mark stays set while the window is absent or still starting, so an early request is
    // drawn later instead of being lost.
    if (!rfNextFrame || WarChessMod::warChessMod == nullptr || !WarChessMod::warChessMod->startDone) return;
    // Cleared before the redraw, so that an event raised while drawing can mark the next step.
    rfNextFrame = false;
    RefreshUi();
}

void VSGenMainUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    cacheGenArr[0] = showGenDatas[0];
    // A target that is also the general asked for would only be drawn twice on the same panel.
    cacheGenArr[1] = showGenDataSkillTarget == showGenDatas[0] ? nullptr : showGenDataSkillTarget.Get();
    if (showGenDataType == 0)
        Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_ShowNormalGenInfo, cacheGenArr[0]);

    // The target comes second in cacheGenArr, so on a shared side it replaces the general: with
    // both flags 0, GenInfo0 ends up with the target, filled1 stays false and GenInfo1 is hidden.
    bool filled0 = false, filled1 = false;
    for (const GenDataPtr& g : cacheGenArr) {
        if (g == nullptr) continue;
        VSGenInfoUIControl* panel = g->flag != 0 ? GenInfo1 : GenInfo0;
        (g->flag != 0 ? filled1 : filled0) = true;
        if (panel == nullptr) continue;
        panel->Object()->SetActive(true);
        panel->genData = g;
        panel->afterAct = showDataAfterAction;
        panel->genType = showGenDataType;
        // Just the king or doctor asked for opens expanded; a skill target stays simple. Style is
        // set anew here, so a layout the player switched to lasts until the next redraw.
        panel->style = showGenDataType > 0 && g == showGenDatas[0] ? 1 : 0;
        panel->RefreshUi();
    }
    if (!filled0 && GenInfo0 != nullptr) GenInfo0->Object()->SetActive(false);
    if (!filled1 && GenInfo1 != nullptr) GenInfo1->Object()->SetActive(false);

    // Every unit tip shows the preview, or stops showing it.
    if (MapLogic::warData == nullptr) return;
    for (const TeamDataPtr& team : MapLogic::warData->teamList) {
        if (team == nullptr) continue;
        for (const GenDataPtr& gen : team->genList)
            if (gen != nullptr && gen->itemDicObj != nullptr)
                SkillShowGridFunction::refFightTeamTip(*gen, showDataAfterAction);
    }
}

}  // namespace tez
