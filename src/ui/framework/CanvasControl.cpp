/*
 * Scales an element so that its own size, Width by Height, fills the size given by componentWidth
 * and componentHeight. CaseValue can first derive the own size from the children, AdjustOtherInfo
 * converts component values whose unit has changed, and AdjustOtherInfoLast divides component size
 * by own size to get the local scale. That scale is kept in mScaleX and mScaleY, from which
 * ValiCaseVal restores it. An optional MotionBase on the same object is attached in the scale step
 * and moved on in Update.
 */
#include "ui/framework/CanvasControl.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/MotionBase.h"

namespace tez {

using platform::RectTransform;
using platform::Vector3;

void CanvasControl::Awake() {
    TezUIBase::Awake();
    // A child's re-layout re-measures a container sized by its children.
    if (!autoWidth && !autoHeight) return;
    // Only direct children present at this moment are linked, and only if an automatic axis is
    // already set.
    for (const auto& child : Object()->Children()) {
        if (TezUIBase* ui = child->GetComponent<TezUIBase>()) ui->SetPreUIBase(this);
    }
}

// Takes the present scale and units as the starting point, so that ValiCaseVal sees no drift and
// AdjustOtherInfo no changed unit before something really changes.
void CanvasControl::InitOtherVal() {
    const Vector3 scale = GetRectTransform().LocalScale();
    mScaleX = scale.x;
    mScaleY = scale.y;
    _componentWidthUint = componentWidth.unit;
    _componentHeightUint = componentHeight.unit;
}

void CanvasControl::ValiCaseVal() {
    const Vector3 scale = GetRectTransform().LocalScale();
    // Puts back the last computed scale when something else has changed it; differences up to
    // 0.00001 are left alone as rounding.
    if (std::abs(scale.x - mScaleX) > 0.00001f || std::abs(scale.y - mScaleY) > 0.00001f) {
        GetRectTransform().SetLocalScale({mScaleX, mScaleY, 0});
    }
}

void CanvasControl::CaseValue() {
    if (!autoWidth && !autoHeight) return;
    // Children are top-left anchored and grow downwards.
    float right = 0;
    // Positions below the top edge are negative, so the lowest edge is the minimum. A child at y
    // -30 with height 50 and scale 1 reaches -80, which gives a Height of 80. Starting from 0
    // keeps the size from going negative, and with no active children it is 0.
    float bottom = 0;
    for (const auto& child : Object()->Children()) {
        // Hidden children take no room, so showing or hiding one changes the measured size.
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        const RectTransform* rect = RectTransform::Find(child.get());
        if (rect == nullptr) continue;
        const Vector3 scale = rect->LocalScale();
        right = std::max(right, rect->AnchoredPosition().x + rect->GetRect().width * scale.x);
        bottom = std::min(bottom, rect->AnchoredPosition().y - rect->GetRect().height * scale.y);
    }
    if (autoWidth) {
        Width = ValType(right, SetType::Pixel);
        _widthUnit = SetType::Pixel;
    }
    if (autoHeight) {
        Height = ValType(-bottom, SetType::Pixel);
        _heightUnit = SetType::Pixel;
    }
}

float CanvasControl::OwnPixels(int axis) const {
    const ValType& v = axis == 0 ? Width : Height;
    return Val2Pix(v.val, v.unit, axis, parentsizeDelta, 1);
}

void CanvasControl::AdjustOtherInfo() {
    // A changed unit keeps the pixels of the content.
    struct Slot {
        // References, so that the loop writes straight into the control's own fields.
        ValType& value;
        SetType& recorded;
        int axis;
    } slots[] = {{componentWidth, _componentWidthUint, 0}, {componentHeight, _componentHeightUint, 1}};
    for (Slot& s : slots) {
        if (s.value.unit == s.recorded) continue;
        const float base = OwnPixels(s.axis);
        // Read with the recorded unit and written back with the new one, both against the same
        // base. The recorded unit is updated last: the conversion needs the old one, and without
        // the update it would run again on the next pass.
        const float px = Val2Pix(s.value.val, s.recorded, s.axis, parentsizeDelta, base);
        s.value.val = Pix2Val(px, s.value.unit, s.axis, parentsizeDelta, base);
        s.recorded = s.value.unit;
    }
}

// For an own size of 200 by 100 and a component size of 100 by 100 pixels the scales are 0.5 and
// 1. Then byWidth and byMin give 0.5 on both axes, byHeight and byMax give 1, byMid gives 0.75,
// and free keeps the two apart.
void CanvasControl::AdjustOtherInfoLast() {
    const float a = mW;
    const float b = mH;
    // An empty container keeps its last scale and its image.
    if (a == 0 || b == 0) return;
    const float c = Val2Pix(componentWidth.val, componentWidth.unit, 0, parentsizeDelta, a);
    const float d = Val2Pix(componentHeight.val, componentHeight.unit, 1, parentsizeDelta, b);
    float scaleX = c / a;
    float scaleY = d / b;
    // Stops a NaN from the inputs before it is stored in mScaleX or mScaleY, from where
    // ValiCaseVal would work with it.
    if (std::isnan(scaleX) || std::isnan(scaleY)) return;
    switch (sizeLockType) {
        case LockType::free:
            break;
        case LockType::byWidth:
            scaleY = scaleX;
            break;
        case LockType::byHeight:
            scaleX = scaleY;
            break;
        case LockType::byMin:
            scaleX = scaleY = std::min(scaleX, scaleY);
            break;
        case LockType::byMax:
            scaleX = scaleY = std::max(scaleX, scaleY);
            break;
        case LockType::byMid:
            scaleX = scaleY = (scaleX + scaleY) / 2;
            break;
    }
    mScaleX = scaleX;
    mScaleY = scaleY;
    const Vector3 scale = GetRectTransform().LocalScale();
    if (scale.x != scaleX || scale.y != scaleY) GetRectTransform().SetLocalScale({scaleX, scaleY, 0});
    m_Ima = OwnImage();
    // Unless SetImageEnable has pinned the state, each pass sets it anew: enabled only with a
    // non-empty objName and mouseEvent on.
    if (m_Ima != nullptr && !donnotChangeImgEnabled) m_Ima->SetEnabled(!objName.empty() && mouseEvent);
    // -1 means that no lookup has been made. MotionInit turns it into 0 or 1, so the lookup is not
    // repeated here at each layout.
    if (motionType == -1) MotionInit();
    if (motionType >= 1 && AttachedMotion() != nullptr) motionBase->CaseMotion();
}

// Hands the motion its rectangle, this control and a CanvasGroup, which is added if the object has
// none. All three are set before the motion's own MotionInit is called.
void CanvasControl::MotionInit() {
    motionBase = Object()->GetComponent<MotionBase>();
    if (motionBase == nullptr) {
        motionType = 0;
        return;
    }
    motionType = 1;
    motionBase->motionRT = &GetRectTransform();
    motionBase->canvasControl = this;
    auto* group = Object()->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = Object()->AddComponent<platform::CanvasGroup>();
    motionBase->motionCG = group;
    motionBase->MotionInit(false);
}

void CanvasControl::Update() {
    TezUIBase::Update();
    // InitStop halts the motion without detaching it; ResetEasyMotion clears the flag.
    if (motionType >= 1 && AttachedMotion() != nullptr && !motionBase->InitStop) motionBase->MotionMove();
}

// A motion taken off the object is forgotten, never touched.
MotionBase* CanvasControl::AttachedMotion() {
    // Compares the pointers only and never reads through the old one, which may be gone.
    // motionType keeps its value, so callers must test the returned pointer too.
    if (motionBase != nullptr && Object()->GetComponent<MotionBase>() != motionBase) motionBase = nullptr;
    return motionBase;
}

void CanvasControl::ResetEasyMotion(bool onPlayingReset, bool initMotion) {
    if (AttachedMotion() == nullptr) return;
    motionBase->InitStop = false;
    // The optional new initialisation comes before the reset, so ResetMotion works on the fresh
    // state.
    if (initMotion) motionBase->MotionInit(true);
    motionBase->ResetMotion(onPlayingReset);
}

void CanvasControl::ResetAllEasyMotion(bool onPlayingReset, bool initMotion) {
    MotionBase::ResetAllEasyMotion(*Object(), onPlayingReset, initMotion);
}

void CanvasControl::SetMotionValue() {
    if (AttachedMotion() != nullptr) motionBase->SetMotionValue();
}

// Looked up at each use: a removed image must not be touched.
platform::Image* CanvasControl::OwnImage() const {
    return Object()->GetComponent<platform::Image>();
}

void CanvasControl::SetImageEnable(bool enable, bool pin) {
    m_Ima = OwnImage();
    if (m_Ima != nullptr) m_Ima->SetEnabled(enable);
    // With pin true, later layout passes leave the image as set here; with false, the next pass
    // decides again from objName and mouseEvent.
    donnotChangeImgEnabled = pin;
}

void CanvasControl::ClearUI() {
    // The motion and the grey state are cleared before the base clears the rest.
    if (AttachedMotion() != nullptr) motionBase->MotionClear();
    SetGray(false);
    TezUIBase::ClearUI();
}

}  // namespace tez
