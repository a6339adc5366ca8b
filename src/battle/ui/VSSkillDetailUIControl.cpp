/*
 * Shows, settles and hides the skill detail popup. ShowSkillDetail takes an instance from the
 * pool, or waits for the template and is then called again by WaitTemplateIE; SetSkill makes the
 * popup transparent and refreshes it, and SettleIE sizes it and makes it visible. The static state
 * tracks two popups: pubSkillDetailObj with its weak handle pubLife_ for the panel popup, and
 * longPressSkillUI for the long press. HideSkillDetail clears skillDetailShowing and leaves the
 * panel popup to HideIE, which gives up when a new show has set the flag again.
 */
#include "battle/ui/VSSkillDetailUIControl.h"

#include "battle/ui/VSSkillDetailChildItemControl.h"
#include "battle/ui/VSSkillParts.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

void VSSkillDetailUIControl::ShowSkillDetail(SceneObject* parentTf, const std::string& skillID, int lv,
                                             int runR, const std::string& skillIDAdd, int lvAdd,
                                             const GenDataPtr&) {
    if (parentTf == nullptr) return;
    if (!UIClass::CaseResInList(prefabUrl) || !UIClass::CaseResDone(prefabUrl)) {
        UIClass::PreloadPrefab({prefabUrl});
        // Hosted on the parent (a part of the battle window): the wait ends with its battle.
        platform::RoutineHost::OnObject(parentTf)
            .Start(WaitTemplateIE(parentTf, skillID, lv, runR, skillIDAdd, lvAdd))
            .Detach();
        return;
    }
    // The popup may have been destroyed along with its parent; the raw pointer would then dangle,
    // so the weak handle decides whether it can be reused.
    if (pubLife_.expired()) pubSkillDetailObj = nullptr;
    if (pubSkillDetailObj == nullptr) {
        pubSkillDetailObj = UIClass::GetUIComp_Buff(prefabUrl, parentTf);
        if (pubSkillDetailObj == nullptr) return;
        pubLife_ = pubSkillDetailObj->Handle();
    }
    // A reused popup may still hang under another parent.
    pubSkillDetailObj->SetParent(parentTf, false);
    if (auto* ui = pubSkillDetailObj->GetComponent<TezUIBase>()) {
        ui->X.val = 0;
        ui->Y.val = 0;
        ui->Width.val = 100;
        ui->Width.unit = SetType::Percent;
        platform::RectTransform& rect = ui->GetRectTransform();
        // With offsets of 0, pivot and anchors at {0.5, 1} hang the popup from the top middle of
        // its parent.
        rect.SetPivot({0.5f, 1});
        rect.SetAnchors({0.5f, 1});
        ui->AdjustInfo(true);
    }
    if (auto* popup = pubSkillDetailObj->GetComponent<VSSkillDetailUIControl>())
        popup->SetSkill(skillID, lv, runR, skillIDAdd, lvAdd);
    skillDetailShowing = true;
}

// The strings are taken by value, because the routine outlives the references its caller was
// given.
platform::Routine VSSkillDetailUIControl::WaitTemplateIE(SceneObject* parentTf, std::string skillID, int lv,
                                                         int runR, std::string skillIDAdd, int lvAdd) {
    co_await platform::NextFrame();
    while (!UIClass::CaseResDone(prefabUrl)) co_await platform::WaitSeconds(waitfor1f);
    ShowSkillDetail(parentTf, skillID, lv, runR, skillIDAdd, lvAdd, nullptr);
}

void VSSkillDetailUIControl::HideUI() {
    if (longPressSkillUI == nullptr) return;
    SceneObject* tip = longPressSkillUI->Object();
    longPressSkillUI = nullptr;
    if (tip != nullptr) UIClass::DisUIComp_Buff(tip);
}

void VSSkillDetailUIControl::HideSkillDetail(bool rightNow) {
    HideUI();
    skillDetailShowing = false;
    // Hosted on the persistent object, so the delayed return does not depend on the popup or its
    // parent staying alive.
    platform::RoutineHost::Persistent().Start(HideIE(rightNow)).Detach();
}

// The two waits add up to 0.2 s. A ShowSkillDetail at 0.1 s sets skillDetailShowing again, and the
// popup is kept.
platform::Routine VSSkillDetailUIControl::HideIE(bool rightNow) {
    if (!rightNow) {
        co_await platform::WaitSeconds(waitfor1f);
        co_await platform::WaitSeconds(waitfor1f);
    }
    // Shown again meanwhile: it stays.
    if (skillDetailShowing || pubSkillDetailObj == nullptr) co_return;
    SceneObject* popup = pubSkillDetailObj;
    pubSkillDetailObj = nullptr;
    // A popup already destroyed has nothing to return; just the pointers are reset.
    if (!pubLife_.expired()) UIClass::DisUIComp_Buff(popup);
    pubLife_.reset();
}

void VSSkillDetailUIControl::SetSkill(const std::string& _skillID, int _lv, int _runR,
                                      const std::string& _skillIDAdd, int _lvAdd) {
    VSSkillParts::SetAlpha(Object(), 0);
    skillID = _skillID;
    lv = _lv;
    runR = _runR;
    skillIDAdd = _skillIDAdd;
    lvAdd = _lvAdd;
    RefreshUi();
}

void VSSkillDetailUIControl::IntUiFunc() {
    SkillInfoUI = GetComponentByObjName<VSSkillDetailChildItemControl>("SkillInfoUI");
    AddSkillInfoUI = GetComponentByObjName<VSSkillDetailChildItemControl>("AddSkillInfoUI");
    UIContainer = GetObjByName("UIContainer");
    Space1Line = GetObjByName("Space1Line");
    Space2 = GetComponentByObjName<TezUIBase>("Space2");
}

void VSSkillDetailUIControl::DisUiFunc() {
    settleCor_.Stop();
    SkillInfoUI = AddSkillInfoUI = nullptr;
    UIContainer = Space1Line = nullptr;
    Space2 = nullptr;
}

void VSSkillDetailUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // The long-press popup runs with the automatic hide off, so a cleared popup gets it back for
    // its next use.
    updateAutoHide = true;
    if (longPressSkillUI == this) longPressSkillUI = nullptr;
}

void VSSkillDetailUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (SkillInfoUI != nullptr) SkillInfoUI->SetGenSkill(skillID, lv, runR);
    const bool added = !skillIDAdd.empty();
    if (AddSkillInfoUI != nullptr) AddSkillInfoUI->Object()->SetActive(added);
    if (Space2 != nullptr) Space2->Object()->SetActive(added);
    VSSkillParts::SetActive(Space1Line, added);
    // The item is activated above before it is filled, because its refresh starts the layout
    // routine only on an active object.
    if (added && AddSkillInfoUI != nullptr) AddSkillInfoUI->SetGenSkill(skillIDAdd, lvAdd, -1);
    settleCor_.Stop();
    if (Object() != nullptr && Object()->ActiveInHierarchy())
        settleCor_ = platform::RoutineHost::OnObject(Object()).Start(SettleIE(Object()->Handle(), this));
}

// Visible only once the three passes have given the popup its size.
platform::Routine VSSkillDetailUIControl::SettleIE(std::weak_ptr<SceneObject> life,
                                                   VSSkillDetailUIControl* self) {
    // The items lay themselves out one frame after their refresh; waiting two frames lets that
    // finish before the sizes are taken. After each pause life is checked before self is used, as
    // the popup may be gone by then.
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    auto pass = [](SceneObject* o, bool children) {
        if (o == nullptr) return;
        if (auto* ui = o->GetComponent<TezUIBase>()) ui->AdjustInfo(children);
    };
    pass(self->Object(), false);
    if (self->SkillInfoUI != nullptr) pass(self->SkillInfoUI->Object(), true);
    if (self->AddSkillInfoUI != nullptr && self->AddSkillInfoUI->Object()->ActiveSelf())
        pass(self->AddSkillInfoUI->Object(), true);
    pass(self->UIContainer, true);
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    pass(self->Object(), false);
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    VSSkillParts::SetAlpha(self->Object(), 1);
}

void VSSkillDetailUIControl::Update() {
    TezCtrlExtend::Update();
    if (!updateAutoHide || UIContainer == nullptr || !platform::Input::GetMouseButton(0)) return;
    const auto* rect = platform::RectTransform::Find(UIContainer);
    // A button held outside gets here every frame and starts a HideIE each time; the first to
    // finish clears pubSkillDetailObj, and the others then find it null and end.
    if (rect != nullptr && !UIClass::CaseUIArea(*rect, platform::Input::MousePosition()))
        HideSkillDetail(false);
}

}  // namespace tez
