/*
 * Runs each tip through routines that share cache_, keyed by template path. ShowTipUI starts
 * LoadIE on the first request, which comes back to ShowTipUI once the template is there; ShowIE
 * then takes or creates the tip, hides it by alpha and hands it to the caller's fill function.
 * RefreshUi starts PlaceIE, which moves the tip onto the screen and makes it visible. Each way of
 * closing goes through HideTipUI to HideIE, which returns the tip to the pool.
 */
#include "ui/controls/TezTipUIControl.h"

#include <utility>

#include "app/ApplicationEvent.h"
#include "core/Notice.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::SceneObject;

namespace {

constexpr const char* kModChange = "MOD_CHANGE";

// A handle can still lock after its object was destroyed, so both conditions are checked.
SceneObject* Live(const std::weak_ptr<SceneObject>& held) {
    const auto o = held.lock();
    return o != nullptr && !o->IsDestroyed() ? o.get() : nullptr;
}

}  // namespace

int TezTipUIControl::LoadState(const std::string& typeItemPath) {
    const auto it = cache_.find(typeItemPath);
    return it != cache_.end() ? it->second.loadState : 0;
}

SceneObject* TezTipUIControl::ShownTip(const std::string& typeItemPath) {
    const auto it = cache_.find(typeItemPath);
    return it != cache_.end() ? Live(it->second.itemUI) : nullptr;
}

SceneObject* TezTipUIControl::Anchor() const {
    return Live(chkGo);
}

void TezTipUIControl::ShowTipUI(const std::string& typeItemPath, SceneObject* clickGo, float _parentPivotX,
                                float _parentPivotY, float _itemPivotX, float _itemPivotY,
                                CompFunc compFunc) {
    if (clickGo == nullptr) return;
    Entry& entry = cache_[typeItemPath];
    Request request{typeItemPath, clickGo->Handle(), _parentPivotX,      _parentPivotY,
                    _itemPivotX,  _itemPivotY,       std::move(compFunc)};
    switch (entry.loadState) {
        case 0:
            // Set before the routine starts, so that a further request already finds 1 and is
            // dropped.
            entry.loadState = 1;
            UIClass::StartRoutine(LoadIE(std::move(request))).Detach();
            return;
        case 1:
            return;  // dropped while the template loads
        default:
            UIClass::StartRoutine(ShowIE(std::move(request))).Detach();
    }
}

platform::Routine TezTipUIControl::LoadIE(Request request) {
    UIClass::LoadPrefabAsync(request.path, std::nullopt);
    for (;;) {
        // The wait comes before the first check, so even a template that is ready at once takes
        // one kWait.
        co_await platform::WaitSeconds(kWait);
        if (UIClass::CaseResDone(request.path)) break;
    }
    // Looked up afresh, since the cache may have been emptied during the wait. The state must be 2
    // before the call below, which would otherwise drop the request.
    cache_[request.path].loadState = 2;
    // If the anchor has gone meanwhile, this passes null and nothing shows, but the template
    // counts as loaded for the next request.
    ShowTipUI(request.path, Live(request.anchor), request.parentPivotX, request.parentPivotY,
              request.itemPivotX, request.itemPivotY, std::move(request.compFunc));
}

platform::Routine TezTipUIControl::ShowIE(Request request) {
    // Two frames: a hide started by the same tap takes one, so it completes first.
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    SceneObject* anchor = Live(request.anchor);
    if (anchor == nullptr) co_return;
    Entry& entry = cache_[request.path];
    SceneObject* tip = Live(entry.itemUI);
    if (tip == nullptr) {
        tip = UIClass::CreatTopTip(anchor, request.path, request.parentPivotX, request.parentPivotY,
                                   request.itemPivotX, request.itemPivotY);
        if (tip == nullptr) co_return;
        entry.itemUI = tip->Handle();
    }
    if (auto* ctrl = tip->GetComponent<TezTipUIControl>()) {
        ctrl->typeUiPath = request.path;
        auto* group = tip->GetComponent<platform::CanvasGroup>();
        if (group == nullptr) group = tip->AddComponent<platform::CanvasGroup>();
        // Unseen until PlaceIE sets the alpha to 1, also when a shown tip is refilled.
        group->SetAlpha(0);
        ctrl->chkGo = anchor->Handle();
        ctrl->escHook_ = ApplicationEvent::AddEscFunc(ctrl->HideCallback());
    }
    // Runs last, so the fill function finds the path and the anchor already set.
    if (request.compFunc) request.compFunc(tip);
}

void TezTipUIControl::HideTipUI(TezTipUIControl* ctrl) {
    if (ctrl == nullptr || ctrl->Object() == nullptr) return;
    // A tip that has been cleared has no path, so hiding it again does nothing.
    if (ctrl->typeUiPath.empty()) return;
    // The path goes in by value, because ClearUICtrl empties typeUiPath.
    UIClass::StartRoutine(HideIE(ctrl->typeUiPath, ctrl)).Detach();
}

platform::Routine TezTipUIControl::HideIE(std::string path, TezTipUIControl* ctrl) {
    co_await platform::NextFrame();
    // The handler compares by the tip's address, which stays valid as a key even when the tip
    // has gone meanwhile.
    ApplicationEvent::RemoveEscFunc(NoticeCallback::Of<&TezTipUIControl::OnHide>(ctrl));
    const auto it = cache_.find(path);
    if (it == cache_.end()) co_return;
    if (SceneObject* shown = Live(it->second.itemUI)) {
        // Emptied before the tip goes to the pool; a second hide that was already started then
        // finds nothing to return.
        it->second.itemUI.reset();
        UIClass::DisUIComp_Buff(shown);
    }
}

void TezTipUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (Object() == nullptr) return;
    placeCor_ = platform::RoutineHost::OnObject(Object()).Start(PlaceIE(Object()->Handle(), this));
}

platform::Routine TezTipUIControl::PlaceIE(std::weak_ptr<SceneObject> life, TezTipUIControl* tip) {
    co_await platform::NextFrame();  // the content has its size now
    if (Live(life) == nullptr) co_return;
    if (auto* ui = tip->Object()->GetComponent<TezUIBase>()) {
        // Half the width, as X is the tip's centre. On a screen 1080 wide a tip of 300 has h =
        // 150: X = 1000 becomes 930, and X = 20 becomes 150. A tip of 1200 at 500 meets the left
        // test first and goes to 600, its left edge at 0.
        const float h = ui->GetRectTransform().GetRect().width / 2;
        const auto screenWidth = static_cast<float>(TezSceneBase::screenWidth);
        if (ui->X.val - h < 0) {
            ui->X.val = h;
            ui->AdjustInfo(true, false);
        } else if (ui->X.val + h > screenWidth) {
            ui->X.val = screenWidth - h;
            ui->AdjustInfo(true, false);
        }
    }
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // The tip may have been destroyed during the two frames, so its handle is checked before the
    // raw pointer is used.
    if (Live(life) == nullptr) co_return;
    if (auto* group = tip->Object()->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
}

void TezTipUIControl::IntEvtFunc() {
    modChangeSub_ = Notice::AddListener(kModChange, HideCallback(), 0);
}

void TezTipUIControl::DisEvtFunc() {
    modChangeSub_.Reset();
}

// Without a path, Update and HideTipUI leave a pooled tip alone; stopping the placement keeps it
// from changing the tip after the clear.
void TezTipUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    placeCor_.Stop();
    typeUiPath.clear();
    chkGo.reset();
}

void TezTipUIControl::Update() {
    if (typeUiPath.empty() || Object() == nullptr) return;
    if (updateAutoHide && platform::Input::GetMouseButtonUp(0) &&
        !UIClass::CaseUIArea(platform::RectTransform::Of(*Object()), platform::Input::MousePosition())) {
        HideUI();
        // Leaves at once, so that a missing anchor does not start a second hide in the same frame.
        return;
    }
    if (Anchor() == nullptr) HideUI();
}

}  // namespace tez
