/*
 * Puts a general's states into a pooled popup and takes it away again. A show first checks that
 * the prefab is loaded and, if not, leaves the job to a waiting routine that calls the show again.
 * Once the popup exists, the general's parallel arrays are copied into the list, which deals them
 * out to its rows, and each row looks up its texts in the battle skill table by state id. Show and
 * delayed hide meet in one shared flag: the hide clears it, the show sets it, and the routine that
 * returns the popup reads it last.
 */
#include "battle/ui/VSStateListUIControl.h"

#include <algorithm>
#include <optional>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/HelpTip.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The battle skill table's entry of a state; none when the table lacks it.
std::optional<TezJson::JsonData> SkillEntry(const std::string& id) {
    const TezJson::JsonData& cfg = BasicDataLogic::skillCfg;
    if (id.empty() || cfg.IsNull() || !cfg.IsObject() || !cfg.ContainsKey(id)) return std::nullopt;
    TezJson::JsonData entry = cfg[id];
    if (!entry.IsObject()) return std::nullopt;
    return entry;
}

// An asMode of -2 keeps a state out of the list. A state the table lacks is not hidden: the empty
// optional makes this false, so the state still takes a row.
bool HiddenState(const std::string& id) {
    const auto entry = SkillEntry(id);
    return entry && TezJson::JsonReads::IntIfNumber(*entry, "asMode", 0) == -2;
}

void ReturnToPool() {
    // The shared pointer is cleared before the object goes back, so the next show asks the pool
    // for a popup instead of reusing one already returned. The local pointer keeps the object
    // alive through the call, and an expired one means there is nothing to return.
    if (auto ui = VSStateListUIControl::pubStateListUI.lock()) {
        VSStateListUIControl::pubStateListUI.reset();
        UIClass::DisUIComp_Buff(ui.get());
    }
}

void LayOut(platform::SceneObject* object, bool delayPreAdjust) {
    if (object == nullptr) return;
    if (auto* element = object->GetComponent<TezUIBase>()) element->AdjustInfo(true, delayPreAdjust);
}

}  // namespace

// ---- a row

void VSStateUIChildItemControl::SetBuff(const std::string& _buffID, int _buffLv, int _buffRunRound,
                                        int _buffRunTimes, const GenDataPtr& _genData) {
    // RefreshUi reads the members, not the arguments, so all of them must be stored before it
    // runs.
    buffID = _buffID;
    buffLv = _buffLv;
    buffRunRound = _buffRunRound;
    buffRunTimes = _buffRunTimes;
    genData = _genData;
    RefreshUi();
}

void VSStateUIChildItemControl::IntUiFunc() {
    PreText_BuffName = GetObjByName("PreText_BuffName");
    Text_Intro = GetObjByName("Text_Intro");
    RoundObj = GetObjByName("RoundObj");
    PreText_RoundNum = GetObjByName("PreText_RoundNum");
    ImG_StateBack = GetComponentByObjName<ImageGroupControl>("ImG_StateBack");
    ImGRoundSign = GetComponentByObjName<ImageGroupControl>("ImGRoundSign");
    if (RoundObj != nullptr)
        if (auto* ui = RoundObj->GetComponent<TezUIBase>())
            ui->SetLongPress(WarBasicCfg::helpTip_mouseDownDelay);
}

void VSStateUIChildItemControl::DisUiFunc() {
    // Close the tip while the row still knows it; Update can no longer do so once the row is gone.
    DisHelpObj();
    PreText_BuffName = Text_Intro = RoundObj = PreText_RoundNum = nullptr;
    ImG_StateBack = ImGRoundSign = nullptr;
}

void VSStateUIChildItemControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genData = nullptr;
}

void VSStateUIChildItemControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // "buffA" anywhere in the id picks image 1 and everything else image 0, so "buffB_LX" gets 0.
    if (ImG_StateBack != nullptr)
        ImG_StateBack->SetImageIndex(buffID.find("buffA") != std::string::npos ? 1 : 0, false, false);
    const auto entry = SkillEntry(buffID);
    if (entry) {
        if (PreText_BuffName != nullptr)
            TextDispatch::SetTextOnTarget(PreText_BuffName,
                                          entry->ContainsKey("name") ? (*entry)["name"].ToString() : "");
        if (Text_Intro != nullptr)
            TextDispatch::SetTextOnTarget(
                Text_Intro, BasicDataLogic::GetSkillIntro(buffID, buffLv, 0, true, "", "", true, "", ""));
    } else {
        // A state the table does not know still gets its row: its id, no description.
        Logger::Warning("[VSStateList] state not in the skill table: " + buffID);
        if (PreText_BuffName != nullptr) TextDispatch::SetTextOnTarget(PreText_BuffName, buffID);
        if (Text_Intro != nullptr) TextDispatch::SetTextOnTarget(Text_Intro, "");
    }
    // Times win over rounds. Times 2 with rounds 5 gives sign 1 and the number 2; times 0 with
    // rounds 5 gives sign 0 and (5 + 1) / 2 = 3. With both at 0 the sign stays -1 and the badge is
    // turned off.
    int sign = -1;
    int shown = 0;
    if (buffRunTimes >= 1) {
        sign = 1;
        shown = buffRunTimes;
    } else if (buffRunRound >= 1) {
        sign = 0;
        // Adding 1 before the integer division keeps a running state from showing 0: 1 and 2
        // rounds both show 1, 3 shows 2.
        shown = (buffRunRound + 1) / 2;
    }
    if (RoundObj != nullptr) RoundObj->SetActive(sign >= 0);
    if (sign < 0) return;
    if (ImGRoundSign != nullptr) ImGRoundSign->SetImageIndex(sign, false, false);
    if (PreText_RoundNum != nullptr) TextDispatch::SetTextOnTarget(PreText_RoundNum, std::to_string(shown));
}

void VSStateUIChildItemControl::RoundObj_LongPressFun(const std::any& /*eventData*/,
                                                      const std::string& /*par*/) {
    // Tests times before rounds, as RefreshUi does, so the tip explains the very sign on the
    // badge. With neither there is no tip.
    std::string helpID;
    if (buffRunTimes >= 1)
        helpID = "state_times";
    else if (buffRunRound >= 1)
        helpID = "state_rounds";
    else
        return;
    // The pointer is about to be overwritten, so a tip that is still open must be closed first or
    // the row could not close it later.
    DisHelpObj();
    longPressHelpObj = HelpTip::ShowHelpTip(helpID, RoundObj);
}

void VSStateUIChildItemControl::DisHelpObj() {
    if (longPressHelpObj == nullptr) return;
    HelpTip::DisHelpTip(longPressHelpObj);
    longPressHelpObj = nullptr;
}

void VSStateUIChildItemControl::Update() {
    TezCtrlExtend::Update();
    // The tip lasts as long as the button is held. The release is read from the input itself, so
    // it counts even when the pointer has left the badge.
    if (longPressHelpObj != nullptr && platform::Input::GetMouseButtonUp(0)) DisHelpObj();
}

// ---- the list

void VSStateListUIControl::ShowStateList(platform::SceneObject* parentTf, const GenDataPtr& genData) {
    if (parentTf == nullptr) return;
    if (!UIClass::CaseResInList(prefabUrl)) {
        UIClass::PreloadPrefab({prefabUrl});
        // Only the newest show waits: an older one would open the list of another general.
        waitCor_.Stop();
        waitCor_ = UIClass::StartRoutine(WaitTemplateIE(parentTf->Handle(), genData));
        return;
    }
    // The lock yields null before the first show, after a return to the pool, and when the popup
    // was destroyed along with its parent. All three lead to a new one from the pool.
    std::shared_ptr<platform::SceneObject> ui = pubStateListUI.lock();
    if (ui == nullptr) {
        platform::SceneObject* made = UIClass::GetUIComp_Buff(prefabUrl, parentTf);
        if (made == nullptr) return;
        ui = made->Handle().lock();
        pubStateListUI = ui;
    }
    ui->SetParent(parentTf, false);
    LayOut(ui.get(), true);
    if (auto* ctrl = ui->GetComponent<VSStateListUIControl>()) ctrl->SetStateList(genData);
    // Set only once the popup is really up. A return that is already counting down is not stopped
    // here; it finds this flag set and leaves the popup alone.
    stateDetailShowing = true;
}

platform::Routine VSStateListUIControl::WaitTemplateIE(std::weak_ptr<platform::SceneObject> parent,
                                                       GenDataPtr genData) {
    co_await platform::NextFrame();
    while (!UIClass::CaseResInList(prefabUrl)) co_await platform::WaitSeconds(waitfor1f);
    // The parent is held weakly during the wait, so if it is destroyed before the template
    // arrives, the show is dropped. Otherwise the show starts over, now with the prefab loaded.
    if (auto p = parent.lock()) ShowStateList(p.get(), genData);
}

void VSStateListUIControl::HideStateList(bool rightNow) {
    stateDetailShowing = false;
    if (rightNow) {
        // A countdown still running would otherwise fire later, for a popup that has already been
        // given back.
        hideCor_.Stop();
        ReturnToPool();
        return;
    }
    // A pending return keeps its time: a held press outside asks every frame.
    if (!hideCor_.IsRunning()) hideCor_ = UIClass::StartRoutine(HideIE());
}

platform::Routine VSStateListUIControl::HideIE() {
    co_await platform::WaitSeconds(waitfor1f);
    co_await platform::WaitSeconds(waitfor1f);
    if (!stateDetailShowing) ReturnToPool();
}

void VSStateListUIControl::SetStateList(const GenDataPtr& _genData) {
    // A null general changes nothing: arrays and rows keep what they held.
    if (_genData == nullptr) return;
    const GenData& g = *_genData;
    // Each pair of iterators builds a separate vector, so later changes to the general's arrays
    // reach the rows only through another SetStateList.
    SetStateList({g.buffIDArr.begin(), g.buffIDArr.end()}, {g.buffLvArr.begin(), g.buffLvArr.end()},
                 {g.buffRoundArr.begin(), g.buffRoundArr.end()},
                 {g.buffTimesArr.begin(), g.buffTimesArr.end()}, _genData);
}

void VSStateListUIControl::SetStateList(std::vector<std::string> _buffIDArr, std::vector<int> _buffLvArr,
                                        std::vector<int> _buffRunRound, std::vector<int> _buffRunTimes,
                                        const GenDataPtr& _genData) {
    buffIDArr0 = std::move(_buffIDArr);
    buffLvArr0 = std::move(_buffLvArr);
    buffRoundArr0 = std::move(_buffRunRound);
    buffTimesArr0 = std::move(_buffRunTimes);
    genData = _genData;
    RefreshUi();
}

// Redraws from whatever the arrays hold now, which is the preview data only until a SetStateList
// has replaced it.
void VSStateListUIControl::SetDefault() {
    RefreshUi();
}

void VSStateListUIControl::IntUiFunc() {
    itemList.clear();
    // Rows are found by the names "VSStateUI|0" to "VSStateUI|3". A missing one is skipped, so
    // itemList can be shorter than kRowNum, and the code that fills it must go by its size.
    for (int i = 0; i < kRowNum; ++i)
        if (auto* row = GetComponentByObjName<VSStateUIChildItemControl>("VSStateUI|" + std::to_string(i)))
            itemList.push_back(row);
    UIContainer = GetObjByName("UIContainer");
}

void VSStateListUIControl::DisUiFunc() {
    itemList.clear();
    UIContainer = nullptr;
}

void VSStateListUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genData = nullptr;
}

void VSStateListUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Must come before the loop, since both HiddenState and the rows read the skill table.
    BasicDataLogic::InitCFG(false);
    size_t r = 0;
    // The id array sets the length. With three ids and two levels, the third state gets level 0; a
    // missing round or times entry likewise becomes 0, which means no badge.
    const auto at = [](const std::vector<int>& list, size_t s) { return s < list.size() ? list[s] : 0; };
    // s walks the states and r the rows, and r moves on only for a state that is shown. With a
    // hidden state between two visible ones, the visible ones fill rows 0 and 1 without a gap.
    // States beyond the last row are left out.
    for (size_t s = 0; s < buffIDArr0.size() && r < itemList.size(); ++s) {
        const std::string& id = buffIDArr0[s];
        if (id.empty() || HiddenState(id)) continue;
        VSStateUIChildItemControl* row = itemList[r++];
        row->Object()->SetActive(true);
        row->SetBuff(id, at(buffLvArr0, s), at(buffRoundArr0, s), at(buffTimesArr0, s), genData);
    }
    // r carries on from the loop above, so this turns off the rows left over from a longer list.
    for (; r < itemList.size(); ++r) itemList[r]->Object()->SetActive(false);
    // Layout comes after the rows have their texts and are switched on or off, because both affect
    // the space they take.
    LayOut(Object()->Parent(), false);
    if (UIContainer != nullptr)
        if (auto* arrange = UIContainer->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
}

void VSStateListUIControl::Update() {
    TezCtrlExtend::Update();
    // Without UIContainer there is no frame to test against, so no press hides the list.
    if (UIContainer == nullptr || !platform::Input::GetMouseButton(0)) return;
    if (!UIClass::CaseUIArea(platform::RectTransform::Of(*UIContainer), platform::Input::MousePosition()))
        HideStateList(false);
}

}  // namespace tez
