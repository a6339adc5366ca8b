// The sample free scene (assets/scenes/FreeScene.prefab) through the real registrations: its
// character walks under the stick with the stick indicator of assets/ui, its wanderer wanders, its
// crate can be picked up. The picture of the stick during a 3 cm drag is a golden picture; after a
// deliberate change of the indicator, rewrite it with
//     TEZ_UPDATE_GOLDEN=1 ./tez_battle_scene3d_tests --gtest_filter='FreeScene.*Golden*'
// and look at the new picture before committing it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "battle/scene3d/AIMove.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/FreeSceneTestFixture.h"
#include "battle/scene3d/ObjectMoveControl.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/EngineRandom.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FileText.h"
#include "ui/framework/BridgingClass.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::Input;
using platform::SceneObject;
using platform::TemplateAsset;
using platform::Vector2;
using platform::Vector3;

std::shared_ptr<TemplateAsset> Read(const std::string& file, const std::string& key) {
    return TemplateAsset::Parse(key, ReadFileText(file));
}

// The asset side of the window framework for the indicator: the sample template, loaded.
class SampleUiBridge : public BridgingClass {
  public:
    Template TryGetUICompAsset(const std::string& path) override {
        auto& asset = loaded_[path];
        if (asset == nullptr) asset = Read(std::string(TEZ_SAMPLE_UI) + "/" + path, path);
        return asset;
    }

  private:
    std::map<std::string, Template> loaded_;
};

struct FreeScene : ::testing::Test {
    void SetUp() override {
        platform::RegisterPlatformAssets();
        RegisterBattleScene3d();
        if (platform::Shader::Find("UI/Default") == nullptr) platform::GameShaders::Register();
        platform::BuiltinResources::SetRoot(TEZ_SAMPLE_BUILTIN);
        BridgingClass::Install(std::make_shared<SampleUiBridge>());
        top = SceneObject::Create("TopCanvas");
        top->SetLayer(5);
        top->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*top);
        UIClass::SetTopCanvas(top);
        root = Read(TEZ_SAMPLE_FREE_SCENE, "FreeScene.prefab")->Instantiate(nullptr);
        man = root->FindChild("Man");
        stick = man->GetComponent<VirtualJoystickMove>();
        stick->cameraFollow = s.f.rig;
        man->GetComponent<VirtualCameraControl>()->cameraFollow = s.f.rig;
        FreeSceneFixture::Started();
    }
    void TearDown() override { BridgingClass::ResetForTests(); }
    SceneObject* Indicator() const { return AliveObject(stick->vcShowObj); }

    FreeSceneFixture s;
    SceneObject* top = nullptr;
    SceneObject* root = nullptr;
    SceneObject* man = nullptr;
    VirtualJoystickMove* stick = nullptr;
};

TEST_F(FreeScene, TheTemplateCarriesItsValues) {
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->slither);
    EXPECT_EQ(stick->waitControllerName, "idle");
    EXPECT_EQ(stick->camFollowAdjDis, 2);
    EXPECT_EQ(stick->maxSpeedScale, 2);  // left at its default
    EXPECT_EQ(stick->vcShowPath, "Prefab/Control/CommonComp/vcShow.prefab");
    EXPECT_EQ(stick->movingEndPos, (Vector3{0, 0.5f, 0}));
    auto* camera = man->GetComponent<VirtualCameraControl>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->max_camDis, 60);
    EXPECT_EQ(camera->joystickMove.Get(), stick);
    EXPECT_EQ(man->GetComponent<platform::CharacterController>()->radius(), 0.4f);
    EXPECT_FALSE(man->GetComponent<platform::Rigidbody>()->useGravity());
    auto* wanderer = root->FindChild("Wanderer")->GetComponent<AIMove>();
    ASSERT_NE(wanderer, nullptr);
    EXPECT_EQ(wanderer->maxCaseTimeSpace, 3);
    EXPECT_EQ(wanderer->caseDis, 5);
    ASSERT_NE(root->FindChild("ObjectMover")->GetComponent<ObjectMoveControl>(), nullptr);
    EXPECT_TRUE(root->FindChild("MapParent/Crate")->CompareTag("MoveObj"));
    // The animator wrapper loaded the sample controller of the wait.
    EXPECT_EQ(man->FindChild("Body")->GetComponent<platform::Animator>()->runtimeAnimatorController()->name,
              "idle");
    EXPECT_EQ(s.f.log.Count(platform::LogType::Error), 0);
}

// A 3 cm drag: the stick's base follows to 1.5 cm behind the finger, the knob on the ring's edge
// toward it, the character walking; the release gives the indicator back to the pool.
TEST_F(FreeScene, TheStickDuringAThreeCentimetreDragGolden) {
    Input::TouchDown(0, FreeSceneFixture::Cm(3, 4));
    Engine::Step();
    ASSERT_NE(Indicator(), nullptr);
    Input::TouchMove(0, FreeSceneFixture::Cm(3 + 3 * 0.6f, 4 + 3 * 0.8f));
    const Vector3 before = man->GetTransform().Position();
    Engine::Step(3);
    EXPECT_GT(
        std::hypot(man->GetTransform().Position().x - before.x, man->GetTransform().Position().z - before.z),
        0.05f);
    EXPECT_EQ(man->FindChild("Body")->GetComponent<platform::Animator>()->runtimeAnimatorController()->name,
              "run");
    SceneObject* shown = Indicator();
    const Vector2 base = platform::RectTransform::Of(*shown).AnchoredPosition();
    const Vector2 knob = platform::RectTransform::Of(*shown->FindChild("vcPoint")).AnchoredPosition();
    EXPECT_NEAR(base.x, (3 + 1.5f * 0.6f) * FreeSceneFixture::kDpc, 1e-2);
    EXPECT_NEAR(base.y, (4 + 1.5f * 0.8f) * FreeSceneFixture::kDpc, 1e-2);
    EXPECT_NEAR(knob.x, 1.5f * 0.6f * FreeSceneFixture::kDpc, 1e-2);
    EXPECT_NEAR(knob.y, 1.5f * 0.8f * FreeSceneFixture::kDpc, 1e-2);
    platform::Canvas::ForceUpdateCanvases();
    const platform::PixelBuffer picture =
        platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(1080, 1920);
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(
                  picture, std::string(TEZ_GOLDEN_DIR) + "/pictures/free_scene_stick_3cm_drag.png"),
              "");
    Input::TouchUp(0);
    Engine::Step(2);
    EXPECT_FALSE(stick->isMoving);
    EXPECT_EQ(Indicator(), nullptr);
    EXPECT_EQ(top->Children().size(), 0u);  // parked in the pool
    EXPECT_EQ(s.f.log.Count(platform::LogType::Error), 0);
}

// The wanderer presses and points at random moments; its stick stays where it pressed, so it
// plays the walk or run in place.
TEST_F(FreeScene, TheWandererDecidesOnGameTimeAndAnimatesInPlace) {
    platform::EngineRandom::InitState(7);
    SceneObject* wandererObject = root->FindChild("Wanderer");
    auto* wanderer = wandererObject->GetComponent<AIMove>();
    int presses = 0;
    wanderer->SetNetInfoRequest([&presses](Vector3) { ++presses; }, nullptr, nullptr);
    const Vector3 start = wandererObject->GetTransform().Position();
    FreeSceneFixture::Run(20);
    EXPECT_GE(presses, 4);
    EXPECT_LE(presses, 20);
    EXPECT_EQ(wandererObject->GetTransform().Position(), start);
    EXPECT_EQ(wanderer->nowPosCase, Vector3{});
    // Far from whom it follows: the pointer goes from it toward a point on the ring around them.
    SceneObject* leader = SceneObject::Create("Leader");
    leader->GetTransform().SetPosition({20, 0, 0});
    wanderer->followTr = leader->Handle();
    for (int i = 0; i < 20 && !wanderer->isMoving; ++i) wanderer->Decide();
    for (int i = 0; i < 20; ++i) {
        wanderer->Decide();
        if (!wanderer->isMoving) continue;
        const float d = std::hypot(wanderer->nowPos.x, wanderer->nowPos.z);
        EXPECT_GE(d, 20 - 4 - 1e-3);
        EXPECT_LE(d, 20 + 4 + 1e-3);
        EXPECT_LT(wanderer->nowPos.x, 0);
    }
}

}  // namespace
}  // namespace tez::test
