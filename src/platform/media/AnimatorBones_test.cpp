// The humanoid side of the animator: clips, bones by id, and the passes after the animation step.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/frame/Engine.h"
#include "platform/media/Animator.h"
#include "platform/media/HumanBone.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// "ready" (1.2 s) turns the head about y from 0 to 90 degrees and raises the model's root from
// 0 to 2; "atk" (0.8 s) has no curves.
std::shared_ptr<AnimatorController> GeneralController() {
    auto c = std::make_shared<AnimatorController>();
    // A curve's path starts below the animator's object and spells out each name on the way, so
    // these strings have to match the objects MakeModel creates.
    c->states.push_back({"ready",
                         1.2f,
                         false,
                         {{AnimatedProperty::LocalEulerAnglesY, {{0, 0}, {1.2f, 90}}, "Bip001/Bip001 Head"},
                          {AnimatedProperty::LocalPositionY, {{0, 0}, {1.2f, 2}}, "Bip001"}}});
    c->states.push_back({"atk", 0.8f, false, {}});
    return c;
}

// Plain pointers into the scene; the struct owns none of them.
struct Model {
    Animator* animator;
    SceneObject* root;
    SceneObject* head;
};

// The animator sits on the parent of "Bip001", which is why the curve paths begin there. Callers
// create their FreshEngine first.
Model MakeModel() {
    SceneObject* model = SceneObject::Create("gm1023");
    SceneObject* root = SceneObject::Create("Bip001", model);
    SceneObject* head = SceneObject::Create("Bip001 Head", root);
    auto* animator = model->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(GeneralController());
    // A bone is given by the object's own name, unlike a curve, which needs the whole path
    // "Bip001/Bip001 Head".
    animator->SetBoneName(HumanBone::Head, "Bip001 Head");
    animator->SetBoneName(HumanBone::Hips, "Bip001");
    return {animator, root, head};
}

TEST(AnimatorBones, ClipsOfTheControllerWithTheirLengths) {
    // The clips come back by value, so they outlive the temporary controller, which is gone at the
    // end of this statement.
    const auto clips = GeneralController()->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "ready");
    EXPECT_FLOAT_EQ(clips[0].length, 1.2f);
    EXPECT_EQ(clips[1].name, "atk");
    EXPECT_FLOAT_EQ(clips[1].length, 0.8f);
}

TEST(AnimatorBones, BoneTableAndLookUps) {
    test::FreshEngine engine;
    EXPECT_EQ(static_cast<int>(HumanBone::Head), 10);
    // The round trip also proves the names distinct: two ids sharing a name could not both come
    // back as themselves.
    for (int id = 0; id < kHumanBoneCount; ++id) {
        const auto bone = static_cast<HumanBone>(id);
        EXPECT_EQ(HumanBoneFromName(HumanBoneName(bone)), bone) << id;
    }
    // The count itself is the first id past the table.
    EXPECT_EQ(HumanBoneName(static_cast<HumanBone>(kHumanBoneCount)), "");

    Model m = MakeModel();
    EXPECT_EQ(m.animator->GetBoneTransform(HumanBone::Head), &m.head->GetTransform());
    EXPECT_EQ(m.animator->GetBoneTransform(HumanBone::Hips), &m.root->GetTransform());
    // An id outside the table and a bone the model does not name: a warning each, once.
    test::LogCapture log;
    // Three rounds make six failed look-ups, yet each warning is counted once below.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.animator->GetBoneTransform(static_cast<HumanBone>(55)), nullptr);
        EXPECT_EQ(m.animator->GetBoneTransform(HumanBone::LeftHand), nullptr);
    }
    EXPECT_EQ(log.Count(LogType::Warning, "no human bone id 55"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "no bone LeftHand"), 1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(AnimatorBones, InverseKinematicsRotationOutlastsTheAnimationOfItsFrame) {
    test::FreshEngine engine(10);
    Model m = MakeModel();
    m.animator->Play("ready");
    int passes = 0;
    // The lambda holds the locals by reference, and the handle is kept so that Reset can end the
    // calls further down.
    Hook ik = m.animator->AddInverseKinematicsHook([&](int layer) {
        EXPECT_EQ(layer, 0);
        ++passes;
        // This replaces the whole rotation. At 10 frames a second the curve has reached 0.6 s
        // after six frames and asks for y = 45, yet y reads 0 below because the pass writes later.
        m.animator->SetBoneLocalRotation(HumanBone::Head, Quaternion::Euler(30, 0, 0));
    });
    Engine::Step(6);
    EXPECT_EQ(passes, 6);
    const Vector3 angles = m.head->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 30, 1e-3);
    EXPECT_NEAR(angles.y, 0, 1e-3);
    // Without the pass the curve's angle shows.
    ik.Reset();
    // The seventh frame puts the curve at 0.7 s, 90 * 0.7 / 1.2 = 52.5 degrees, well past the
    // bound of 10.
    Engine::Step(1);
    EXPECT_GT(m.head->GetTransform().LocalEulerAngles().y, 10);
    // Outside the pass nothing is set.
    test::LogCapture log;
    m.animator->SetBoneLocalRotation(HumanBone::Head, Quaternion{});
    EXPECT_EQ(log.Count(LogType::Warning, "inverse-kinematics pass"), 1);
}

TEST(AnimatorBones, AfterAnimationHookSeesTheAnimatedPositionAndMayPinIt) {
    test::FreshEngine engine(10);
    Model m = MakeModel();
    m.animator->Play("ready");
    std::vector<float> seen;
    Hook pin = m.animator->AddAfterAnimationHook([&] {
        // Reading before pinning is what shows the order: the curve gives about 0.17 at 0.1 s and
        // 0.5 at 0.3 s, whereas a frame without a fresh write would read the -1 left by the frame
        // before.
        seen.push_back(m.root->GetTransform().LocalPosition().y);
        m.root->GetTransform().SetLocalPosition({0, -1, 0});
    });
    Engine::Step(3);
    // An ASSERT, because the lines below index into the vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], seen[0]);
    EXPECT_EQ(m.root->GetTransform().LocalPosition(), (Vector3{0, -1, 0}));
}

TEST(AnimatorBones, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    test::FreshEngine engine(10);
    Model m = MakeModel();
    m.animator->Play("ready");
    bool after = false;
    // The two hooks belong to different passes, so the test shows that a throw in the first does
    // not keep the second from running.
    Hook bad = m.animator->AddInverseKinematicsHook([](int) { throw std::runtime_error("ik broke"); });
    Hook good = m.animator->AddAfterAnimationHook([&] { after = true; });
    test::LogCapture log;
    Engine::Step(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains("ik broke"));
    // The animation's own write survives the throw too: one frame of 0.1 s lifts the root to about
    // 0.17.
    EXPECT_GT(m.root->GetTransform().LocalPosition().y, 0);
}

}  // namespace
}  // namespace tez::platform
