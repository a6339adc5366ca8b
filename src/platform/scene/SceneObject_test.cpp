#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

std::vector<std::string> hooks;

class Probe : public Component {
  public:
    explicit Probe(std::string tag = "p", bool throwInAwake = false)
        : tag_(std::move(tag)), throw_(throwInAwake) {}

  protected:
    void Awake() override {
        hooks.push_back(tag_ + ".Awake");
        if (throw_) throw std::runtime_error("awake failed");
    }
    void OnEnable() override { hooks.push_back(tag_ + ".OnEnable"); }
    void Start() override { hooks.push_back(tag_ + ".Start"); }
    void OnDisable() override { hooks.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { hooks.push_back(tag_ + ".OnDestroy"); }

  private:
    std::string tag_;
    bool throw_;
};

class Other : public Component {};

class SceneObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { hooks.clear(); }
    void TearDown() override { SceneObject::ResetForTests(); }
    test::LogCapture capture;
};

using Hooks = std::vector<std::string>;

TEST_F(SceneObjectTest, HooksFollowActiveAndEnabled) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    parent->SetActive(false);
    Probe* p = child->AddComponent<Probe>();
    EXPECT_TRUE(hooks.empty());  // Awake waits until the object is active in the hierarchy
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(hooks, (Hooks{"p.Awake", "p.OnEnable"}));
    p->StartIfNeeded();
    p->StartIfNeeded();
    p->SetEnabled(false);
    p->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(hooks, (Hooks{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable", "p.OnDisable"}));

    hooks.clear();
    p->SetEnabled(false);
    SceneObject* later = SceneObject::Create("later");
    later->SetActive(false);
    later->AddComponent<Probe>("q")->SetEnabled(false);
    later->SetActive(true);
    EXPECT_EQ(hooks, (Hooks{"q.Awake"}));  // a disabled component is still woken, not enabled
}

TEST_F(SceneObjectTest, DestroyAndHandles) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    child->AddComponent<Probe>("c");
    SceneObject* sleeping = SceneObject::Create("sleeping", root);
    sleeping->SetActive(false);
    sleeping->AddComponent<Probe>("s");  // never woken: gets no OnDestroy
    std::weak_ptr<SceneObject> handle = child->Handle();
    hooks.clear();

    // A child held past its parent's end must not reach back to the freed parent.
    std::shared_ptr<SceneObject> held = sleeping->Handle().lock();
    SceneObject::Destroy(root);
    EXPECT_EQ(hooks, (Hooks{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(handle.expired());
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(held->Parent(), nullptr);
    EXPECT_FALSE(held->ActiveInHierarchy());
    EXPECT_TRUE(SceneObject::LoadedRoots().empty());
    SceneObject::Destroy(nullptr);
}

TEST_F(SceneObjectTest, FindAndKeptAcrossLoads) {
    SceneObject* host = SceneObject::Create("Host");
    SceneObject* service = SceneObject::Create("Service", host);
    Probe* kept = service->AddComponent<Probe>();
    SceneObject* scene = SceneObject::Create("Scene");
    SceneObject* hidden = SceneObject::Create("Hidden", scene);
    hidden->AddComponent<Other>();
    hidden->SetActive(false);

    EXPECT_EQ(SceneObject::Find("Service"), service);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(scene->FindChild("Hidden"), hidden);    // but are among their parent's children
    EXPECT_EQ(SceneObject::FindObjectOfType<Other>(), nullptr);
    ASSERT_EQ(hidden->Components().size(), 1u);
    EXPECT_EQ(hidden->GetComponent<Other>(), hidden->Components()[0].get());
    hidden->SetActive(true);
    EXPECT_NE(SceneObject::FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(SceneObject::FindObjectOfType<Probe>(), kept);

    SceneObject::DontDestroyOnLoad(service);  // keeps its root
    EXPECT_TRUE(host->KeptAcrossLoads());
    SceneObject::UnloadSceneObjects();
    ASSERT_EQ(SceneObject::LoadedRoots().size(), 1u);
    EXPECT_EQ(SceneObject::LoadedRoots()[0].get(), host);
    EXPECT_EQ(SceneObject::Find("Service"), service);
}

TEST_F(SceneObjectTest, ReparentAndThrowingHook) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    b->SetParent(a);
    EXPECT_EQ(b->Parent(), a);
    ASSERT_EQ(a->Children().size(), 1u);
    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(SceneObject::LoadedRoots().size(), 1u);

    Probe* p = b->AddComponent<Probe>("t", true);
    EXPECT_EQ(hooks, (Hooks{"t.Awake", "t.OnEnable"}));
    EXPECT_EQ(capture.Count(LogType::Exception, "awake failed"), 1);
    EXPECT_TRUE(p->IsActiveAndEnabled());
}

}  // namespace
}  // namespace tez::platform
