/*
 * Drives the inherited stick from a routine: wait a random time, make one decision, repeat until
 * the component is gone. Decide sets the stick's state, and OnUpdate moves the character on the
 * frames in between while isMoving holds.
 */
#include "battle/scene3d/AIMove.h"

#include <cmath>

#include "core/CameraUtils.h"
#include "platform/frame/EngineRandom.h"

namespace tez {

using platform::EngineRandom;
using platform::Vector3;

void AIMove::OnStart() {
    AILogicCor = platform::RoutineHost::OnObject(Object()).Start(AILogicIE(this));
}

platform::Routine AIMove::AILogicIE(LiveComponent<AIMove> self) {
    for (;;) {
        AIMove* me = self.Get();
        if (me == nullptr) co_return;
        const float wait = EngineRandom::Range(me->minCaseTimeSpace, me->maxCaseTimeSpace);
        co_await platform::WaitSeconds(wait);
        // The component may have gone during the wait, so the pointer taken before it must not be
        // used again.
        me = self.Get();
        if (me == nullptr) co_return;
        me->Decide();
    }
}

void AIMove::Decide() {
    // Below 0 one time in six.
    if (EngineRandom::Range(-1, 5) < 0) {
        OnRelease(0);
        return;
    }
    OnPress({});
    const Vector3 own = Man()->GetTransform().Position();
    platform::SceneObject* follow = AliveObject(followTr);
    if (follow != nullptr) {
        Vector3 centre = follow->GetTransform().Position();
        // Height is left out: an offset of (3, 10, 4) counts as 5, which is not beyond a caseDis
        // of 5.
        if (std::hypot(own.x - centre.x, own.z - centre.z) > caseDis) {
            CameraUtils::GetCircularRndPos(centre, minDis, maxDis);
            MovingSet({own.x - centre.x, 0, own.z - centre.z});
            return;
        }
    }
    const float x = EngineRandom::Range(-1, 1);
    const float z = EngineRandom::Range(-1, 1);
    MovingSet({x, 0, z});
}

void AIMove::OnUpdate() {
    if (isMoving) Move(EngineRandom::Range(moveSpeed, maxSpeedScale));
}

}  // namespace tez
