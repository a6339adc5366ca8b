// A quick entrance of a container element: a linear move from an offset to the laid-out place,
// a spring-like scale that overshoots by springScale at motionTime and settles back to the end
// scale, and a fade in at the start or out at the end; whole milliseconds of real time.
#pragma once

#include <cstdint>

#include "ui/framework/MotionBase.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class EasyMotion : public MotionBase {
  public:
    // Seconds until the scale peak; 0 or less disables the motion.
    float motionTime = 1;
    // Offset from the laid-out place; percent of the parent's width for both.
    ValType startX{0, SetType::CM};
    ValType startY{0, SetType::CM};
    platform::Vector2 startScale{1, 1};
    // 0 no fade, 1 fade in at the start, other values fade out at the end.
    float alphaType = 0;
    float alphaTime = 0.2F;
    float springScale = 0;

    void CaseMotion() override;
    void MotionMove() override;
    void MotionStop() override { moveDone = true; }
    void ResetMotion(bool onPlayingReset) override;
    void MotionClear() override;
    using MotionBase::ResetMotion;

    int64_t EndTimeL() const { return endTimeL; }

  private:
    bool FadesOut() const { return alphaType != 0 && alphaType != 1; }

    float startAlpha = 1;
    int64_t startTimeL = 0, nowTimeL = 0, endTimeL = 0;
    bool moveDone = false;
    // The scale curve (mc + a t'^2) / 1000, t' in milliseconds from the peak.
    float a = 0, mc = 0;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("motionTime", &EasyMotion::motionTime)
            .Field("startX", &EasyMotion::startX)
            .Field("startY", &EasyMotion::startY)
            .Field("startScale", &EasyMotion::startScale)
            .Field("alphaType", &EasyMotion::alphaType)
            .Field("alphaTime", &EasyMotion::alphaTime)
            .Field("springScale", &EasyMotion::springScale)
            .Field("InitStop", &EasyMotion::InitStop);
    }
};

}  // namespace tez
