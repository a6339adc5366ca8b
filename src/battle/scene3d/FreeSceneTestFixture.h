// A character on a ground plane for the tests of the free scene's stick and camera control: the
// stick and the camera control on its root, an animator wrapper whose controllers are the
// animation names, a rigid body without gravity (so only the character controller moves it), and
// the rig of Scene3dFixture with its camera. A 1080 x 1920 screen at the default 120 dots per
// centimetre, touch input; the components are running once Started() has stepped past their
// start delay.
#pragma once

#include <filesystem>
#include <string>

#include "app/BangsInfo.h"
#include "battle/scene3d/Scene3dTestFixture.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "battle/scene3d/VirtualCameraControl.h"
#include "battle/scene3d/VirtualJoystickMove.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/input/Input.h"
#include "platform/media/Animator.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {

struct FreeSceneFixture {
    static constexpr float kDpc = 120;
    static constexpr const char* kNames[] = {"walk", "run", "idle", "falling", "slide"};

    FreeSceneFixture() {
        UIClass::ResetForTests();
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        platform::Screen::SetSize(1080, 1920);
        BangsInfo::caseDesktop = false;
        TezUIBase::isDown = false;
        platform::Input::ResetForTests();
        std::filesystem::create_directories(dir / "anim");
        for (const char* name : kNames)
            WriteFileText(
                dir / ("anim/" + std::string(name) + ".controller"),
                std::string(R"({"states": [{"name": ")") + name + R"(", "length": 1, "loop": true}]})");
        platform::BuiltinResources::ResetForTests();
        platform::BuiltinResources::SetRoot(dir.Path());
    }
    ~FreeSceneFixture() {
        platform::Input::ResetForTests();
        platform::BuiltinResources::ResetForTests();
        UIClass::ResetForTests();
        TezSceneBase::ResetForTests();
        TezUIBase::isDown = false;
    }

    // The character standing on the ground at the origin, its components added in `build`'s order.
    template <class Stick = VirtualJoystickMove>
    Stick* Character(bool withCamera = true) {
        ground = platform::SceneObject::Create("Ground");
        ground->AddComponent<platform::PlaneCollider>()->SetSize(1000);
        man = platform::SceneObject::Create("Man");
        man->GetTransform().SetPosition({0, 1, 0});
        platform::SceneObject* body = platform::SceneObject::Create("Body", man);
        body->AddComponent<platform::SkinnedMeshRenderer>();
        animator = body->AddComponent<platform::Animator>();
        wrapper = man->AddComponent<TezAnimatorControl>();
        man->AddComponent<platform::CharacterController>();
        man->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        if (withCamera) {
            camera = man->AddComponent<VirtualCameraControl>();
            camera->cameraFollow = f.rig;
        }
        Stick* made = man->AddComponent<Stick>();
        made->walkControllerName = "walk";
        made->runControllerName = "run";
        made->waitControllerName = "idle";
        made->fallingControllerName = "falling";
        made->slitherControllerName = "slide";
        made->cameraFollow = f.rig;
        stick = made;
        return made;
    }
    // Started in one frame, past the start delay of 0.03 s in the next, and one frame running.
    static void Started() {
        platform::Engine::Step();
        platform::Engine::StepSeconds(0.05);
        platform::Engine::Step();
    }
    // Game time counts at most a third of a second per frame: long waits go in small frames.
    static void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) platform::Engine::StepSeconds(0.05);
    }
    static platform::Vector2 Cm(float x, float y) { return {x * kDpc, y * kDpc}; }
    platform::Vector3 ManPos() const { return man->GetTransform().Position(); }
    std::string Playing() const {
        return animator->runtimeAnimatorController() != nullptr ? animator->runtimeAnimatorController()->name
                                                                : "";
    }
    bool BodyShown() const {
        return man->FindChild("Body")->GetComponent<platform::SkinnedMeshRenderer>()->Enabled();
    }

    Scene3dFixture f;
    TempDir dir;
    platform::SceneObject* ground = nullptr;
    platform::SceneObject* man = nullptr;
    platform::Animator* animator = nullptr;
    TezAnimatorControl* wrapper = nullptr;
    VirtualCameraControl* camera = nullptr;
    VirtualJoystickMove* stick = nullptr;
};

}  // namespace tez::test
