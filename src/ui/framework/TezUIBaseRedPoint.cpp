// The element base's red points.
#include <algorithm>

#include "core/Logger.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/RedPointPar.h"
#include "ui/framework/RedPointXYInterval.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::SceneObject;
using platform::Vector2;

namespace {

// A handle can still lock after its object was destroyed, because another owner may hold the
// memory, so both conditions are checked.
bool Alive(const std::weak_ptr<SceneObject>& held) {
    const auto o = held.lock();
    return o != nullptr && !o->IsDestroyed();
}

}  // namespace

void TezUIBase::SetRedPointAutoRef(const RedPointCase& fun, float refTime_, float offsetX, float offsetY,
                                   SetType unit, const std::string& key, bool needCanvas_) {
    // Only condition, interval and key are compared. A call that differs just in offset, unit or
    // canvas returns here and keeps the running poll.
    if (autoRefFun.SameAs(fun) && refTime == refTime_ && redPointKey == key) return;
    StopRedPointAutoRef(false);
    // Checked after the stop, so a key that was clicked away leaves the element with no condition,
    // poll or badge.
    if (RedPointPar::Hidden(key)) return;
    if (const auto* xy = Object()->GetComponent<RedPointXYInterval>()) {
        offsetX = xy->offsetX.val;
        offsetY = xy->offsetY.val;
        // The unit of offsetX serves both axes: with {10, Percent} and {20, Pixel} the 20 is read
        // as a percentage too.
        unit = xy->offsetX.unit;
        refTime_ = xy->refTime;
    }
    if (!fun) Logger::Error("谁送了个空进来？？？ " + Object()->Name());
    autoRefFun = fun;
    // Set only after the stop above, which reads the former value to take the Canvas off the old
    // badge before it returns to the pool.
    needCanvas = needCanvas_;
    refTime = refTime_;
    offsetVal = {offsetX, offsetY};
    setType = unit;
    redPointKey = key;
    autoRefFunBackup = RedPointCase();
    modBaseObject.reset();
    if (SceneObject* mod = ModManage::GetModByID(ModId());
        mod != nullptr && mod->GetComponent<TezModBase>() != nullptr)
        modBaseObject = mod->Handle();
    StartRedPointPolling();
    if (Object()->ActiveInHierarchy()) {
        ForceRedPointCaseFun();
    } else {
        // Stops the poll just started but keeps the condition, so GoOnRedPointAutoRef can resume
        // it once the element is active.
        PauseRedPointAutoRef();
    }
}

void TezUIBase::StartRedPointPolling() {
    // Overwrites the handle of the previous routine, so callers make sure first that none is
    // running.
    redCoroutine = UIClass::StartRoutine(RedPointPollIE(Object()->Handle(), this));
}

// On the routine host, which outlives the element: the element's handle is checked at every step.
platform::Routine TezUIBase::RedPointPollIE(std::weak_ptr<SceneObject> life, TezUIBase* self) {
    co_await platform::NextFrame();
    for (;;) {
        // The handle is tested first because self is a raw pointer, and isDestroy may be read only
        // while the object is alive.
        if (!Alive(life) || self->isDestroy) co_return;
        self->ForceRedPointCaseFun();
        co_await platform::WaitSeconds(self->refTime);
    }
}

void TezUIBase::StopRedPointAutoRef(bool backupRefFun) {
    // Copied before the condition is emptied. Interval, offset, unit and key stay in their fields,
    // and ReStartRedPointAutoRef reads them from there.
    if (backupRefFun) autoRefFunBackup = autoRefFun;
    autoRefFun = RedPointCase();
    SetRedPointVisible(false);
    redCoroutine.Stop();
}

void TezUIBase::ReStartRedPointAutoRef() {
    if (!autoRefFunBackup) return;
    // A copy is needed because SetRedPointAutoRef takes a reference and empties autoRefFunBackup
    // on its way. If the key is hidden it returns before that, and the backup remains for a later
    // restart.
    const RedPointCase backup = autoRefFunBackup;
    SetRedPointAutoRef(backup, refTime, offsetVal.x, offsetVal.y, setType, redPointKey, needCanvas);
}

void TezUIBase::PauseRedPointAutoRef() {
    if (!autoRefFun || !redCoroutine.IsRunning()) return;
    redCoroutine.Stop();
    SetRedPointVisible(false);
}

void TezUIBase::GoOnRedPointAutoRef(bool refNow) {
    if (!autoRefFun || redCoroutine.IsRunning()) return;
    StartRedPointPolling();
    if (refNow) ForceRedPointCaseFun();
}

// False means either that the condition does not hold or that it was not asked.
bool TezUIBase::ForceRedPointCaseFun() {
    if (!autoRefFun || ModId().empty()) return false;
    if (Alive(modBaseObject)) {
        auto* mod = modBaseObject.lock()->GetComponent<TezModBase>();
        // Leaves before SetRedPointVisible, so a badge already showing stays frozen while its
        // window is not at work.
        if (mod != nullptr && !mod->IsRedPointWorked()) return false;
    }
    const bool visible = autoRefFun.call();
    SetRedPointVisible(visible);
    return visible;
}

void TezUIBase::ClickHideOpen() {
    if (redPointKey.empty()) {
        Logger::Warning("必须要设定了key的红点才支持点击关闭功能。");
        return;
    }
    ClickHide = true;
}

void TezUIBase::ClickHideClose() {
    if (redPointKey.empty()) return;
    ClickHide = false;
    // The hidden list is shared by key, so this frees the key for every element that uses it.
    std::erase(RedPointPar::hideRP, redPointKey);
}

void TezUIBase::CaseStopRedPointAutoRef() {
    if (!autoRefFun || redPointKey.empty()) return;
    if (ClickHide) {
        const std::string key = redPointKey;
        StopRedPointAutoRef(false);
        RedPointPar::Hide(key);
    }
    if (auto* par = Object()->GetComponent<RedPointPar>()) par->StopRedPointAutoRef();
}

void TezUIBase::SetRedPointVisible(bool visible) {
    _redPointVisible = visible;
    RefRedPoint();
}

SceneObject* TezUIBase::RedPointObject() const {
    return Alive(redPointGB) ? redPointGB.lock().get() : nullptr;
}

void TezUIBase::InitRedPoint() {
    if (RedPointObject() != nullptr || isDestroy) return;
    SceneObject* badge = UIClass::GetUIComp_Buff(kRedPointPrefab, Object());
    if (badge == nullptr) return;
    redPointGB = badge->Handle();
    // A raw pointer into the badge, usable only while RedPointObject() still returns it.
    rtRedPointGB = &platform::RectTransform::Of(*badge);
    RedPointReSize();
    if (needCanvas && badge->GetComponent<platform::Canvas>() == nullptr)
        badge->AddComponent<platform::Canvas>();
}

void TezUIBase::RefRedPoint() {
    if (_redPointVisible) {
        InitRedPoint();
        if (RedPointObject() == nullptr || !Object()->ActiveInHierarchy()) return;
        setCoordCor.Stop();
        SetCoordinate();
        // Places the badge a second time in the next frame, when the element's rectangle may have
        // changed. The earlier routine is stopped first, so one at most is pending.
        setCoordCor =
            platform::RoutineHost::OnObject(Object()).Start(SetCoordinateIE(Object()->Handle(), this));
        return;
    }
    SceneObject* badge = RedPointObject();
    if (badge == nullptr) {
        redPointGB.reset();
        rtRedPointGB = nullptr;
        return;
    }
    if (needCanvas) {
        // Pooled badges are reused, so the Canvas added for this element must not travel on to the
        // next one.
        if (auto* canvas = badge->GetComponent<platform::Canvas>()) badge->RemoveComponent(canvas);
    }
    UIClass::DisUIComp_Buff(badge);
    redPointGB.reset();
    rtRedPointGB = nullptr;
}

platform::Routine TezUIBase::SetCoordinateIE(std::weak_ptr<SceneObject> life, TezUIBase* self) {
    co_await platform::NextFrame();
    if (Alive(life)) self->SetCoordinate();
}

void TezUIBase::RedPointReSize() {
    if (RedPointObject() == nullptr || rtRedPointGB == nullptr) return;
    // A share of the screen height: 28.8 px on a 1920 px screen means 0.015.
    const float side = pointSize() * static_cast<float>(TezSceneBase::screenHeight);
    rtRedPointGB->SetSizeDelta({side, side});
}

void TezUIBase::SetCoordinate() {
    SceneObject* badge = RedPointObject();
    if (badge == nullptr || rtRedPointGB == nullptr) return;
    const platform::Rect own = GetRectTransform().GetRect();
    const Vector2 size{own.width, own.height};
    const float insetX = Val2Pix(offsetVal.x, setType, 0, size, 1);
    const float insetY = Val2Pix(offsetVal.y, setType, 1, size, 1);
    const Vector2 extra{size.x * redPointOffset.x / 100, size.y * redPointOffset.y / 100};
    // Measured from the top left, x to the right and y upwards. On a 200 px wide element an inset
    // of 21.6 px gives (178.4, -21.6) when redPointOffset is zero.
    rtRedPointGB->SetAnchoredPosition({size.x - insetX + extra.x, -insetY + extra.y});
    const Vector2 scale = UIClass::GetRealScale(badge, {1, 1}, "gameCanvas");
    // The inverse scale cancels that of the containers: inside one scaled by 2 the badge gets 0.5
    // and keeps its screen size. A zero scale falls back to 1 instead of dividing by zero.
    badge->GetTransform().SetLocalScale({scale.x != 0 ? 1 / scale.x : 1, scale.y != 0 ? 1 / scale.y : 1, 0});
}

}  // namespace tez
