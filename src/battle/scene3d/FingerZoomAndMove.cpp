/*
 * Turns the touches inside a rectangle into x, y and distance values, computed each frame from a
 * baseline taken when the number of touches last changed. While a touch is inside, the values go
 * to the writers; otherwise, with automaticReset, they ease back to the baseline.
 */
#include "battle/scene3d/FingerZoomAndMove.h"

#include <cmath>

#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::Input;

// Overwrites both corners with the full screen, so the screen size must be known by now and a
// smaller rectangle has to be set afterwards.
void FingerZoomAndMove::Awake() {
    startXY = {0, 0};
    endXY = {static_cast<float>(TezSceneBase::screenWidth), static_cast<float>(TezSceneBase::screenHeight)};
}

void FingerZoomAndMove::Update() {
    const int previousCount = nearTouchCount;
    nearTouchCount = Input::TouchCount();
    touchList.clear();
    for (const platform::Touch& touch : Input::Touches()) {
        const Vector2 p = touch.position;
        if (p.x >= startXY.x && p.x <= endXY.x && p.y >= startXY.y && p.y <= endXY.y)
            touchList.push_back(touch);
    }
    if (!touchList.empty()) {
        Vector2 centre = touchList[0].position;
        float spread = 0;
        if (touchList.size() >= 2) {
            const Vector2 a = touchList[0].position;
            const Vector2 b = touchList[1].position;
            centre = (a + b) * 0.5f;
            spread = std::hypot(a.x - b.x, a.y - b.y);
            if (std::isnan(spread)) spread = 0;
        }
        // A second finger moves the centre to the midpoint and the spread up from 0, so the
        // baseline is taken anew to avoid a leap. The count covers all touches, also those outside
        // the rectangle. A value without a reader keeps its old down value.
        if (nearTouchCount != previousCount) {
            startPos = centre;
            startDis = spread;
            if (GetDownX) {
                downX = GetDownX();
                downXStart = true;
            }
            if (GetDownY) {
                downY = GetDownY();
                downYStart = true;
            }
            if (GetDownDis) {
                downDis = GetDownDis();
                downDisStart = true;
            }
        }
        // Measured from the baseline rather than added up per frame, so no error accumulates:
        // downX 10 and 2 cm at scale 5 give 20.
        downXNear = downX + UiConfig::TranslatePxToCm(centre.x - startPos.x) * xScale * directionX;
        downYNear = downY + UiConfig::TranslatePxToCm(centre.y - startPos.y) * yScale * directionY;
        downDisNear = downDis + UiConfig::TranslatePxToCm(spread - startDis) * disScale * directionDis;
        if (SetX) SetX(downXNear);
        if (SetY) SetY(downYNear);
        if (SetDis) SetDis(downDisNear);
        return;
    }
    if (!automaticReset) return;
    // Covers a fixed share of the rest per frame, not per second: from 20 towards 10 at 0.5 it
    // goes 15, 12.5, 11.25.
    if (downXNear != downX) downXNear += (downX - downXNear) * resetSpeedVal;
    if (downYNear != downY) downYNear += (downY - downYNear) * resetSpeedVal;
    if (downDisNear != downDis) downDisNear += (downDis - downDisNear) * resetSpeedVal;
    // Unlike during a touch, a writer is called here only if its reader has supplied a value to
    // return to.
    if (downXStart && SetX) SetX(downXNear);
    if (downYStart && SetY) SetY(downYNear);
    if (downDisStart && SetDis) SetDis(downDisNear);
}

}  // namespace tez
