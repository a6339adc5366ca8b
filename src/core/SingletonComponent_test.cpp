#include "core/SingletonComponent.h"

#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using platform::LogType;
using platform::SceneObject;

ProgramState<int> baseInits{"SingletonComponent_test.baseInits", 0};
ProgramState<int> disposes{"SingletonComponent_test.disposes", 0};

class SoundManager : public SingletonComponent<SoundManager> {
  public:
    static constexpr std::string_view ClassName = "SoundManager";
    void BaseInit() override { ++baseInits; }
    void Dispose() override { ++disposes; }
};

class SingletonComponentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        baseInits = disposes = 0;
        SceneObject::DontDestroyOnLoad(SceneObject::Create("SingletonComponent"));
    }
    SceneObject* Host() { return SceneObject::Find("SingletonComponent"); }
    test::LogCapture capture;
};

TEST_F(SingletonComponentTest, FirstAccessCreatesOneUnderTheHost) {
    SoundManager* first = SoundManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SoundManager::instance(), first);
    EXPECT_EQ(baseInits, 1);
    ASSERT_EQ(Host()->Children().size(), 1u);
    EXPECT_EQ(Host()->Children()[0]->Name(), "SoundManager");
    EXPECT_EQ(first->Object(), Host()->Children()[0].get());
    EXPECT_EQ(capture.Count(LogType::Error), 0);

    // The host keeps it across a scene load.
    SceneObject::UnloadSceneObjects();
    EXPECT_EQ(SoundManager::instance(), first);
    EXPECT_EQ(baseInits, 1);
}

TEST_F(SingletonComponentTest, ComponentsPlacedInTheScene) {
    SceneObject* scene = SceneObject::Create("Scene");
    SoundManager* placed = scene->AddComponent<SoundManager>();
    EXPECT_EQ(baseInits, 1);
    EXPECT_EQ(SoundManager::instance(), placed);  // registered itself; nothing created
    EXPECT_TRUE(Host()->Children().empty());

    SoundManager* second = SceneObject::Create("Other")->AddComponent<SoundManager>();
    EXPECT_EQ(baseInits, 2);  // its set-up still runs
    EXPECT_EQ(SoundManager::instance(), placed);
    EXPECT_NE(second, placed);

    // A manager that lives in the scene goes with it; the next access makes one under the host.
    SceneObject::UnloadSceneObjects();
    SoundManager* fresh = SoundManager::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Object()->Parent(), Host());
    EXPECT_EQ(baseInits, 3);
}

TEST_F(SingletonComponentTest, DestroySelfThenAgain) {
    SoundManager* first = SoundManager::instance();
    ASSERT_NE(first, nullptr);
    first->DestroySelf();
    EXPECT_EQ(disposes, 1);
    EXPECT_TRUE(Host()->Children().empty());
    SoundManager* again = SoundManager::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(baseInits, 2);
    EXPECT_EQ(Host()->Children().size(), 1u);

    SceneObject::Destroy(again->Object());  // destroyed without DestroySelf: counts as none too
    EXPECT_NE(SoundManager::instance(), nullptr);
    EXPECT_EQ(baseInits, 3);
}

TEST_F(SingletonComponentTest, MissingHostIsCreatedAndReported) {
    SceneObject::ResetForTests();
    SoundManager* made = SoundManager::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(capture.Count(LogType::Error, "did not exist and has been created"), 1);
    ASSERT_NE(Host(), nullptr);
    EXPECT_EQ(made->Object()->Parent(), Host());
    EXPECT_TRUE(Host()->KeptAcrossLoads()) << "the managers under it live for the whole run";
}

}  // namespace
}  // namespace tez
