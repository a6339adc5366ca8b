/*
 * Checks the three helpers through engine steps: the on-screen flag for projected points, the
 * light's colours and its list entry, and a bone lock working against a real animation read from a
 * temporary controller file. A last case looks the components up by name after registration.
 * Static settings such as the screen size and the resource root are put back at the end of the
 * cases that change them.
 */
#include "battle/scene3d/RenderHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/Scene3dTestFixture.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/media/Animator.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {
namespace {

using platform::Color;
using platform::Engine;
using platform::SceneObject;
using platform::Vector3;

TEST(IsRenderingTest, OnScreenIsTheProjectedPointWithinTheScreen) {
    test::Scene3dFixture f;
    TezSceneBase::screenWidth = 1920;
    TezSceneBase::screenHeight = 1080;
    // Ten units back from the origin, so the first case projects onto the screen, while 500 units
    // sideways or down is far outside the view.
    f.cameraObject->GetTransform().SetPosition({0, 0, -10});
    struct Case {
        Vector3 at;
        bool onScreen;
    };
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{500, 0, 0}, false}, Case{{0, -500, 0}, false}}) {
        SCOPED_TRACE(c.at.x + c.at.y);
        SceneObject* object = SceneObject::Create("Thing");
        object->GetTransform().SetPosition(c.at);
        auto* test = object->AddComponent<IsRendering>();
        Engine::Step();
        EXPECT_EQ(test->GetIsRending(), c.onScreen);
        test->ShowInfo();
        EXPECT_TRUE(f.log.Contains("Thing screen point"));
    }
    TezSceneBase::screenWidth = 0;
    TezSceneBase::screenHeight = 0;
}

TEST(LightColorControlTest, RandomColoursAlternateBetweenTwoAndTheListKnowsTheLight) {
    test::FreshEngine engine{30};
    SceneObject* object = SceneObject::Create("Sun");
    auto* light = object->AddComponent<platform::Light>();
    // Added after the light, because Awake looks for a Light on the same object and registers
    // under that object's name.
    auto* control = object->AddComponent<LightColorControl>();
    control->colors = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
    // The colours are set before this step so that Start can apply entry 0, red.
    Engine::Step();
    EXPECT_EQ(light->color().r, 1);
    EXPECT_EQ(LightColorControl::LightList.at("Sun"), control);
    for (int i = 1; i <= 6; ++i) {
        control->SetRndColor();
        // With two colours a draw must leave the current one, so the random choice is predictable:
        // 1, 0, 1, 0 and so on. The sixth draw ends on 0, which is still a valid index after the
        // list shrinks to one.
        EXPECT_EQ(control->nowColor, i % 2);
        EXPECT_EQ(light->color().b, i % 2 == 1 ? 1 : 0);
    }
    control->colors.resize(1);
    control->SetRndColor();  // one colour: nothing changes
    EXPECT_EQ(control->nowColor, 0);
    SceneObject::Destroy(object);
    // No step comes between, so the entry has to be gone as soon as Destroy returns.
    EXPECT_FALSE(LightColorControl::LightList.contains("Sun"));
}

TEST(LockTransformTest, ALockedBoneKeepsItsPlaceWhileItsRotationFollowsTheAnimation) {
    test::FreshEngine engine{30};
    test::TempDir dir;
    std::filesystem::create_directories(dir / "anim");
    // The curves move both the bone's height, up to 3, and its x angle, up to 80, so a lock that
    // failed to run after the animator would show as a height other than 0.5.
    test::WriteFileText(dir / "anim/ride.controller",
                        R"({"states": [{"name": "run", "length": 1, "loop": true,
        "curves": {"Bone009:localPosition.y": [[0, 0], [1, 3]], "Bone009:localEulerAngles.x": [[0, 0], [1, 80]]}}]})");
    platform::BuiltinResources::ResetForTests();
    platform::BuiltinResources::SetRoot(dir.Path());
    SceneObject* model = SceneObject::Create("Horse");
    SceneObject* bone = SceneObject::Create("Bone009");
    bone->SetParent(model, false);
    model->AddComponent<platform::Animator>();
    auto* control = model->AddComponent<TezAnimatorControl>();
    control->SetAnimator("ride", 1, 0, "run", false, 0, false);
    // Awake searches the parents for an animator, so the bone is attached and the model has its
    // Animator before the lock is added.
    auto* lock = bone->AddComponent<LockTransform>();
    lock->positionLock = {0, 0.5f, 0};
    lock->lockAngles = false;
    std::set<int> angles;
    for (int i = 0; i < 20; ++i) {
        Engine::Step();
        EXPECT_NEAR(bone->GetTransform().LocalPosition().y, 0.5f, 1e-5);
        // Cut to whole degrees, so more than five different values mean real turning and not
        // rounding noise.
        angles.insert(static_cast<int>(bone->GetTransform().LocalEulerAngles().x));
    }
    EXPECT_GT(angles.size(), 5u);  // the rotation still moves
    // Apply reads the fields afresh on each call, so switching the angle lock on in mid-animation
    // takes effect with the next step.
    lock->lockAngles = true;
    lock->eulerAngles = {0, 90, 0};
    Engine::Step();
    EXPECT_NEAR(bone->GetTransform().LocalEulerAngles().y, 90, 1e-3);
    platform::BuiltinResources::ResetForTests();
}

TEST(RenderHelpersTest, AreTemplateComponentsWithTheirFields) {
    test::FreshEngine engine;
    // The lookups below go by name, so the types have to be registered first.
    RegisterBattleScene3d();
    using platform::ComponentTypes;
    for (const char* name : {"IsRendering", "LightColorControl", "LockTransform"})
        EXPECT_NE(ComponentTypes::Find(name), nullptr) << name;
    EXPECT_NE(ComponentTypes::Find("LockTransform")->Field("lockAngles"), nullptr);
    EXPECT_NE(ComponentTypes::Find("LightColorControl")->Field("colors"), nullptr);
}

}  // namespace
}  // namespace tez
