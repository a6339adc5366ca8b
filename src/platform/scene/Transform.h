// Where a scene object stands and how it is turned, in world space. The least of the engine's
// transform that the camera helpers move; scene objects do not carry one yet.
#pragma once

#include "platform/scene/Vector.h"

namespace tez::platform {

struct Transform {
    Vector3 position;
    Quaternion rotation;
};

}  // namespace tez::platform
