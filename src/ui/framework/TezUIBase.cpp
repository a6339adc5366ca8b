/*
 * Turns an element's position and size, each held as a number with a unit, into pixels and writes
 * them to its rect. AdjustInfo is the centre: it takes a reference size from the parent,
 * grandparent or game canvas, adds the offset of a followed sibling, converts, writes, and then
 * passes on to the children and to the element given to SetPreUIBase. InitVal must run before it,
 * since it records the units that let a later change of unit keep the same pixels. Delayed passes
 * are routines that check the object is still alive before they call AdjustInfo.
 */
#include "ui/framework/TezUIBase.h"

#include <stdexcept>
#include <unordered_set>

#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

// Math.Round(value, 4) of the float promoted to double: halves to even.
float Round4(float v) {
    // For example, 1.23456 becomes 12345.6, rounds to 12346 and returns as 1.2346.
    return static_cast<float>(NumberUtils::RoundHalfToEven(static_cast<double>(v) * 10000.0) / 10000.0);
}

// Reached for the Percent unit alone, so an axis other than 0 or 1 throws there and goes unnoticed
// with the other units.
float AxisOf(Vector2 v, int axis) {
    if (axis == 0) return v.x;
    if (axis == 1) return v.y;
    throw std::out_of_range("Index was outside the bounds of the array.");
}

// A null object or one without a rect counts as size zero, which makes a percentage of it 0
// pixels.
Vector2 RectSize(const SceneObject* object) {
    const RectTransform* rect = object != nullptr ? RectTransform::Find(object) : nullptr;
    return rect != nullptr ? rect->GetRect().Size() : Vector2{};
}

}  // namespace

// Percent is taken of the reference size along the axis: 50 on a width of 1080 gives 540.
// parentSize matters to Percent alone and basPix to SameScale alone. A unit outside the
// enumerators returns the value unchanged.
float TezUIBase::Val2Pix(float val, SetType unit, int axis, Vector2 parentSize, float basPix) {
    switch (unit) {
        case SetType::Pixel:
            return val;
        case SetType::CM:
            return val * UIClass::CMScale();
        case SetType::SameScale:
            return val * basPix;
        case SetType::Percent:
            return AxisOf(parentSize, axis) * val * 0.01f;
    }
    return val;
}

// Inverse of Val2Pix: 540 pixels on a width of 1080 give 50 percent. A zero basPix is replaced by
// 0.01 and a zero size by 1 to avoid dividing by zero, so in those cases converting back does not
// return the same pixels.
float TezUIBase::Pix2Val(float px, SetType unit, int axis, Vector2 parentSize, float basPix) {
    switch (unit) {
        case SetType::Pixel:
            return px;
        case SetType::CM:
            return px / UIClass::CMScale();
        case SetType::SameScale:
            return px / (basPix == 0 ? 0.01f : basPix);
        case SetType::Percent: {
            const float size = AxisOf(parentSize, axis);
            return px / (size == 0 ? 1.0f : size) * 100;
        }
    }
    return px;
}

// A parent passed in is used as it is; nextParent counts only when the parent is looked up here.
float TezUIBase::Val2Pix(float val, SetType unit, int axis, float basPix, const SceneObject* parent) const {
    return Val2Pix(val, unit, axis, RectSize(parent != nullptr ? parent : GetParentTransform()), basPix);
}

float TezUIBase::Pix2Val(float px, SetType unit, int axis, float basPix) const {
    return Pix2Val(px, unit, axis, RectSize(GetParentTransform()), basPix);
}

// Without nextParent this is the direct parent. With it, an element carrying
// TezUIBase_ByGameCanvas gets the game canvas, or its topmost ancestor while no canvas is
// registered; other elements get the grandparent, which is null when the parent is a root.
SceneObject* TezUIBase::GetParentTransform() const {
    SceneObject* parent = Object() != nullptr ? Object()->Parent() : nullptr;
    if (!nextParent || parent == nullptr) return parent;
    if (Object()->GetComponent<TezUIBase_ByGameCanvas>() != nullptr) {
        if (RectTransform* canvas = UIClass::gameCanvasRectTransform()) return canvas->Object();
        SceneObject* root = Object();
        while (root->Parent() != nullptr) root = root->Parent();
        return root;
    }
    return parent->Parent();
}

// Starts from the parent's rect and lets ByScreen replace parts of it. byWidth wins over
// byVerticalWidth, and the side insets come off whichever width resulted. With a ratio of 1.5, a
// canvas of 680 and a screen of 1000, the width is min(1020, 1000) = 1000; insets of 7 and 9 then
// leave 984.
Vector2 TezUIBase::ParentSize(const RectTransform& parent) const {
    Vector2 size = parent.GetRect().Size();
    if (const ByScreen* by = Object()->GetComponent<ByScreen>()) {
        if (by->byWidth) {
            size.x = static_cast<float>(TezSceneBase::screenWidth);
        } else if (by->byVerticalWidth) {
            size.x = std::min(by->byVerticalWidthRatio * static_cast<float>(TezSceneBase::gameCanvasWidth),
                              static_cast<float>(TezSceneBase::screenWidth));
        }
        if (by->decScreenLR)
            size.x -= static_cast<float>(TezSceneBase::screenLeft + TezSceneBase::screenRight);
        if (by->byHeight) size.y = static_cast<float>(TezSceneBase::screenHeight);
    }
    return size;
}

// With nextParent the size from ParentSize, screen changes included, is replaced by that of the
// game canvas or grandparent. It remains the fallback when the grandparent is missing or has no
// rect. Object()->Parent() must not be null; both callers check that.
Vector2 TezUIBase::PercentReference(Vector2 parentSize) const {
    if (!nextParent) return parentSize;
    if (Object()->GetComponent<TezUIBase_ByGameCanvas>() != nullptr) return RectSize(GetParentTransform());
    const SceneObject* grand = Object()->Parent()->Parent();
    if (grand == nullptr || RectTransform::Find(grand) == nullptr) return parentSize;
    return RectSize(grand);
}

RectTransform& TezUIBase::GetRectTransform() {
    if (rect_ == nullptr) rect_ = &RectTransform::Of(*Object());
    return *rect_;
}

void TezUIBase::InitVal() {
    SceneObject* parent = Object()->Parent();
    // The parent has no rect, so nothing can be measured. Leaving here also leaves unitsRecorded
    // unset, and a later AdjustInfo then adopts the current units without converting.
    if (parent != nullptr && RectTransform::Find(parent) == nullptr) {
        Logger::Warning("神奇警告，这个东西哪儿来的，为什么此时执行awake，难道是才创建就立刻还给缓存了：" +
                        Object()->Name());
        return;
    }
    // Must come before GetFollowPos, which converts X and Y with parentsizeDelta when the followed
    // sibling is hidden.
    if (parent != nullptr) parentsizeDelta = PercentReference(ParentSize(*RectTransform::Find(parent)));
    const Vector2 follow = GetFollowPos();
    mFollowPosX = follow.x;
    mFollowPosY = follow.y;
    RectTransform& rect = GetRectTransform();
    // The follow offset is taken out because AdjustInfo adds it again when it writes the position.
    mX = rect.AnchoredPosition().x - follow.x;
    mY = rect.AnchoredPosition().y - follow.y;
    mW = rect.GetRect().width;
    mH = rect.GetRect().height;
    _xUnit = X.unit;
    _yUnit = Y.unit;
    _widthUnit = Width.unit;
    _heightUnit = Height.unit;
    unitsRecorded = true;
    InitOtherVal();
}

void TezUIBase::AdjustInfo(bool includeChildren, bool delayPreAdjust) {
    // 1. Nothing to lay out.
    if (isDestroy || Object() == nullptr || Object()->IsDestroyed() || adjustInfoPause) return;
    // This pass takes the place of a pending one from DelayAdjustInfo.
    StopDelayCor();
    SceneObject* parent = Object()->Parent();
    if (parent == nullptr) return;
    const RectTransform* parentRect = RectTransform::Find(parent);
    if (parentRect == nullptr) {
        Logger::Info("缓存中的物品为什么要 AdjustInfo " + Object()->Name() + ", " + parent->Name());
        return;
    }
    // 2-4. Reference sizes and the follow offset.
    parentsizeDelta = PercentReference(ParentSize(*parentRect));
    const Vector2 follow = GetFollowPos();
    mFollowPosX = Round4(follow.x);
    mFollowPosY = Round4(follow.y);
    CaseValue();
    // 6-7. SameScale is no unit of an element's own geometry; a changed unit keeps the pixels.
    struct Slot {
        ValType& value;
        SetType& recorded;
        int axis;
    } slots[] = {{X, _xUnit, 0}, {Y, _yUnit, 1}, {Width, _widthUnit, 0}, {Height, _heightUnit, 1}};
    // Restoring the recorded unit before the next loop makes the two equal, so the number is not
    // converted.
    for (Slot& s : slots) {
        if (s.value.unit == SetType::SameScale) s.value.unit = s.recorded;
    }
    // If a width of 50 Percent in a parent of 1080 is switched to Pixel, the old unit gives 540
    // pixels and the number becomes 540, so the element keeps its size. Without recorded units
    // there is nothing to convert from, and the current unit is simply adopted.
    for (Slot& s : slots) {
        if (!unitsRecorded) s.recorded = s.value.unit;
        if (s.value.unit == s.recorded) continue;
        const float px = Val2Pix(s.value.val, s.recorded, s.axis, parentsizeDelta, 1);
        s.value.val = Pix2Val(px, s.value.unit, s.axis, parentsizeDelta, 1);
        s.recorded = s.value.unit;
    }
    AdjustOtherInfo();
    // 9-10. Pixels.
    if (KeepScale == KeepType::byHeight) {
        mH = Val2Pix(Height.val, Height.unit, 1, parentsizeDelta, 1);
        mW = mH * KeepValue;
    } else {
        mW = Val2Pix(Width.val, Width.unit, 0, parentsizeDelta, 1);
        mH = KeepScale == KeepType::byWidth ? mW * KeepValue
                                            : Val2Pix(Height.val, Height.unit, 1, parentsizeDelta, 1);
    }
    mX = Val2Pix(X.val, X.unit, 0, parentsizeDelta, 1);
    mY = Val2Pix(Y.val, Y.unit, 1, parentsizeDelta, 1);
    if (const ByScreen* by = Object()->GetComponent<ByScreen>()) {
        // Shifts the position out of the game canvas's own offset: with gameCanvasX at 160, an X
        // of 0 becomes -160, which is the screen's left edge for an element at the canvas's left.
        if (by->decGameCanvasX) mX -= static_cast<float>(TezSceneBase::gameCanvasX);
        if (by->addScreenLeft) mX += static_cast<float>(TezSceneBase::screenLeft);
        if (by->decGameCanvasY) mY += static_cast<float>(TezSceneBase::topVal);
    }
    CorrInfo();
    // 12. Only what moved is written, so repeated passes leave the canvas clean.
    adjustInfoPause = true;
    // While the pause flag is up, an AdjustInfo on this element reached from the setters below
    // returns at its first check instead of recursing.
    RectTransform& rect = GetRectTransform();
    const Vector2 pos{Round4(mX + mFollowPosX), Round4(mY + mFollowPosY)};
    const Vector2 nowPos = rect.AnchoredPosition();
    if (ValueChange(pos.x, nowPos.x) || ValueChange(pos.y, nowPos.y)) rect.SetAnchoredPosition(pos);
    const Vector2 size{Round4(mW), Round4(mH)};
    const Vector2 nowSize = rect.SizeDelta();
    if (ValueChange(size.x, nowSize.x) || ValueChange(size.y, nowSize.y)) rect.SetSizeDelta(size);
    adjustInfoPause = false;
    // Registers a name that was assigned straight to objName. The false keeps the name change from
    // starting another layout pass.
    SetObjName(objName, false);
    AdjustOtherInfoLast();
    // 15. Children without an element are skipped with all below them.
    if (includeChildren) {
        // A child's pass may change the tree's shape; walk a copy of the children.
        const auto children = Object()->Children();
        for (const auto& child : children) {
            if (child->IsDestroyed()) continue;
            if (TezUIBase* ui = child->GetComponent<TezUIBase>()) {
                // AdjustInfo returns before its own stop when the child is paused, so the pending
                // pass is dropped here too.
                ui->StopDelayCor();
                ui->AdjustInfo(true, delayPreAdjust);
            }
        }
    }
    // The raw pointer is followed only if its object still exists and still carries that same
    // component. The pass leaves out children, so an ancestor set here does not lay this element
    // out again. These links must not form a ring, because an immediate pass goes on along them.
    if (preUIBase_ != nullptr && !preUIBaseObject_.expired() &&
        preUIBaseObject_.lock()->GetComponent<TezUIBase>() == preUIBase_) {
        if (delayPreAdjust) {
            preUIBase_->DelayAdjustInfo(false);
        } else {
            preUIBase_->AdjustInfo(false, false);
        }
    }
}

namespace {

platform::Routine DelayedPassIE(std::weak_ptr<SceneObject> life, TezUIBase* self, bool includeChildren) {
    co_await platform::EndOfFrame();
    // self is a raw pointer and may be touched only after the weak handle has shown that the
    // object is alive.
    auto object = life.lock();
    if (!object || object->IsDestroyed() || self->isDestroy) co_return;
    // Let the routine finish without its handle before the pass clears it.
    self->delayCor.Detach();
    self->delayCor = {};
    self->AdjustInfo(includeChildren);
}

platform::Routine FramesDelayedPassIE(std::weak_ptr<SceneObject> life, TezUIBase* self, int frames,
                                      bool includeChildren, bool delayPreAdjust) {
    for (int i = 0; i < frames; ++i) co_await platform::EndOfFrame();
    auto object = life.lock();
    if (!object || object->IsDestroyed() || self->isDestroy) co_return;
    self->AdjustInfo(includeChildren, delayPreAdjust);
}

}  // namespace

// Merges requests: while one is waiting, further calls are dropped and the includeChildren of the
// first one holds. An inactive element queues nothing.
void TezUIBase::DelayAdjustInfo(bool includeChildren) {
    if (delayCor.IsRunning() || !IsActiveAndEnabled()) return;
    delayCor = platform::RoutineHost::OnObject(Object()).Start(
        DelayedPassIE(Object()->Handle(), this, includeChildren));
}

void TezUIBase::StopDelayCor() {
    delayCor.Stop();
    delayCor = {};
}

// Unlike DelayAdjustInfo, this keeps no handle, so StopDelayCor does not cancel it and several may
// wait side by side. A delay of 0 or less runs the pass at once, though still only for an active
// object.
void TezUIBase::AdjustInfoDelay(int delayFrame, bool includeChildren, bool delayPreAdjust) {
    if (Object() == nullptr || !Object()->ActiveInHierarchy()) return;
    if (delayFrame <= 0) {
        AdjustInfo(includeChildren, delayPreAdjust);
        return;
    }
    platform::RoutineHost::OnObject(Object())
        .Start(FramesDelayedPassIE(Object()->Handle(), this, delayFrame, includeChildren, delayPreAdjust))
        .Detach();
}

// Goes over the tree repeatedly: AdjustInfo(true) already descends, and then the children do the
// same for themselves. An element two levels down gets three passes, from here, from its parent
// and from itself.
void TezUIBase::RefChildren() {
    AdjustInfo(true);
    const auto children = Object()->Children();
    for (const auto& child : children) {
        if (child->IsDestroyed()) continue;
        if (TezUIBase* ui = child->GetComponent<TezUIBase>()) ui->RefChildren();
    }
}

// The weak handle is stored beside the pointer so that AdjustInfo can tell whether the element
// still exists.
void TezUIBase::SetPreUIBase(TezUIBase* other) {
    preUIBase_ = other;
    preUIBaseObject_ = other != nullptr && other->Object() != nullptr ? other->Object()->Handle()
                                                                      : std::weak_ptr<SceneObject>{};
}

// An id carried by two siblings counts as not found. The search includes this element itself, so
// callers must compare the result with this.
TezUIBase* TezUIBase::FindSibling(const std::string& id) const {
    const SceneObject* parent = Object()->Parent();
    if (parent == nullptr) return nullptr;
    TezUIBase* found = nullptr;
    for (const auto& child : parent->Children()) {
        if (child->IsDestroyed()) continue;
        TezUIBase* ui = child->GetComponent<TezUIBase>();
        if (ui == nullptr || ui->UIID != id) continue;
        if (found != nullptr) return nullptr;  // two siblings carry it
        found = ui;
    }
    return found;
}

// The cached target holds while its object lives, still carries the component and followID is
// unchanged. A failed search is not cached, so the next pass tries again once the sibling exists.
TezUIBase* TezUIBase::FollowTarget() {
    const bool cachedAlive = follow_ != nullptr && !followObject_.expired() &&
                             !followObject_.lock()->IsDestroyed() &&
                             followObject_.lock()->GetComponent<TezUIBase>() == follow_;
    if (cachedAlive && followLookedUp_ == followID) return follow_;
    follow_ = nullptr;
    followObject_.reset();
    TezUIBase* found = FindSibling(followID);
    // The chain of follows must end without coming back and without a failing lookup.
    std::unordered_set<const TezUIBase*> seen{this};
    // If A follows B, B follows C and C follows A, the walk reaches C, sees A's id and gives up.
    // The seen set catches rings that do not include this element, such as B and C following each
    // other, which would otherwise loop forever.
    for (TezUIBase* link = found; link != nullptr && !link->followID.empty();) {
        if (!seen.insert(link).second || link->followID == UIID) return nullptr;
        link = FindSibling(link->followID);
        if (link == nullptr || link == this) return nullptr;
    }
    if (found == nullptr || found == this) return nullptr;
    follow_ = found;
    followObject_ = found->Object()->Handle();
    followLookedUp_ = followID;
    return follow_;
}

Vector2 TezUIBase::GetFollowPos() {
    if (followID.empty()) return {};
    TezUIBase* target = FollowTarget();
    if (target == nullptr) return {};
    // Reads where the target stands now and does not lay it out. AdjustInfo walks children in
    // order, so a target placed before its follower is already up to date within the same pass.
    const RectTransform& other = target->GetRectTransform();
    const Vector2 at = other.AnchoredPosition();
    // The element's own X and Y are taken off because the caller adds them back: a hidden sibling
    // at 100 and an own X of 20 give 80, and 80 + 20 lands on 100.
    if (!target->Object()->ActiveInHierarchy() && ignoreHideFollowObj_) {
        // Take the hidden sibling's place.
        return {at.x - Val2Pix(X.val, X.unit, 0, parentsizeDelta, 1),
                at.y - Val2Pix(Y.val, Y.unit, 1, parentsizeDelta, 1)};
    }
    Vector2 offset = at;
    const platform::Vector3 scale = other.LocalScale();
    // The sign depends on this element's pivot, not the target's. With a pivot y of 1, a target at
    // -100 and 50 high gives -150, just below it; a pivot y of 0 stacks upwards. The size is
    // scaled by the target's local scale.
    if (followAddH) {
        const float h = other.GetRect().height * scale.y;
        offset.y += GetRectTransform().Pivot().y != 0 ? -h : h;
    }
    if (followAddW) offset.x += other.GetRect().width * scale.x;
    return offset;
}

// Pivot and anchors go to the parent's top left corner, so a negative y moves the element down.
void TezUIBase::InitEdit() {
    initEditBol = true;
    RectTransform& rect = GetRectTransform();
    rect.SetPivot({0, 1});
    rect.SetAnchors({0, 1});
}

// mObjName_ is the name now registered and objName the wanted one; they may differ until the next
// pass. The old entry is removed before the new one is added, and an empty name just unregisters.
void TezUIBase::SetObjName(const std::string& name, bool needRef) {
    if (name == mObjName_) return;
    // The window's element registry follows the name (the click router finds elements by it).
    if (!mObjName_.empty()) ModManage::RemoveObjByID(ModId(), mObjName_);
    objName = name;
    mObjName_ = name;
    if (!name.empty()) ModManage::SetObjByID(ModId(), name, Object());
    if (needRef) AdjustInfo(true);
}

// Adds 1 to or takes 1 from the gray index of this element and those below it, so gray set at
// several levels adds up. The check on grayTmp_ keeps repeated calls from counting twice.
void TezUIBase::SetGray(bool gray) {
    if (gray == grayTmp_ || Object() == nullptr) return;
    grayTmp_ = gray;
    for (TezUIBase* ui : Object()->GetComponentsInChildren<TezUIBase>(true)) ui->SetGrayIndex(gray ? 1 : -1);
}

// The name is cleared first because its registry entry is removed by ModId(), and ClearModId
// empties MODID. SetGray(false) takes back what this element had added to those below it.
void TezUIBase::ClearUI() {
    SetObjName("", false);
    followID.clear();
    UIID.clear();
    ClearModId();
    SetGray(false);
    ClearPointer();
    rect_ = nullptr;
    follow_ = nullptr;
    followObject_.reset();
}

// Forgets the registered name without touching the registry. If objName is still set, the next
// AdjustInfo sees a difference and registers it under the ModId() of that time.
void TezUIBase::ClearModId() {
    mObjName_.clear();
    MODID.clear();
}

void TezUIBase::Awake() {
    InitVal();
    AdjustInfo(true);
}

// The flag goes up before the clean-up, so a routine from AdjustInfoDelay, which StopDelayCor does
// not reach, ends without a pass. A second call does nothing.
void TezUIBase::OnDestroy() {
    if (isDestroy) return;
    isDestroy = true;
    StopDelayCor();
    ClearPointer();
}

}  // namespace tez
