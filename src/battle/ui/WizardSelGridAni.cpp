/*
 * Pulses a marker by rescaling it each frame from a base size that Start derives from the battle's
 * cells.
 */
#include "battle/ui/WizardSelGridAni.h"

#include <cmath>

#include "battle/board/MapLogic.h"
#include "battle/scene3d/GridGenerator.h"
#include "platform/frame/Engine.h"

namespace tez {

void WizardSelGridAni::Start() {
    if (MapLogic::warData == nullptr) return;
    const float s = MapLogic::warData->gridSize * 0.09f / 0.2f;
    defScale_ = {s, s, s};
}

void WizardSelGridAni::Update() {
    const float t = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    // Adding size once keeps defSize as the lower bound: with the defaults the factor swings
    // between 1.18 and 1.38.
    const float c = defSize + size + size * std::sin(t * speed);
    Object()->GetTransform().SetLocalScale({defScale_.x * c, defScale_.y * c, defScale_.z * c});
    if (MapLogic::warData == nullptr) return;
    if (auto* grid = Object()->GetComponent<GridGenerator>())
        grid->GenerateAdaptiveGrid(MapLogic::warData->basicH);
}

}  // namespace tez
