// A two-finger gesture inside a screen rectangle turned into three numbers: the fingers' centre
// moves x and y, their spread the third; each starts from what its reader gives at touch-down
// and goes to its writer every frame. With automaticReset the numbers drift back to their
// touch-down values once the fingers lift. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class FingerZoomAndMove : public platform::Component {
  public:
    using Vector2 = platform::Vector2;

    std::function<float()> GetDownX;
    std::function<float()> GetDownY;
    std::function<float()> GetDownDis;
    std::function<void(float)> SetX;
    std::function<void(float)> SetY;
    std::function<void(float)> SetDis;
    float directionX = 1;
    float directionY = 1;
    float directionDis = 1;
    float downX = 0;
    float downY = 0;
    float downDis = 1;
    // Units per centimetre of finger movement.
    float xScale = 5;
    float yScale = 5;
    float disScale = 5;
    // The watched screen rectangle in pixels, edges included.
    Vector2 startXY;
    Vector2 endXY;
    bool automaticReset = false;
    float resetSpeedVal = 0.5f;
    float downXNear = 0;
    float downYNear = 0;
    float downDisNear = 0;
    bool downXStart = false;
    bool downYStart = false;
    bool downDisStart = false;
    // This frame's touches inside the rectangle; one list kept across frames.
    std::vector<platform::Touch> touchList;
    Vector2 startPos;
    float startDis = 0;
    int nearTouchCount = 0;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("directionX", &FingerZoomAndMove::directionX)
            .Field("directionY", &FingerZoomAndMove::directionY)
            .Field("directionDis", &FingerZoomAndMove::directionDis)
            .Field("downX", &FingerZoomAndMove::downX)
            .Field("downY", &FingerZoomAndMove::downY)
            .Field("downDis", &FingerZoomAndMove::downDis)
            .Field("xScale", &FingerZoomAndMove::xScale)
            .Field("yScale", &FingerZoomAndMove::yScale)
            .Field("disScale", &FingerZoomAndMove::disScale)
            .Field("automaticReset", &FingerZoomAndMove::automaticReset)
            .Field("resetSpeedVal", &FingerZoomAndMove::resetSpeedVal);
    }

    void Update() override;

  protected:
    void Awake() override;
};

}  // namespace tez
