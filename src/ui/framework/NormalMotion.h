// An eased entrance of a container element: from a start position, scale, rotation and alpha
// to the element's laid-out state, after a delay, on real time. A fade that ends after the move
// holds the motion until it ends; the callback runs once, when both have ended.
#pragma once

#include "ui/framework/MotionBase.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class NormalMotion : public MotionBase {
  public:
    // Absolute start position in the element's units (percent of the parent's width for x, of
    // its height for y).
    ValType startX{0, SetType::CM};
    ValType startY{0, SetType::CM};
    platform::Vector2 startScale{1, 1};
    // Degrees about z relative to the laid-out rotation.
    float startDiffRotation = 0;
    float motionTime = 1;
    float delayTime = 0;
    // 0 linear, 1 quadratic ease-in.
    float speed = 0;
    float startAlpha = 1;
    float alphaMotionTime = 0;
    float alphaDelayTime = 0;

    void CaseMotion() override;
    void MotionMove() override;
    void ResetMotion(bool onPlayingReset) override;
    void MotionClear() override;
    using MotionBase::ResetMotion;

  private:
    // The later of the move's end and the fade's end.
    float EndTime() const;
    float startRotation_ = 0;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("startX", &NormalMotion::startX)
            .Field("startY", &NormalMotion::startY)
            .Field("startScale", &NormalMotion::startScale)
            .Field("startDiffRotation", &NormalMotion::startDiffRotation)
            .Field("motionTime", &NormalMotion::motionTime)
            .Field("delayTime", &NormalMotion::delayTime)
            .Field("speed", &NormalMotion::speed)
            .Field("startAlpha", &NormalMotion::startAlpha)
            .Field("alphaMotionTime", &NormalMotion::alphaMotionTime)
            .Field("alphaDelayTime", &NormalMotion::alphaDelayTime);
    }
};

}  // namespace tez
