// The element base's pointer side: its timing rules, long press, pass-through, and the look-up
// of its window and control.
#include <cmath>
#include <string>

#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::PointerEventData;
using platform::SceneObject;

// Truncation drops the fraction of a millisecond: 2.0459 s gives 2045.
int64_t TezUIBase::NowMilliseconds() {
    return static_cast<int64_t>(platform::Engine::RealtimeSinceStartup() * 1000);
}

// The press is recorded in isDown before the mouseEvent test, so an element that ignores events
// still counts as pressed. The down time and position stored here are what OnPointerClick later
// measures against.
void TezUIBase::OnPointerDown(PointerEventData& eventData) {
    isDown = true;
    if (!mouseEvent) return;
    if (caseDownPos_) downPos_ = eventData.position;
    downTime_ = NowMilliseconds();
    ModManage::ObjDown(ModId(), objName, std::any(&eventData), ControlGameObjectContainSelf());
    // A routine left from an earlier press must end before its handle is overwritten, or two could
    // report.
    StopLongPress();
    if (longPressSwitch_ && Object() != nullptr)
        longPressCor_ = platform::RoutineHost::OnObject(Object()).Start(LongPressIE(eventData, objName));
    if (clickThrough) PassEvent(eventData, platform::EventKind::PointerDown);
}

void TezUIBase::OnPointerUp(PointerEventData& eventData) {
    nearUIUpTime = platform::Engine::RealtimeSinceStartup();
    if (!mouseEvent) return;
    // A release before the long-press time is up cancels the routine, so no long press is reported
    // for it.
    StopLongPress();
    ModManage::ObjUp(ModId(), objName, std::any(&eventData), ControlGameObjectContainSelf());
    if (clickThrough) PassEvent(eventData, platform::EventKind::PointerUp);
}

void TezUIBase::OnPointerClick(PointerEventData& eventData) {
    if (!mouseEvent) return;
    // Passed-on and simulated events carry no click time and are never too slow.
    if (ClickOvertime() && eventData.clickTime > 0) return;
    if (caseDownPos_) {
        // The straight distance from the press, moved 3 and 4 pixels gives 5, is converted to
        // centimetres, so the 0.2 cm tolerance does not depend on pixel density.
        const platform::Vector2 d = eventData.position - downPos_;
        const float px = std::sqrt(d.x * d.x + d.y * d.y);
        if (Pix2Val(px, SetType::CM, 0, platform::Vector2{}, 1) > 0.2f) return;
    }
    // The click may close the window and destroy this element: what comes after is read first.
    const bool through = clickThrough;
    const std::string sound = GetClickSoundID();
    const std::weak_ptr<platform::SceneObject> life = Object()->Handle();
    ModManage::ObjClick(ModId(), objName, std::any(&eventData), ControlGameObjectContainSelf());
    // The object can still be held in memory though already destroyed, so both are tested. From
    // here on only locals are used unless it is alive; the sound plays either way.
    const std::shared_ptr<platform::SceneObject> still = life.lock();
    if (through && still != nullptr && !still->IsDestroyed())
        PassEvent(eventData, platform::EventKind::PointerClick);
    if (!sound.empty()) BridgingClass::Current().AudioManagerClick(sound);
}

void TezUIBase::SimulateClick() {
    if (Object() == nullptr || !Object()->ActiveInHierarchy()) return;
    PointerEventData data = platform::EventSystem::NewPointerEvent();
    data.clickTime = 0;
    OnPointerClick(data);
}

std::string TezUIBase::GetClickSoundID() {
    return clickSouID == "noVoice" ? std::string() : clickSouID;
}

// The warning and the result use different limits. With a long press of 0.8 s, 900 ms is over the
// limit but logs nothing; with one of 2 s, 1600 ms logs yet returns false.
bool TezUIBase::ClickOvertime() {
    const int64_t elapsed = NowMilliseconds() - downTime_;
    if (elapsed > clickMaxTime) Logger::Warning("clickOvertime:" + std::to_string(elapsed));
    const int64_t limit = longPressSwitch_ ? static_cast<int64_t>(longPressBeginTime_ * 1000) : clickMaxTime;
    return elapsed > limit;
}

void TezUIBase::SetLongPress(float seconds) {
    longPressBeginTime_ = seconds;
    longPressSwitch_ = seconds != 0;
}

// The effect is hidden only while the routine runs, because a routine that finishes hides it
// itself.
void TezUIBase::StopLongPress() {
    if (!longPressCor_.IsRunning()) return;
    hideLongPressEffect();
    longPressCor_.Stop();
}

// Event and name are copies, since the routine outlives the pointer call, and the name reported is
// the one at the press. For t = 1 it waits 0.2 s, shows the effect, waits 0.8 s and reports; for t
// = 0.15 it shows at once and waits 0.15 s.
platform::Routine TezUIBase::LongPressIE(PointerEventData eventData, std::string name) {
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    const auto gone = [&life] {
        const auto o = life.lock();
        return o == nullptr || o->IsDestroyed();
    };
    // Read once, so a later SetLongPress does not change a press already under way.
    const float t = longPressBeginTime_;
    // A press shorter than 0.2 s shows nothing.
    if (t > 0.2f) {
        co_await platform::WaitRealSeconds(0.2);
        // The element may go away during a wait, so its members are touched only after this test.
        if (gone()) co_return;
    }
    showLongPressEffect(t);
    co_await platform::WaitRealSeconds(t > 0.2f ? t - 0.2 : t);
    if (gone()) co_return;
    hideLongPressEffect();
    ModManage::ObjLongPress(ModId(), name, std::any(&eventData), ControlGameObjectContainSelf());
}

void TezUIBase::PassEvent(PointerEventData& data, platform::EventKind kind) {
    const double now = platform::Engine::RealtimeSinceStartup();
    // The count restarts on the first call and once more than a second has passed since the period
    // began; within a period the tenth pass is dropped.
    if (PassEventTime < 0 || now - PassEventTime > 1) {
        PassEventTime = now;
        PassEventNum = 0;
    }
    if (PassEventNum >= kPassEventMax) return;
    // Counted before the event is handed on, so a receiver that passes it on again draws on the
    // same allowance and a chain ends.
    ++PassEventNum;
    // The object actually hit may differ from this element's own, which serves only when the event
    // names none.
    const SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();
    if (current == nullptr) current = Object();
    SceneObject* next = nullptr;
    for (const platform::RaycastResult& hit : platform::EventSystem::RaycastAll(data.position)) {
        SceneObject* o = hit.gameObject.Get();
        if (o == nullptr || o == current) continue;
        next = o;
        break;
    }
    if (next == nullptr) return;
    // Zero exempts the receiver's click from the time limit, as its own down time may be old. The
    // event is shared, so the caller sees the change too.
    data.clickTime = 0;
    platform::ExecuteEvents::Execute(next, data, kind);
}

std::string TezUIBase::ModId() {
    if (isDestroy || Object() == nullptr) return std::string();
    // A real id stays cached even if the element moves to another window, until MODID is emptied.
    if (MODID.empty() || MODID == ModManage::kNoMod || MODID == "noname0") MODID = GetModId(Object());
    return MODID;
}

std::string TezUIBase::GetModId(const SceneObject* object) {
    const TezModBase* mod = GetModBase(object);
    return mod != nullptr ? mod->MODID : std::string(ModManage::kNoMod);
}

// The search starts at the object itself, so the innermost window wins.
TezModBase* TezUIBase::GetModBase(const SceneObject* object) {
    for (const SceneObject* o = object; o != nullptr; o = o->Parent())
        if (auto* mod = o->GetComponent<TezModBase>()) return mod;
    return nullptr;
}

// The cache is weak, so a destroyed control is looked up again. The fallback to the own object is
// cached as well, so moving under a control has no effect until the cache is reset.
SceneObject* TezUIBase::ControlGameObject() {
    if (const auto cached = controlGameObject_.lock(); cached != nullptr && !cached->IsDestroyed())
        return cached.get();
    SceneObject* found = GetControlGameObject(Object());
    if (found != nullptr) controlGameObject_ = found->Handle();
    return found;
}

// Starts at the parent, so a control on the object itself does not end the search;
// ControlGameObjectContainSelf handles that case.
SceneObject* TezUIBase::GetControlGameObject(SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (SceneObject* o = object->Parent(); o != nullptr; o = o->Parent())
        if (o->GetComponent<TezControlBase>() != nullptr) return o;
    return object;
}

SceneObject* TezUIBase::ControlGameObjectContainSelf() {
    const auto* own = Object() != nullptr ? Object()->GetComponent<TezControlBase>() : nullptr;
    if (own != nullptr && own->IsSelfFun()) return Object();
    return ControlGameObject();
}

void TezUIBase::SetSaturationBrightness(float saturation, float brightness) {
    if (Object() != nullptr) refSaturationBrightness(*Object(), saturation, brightness);
}

void TezUIBase::DisAllEvent() {
    if (Object() == nullptr) return;
    for (platform::Image* image : Object()->GetComponentsInChildren<platform::Image>(true))
        image->SetRaycastTarget(false);
}

void TezUIBase::ShowGetGrayTmp() const {
    Logger::Error("grayTmp:" + std::string(grayTmp_ ? "True" : "False"));
}

// The running press is stopped first, which also hides its effect. Forgetting the control lets a
// reused element find the one around its new place.
void TezUIBase::ClearPointer() {
    StopLongPress();
    if (!isDestroy) SetLongPress(0);
    controlGameObject_.reset();
}

}  // namespace tez
