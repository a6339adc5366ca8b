/*
 * Draws the step row from a mission's step terms and turns marker clicks into a completion
 * request, a hint or a term report. SetDailyUI stores the area and mission and refreshes at once,
 * while a later "day_any" change only sets rfNextFrame, which the next FixedUpdate turns into one
 * RefreshUi. RefreshUi hands each marker a callback into TryDoStepComp, so a click comes back with
 * its step index. Progress, targets and the current step are read anew each time and not kept in
 * the row.
 */
#include "missions/MissionListDailyRwdItemUIControl.h"

#include <string>

#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/json/JsonReads.h"
#include "missions/AreaMissions.h"
#include "missions/MissTermParam.h"
#include "missions/MissionFun.h"
#include "missions/MissionTermReport.h"
#include "missions/RTaskList.h"
#include "net/requests/ReqMission.h"
#include "platform/ui/Image.h"
#include "roledata/RwdList.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

void Show(SceneObject* obj, bool show) {
    if (obj != nullptr) obj->SetActive(show);
}

SceneObject* Child(SceneObject* root, std::string_view name) {
    return root != nullptr ? NamedBelow(root, name) : nullptr;
}

// A null or non-array value gives an empty list, so a step without rewards still resets its icon
// list instead of keeping old icons.
std::vector<std::string> Texts(const JsonData& arr) {
    std::vector<std::string> out;
    if (arr.IsNull() || !arr.IsArray()) return out;
    for (const JsonData& v : arr.Elements()) out.push_back(TezJson::JsonReads::TextForm(v));
    return out;
}

}  // namespace

// ---- a step marker

void CommnStepUIControl::BindClickFuns(ClickFunBinder<CommnStepUIControl>& t) {
    t.Class(NAME).Inherit<TezControlBase>().Fun("StepTopCanvas_ClickFun",
                                                &CommnStepUIControl::StepTopCanvas_ClickFun);
}

void CommnStepUIControl::SetStepUI(int _stpIndex, std::function<void(int)> _clickIndexFunc) {
    stpIndex = _stpIndex;
    clickIndexFunc = std::move(_clickIndexFunc);
    DisEvt();
    RefreshUi();
}

void CommnStepUIControl::StepTopCanvas_ClickFun(const std::any&, const std::string&) {
    if (clickIndexFunc) clickIndexFunc(stpIndex);
}

// The callback captures the row that set it, so a cleared marker must drop it or a late click
// would reach that row.
void CommnStepUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    clickIndexFunc = nullptr;
}

// ---- the row

void MissionListDailyRwdItemUIControl::BindListenerFuns(
    ListenerFunTable<MissionListDailyRwdItemUIControl>& t) {
    // The name must equal the one IntEvtFunc gives its listener, since FindListenerFun looks the
    // handler up by it.
    t.Class(NAME).Fun("DailyItemDayAnyChgEvt", &MissionListDailyRwdItemUIControl::DailyItemDayAnyChgEvt);
}

void MissionListDailyRwdItemUIControl::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    ProcessCq = GetObjByName("ProcessCq");
    stepObjList.clear();
    if (SceneObject* list = GetObjByName(kStepListName)) {
        // A child without the component stays in the list as null: position i has to remain step
        // i, and the users of the list skip nulls.
        for (const auto& child : list->Children()) stepObjList.push_back(child->GetComponent<TezUIBase>());
    }
}

void MissionListDailyRwdItemUIControl::DisUiFunc() {
    // The gray state set by RefreshUi is undone while the marker pointers are still held, before
    // the base teardown.
    for (TezUIBase* step : stepObjList)
        if (step != nullptr) step->SetGray(false);
    stepObjList.clear();
    ProcessCq = nullptr;
    TezCtrlExtend::DisUiFunc();
}

void MissionListDailyRwdItemUIControl::IntEvtFunc() {
    TezCtrlExtend::IntEvtFunc();
    ls_day_any = std::make_unique<DataSyncListener>("day_any", "DailyItemDayAnyChgEvt", kSyncRate, nullptr,
                                                    false, this);
    ls_day_any->superListener = true;
}

void MissionListDailyRwdItemUIControl::DisEvtFunc() {
    if (ls_day_any != nullptr) ls_day_any->Dispose();
    ls_day_any.reset();
    // A change still pending is dropped, so no later fixed step redraws the row on its account.
    rfNextFrame = false;
    TezCtrlExtend::DisEvtFunc();
}

void MissionListDailyRwdItemUIControl::SetDailyUI(const std::string& _Area, const std::string& _MID) {
    Area = _Area;
    MID = _MID;
    DisEvt();
    RefreshUi();
}

void MissionListDailyRwdItemUIControl::DailyItemDayAnyChgEvt(const DataValue&) {
    rfNextFrame = true;
}

void MissionListDailyRwdItemUIControl::FixedUpdate() {
    TezCtrlExtend::FixedUpdate();
    if (!rfNextFrame) return;
    // Cleared before the refresh, so a change raised during RefreshUi is kept for the next step.
    rfNextFrame = false;
    RefreshUi();
}

int MissionListDailyRwdItemUIControl::ShownSteps() const {
    int n = MissionCFG::GetStpNum(Area, MID);
    const JsonData other = RTaskList::instance().other();
    // No value for the chapter counts as no cap.
    if (!other.IsNull() && other.ContainsKey(kCapKey)) {
        const JsonData cap = BasicCFG::GetIndexVal(other[kCapKey], RCurMapInfo::GetMapIndex());
        const int c = TezJson::JsonReads::IntIfNumber(cap, -1);
        // With 7 steps a cap of 5 gives 5, a cap of 9 leaves 7 and a cap of 0 shows none; a value
        // that is not a number reads as -1 and leaves 7.
        if (c >= 0 && c < n) n = c;
    }
    return n;
}

void MissionListDailyRwdItemUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (Area.empty() || MID.empty()) return;
    const int n = ShownSteps();
    int32_t topCur = 0, topTar = 1;
    if (n > 0) {
        // The bar is measured against the last shown step, not the mission's last: with 7 steps
        // capped to 5, the fifth step's target is the full bar.
        MissTermInfo& top =
            MissionTermReport::GetMissTermInfo(Area, MID, MissionCFGTerm::GetStpTermKey(n - 1, 0));
        topCur = static_cast<int32_t>(top.CurValue.GetLong());
        topTar = static_cast<int32_t>(top.TarValue.GetLong());
    }
    // A last target of 0 counts as 1, for the bar and the markers alike.
    if (topTar == 0) topTar = 1;
    // Dividing as double keeps the fraction: 30 of 120 fills 0.25, where integer division would
    // give 0.
    if (auto* image = ProcessCq != nullptr ? ProcessCq->GetComponent<platform::Image>() : nullptr)
        image->SetFillAmount(static_cast<float>(static_cast<double>(topCur) / static_cast<double>(topTar)));
    const int64_t s = AreaMissions::GetStpIndex(Area, MID);
    for (int i = 0; i < n && i < static_cast<int>(stepObjList.size()); ++i) {
        TezUIBase* step = stepObjList[static_cast<size_t>(i)];
        if (step == nullptr) continue;
        SceneObject* obj = step->Object();
        Show(obj, true);
        const int32_t t = static_cast<int32_t>(
            MissionTermReport::GetMissTermInfo(Area, MID, MissionCFGTerm::GetStpTermKey(i, 0))
                .TarValue.GetLong());
        TezModBase::SetText(Child(obj, "PreText_StepNum"), std::to_string(t));
        // Steps below the current index are the completed ones: with s = 2, markers 0 and 1 carry
        // the sign.
        Show(Child(obj, "CompSign"), i < s);
        SceneObject* rwdObj = Child(obj, "rwdScroll");
        if (auto* rwd = rwdObj != nullptr ? rwdObj->GetComponent<RwdCompIconListControl>() : nullptr) {
            const std::vector<std::string> ids = Texts(MissionCFG::GetStpRwdIDList(Area, MID, i));
            rwd->ResetObjListRwd(RwdList::GetIndexListRwdList(ids, false), 1, false, false);
        }
        // Gray follows the step's own terms, not the claim order, so a later step can be ungrayed
        // while an earlier one is still unclaimed.
        step->SetGray(!MissionFun::CanMissStepFinish(Area, MID, i, 0, true));
        if (auto* marker = obj->GetComponent<CommnStepUIControl>())
            marker->SetStepUI(i, [this](int index) { TryDoStepComp(index); });
        // A target of 30 against a last target of 120 puts the marker at 25, and the last shown
        // step lands at 100 unless its own target is 0.
        step->X.val = static_cast<float>(100.0 * static_cast<double>(t) / static_cast<double>(topTar));
        step->AdjustInfo(true);
    }
    // An earlier refresh may have shown more markers, so the surplus is hidden. A negative count
    // is taken as 0 first, as its conversion to size_t would be huge and skip the loop.
    for (size_t i = static_cast<size_t>(n < 0 ? 0 : n); i < stepObjList.size(); ++i)
        if (stepObjList[i] != nullptr) Show(stepObjList[i]->Object(), false);
}

void MissionListDailyRwdItemUIControl::TryDoStepComp(int stpIndex) {
    // The index is read at click time, as the step may have advanced since the marker was drawn.
    // With s = 2, a click on 1 does nothing; if the terms of step 2 pass, a click on 2 sends the
    // request and a click on 3 shows the hint about the preceding step.
    const int64_t s = AreaMissions::GetStpIndex(Area, MID);
    if (stpIndex < s) return;
    if (MissionFun::CanMissCurrentStepFinish(Area, MID, 0, true)) {
        if (stpIndex == s)
            ReqMission::ReqStpCompMission(Area, MID, false);
        else
            FlyUpText::AddFlyUpText(LanguageCFG::GetText(kPreStpKey));
        return;
    }
    // Reached when the current step's terms do not pass. The report is on the first term of the
    // clicked step, which may be a later one.
    MissionTermReport::ReportTermError(
        MissTermParam::GetPm(Area, MID, MissionCFGTerm::GetStpTermKey(stpIndex, 0), false, {}, nullptr), {});
}

}  // namespace tez
