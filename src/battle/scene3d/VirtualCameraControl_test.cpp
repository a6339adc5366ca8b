#include "battle/scene3d/VirtualCameraControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/scene3d/FreeSceneTestFixture.h"

namespace tez {
namespace {

using platform::Engine;
using platform::Input;
using platform::Vector3;

struct VirtualCameraControlTest : ::testing::Test {
    test::FreeSceneFixture s;
};

TEST_F(VirtualCameraControlTest, TheCameraPartOfTheScreen) {
    const struct {
        Vector3 pos;
        int half;
        bool locked;
        bool camera;
    } cases[] = {
        {{600, 0, 100}, 1, false, true},    {{500, 0, 100}, 1, false, false},
        {{100, 0, 1000}, 2, false, true},   {{100, 0, 900}, 2, false, false},
        {{1000, 0, 1900}, 0, false, false}, {{0, 0, 0}, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.half);
        EXPECT_EQ(VirtualCameraControl::CaseRotCamera(c.pos, c.half, c.locked), c.camera);
    }
}

// A second finger soon after the first pinches (the stick lets go); later it is a camera finger
// of its own beside the stick's.
TEST_F(VirtualCameraControlTest, ASecondFingerPinchesOnlyWhenQuick) {
    for (double later : {0.2, 0.5}) {
        SCOPED_TRACE(later);
        test::FreeSceneFixture fresh;
        VirtualJoystickMove* stick = fresh.Character();
        VirtualCameraControl* camera = fresh.camera;
        test::FreeSceneFixture::Started();
        Input::TouchDown(0, fresh.Cm(2, 4));
        Engine::Step();
        ASSERT_TRUE(stick->isMoving);
        EXPECT_EQ(stick->GetFingerID(), 0);
        Engine::StepSeconds(later - 1.0 / 30);
        Input::TouchDown(1, fresh.Cm(7, 4));
        Engine::Step();
        Engine::Step();
        const bool pinch = later < 0.3;
        EXPECT_EQ(camera->multiTouch, pinch);
        EXPECT_EQ(camera->GetMultiTouch(), pinch);
        EXPECT_EQ(stick->isMoving, !pinch);
        EXPECT_TRUE(camera->isMoving);
        EXPECT_TRUE(camera->isRotCamera);
        EXPECT_EQ(camera->GetFingerID(), pinch ? -1 : 1);
        if (pinch) {
            // Fingers 1 cm farther apart bring the camera 0.3 nearer per frame.
            const float before = fresh.f.rig->camDis;
            Input::TouchMove(1, fresh.Cm(8, 4));
            Engine::Step();
            EXPECT_NEAR(fresh.f.rig->camDis, before - 0.3f, 1e-4);
        } else {
            // The camera finger held 1 cm left of its press point turns the rig 1.2 degrees a frame.
            const float before = fresh.f.rig->rotAngle;
            Input::TouchMove(1, fresh.Cm(6, 4));
            Engine::Step();
            EXPECT_NEAR(fresh.f.rig->rotAngle, before - 1.2f, 1e-3);
            EXPECT_TRUE(stick->isMoving);
        }
    }
}

TEST_F(VirtualCameraControlTest, TheWheelZoomsWithinTheLimits) {
    s.Character();
    test::FreeSceneFixture::Started();
    s.f.rig->camDis = 30;
    s.f.rig->min_camDis = 0;  // the rig's own limit below the control's
    Input::AddMouseScroll({0, 1});
    Engine::Step();
    EXPECT_EQ(s.f.rig->camDis, 22);
    for (int i = 0; i < 5; ++i) {
        Input::AddMouseScroll({0, 1});
        Engine::Step();
    }
    EXPECT_EQ(s.f.rig->camDis, 10);
    Input::AddMouseScroll({0, -20});
    Engine::Step();
    EXPECT_EQ(s.f.rig->camDis, 60);
}

// On a desktop the right button turns the camera wherever it is pressed, and the stick does not
// walk meanwhile; the left button on the stick's half walks and leaves the camera alone.
TEST_F(VirtualCameraControlTest, TheRightButtonTurnsTheCameraAndHoldsTheWalk) {
    BangsInfo::caseDesktop = true;
    VirtualJoystickMove* stick = s.Character();
    test::FreeSceneFixture::Started();
    const float angle = s.f.rig->rotAngle;
    const Vector3 start = s.ManPos();
    Input::SetMousePosition(s.Cm(2, 4));
    Input::SetMouseButton(1, true);
    Engine::Step();
    Input::SetMousePosition(s.Cm(3, 4));
    Engine::Step(3);
    EXPECT_NEAR(s.f.rig->rotAngle, angle + 3 * 1.2f, 1e-3);
    EXPECT_EQ(s.ManPos(), start);
    Input::SetMouseButton(1, false);
    Engine::Step();
    EXPECT_FALSE(s.camera->isMoving);
    EXPECT_FALSE(stick->isMoving);
    Input::SetMousePosition(s.Cm(2, 4));
    Input::SetMouseButton(0, true);
    Engine::Step();
    Input::SetMousePosition(s.Cm(3, 4));
    Engine::Step(3);
    EXPECT_NE(s.ManPos(), start);
    EXPECT_NEAR(s.f.rig->rotAngle, angle + 3 * 1.2f, 1e-3);
    Input::SetMouseButton(0, false);
    Engine::Step();
}

// First person: the camera goes to the eyes over 0.25 s with a field of view of 60, a finger turns
// it, its pitch stops 30 above and below the horizon; back, the old field of view returns.
TEST_F(VirtualCameraControlTest, FirstPersonTurnsWithinThirtyDegreesAndGivesTheViewBack) {
    s.Character();
    VirtualCameraControl* camera = s.camera;
    test::FreeSceneFixture::Started();
    s.f.camera->SetFieldOfView(40);
    s.f.CameraTr().SetPosition({0, 10, -10});
    s.f.CameraTr().SetEulerAngles({45, 20, 0});
    EXPECT_TRUE(camera->CaseLockControlType());
    EXPECT_TRUE(camera->GetLockControlType());
    EXPECT_FALSE(s.f.rig->Enabled());
    EXPECT_TRUE(s.f.camera->usePhysicalProperties());
    Engine::Step();
    EXPECT_FALSE(s.BodyShown());
    // The last frame within 0.25 s is most of the way.
    Engine::Step(10);
    EXPECT_NEAR(s.f.camera->FieldOfView(), 60, 2);
    EXPECT_NEAR(s.f.CameraPos().y, s.ManPos().y + 1, 1);
    for (const float dragCm : {-1.0f, 1.0f}) {
        SCOPED_TRACE(dragCm);
        Input::TouchDown(0, s.Cm(7, 8));
        Engine::Step();
        Input::TouchMove(0, s.Cm(7, 8 + dragCm));
        for (int i = 0; i < 80; ++i) Engine::Step();
        const float pitch = s.f.CameraTr().EulerAngles().x;
        EXPECT_NEAR(std::sin(pitch * 3.14159265f / 180),
                    std::sin((dragCm < 0 ? 30 : -30) * 3.14159265f / 180), 1e-3);
        Input::TouchUp(0);
        Engine::Step(2);
    }
    camera->SetLockControlType(false);
    EXPECT_EQ(s.f.camera->FieldOfView(), 40);
    EXPECT_TRUE(s.BodyShown());
    EXPECT_TRUE(s.f.rig->Enabled());
}

}  // namespace
}  // namespace tez
