/*
 * Turns clicks away while less real time than the record's delay has passed since SetModStart;
 * with another record type or a delay of zero or less, TezModBase alone decides.
 */
#include "story/StoryPlayerBaseMod.h"

#include <memory>

#include "platform/frame/Engine.h"
#include "story/ModPar_StoryPlayerModExtend.h"

namespace tez {

bool StoryPlayerBaseMod::CanCLICK() {
    if (const auto* record = dynamic_cast<const ModPar_StoryPlayerModExtend*>(modPar.get())) {
        const float delay = record->GetModLockingDelay();
        if (delay > 0 && platform::Engine::RealtimeSinceStartup() - startTs < delay) return false;
    }
    return TezModBase::CanCLICK();
}

void StoryPlayerBaseMod::SetModStart() {
    startTs = static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

}  // namespace tez
