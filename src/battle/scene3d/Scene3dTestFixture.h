// A fresh engine with a main camera and a rig on an object of its own, for the tests of the
// camera rig and the billboards.
#pragma once

#include <cmath>

#include "battle/scene3d/CameraFollow.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

struct Scene3dFixture {
    Scene3dFixture() {
        cameraObject = platform::SceneObject::Create("GameCamera");
        cameraObject->SetTag(platform::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<platform::Camera>();
        rigObject = platform::SceneObject::Create("MainCamera");
        rig = rigObject->AddComponent<CameraFollow>();
        rig->gameCamera = camera;
    }
    ~Scene3dFixture() { platform::SceneObject::ResetForTests(); }

    platform::Transform& CameraTr() { return cameraObject->GetTransform(); }
    platform::Vector3 CameraPos() { return CameraTr().Position(); }
    static bool Finite(platform::Vector3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }

    FreshEngine engine{30};
    LogCapture log;
    platform::SceneObject* cameraObject = nullptr;
    platform::Camera* camera = nullptr;
    platform::SceneObject* rigObject = nullptr;
    CameraFollow* rig = nullptr;
};

}  // namespace tez::test
