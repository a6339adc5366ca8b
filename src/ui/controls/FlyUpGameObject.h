// Flies UI objects from a start point to a destination along an eased arc on real time, so the
// flights run on while the game is paused, optionally shrinking them and fading them out at the
// end (reward icons flying to their buttons). Flights of one group are paced by an interval.
// Pooled objects go back through the window base's pool hook. The routines run on the window
// manager's runner; an object destroyed mid-flight is skipped. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

// One flight; positions in the parent's local coordinates, times in real seconds.
struct FlyItem {
    std::weak_ptr<platform::SceneObject> gameObject;
    float startTime = 0, endTime = 0, alphaTime = 0;
    float startX = 0, startY = 0, destX = 0, destY = 0;
    bool disToBuff = false;
    bool reduce = false;
};

class FlyUpGameObject {
  public:
    static inline ProgramState<float> defFlyUpTime{"FlyUpGameObject.defFlyUpTime", 1.5f};
    static inline ProgramState<float> defAlphaTime{"FlyUpGameObject.defAlphaTime", 0.5f};
    static inline ProgramState<std::vector<FlyItem>> flyUpList{"FlyUpGameObject.flyUpList"};
    static inline ProgramState<std::map<std::string, float>> groupLastTime{"FlyUpGameObject.groupLastTime"};

    // To another object: the destination is its place on screen, through the "UICamera".
    // Logs an error and does nothing when either object is missing. parent null: the top canvas.
    static void CreatFlyUp(platform::SceneObject* object, platform::SceneObject* destObject, bool disToBuff,
                           const std::string& group, float flyUpTime, platform::SceneObject* parent,
                           float alphaTime, float delayTime, bool reduce, float defInterval, bool delayShow);
    // Between two points of the parent. A flyUpTime, destX, destY or alphaTime that is NaN
    // selects its default: 1.5 s, startX, 10 % of the screen height below startY, 0.5 s.
    static void CreatFlyUp(platform::SceneObject* object, float startX, float startY, bool disToBuff,
                           const std::string& group, float destX, float destY, float flyUpTime,
                           platform::SceneObject* parent, float alphaTime, float delayTime, bool reduce,
                           float defInterval, bool delayShow);

    static platform::Vector2 GetPos(platform::Vector2 start, platform::Vector2 dest, float ratio);
    static float EaseInOutCubic(float t);
    static platform::Vector2 QuadraticBezier(platform::Vector2 p0, platform::Vector2 p1, platform::Vector2 p2,
                                             float t);

    static bool IsFlying() { return flyRoutine_.IsRunning(); }

  private:
    // The item flies from now on, or after delay seconds when delay > 0.
    static void Join(FlyItem item, float delay);
    static void StartFlying();
    static platform::Routine DelayedJoinIE(FlyItem item, float delay);
    static platform::Routine FlyRoutineIE();
    static inline ProgramState<platform::RoutineHandle> flyRoutine_{"FlyUpGameObject.flyRoutine_"};
};

}  // namespace tez
