/*
 * Carries a press from pointer down through to click. OnPointerDown applies the pressed look
 * relative to the rest position and scale that the last layout pass recorded. OnPointerUp starts a
 * routine that restores them at the end of the frame and then calls OnPointerClick, which locks
 * the button and times SetCanClick to unlock it. canClick_ decides whether a press is acted on,
 * upCallClick_ lets a click through only after a recovery, and butReSize keeps layout passes off
 * the shrunk rectangle.
 */
#include "ui/controls/SimpleButton.h"

#include "core/Logger.h"
#include "platform/frame/TimedCalls.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"

namespace tez {

namespace {

// The first active image element on the object or below it, depth first.
ImageControlBase* FirstActiveImage(platform::SceneObject* object) {
    // An inactive object closes off its whole branch. The button's own object counts too, so on an
    // inactive button SetImage changes nothing.
    if (object == nullptr || !object->ActiveInHierarchy()) return nullptr;
    if (auto* image = object->GetComponent<ImageControlBase>()) return image;
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (ImageControlBase* found = FirstActiveImage(object->GetChild(i))) return found;
    }
    return nullptr;
}

}  // namespace

void SimpleButton::BindMethods(platform::MethodTable<SimpleButton>& t) {
    // The string is the one that OnPointerClick and SetCanClick pass to TimedCalls, so a rename
    // has to change all of them together.
    t.Class("SimpleButton").Method("SetCanClick", &SimpleButton::SetCanClick);
}

std::string SimpleButton::ModId() const {
    // The walk starts at the button's own object and stops at the first window component it meets.
    for (platform::SceneObject* o = Object(); o != nullptr; o = o->Parent()) {
        if (const auto* mod = o->GetComponent<TezModBase>()) return mod->MODID;
    }
    return "noMod0";
}

void SimpleButton::SetLocked(bool on) {
    if (on) {
        // The manual lock outranks the request: while butLocked_ is true, SetLocked(true) leaves
        // the button unclickable and its children gray.
        canClick_ = !butLocked_;
        SetChildrenGray(butLocked_);
    } else {
        canClick_ = false;
        SetChildrenGray(true);
    }
}

void SimpleButton::LockedButton(bool locked) {
    if (locked == butLocked_) return;
    // Stored before the call because SetLocked(true) reads it; with the old value a release would
    // leave the button locked.
    butLocked_ = locked;
    SetLocked(!locked);
}

void SimpleButton::SetCanClick() {
    SetLocked(true);
    // Each -1 takes back the +1 added by OnPointerClick, so both flags have to keep their values
    // while the lock lasts.
    if (DisableMouseEvent) ModManage::SetDisableMouseEventVal(ModId(), objName, -1);
    if (DisableClose) ModManage::SetDisableClose(ModId(), objName, -1);
    platform::TimedCalls::CancelInvoke(this, "SetCanClick");
}

void SimpleButton::SetImage(const std::string& imageName) {
    ImageControlBase* image = FirstActiveImage(Object());
    if (image == nullptr) return;
    image->SetImageName(imageName);
    image->AdjustOtherInfo();
}

void SimpleButton::SetAlpha(float alpha) {
    auto* group = Object()->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = Object()->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(alpha);
}

void SimpleButton::SetChildrenGray(bool gray) {
    for (const auto& child : Object()->Children()) {
        if (auto* element = child->GetComponent<TezUIBase>()) element->SetGray(gray);
    }
}

void SimpleButton::RecoveryScaleFun() {
    platform::RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(tmpPos_);
    const platform::Vector3 scale = rect.LocalScale();
    rect.SetLocalScale({tmpScale_.x, tmpScale_.y, scale.z});
    SetAlpha(1);
    // Lets through the click that RecoveryIE makes right after this call.
    upCallClick_ = true;
    butReSize = false;
}

std::string SimpleButton::GetClickSoundID() {
    if (clickSouID == "noVoice") return "";
    if (clickSouID.empty()) return "click";
    return clickSouID;
}

void SimpleButton::SimulateClick() {
    if (Object() == nullptr || !Object()->ActiveInHierarchy()) return;
    platform::PointerEventData down;
    OnPointerDown(down);
    platform::PointerEventData up;
    OnPointerUp(up);
}

void SimpleButton::SetTextKey(const std::string& /*textKey*/) {
    Logger::Error(kSetTextKeyError);
}

void SimpleButton::OnPointerDown(platform::PointerEventData& eventData) {
    // Also while locked: the map must not pan under a press on the UI.
    isDown = true;
    if (!canClick_) return;
    SetImage(DownImageNmae);
    platform::RectTransform& rect = GetRectTransform();
    const platform::Vector2 pivot = rect.Pivot();
    const platform::Rect r = rect.GetRect();
    const float s = mouseDownScale;
    // The scale's z stays: a zero depth scale would make the element's placement singular for
    // the ray casts that invert it.
    const platform::Vector3 scale = rect.LocalScale();
    rect.SetLocalScale({s * tmpScale_.x, s * tmpScale_.y, scale.z});
    // Scaling works about the pivot, so the position shifts to keep the centre still. For pivot
    // (0, 1), size 100 x 40, rest scale 1 and s = 0.9, x moves by 0.5 * 100 * 0.1 = 5 and y by
    // -0.5 * 40 * 0.1 = -2.
    rect.SetAnchoredPosition({tmpPos_.x + (0.5f - pivot.x) * r.width * (1 - s),
                              tmpPos_.y + (0.5f - pivot.y) * r.height * (1 - s)});
    SetAlpha(mouseDownAlpha);
    butReSize = true;
    elementEvent(*this, "down", eventData);
}

void SimpleButton::OnPointerUp(platform::PointerEventData& eventData) {
    isDown = false;
    if (!canClick_) return;
    SetImage(DefImageName);
    upCallClick_ = false;
    // The routine holds its own copy of the event and a weak handle, since the object may be
    // destroyed before the frame ends.
    recovery_ = platform::RoutineHost::OnObject(Object()).Start(RecoveryIE(Object()->Handle(), eventData));
    elementEvent(*this, "up", eventData);
}

platform::Routine SimpleButton::RecoveryIE(std::weak_ptr<platform::SceneObject> life,
                                           platform::PointerEventData eventData) {
    co_await platform::EndOfFrame();
    if (life.expired()) co_return;
    RecoveryScaleFun();
    OnPointerClick(eventData);
}

void SimpleButton::OnPointerClick(platform::PointerEventData& eventData) {
    // The engine's own click comes in the release frame, before the recovery: always ignored.
    if (!upCallClick_ || !canClick_ || clickOvertime(*this)) return;
    // Used up at once, so one recovery allows one click.
    upCallClick_ = false;
    SetLocked(false);
    if (DisableClose) ModManage::SetDisableClose(ModId(), objName, 1);
    // Milliseconds to seconds: 200 gives 0.2. Dividing by a whole 1000 would cut that to 0.
    platform::TimedCalls::Invoke(this, "SetCanClick", ClickInterval / 1000.0);
    // The click may close the window and destroy this button: what comes after is read first.
    const bool disableMouse = DisableMouseEvent;
    const std::string modId = ModId(), name = objName;
    elementEvent(*this, "click", eventData);
    if (disableMouse) ModManage::SetDisableMouseEventVal(modId, name, 1);
}

void SimpleButton::AdjustInfo(bool includeChildren, bool delayPreAdjust) {
    // A pass now would let AdjustOtherInfoLast record the shrunk position and scale as the rest
    // state.
    if (butReSize) return;
    CanvasControl::AdjustInfo(includeChildren, delayPreAdjust);
}

void SimpleButton::AdjustOtherInfo() {
    // Before the first pass nowDefImageName has no value, which is unequal to any string, so that
    // pass applies the image.
    if (nowDefImageName != DefImageName) {
        nowDefImageName = DefImageName;
        SetImage(DefImageName);
    }
    CanvasControl::AdjustOtherInfo();
}

void SimpleButton::AdjustOtherInfoLast() {
    platform::RectTransform& rect = GetRectTransform();
    // The rest state that OnPointerDown scales from and RecoveryScaleFun puts back.
    tmpPos_ = rect.AnchoredPosition();
    const platform::Vector3 scale = rect.LocalScale();
    tmpScale_ = {scale.x, scale.y};
    CanvasControl::AdjustOtherInfoLast();
    SetImage(DefImageName);
}

void SimpleButton::InitOtherEdit() {
    nowDefImageName = DefImageName;
    SetImage(DefImageName);
}

void SimpleButton::ClearUI() {
    // Undoes a press that is still showing, so the cleared element is left in its rest state.
    if (butReSize) RecoveryScaleFun();
    CanvasControl::ClearUI();
}

}  // namespace tez
