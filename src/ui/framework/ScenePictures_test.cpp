// Pictures of the scene root's layout against golden pictures: the notch bars over the insets and
// the game canvas between them (a light grey panel over it), on a notched portrait screen and on a wide
// landscape screen, where the canvas narrows to MaxAspectRatio and is centred. After a deliberate
// change of the layout, rewrite them with
//     TEZ_UPDATE_GOLDEN=1 ./tez_ui_framework_tests --gtest_filter='ScenePictures.*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <string>

#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Image.h"
#include "ui/framework/SceneRootTestFixture.h"

namespace tez::test {
namespace {

using platform::render::PictureFile;

std::string Golden(const std::string& name) {
    return std::string(TEZ_GOLDEN_DIR) + "/pictures/" + name;
}

struct ScenePictures : SceneRootTestFixture {
    void SetUp() override {
        SceneRootTestFixture::SetUp();
        if (platform::Shader::Find("UI/Default") == nullptr) platform::GameShaders::Register();
    }
};

TEST_F(ScenePictures, TheBarsAndTheGameCanvasGolden) {
    struct Case {
        const char* golden;
        int width, height, top, bottom;
    } cases[] = {
        {"scene_root_notched_portrait.png", 540, 1170, 60, 30},
        {"scene_root_wide_landscape.png", 1170, 540, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        SceneRootTestFixture::TearDown();
        FreshEngine::Reset();
        ScenePictures::SetUp();
        FirstScene(c.width, c.height);
        Root();
        platform::Engine::Step();
        platform::SceneObject* gameCanvas = UIClass::gameCanvasRectTransform()->Object();
        // A panel over the whole game canvas (the canvas's own image is its click area).
        platform::SceneObject* panel = platform::SceneObject::Create("Panel", gameCanvas);
        platform::RectTransform& rect = platform::RectTransform::Of(*panel);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        panel->AddComponent<platform::Image>()->SetColor({0.85f, 0.85f, 0.85f, 1});
        TezSceneBase::SetLH(c.top, c.bottom, 0, 0);
        TezSceneBase::SetLHTopColor(0xC03020FFu);
        TezSceneBase::SetLHBottomColor(0x2050C0FFu);
        platform::Canvas::ForceUpdateCanvases();
        const platform::PixelBuffer picture =
            platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(c.width, c.height);
        EXPECT_EQ(PictureFile::MatchGolden(picture, Golden(c.golden)), "");
    }
}

}  // namespace
}  // namespace tez::test
