// A character that wanders on its own: a stick that a routine presses, points and releases at
// random moments, staying near followTr when one is set. It replaces the stick's start and
// per-frame steps: its stick is never turned into the world, so the character animates in place
// (kept as the game has it). Main thread only.
#pragma once

#include <memory>

#include "battle/scene3d/VirtualJoystickMove.h"

namespace tez {

class AIMove : public VirtualJoystickMove {
  public:
    float minCaseTimeSpace = 2;
    float maxCaseTimeSpace = 5;
    std::weak_ptr<platform::SceneObject> followTr;
    float caseDis = 5;
    float minDis = 2;
    float maxDis = 4;
    platform::RoutineHandle AILogicCor;

    template <class Table>
    static void BindJsonFields(Table& t) {
        VirtualJoystickMove::BindJsonFields(t);
        t.Field("minCaseTimeSpace", &AIMove::minCaseTimeSpace)
            .Field("maxCaseTimeSpace", &AIMove::maxCaseTimeSpace)
            .Field("caseDis", &AIMove::caseDis)
            .Field("minDis", &AIMove::minDis)
            .Field("maxDis", &AIMove::maxDis);
    }

    void OnStart() override;
    void OnDoubleClick() override {}
    void OnUpdate() override;

    // One decision: release, or press and point somewhere (toward followTr when it is far).
    void Decide();

  private:
    static platform::Routine AILogicIE(LiveComponent<AIMove> self);
};

}  // namespace tez
