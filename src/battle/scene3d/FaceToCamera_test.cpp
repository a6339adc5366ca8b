/*
 * Drives FaceToCamera and BubbleTips on scene objects and reads the outcome from transforms, the
 * log and the pool. The fixture supplies a camera rig; a test then either calls RefNow for one
 * frame step at a chosen moment, or steps the engine, which also runs the start step and the timed
 * routines. Fields the start step reads, such as the bone binding, have to be set before the first
 * engine step.
 */
#include "battle/scene3d/FaceToCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/scene3d/Scene3dTestFixture.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;
using platform::Vector3;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

struct FaceToCameraTest : ::testing::Test {
    // UIClass keeps its pool in static state and the flight tests count entries under the name
    // "Label", so objects left by another test would change the counts. The destructor body runs
    // before the member f is destroyed, so the pool is emptied while the scene fixture still
    // exists.
    FaceToCameraTest() { UIClass::ResetForTests(); }
    ~FaceToCameraTest() override { UIClass::ResetForTests(); }

    // The position is set before the component is added, so whatever the component takes from its
    // object at enable is already in place. Bobbing is switched off by default, because it would
    // shift y with the clock and break the exact position checks.
    FaceToCamera* Label(Vector3 at = {}, bool bobbing = false) {
        label = SceneObject::Create("Label");
        label->GetTransform().SetPosition(at);
        auto* face = label->AddComponent<FaceToCamera>();
        if (!bobbing) face->moveYValue = 0;
        return face;
    }

    test::Scene3dFixture f;
    SceneObject* label = nullptr;
};

TEST_F(FaceToCameraTest, SizeFollowsTheDistanceAndItsClamp) {
    f.cameraObject->GetTransform().SetPosition({0, 0, 100});
    FaceToCamera* face = Label();
    face->RefNow();
    // The scale comes out as distance * sizeScale / 10, here 100 * 0.2 / 10 = 2. Clamping limits
    // the distance, not the scale: 100 is cut to 50 and gives 1, and later 5 is raised to 20 and
    // gives 0.4.
    EXPECT_NEAR(label->GetTransform().LocalScale().x, 2, 1e-4);
    EXPECT_NEAR(label->GetTransform().LocalScale().z, 2, 1e-4);
    face->clampSize = true;
    face->clampMaxDis = 50;
    face->RefNow();
    EXPECT_NEAR(label->GetTransform().LocalScale().y, 1, 1e-4);
    f.cameraObject->GetTransform().SetPosition({0, 0, 5});
    face->RefNow();
    EXPECT_NEAR(label->GetTransform().LocalScale().y, 0.4f, 1e-4);  // clampMinDis 20
    face->lockSize = false;
    // 7 is a marker no distance here would give; with lockSize off the step has to leave a scale
    // set by hand alone.
    label->GetTransform().SetLocalScale({7, 7, 7});
    face->RefNow();
    EXPECT_EQ(label->GetTransform().LocalScale().x, 7);
}

TEST_F(FaceToCameraTest, AnglesAreTheMeanOfAdjustedAndRaw) {
    // The camera 40 degrees above the label, straight along +z.
    f.cameraObject->GetTransform().SetPosition({0, 10 * std::tan(40 * kDegToRad), 10});
    FaceToCamera* face = Label();
    face->RefNow();
    const Vector3 plain = face->eulerAngles;
    EXPECT_NEAR(plain.x, 40, 1e-3);
    face->onlyY = true;
    face->RefNow();
    EXPECT_NEAR(face->eulerAngles.x, 20, 1e-3);  // halved, not removed
    face->onlyY = false;
    face->rotAngle = 90;
    face->RefNow();
    // The adjusted yaw is the plain one plus 90 and the raw yaw is the plain one, so their mean
    // lies 45 further on.
    EXPECT_NEAR(face->eulerAngles.y, plain.y + 45, 1e-3);
    face->angleByCameraFollow = true;
    f.rig->camAngle = 30;
    f.rig->rotAngle = 200;
    face->RefNow();
    // Pitch is now the rig's camAngle, unhalved since onlyY is off. The yaw fits the rig's 200
    // less a half turn, 20, plus half of the 90 still set in rotAngle: 65.
    EXPECT_EQ(face->eulerAngles, (Vector3{30, 65, 0}));
}

TEST_F(FaceToCameraTest, BobbingRunsOnRealTimeAroundTheStartHeight) {
    FaceToCamera* face = Label({0, 2, 0}, true);
    Engine::StepSeconds(0.3);
    const double t = Engine::RealtimeSinceStartup();
    face->RefNow();
    // The height swings by moveYValue, 5 by default, around the 2 the label was placed at. The
    // curve climbs up to 20 units per second, so the tolerance only holds if the clock stands
    // still between reading t and RefNow.
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, 2 + 5 * std::sin(4 * t), 1e-4);
}

TEST_F(FaceToCameraTest, EnabledBeforeAnyRigNothingMovesAndOneWarning) {
    SceneObject::Destroy(f.rigObject);
    FaceToCamera* face = Label({1, 2, 3}, true);
    // Bobbing is on, so an unchanged height shows that the whole step is skipped without a rig,
    // not just the turning. The direct call and the three frames after it share a single warning.
    face->RefNow();
    Engine::Step(3);
    EXPECT_EQ(label->GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(label->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(f.log.Count(LogType::Warning, "no camera rig to face"), 1);
}

TEST_F(FaceToCameraTest, BindingWithoutAnimatorLogsTheObjectAndStaysPut) {
    auto* parent = SceneObject::Create("Unit");
    FaceToCamera* face = Label({1, 0, 0});
    label->SetParent(parent);
    // Set before the first engine step, because the bone is looked up in the start step.
    face->bindingCoordinates = true;
    Engine::Step();
    // The message says that binding is on but no Animator is set, and names the object to check as
    // parent - object.
    EXPECT_TRUE(
        f.log.Contains("FaceToCamera Binding Coordinates开启，但没有设置Animator，请检查物体：Unit - Label"));
    EXPECT_EQ(label->GetTransform().Position(), (Vector3{1, 0, 0}));
}

TEST_F(FaceToCameraTest, BoneIsFollowedExceptForAJump) {
    auto* model = SceneObject::Create("Model");
    auto* animator = model->AddComponent<platform::Animator>();
    auto* head = SceneObject::Create("HeadBone", model);
    animator->SetBoneName(platform::HumanBone::Head, "HeadBone");
    head->GetTransform().SetPosition({0, 3, 0});
    FaceToCamera* face = Label();
    face->bindingCoordinates = true;
    face->animator = animator;
    face->bindingPos = {0, 1, 0};
    Engine::Step();  // start: the bone is found
    EXPECT_EQ(label->GetTransform().Position(), (Vector3{0, 4, 0}));
    // A move of 0.1 between two steps is followed at once, while the 4.9 further down counts as a
    // jump. The skipped step still takes the new bone position as its reference, so the next one
    // sees no movement and follows. Each RefNow counts as a frame here.
    head->GetTransform().SetPosition({0.1f, 3, 0});
    face->RefNow();
    EXPECT_NEAR(label->GetTransform().Position().x, 0.1f, 1e-5);
    head->GetTransform().SetPosition({5, 3, 0});  // a jump: not followed this frame
    face->RefNow();
    EXPECT_NEAR(label->GetTransform().Position().x, 0.1f, 1e-5);
    face->RefNow();  // followed again from the next frame
    EXPECT_NEAR(label->GetTransform().Position().x, 5, 1e-5);
}

TEST_F(FaceToCameraTest, FlyUpRisesOnRealTimeAndReturnsToThePoolAfterGameTime) {
    FaceToCamera* face = Label();
    Engine::Step();
    face->FlyUpDis(0, 1, 0.5f, 0.25f);
    EXPECT_EQ(label->GetTransform().LocalPosition().y, 0);
    Engine::StepSeconds(0.25);
    // The rise is linear: half of the 0.5 s gives half of the way from 0 to 1.
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, 0.5f, 1e-4);
    Engine::StepSeconds(0.25);
    EXPECT_EQ(label->GetTransform().LocalPosition().y, 1);
    // The keep waits on game time: held while the game is paused.
    Engine::SetTimeScale(0);
    Engine::StepSeconds(1);
    EXPECT_EQ(UIClass::UiComBuffDic["Label"].size(), 0u);
    Engine::SetTimeScale(1);
    // Only 0.1 s of the 0.25 s keep has passed in game time; the next 0.2 s brings it to 0.3 s and
    // the object goes back to the pool.
    Engine::StepSeconds(0.1);
    EXPECT_EQ(UIClass::UiComBuffDic["Label"].size(), 0u);
    Engine::StepSeconds(0.2);
    EXPECT_EQ(UIClass::UiComBuffDic["Label"].size(), 1u);
}

TEST_F(FaceToCameraTest, FlyUpWithNoKeepReturnsOneFrameAfterTheFlight) {
    FaceToCamera* face = Label();
    Engine::Step();
    face->FlyUpDis(2.5f, 3.8f, 0.125f, 0);
    Engine::StepSeconds(0.125);
    // Compared exactly: the flight must finish on the end height itself, with no rounding left
    // over from interpolating between 2.5 and 3.8.
    EXPECT_EQ(label->GetTransform().LocalPosition().y, 3.8f);
    EXPECT_EQ(UIClass::UiComBuffDic["Label"].size(), 0u);
    Engine::Step();
    EXPECT_EQ(UIClass::UiComBuffDic["Label"].size(), 1u);
}

TEST_F(FaceToCameraTest, BubbleFitsItsQuadAroundTheText) {
    auto* bubble = SceneObject::Create("Bubble");
    auto* tips = bubble->AddComponent<BubbleTips>();
    tips->moveYValue = 0;
    auto* textObject = SceneObject::Create("Text", bubble);
    auto* text = textObject->AddComponent<platform::RichText>();
    auto* quad = SceneObject::Create("Quad", bubble);
    tips->txt = text;
    tips->quadTr = quad->Handle();
    const platform::Rect bounds = text->bounds();
    tips->RefSize();
    // 0.2 is the default ySpace. A text 1 high gives a quad 1.2 high with both objects lifted to
    // 0.6, so a unit quad centred on its pivot has its lower edge at the bubble's origin. The
    // quad's z of 0.01 keeps it off the text's plane.
    const float h = bounds.height + 0.2f;
    EXPECT_EQ(quad->GetTransform().LocalScale(), (Vector3{bounds.width + 0.2f, h, 0}));
    EXPECT_EQ(textObject->GetTransform().LocalPosition(), (Vector3{0, h / 2, 0}));
    EXPECT_EQ(quad->GetTransform().LocalPosition(), (Vector3{0, h / 2, 0.01f}));
    // The start step fits it; SetText fits it 1.1 s later.
    Engine::Step();
    EXPECT_NE(quad->GetTransform().LocalScale().x, 0);
    // 9 marks the quad as not yet refitted.
    quad->GetTransform().SetLocalScale({9, 9, 9});
    tips->SetText("hello");
    EXPECT_EQ(text->text(), "hello");
    // The loop ends at 1.0 s, short of the 1.1 s delay. Two more frames reach 1.2 s, a whole frame
    // past it, so rounding in the summed 0.1 s steps cannot decide the result.
    for (int i = 0; i < 10; ++i) Engine::StepSeconds(0.1);
    EXPECT_EQ(quad->GetTransform().LocalScale().x, 9);
    Engine::StepSeconds(0.1);
    Engine::StepSeconds(0.1);
    EXPECT_NE(quad->GetTransform().LocalScale().x, 9);
}

}  // namespace
}  // namespace tez
