/*
 * Drives ResLoader against a template file in a temporary catalogue root, stepping the engine by
 * hand. One test follows an instance from request to release, the other makes the request unwanted
 * before the instance arrives. Both check that the catalogue's use count returns to 0, since a use
 * left behind would not show in the scene.
 */
#include "app/ResLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

using platform::AssetCatalogue;
using platform::AssetType;
using platform::Engine;
using platform::SceneObject;

constexpr const char* kKey = "Prefab/Effect/Glow.prefab";

class ResLoaderTest : public ::testing::Test {
  protected:
    ResLoaderTest() {
        std::filesystem::create_directories(std::filesystem::path(root_.Path()) / "Prefab/Effect");
        std::ofstream(root_ / kKey) << R"({"name": "Glow"})";
        AssetCatalogue::SetRoot(root_.Path());
        // At 10 frames a second one step counts as 0.1 s.
        Engine::SetTargetFrameRate(10);
        SceneObject* host = SceneObject::Create("Host");
        parent_ = SceneObject::Create("Parent");
        loader_ = host->AddComponent<ResLoader>();
        loader_->parent = parent_;
        loader_->asset = kKey;
    }
    ~ResLoaderTest() override {}

    test::TempDir root_;
    // Members are destroyed in reverse order, so the folder outlives the engine that loads from
    // it.
    test::FreshEngine engine_;
    test::LogCapture log_;
    SceneObject* parent_ = nullptr;
    ResLoader* loader_ = nullptr;
};

TEST_F(ResLoaderTest, ShowsTheInstanceForItsDurationThenFreesIt) {
    loader_->LoadRes(0.5f);
    EXPECT_TRUE(loader_->isLoading);
    // The refused call must start no second load, which the use count of 1 below confirms.
    loader_->LoadRes(0.5f);
    EXPECT_EQ(log_.Count(platform::LogType::Error,
                         std::string("Resource ") + kKey + " is loading. Don't call again"),
              1);
    Engine::Step();
    ASSERT_NE(loader_->resInst(), nullptr);
    EXPECT_EQ(loader_->resInst()->Parent(), parent_);
    EXPECT_FALSE(loader_->isLoading);
    EXPECT_EQ(AssetCatalogue::UseCount(kKey, AssetType::Template), 1);
    // Three steps use about 0.3 s of the 0.5 s, and three more bring the total to 0.6 s. Neither
    // check falls on the fifth step, where float rounding could decide the result.
    Engine::Step(3);
    EXPECT_NE(loader_->resInst(), nullptr);
    Engine::Step(3);
    EXPECT_EQ(loader_->resInst(), nullptr);
    EXPECT_EQ(loader_->releaseTime, 0);
    EXPECT_EQ(parent_->ChildCount(), 0);
    EXPECT_EQ(AssetCatalogue::UseCount(kKey, AssetType::Template), 0);
}

TEST_F(ResLoaderTest, AnInstanceArrivingAfterUnloadIsGivenBack) {
    struct Case {
        const char* name;
        bool destroyLoader;
    };
    // The destroying row has to come last, because the other one still needs loader_ and its host.
    const Case cases[] = {{"UnLoadRes before it arrives", false},
                          {"the loader destroyed before it arrives", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loader_->LoadRes(5);
        if (c.destroyLoader) {
            SceneObject::Destroy(loader_->Object());
        } else {
            loader_->UnLoadRes();
        }
        Engine::Step();
        EXPECT_EQ(parent_->ChildCount(), 0);
        EXPECT_EQ(AssetCatalogue::UseCount(kKey, AssetType::Template), 0);
        EXPECT_EQ(AssetCatalogue::TrackedInstanceCount(), 0);
        if (!c.destroyLoader) EXPECT_EQ(loader_->resInst(), nullptr);
    }

    ResLoader* unset = SceneObject::Create("Unset")->AddComponent<ResLoader>();
    unset->LoadRes(1);
    EXPECT_EQ(log_.Count(platform::LogType::Error, "Resource reference is null. Please check"), 1);
    EXPECT_FALSE(unset->isLoading);
}

}  // namespace
}  // namespace tez
