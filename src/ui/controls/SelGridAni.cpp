/*
 * Works the scale out from real time alone and keeps no phase, so instances with the same speed
 * pulse in step.
 */
#include "ui/controls/SelGridAni.h"

#include <cmath>

#include "platform/frame/Engine.h"

namespace tez {

void SelGridAni::Update() {
    const float t = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    const float c = size + defSize + size * std::sin(t * speed);
    Object()->GetTransform().SetLocalScale({defScale.x * c, defScale.y * c, defScale.z * c});
}

}  // namespace tez
