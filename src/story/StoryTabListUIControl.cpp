/*
 * Runs the choices of a story question: it shows up to four tabs, applies the selection rules to a
 * tap and reports the tapped key later. SetTabListJson stores the data and callbacks and redraws.
 * A tap first builds a proposal in checkSelectList; once the accept callback agrees, it is copied
 * to selectList, the tabs are redrawn and a routine starts. That routine locks the window, shows
 * the right and wrong marks if there are right choices, then unlocks and reports. ClearCtrl drops
 * data, callbacks and cached tabs, and the next refresh looks the tabs up again.
 */
#include "story/StoryTabListUIControl.h"

#include <algorithm>
#include <utility>

#include "core/TextFormat.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonReads.h"
#include "platform/ui/CanvasGroup.h"
#include "story/base/StoryPubKey.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

// ---- one choice

void StoryTabUIControl::SetTabUI(const std::string& t, bool s, int mark) {
    text = t;
    selected = s;
    caseRightState = mark;
    RefreshText();
    RefreshSelected();
}

void StoryTabUIControl::RefreshUi() {
    RefreshText();
    RefreshSelected();
}

void StoryTabUIControl::RefreshText() {
    SetText("PreText_Msg", text);
}

void StoryTabUIControl::RefreshSelected() {
    // The highlight is faded through its opacity rather than switched off, so its object stays
    // active. A missing CanvasGroup is added on first use.
    if (platform::SceneObject* highlight = GetObjByName("Go_Selected")) {
        auto* group = highlight->GetComponent<platform::CanvasGroup>();
        if (group == nullptr) group = highlight->AddComponent<platform::CanvasGroup>();
        group->SetAlpha(selected ? 1.0f : 0.0f);
    }
    if (platform::SceneObject* sign = GetObjByName("ImG_SelectSign")) {
        // State 0 hides the sign; otherwise 1 selects picture 0 and -1 selects picture 1.
        sign->SetActive(caseRightState != 0);
        if (caseRightState != 0) {
            if (auto* group = sign->GetComponent<ImageGroupControl>())
                group->SetImageIndex(caseRightState == 1 ? 0 : 1, false, false);
        }
    }
}

// ---- the list

void StoryTabListUIControl::SetTabListJson(
    int maxNum, int sizeStyle, JsonData textList, JsonData resultList,
    std::function<bool(StoryTabListUIControl&, const std::vector<int>&)> accept,
    std::function<void(const std::string&)> report) {
    maxSelectNum = maxNum;
    autoSortSizeStyle = sizeStyle;
    textListObj = std::move(textList);
    resultListObj = std::move(resultList);
    tabListClickFunc = std::move(accept);
    callModClickObj = std::move(report);
    // A new question starts with nothing selected. This must come before the refresh, which draws
    // the highlights from selectList.
    selectList.clear();
    RefreshUi();
}

// Looks the tabs up once, until DisposeUi resets the flag.
void StoryTabListUIControl::InitUi() {
    if (uiExist) return;
    uiExist = true;
    tabCtrlList.clear();
    for (int i = 0; i < MAX_TAB_NUM; ++i) {
        platform::SceneObject* item = GetObjByName(TextFormat::Format("Tab{0}", i));
        // A missing tab is stored as null instead of being skipped, so that the position in
        // tabCtrlList equals the tab index and the list has MAX_TAB_NUM entries. The loops below
        // index it on that basis and test for null.
        tabCtrlList.push_back(item != nullptr ? item->GetComponent<StoryTabUIControl>() : nullptr);
    }
}

int StoryTabListUIControl::ChoiceCount() const {
    return TezJson::IsArr(textListObj) ? textListObj.Count() : 0;
}

void StoryTabListUIControl::RefreshUi() {
    InitUi();
    const int count = ChoiceCount();
    for (int i = MAX_TAB_NUM - 1; i >= 0; --i) {
        StoryTabUIControl* item = tabCtrlList[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        // With two choices tabs 0 and 1 show and 2 and 3 hide. The hidden ones are named as well.
        item->Object()->SetActive(i < count);
        if (auto* ui = item->Object()->GetComponent<TezUIBase>())
            ui->SetObjName("Tab|" + StoryPubKey::GetTabKey(i), false);
    }
    // Redraws without a tap, which also takes off the marks of the previous question.
    RefreshSelected(-1);
}

void StoryTabListUIControl::RefreshSelected(int tapped) {
    InitUi();
    // Stops at the number of choices as well as at the number of tabs, because textListObj is
    // indexed below. Choices beyond the fourth aren't shown.
    for (int i = std::min(MAX_TAB_NUM, ChoiceCount()) - 1; i >= 0; --i) {
        StoryTabUIControl* item = tabCtrlList[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        int mark = 0;
        // After a tap on 0 with the right choices [1], tab 1 gets 1 and tab 0 gets -1; an untapped
        // wrong tab keeps 0. Without right choices the tapped tab would get -1, so a caller passes
        // a tap only when CaseResultExist holds.
        if (tapped != -1) mark = GetIndexResult(i) == 1 ? 1 : i == tapped ? -1 : 0;
        item->SetTabUI(GetTextFromObj(textListObj[i]), CaseIndexSelected(i), mark);
    }
}

// Works on checkSelectList until the end, so that a refusal at any step leaves selectList, the
// display and the window as they were.
void StoryTabListUIControl::Tab_ClickFun(const std::any& /*eventData*/, const std::string& tabKey) {
    const int index = StoryPubKey::GetTabIndex(tabKey);
    if (index < 0) return;
    if (CaseIndexSelected(index)) {
        GetCloneList(checkSelectList, selectList, -1, maxSelectNum, autoSortSizeStyle);
        checkSelectList.erase(std::remove(checkSelectList.begin(), checkSelectList.end(), index),
                              checkSelectList.end());
    } else {
        // A maximum of 1 is excluded: there the new choice replaces the old one instead of being
        // refused.
        if (autoSortSizeStyle == 0 && static_cast<int>(selectList.size()) >= maxSelectNum &&
            maxSelectNum > 1) {
            FlyUpText::AddFlyUpText(TextFormat::Format(kTooManyMsg, maxSelectNum));
            return;
        }
        GetCloneList(checkSelectList, selectList, index, maxSelectNum, autoSortSizeStyle);
    }
    // Without an accept callback every proposal counts as accepted.
    if (tabListClickFunc && !tabListClickFunc(*this, checkSelectList)) return;
    // An index of -1 makes this a plain copy; the size rule was already applied to the proposal.
    GetCloneList(selectList, checkSelectList, -1, maxSelectNum, autoSortSizeStyle);
    RefreshSelected(-1);
    // Handles of finished reports are dropped here, so the list doesn't grow with the number of
    // taps.
    std::erase_if(reports_, [](const platform::RoutineHandle& h) { return !h.IsRunning(); });
    reports_.push_back(platform::RoutineHost::OnObject(Object()).Start(
        IEDelayCallModClickObj(Object()->Handle(), this, index, tabKey)));
}

std::vector<int>& StoryTabListUIControl::GetCloneList(std::vector<int>& target,
                                                      const std::vector<int>& source, int index, int maxNum,
                                                      int sizeStyle) {
    target.assign(source.begin(), source.end());
    // Returns before the size rule, so a mere copy is not shortened.
    if (index == -1) return target;
    const auto at = std::find(target.begin(), target.end(), index);
    if (at != target.end()) {
        target.erase(at);
    } else {
        target.push_back(index);
    }
    // A maximum of 1 holds for each size style: {0} plus 2 becomes {0, 2}, then {2}. With style 1
    // and a maximum of 2, {0, 1} plus 2 becomes {1, 2}, since the front is the oldest.
    if (maxNum == 1) {
        while (target.size() > 1) target.erase(target.begin());
    } else if (sizeStyle == 1) {
        while (static_cast<int>(target.size()) > maxNum && !target.empty()) target.erase(target.begin());
    }
    return target;
}

// The weak pointer and the key are taken by value, so they live in the coroutine across its waits.
platform::Routine StoryTabListUIControl::IEDelayCallModClickObj(std::weak_ptr<platform::SceneObject> life,
                                                                StoryTabListUIControl* self, int index,
                                                                std::string key) {
    // The window the lock went on; the report needs it alive and open.
    const auto windowAlive = [&life, self](TezModBase* mod) {
        // The order matters: self may be used only while life holds, and mod only once it is still
        // the window of this control.
        return !life.expired() && mod != nullptr && self->ModBase() == mod && !mod->isDispose &&
               !mod->IsRelease();
    };
    TezModBase* mod = self->ModBase();
    if (mod == nullptr) co_return;
    mod->LockLoading(0, std::string(kLockText));
    if (self->CaseResultExist()) {
        // The marks come after a short wait of their own; the check must follow each wait, as the
        // window can close during it.
        co_await platform::WaitSeconds(kMarkDelay);
        if (!windowAlive(mod)) co_return;
        self->RefreshSelected(index);
    }
    co_await platform::WaitSeconds(StoryPubValue::tab_waiting_interval);
    if (!windowAlive(mod)) co_return;
    // Unlocked before the report, so the callback finds the window usable.
    mod->UnLockLoading();
    // Called through a copy, because the callback may clear this control and with it the stored
    // function. It can also be empty by now if the control was cleared during the wait.
    std::function<void(const std::string&)> report = self->callModClickObj;
    if (report) report(key);
}

bool StoryTabListUIControl::CaseIndexSelected(int index) const {
    return std::find(selectList.begin(), selectList.end(), index) != selectList.end();
}

int StoryTabListUIControl::GetIndexResult(int index) const {
    if (!CaseResultExist()) return 0;
    // An entry that isn't a number reads as -1 and so matches no tab.
    for (const JsonData& right : resultListObj.Elements())
        if (JsonReads::IntIfNumber(right, -1) == index) return 1;
    return -1;
}

// An empty list counts as none: it would mark every tap wrong.
bool StoryTabListUIControl::CaseResultExist() const {
    return TezJson::IsArr(resultListObj) && resultListObj.Count() > 0;
}

std::string StoryTabListUIControl::GetTextFromObj(const JsonData& choice) {
    return JsonReads::TextIfText(choice, "text");
}

void StoryTabListUIControl::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    ClearCtrl();
}

void StoryTabListUIControl::Dispose() {
    TezControlBase::Dispose();
    ClearCtrl();
}

void StoryTabListUIControl::DisposeUi() {
    uiExist = false;
    tabCtrlList.clear();
}

void StoryTabListUIControl::ClearCtrl() {
    DisposeUi();
    for (JsonData* list : {&textListObj, &resultListObj}) {
        // JsonData copies share their value, so this empties the array for its giver too: lists
        // handed to SetTabListJson belong to the control.
        if (TezJson::IsArr(*list)) list->Clear();
        *list = nullptr;
    }
    tabListClickFunc = nullptr;
    callModClickObj = nullptr;
    selectList.clear();
    checkSelectList.clear();
}

}  // namespace tez
