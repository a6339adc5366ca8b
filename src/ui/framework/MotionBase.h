// The base of the element motions that designers put on container elements: the container hands
// the motion its rectangle and group, starts it after each layout (CaseMotion), runs it every
// frame (MotionMove) unless it is held (InitStop), and resets or clears it. The motion records
// the element's rest state once and moves between a start and the laid-out end state on real
// time, so it runs while the game is paused. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "ui/framework/base/ValType.h"

namespace tez::platform {
class CanvasGroup;
class RectTransform;
}  // namespace tez::platform

namespace tez {

class TezUIBase;

class MotionBase : public platform::Component {
  public:
    // Set by the container.
    platform::RectTransform* motionRT = nullptr;
    platform::CanvasGroup* motionCG = nullptr;
    TezUIBase* canvasControl = nullptr;

    platform::Vector2 startCoordinate, endCoordinate, nowCoordinate;
    platform::Vector2 endScale{1, 1}, nowScale{1, 1};
    platform::Vector3 nowRotation, endRotation;
    float nowAlpha = 1, endAlpha = 1;
    // Fade window in milliseconds of real time (EasyMotion).
    int64_t startAlphaTime = 0, endAlphaTime = 0;
    // Seconds of real time (NormalMotion).
    float startNormalMotionTime = 0, nearNormalMotionTime = 0, endNormalMotionTime = 0,
          endNormalMotionAlphaTime = 0;
    bool isFristMotion = true;
    platform::Vector2 defPos, defScale{1, 1};
    float defAlpha = 1;
    platform::Vector3 defRotation;
    // Started for the present layout.
    bool CaseMotionDone = false;
    std::function<void()> callBackFun;
    // Held: the container does not move the motion while it is set.
    bool InitStop = false;

    virtual void CaseMotion() {}
    virtual void MotionMove() {}
    virtual void MotionStop() {}
    virtual void ResetMotion(bool /*onPlayingReset*/) {}
    // The end state becomes the current one; nothing is applied.
    virtual void MotionClear();

    // The current position becomes (0, 0); with force, or the first time, the rest state is
    // recorded.
    void MotionInit(bool force);
    // Applies the current position, scale (depth 0), rotation and alpha.
    void SetMotionValue();
    // Replays the entrance of every motion on and below this object.
    void ResetMotion();
    // The container's layout pass with its children.
    void AdjustInfo();
    void SetCallBackFun(std::function<void()> callback) { callBackFun = std::move(callback); }

    // The container's reset of every motion on the object and below it, active or not: each is
    // released from InitStop, re-initialised with initMotion, reset, and laid out.
    static void ResetAllEasyMotion(platform::SceneObject& object, bool onPlayingReset, bool initMotion);

  protected:
    // Real time since start-up, in seconds and in whole milliseconds.
    static float NowSeconds();
    static int64_t NowMilliseconds();
    // Logs the missing rectangle; false then.
    bool CheckRect() const;
    // The rest state applied again, so the next layout starts the motion anew.
    void ApplyRestState();
    // A length of the element's units in pixels against its parent.
    float ToPixels(const ValType& length, int axis) const;
};

}  // namespace tez
