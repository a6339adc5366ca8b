// The generic container element, and the base of buttons, checkboxes, tab strips and text
// wrappers: it scales itself so that its content (componentWidth x componentHeight) fits its own
// rectangle under sizeLockType, can size itself to its active children, and turns its own image
// into a click area only while it is a named element with mouse events on, and drives a motion
// attached to its object (started after each layout, moved every frame). Main thread only.
#pragma once

#include "platform/ui/Image.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

class MotionBase;

class CanvasControl : public TezUIBase {
  public:
    bool autoWidth = false;
    bool autoHeight = false;
    // SameScale counts in multiples of the container's own pixel size.
    ValType componentWidth{1, SetType::SameScale};
    ValType componentHeight{1, SetType::SameScale};
    SetType _componentWidthUint = SetType::SameScale;
    SetType _componentHeightUint = SetType::SameScale;
    float mScaleX = 1;
    float mScaleY = 1;
    LockType sizeLockType = LockType::free;

    // With pin the layout pass leaves the image's enabled state alone from now on.
    void SetImageEnable(bool enable, bool pin);
    void SetGrayTrue() { SetGray(true); }
    void SetGrayFalse() { SetGray(false); }
    // -1 not looked up yet, 0 none, 1 a motion is attached.
    void SetMotionType(int type) { motionType = type; }
    int MotionType() const { return motionType; }
    // Looks up the motion on the object once and hands it the rectangle, the container and a
    // canvas group (added when missing); the layout pass calls it.
    void MotionInit();
    // Releases the attached motion from its hold, re-initialises it with initMotion, resets it.
    void ResetEasyMotion(bool onPlayingReset, bool initMotion);
    // The same for every motion on the object and below it, each laid out again.
    void ResetAllEasyMotion(bool onPlayingReset, bool initMotion);
    void ResetAllMotion() { ResetAllEasyMotion(true, false); }
    void SetMotionValue();

    void ValiCaseVal() override;
    void InitOtherVal() override;
    void CaseValue() override;
    void AdjustOtherInfo() override;
    void AdjustOtherInfoLast() override;
    void ClearUI() override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    // The own pixel size of the pass, the SameScale base of the component sizes.
    float OwnPixels(int axis) const;

    platform::Image* OwnImage() const;
    MotionBase* AttachedMotion();

    platform::Image* m_Ima = nullptr;
    bool donnotChangeImgEnabled = false;
    MotionBase* motionBase = nullptr;
    int motionType = -1;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TezUIBase::BindJsonFields(t);
        t.Field("autoWidth", &CanvasControl::autoWidth)
            .Field("autoHeight", &CanvasControl::autoHeight)
            .Field("componentWidth", &CanvasControl::componentWidth)
            .Field("componentHeight", &CanvasControl::componentHeight)
            .Field("sizeLockType", &CanvasControl::sizeLockType)
            .Field("donnotChangeImgEnabled", &CanvasControl::donnotChangeImgEnabled);
    }
};

}  // namespace tez
