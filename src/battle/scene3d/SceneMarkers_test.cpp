/*
 * Steps the engine by frames or by set amounts of time and checks where the markers put their
 * objects, when a sinking object is removed, and that the scene's component types can be found and
 * filled by name. Sinking is started through SpecialObjectInfo::Clear, the battle's own path, and
 * not by calling DisStart first.
 */
#include "battle/scene3d/SceneMarkers.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/engine/BattleServices.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/FaceToCamera.h"
#include "battle/scene3d/Scene3dTestFixture.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"

namespace tez {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector3;

struct SceneMarkersTest : ::testing::Test {
    // The last test finds the component types by name, so they have to be registered before any
    // test body runs.
    SceneMarkersTest() { RegisterBattleScene3d(); }
    ~SceneMarkersTest() override {}
    test::Scene3dFixture f;
};

TEST_F(SceneMarkersTest, ByCamAndByParentRootFollowTheCameraAndTheRigsFocus) {
    f.cameraObject->GetTransform().SetPosition({1, 2, 3});
    auto* rigOnCamera = f.cameraObject->AddComponent<CameraFollow>();
    rigOnCamera->SetPosAB({0, 0, 0}, {4, 2, 0});
    rigOnCamera->followSpeedVal = 0;
    auto* byCam = SceneObject::Create("ByCam");
    byCam->AddComponent<ByCam>();
    auto* byRoot = SceneObject::Create("ByRoot");
    byRoot->AddComponent<ByParentRoot>();
    Engine::Step();
    EXPECT_EQ(byCam->GetTransform().Position(), (Vector3{1, 2, 3}));
    // The focus is the middle of the two points given to SetPosAB: (0 + 4) / 2 = 2 and (0 + 2) / 2
    // = 1.
    EXPECT_EQ(byRoot->GetTransform().Position(), (Vector3{2, 1, 0}));
}

TEST_F(SceneMarkersTest, SlowDisSinksFromTheFirstStartAndGoesBelowMinY) {
    auto* object = SceneObject::Create("Special");
    // Held across frames as the engine holds it: the object is freed once destroyed.
    const std::weak_ptr<SceneObject> held = object->Handle();
    // Either sign counts: the handle has expired, or something still holds the object but it is
    // marked destroyed. The raw pointer must not be used for this once the object may be freed.
    const auto gone = [&held] { return held.expired() || held.lock()->IsDestroyed(); };
    auto* sink = object->AddComponent<SlowDis>();
    sink->speed = 2;
    sink->minY = -1;
    // Cleared by the engine's special-object record: it sinks instead of going at once.
    SpecialObjectInfo info;
    info.itemObj = object->Handle();
    info.Clear();
    ASSERT_FALSE(object->IsDestroyed());
    ASSERT_TRUE(sink->needDis);
    // Kept to show that the second DisStart changes nothing; a restart would take a new time and a
    // start height already 0.4 lower.
    const double start = sink->disStartTime;
    Engine::StepSeconds(0.2);
    sink->DisStart();  // keeps the first start
    EXPECT_EQ(sink->disStartTime, start);
    // 0.2 s at speed 2 is 0.4 below the start height of 0.
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, -0.4f, 1e-4);
    // Now at -0.8, still above minY of -1; the next step reaches -1.2 and the object is destroyed.
    Engine::StepSeconds(0.2);
    EXPECT_FALSE(gone());
    Engine::StepSeconds(0.2);
    EXPECT_TRUE(gone());
    // An object without the component goes at once.
    auto* plain = SceneObject::Create("Plain");
    // Taken before Clear, because the raw pointer may dangle afterwards.
    const std::weak_ptr<SceneObject> plainHeld = plain->Handle();
    info.itemObj = plainHeld;
    info.Clear();
    EXPECT_TRUE(plainHeld.expired() || plainHeld.lock()->IsDestroyed());
}

TEST_F(SceneMarkersTest, ComponentTypesReadTheirTemplateFields) {
    using platform::ComponentTypes;
    for (const char* name : {"CameraFollow", "CameraFollowLimit", "CameraFollowInfo", "DirLightInfo",
                             "FaceToCamera", "BubbleTips", "ByCam", "ByParentRoot", "SlowDis"})
        EXPECT_NE(ComponentTypes::Find(name), nullptr) << name;
    const platform::ComponentType* rig = ComponentTypes::Find("CameraFollow");
    auto* object = SceneObject::Create("Rig");
    auto* added = static_cast<CameraFollow*>(rig->add(*object));
    const TezJson::JsonData dis(50.0);
    ASSERT_NE(rig->Field("camDis"), nullptr);
    // The value goes in through the type's field table, the way a template would set it, from a
    // JSON number.
    rig->Field("camDis")->apply(*added, dis);
    EXPECT_EQ(added->camDis, 50);
    // A field nobody set is still written out, with its default.
    EXPECT_NE(rig->toJson(*added).find("\"forbidWheelAngle\":false"), std::string::npos);
    const platform::ComponentType* bubble = ComponentTypes::Find("BubbleTips");
    EXPECT_NE(bubble->Field("xSpace"), nullptr);
    EXPECT_NE(bubble->Field("sizeScale"), nullptr);
    EXPECT_EQ(ComponentTypes::Find("FaceToCamera")->Field("humanBodyBones")->kind, "an integer");
}

}  // namespace
}  // namespace tez
