/*
 * Checks BuiltinResources against a folder of fixture files: materials and a text load by path
 * with the expected values, a repeated load gives the same object, and bad requests give null with
 * one logged error. The fixture's constructor sets the root and registers the shaders before each
 * test, since reading a material looks up its shader by name.
 */
#include "platform/assets/BuiltinResources.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

class BuiltinResourcesTest : public ::testing::Test {
  protected:
    BuiltinResourcesTest() {
        BuiltinResources::SetRoot(TEZ_ASSET_FIXTURES "/builtin");
        GameShaders::Register();
    }
    test::LogCapture log_;
};

TEST_F(BuiltinResourcesTest, MaterialsAndTheVideoListLoadByPath) {
    const auto gray = BuiltinResources::Load<MaterialAsset>("Material/UI/UI_Gray", AssetType::Material);
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->Name(), "UI_Gray");
    EXPECT_EQ(gray->Key(), "Material/UI/UI_Gray");
    EXPECT_EQ(gray->material->shader()->name(), "UI/Gray");
    for (const char* property : {"_Brightness", "_Saturation", "_Contrast", "_Alpha"}) {
        EXPECT_TRUE(gray->material->HasProperty(property));
        EXPECT_TRUE(gray->material->IsSet(property)) << "set by the file";
    }
    EXPECT_EQ(gray->material->GetFloat("_Saturation"), 0.0f);

    // The same object each time: changes go to a copy.
    EXPECT_EQ(BuiltinResources::Load("Material/UI/UI_Gray", AssetType::Material), gray);
    const auto tinted = gray->Clone();
    // The change is made on the clone, so the kept object must still read 1.0 below; a material
    // shared between the two would show 0.4 in both.
    tinted->material->SetFloat("_Brightness", 0.4f);
    EXPECT_EQ(gray->material->GetFloat("_Brightness"), 1.0f);
    EXPECT_EQ(tinted->material->GetFloat("_Brightness"), 0.4f);
    EXPECT_EQ(tinted->material->shader()->name(), "UI/Gray");

    EXPECT_NE(BuiltinResources::Load<MaterialAsset>("Material/ImageToKey", AssetType::Material), nullptr);
    EXPECT_NE(BuiltinResources::Load<MaterialAsset>("Material/UI/UI_Grap", AssetType::Material), nullptr);
    const auto videos = BuiltinResources::Load<TextAsset>("video", AssetType::Text);
    ASSERT_NE(videos, nullptr);
    EXPECT_EQ(videos->text, "login_bg.mp4\nrecruit_01.mp4\n");
}

TEST_F(BuiltinResourcesTest, MissingOrRefusedPathsAnswerNoneWithTheReason) {
    struct Case {
        const char* path;
        AssetType type;
        const char* reason;
    };
    // The third case names a file that exists as a Text, but asking for a Material gives it
    // another extension. The last has a good path, as the type alone refuses it.
    const Case cases[] = {
        {"Material/UI/UI_Missing", AssetType::Material, "no readable file"},
        {"Material/UI/UI_Gray.mat", AssetType::Material, "no readable file"},  // the type gives the extension
        {"video", AssetType::Material, "no readable file"},
        {"../catalogue/Text/notes", AssetType::Text, "the path is refused"},
        {"/etc/passwd", AssetType::Text, "the path is refused"},
        {"", AssetType::Text, "the path is refused"},
        {"Material/UI/UI_Gray", AssetType::Scene, "scenes are no built-in resources"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this the errors of earlier cases would be counted too, as three of them share
        // the reason "no readable file".
        log_.Clear();
        EXPECT_EQ(BuiltinResources::Load(c.path, c.type), nullptr);
        EXPECT_EQ(log_.Count(LogType::Error, c.reason), 1);
        // The quotes belong to the search, so the empty path looks for two quotes side by side.
        EXPECT_TRUE(log_.Contains("\"" + std::string(c.path) + "\""));
    }
}

}  // namespace
}  // namespace tez::platform
