#include "login/PublisherCommunityCanvas.h"

#include <gtest/gtest.h>

#include "login/base/PublisherSdkInfo.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ModTestFixture.h"

namespace tez {
namespace {

struct PublisherCommunityCanvasTest : test::ModTestFixture {
    void SetUp() override {
        test::ModTestFixture::SetUp();
        platform::GameShaders::Register();
        RegisterUiControls();
        // The installed settings are the source of the page key; the test expects the same text
        // under the shortcut key, so the two literals must change together.
        PublisherSdkInfo::launchSettings.Install([] {
            PublisherLaunchSettings s;
            s.pageKey = "tezsa0000000001";
            return s;
        });
    }
    void TearDown() override {
        // Reset before the base teardown, so that the installed settings do not reach later tests.
        PublisherSdkInfo::launchSettings.ResetForTests();
        test::ModTestFixture::TearDown();
    }
};

// A tap on the button below the control, through the event system, opens the community's page.
TEST_F(PublisherCommunityCanvasTest, TheOpenButtonOpensTheCommunityPage) {
    test::SampleMod* mod = NewMod("Main");
    platform::RectTransform::Of(*mod->Object()).SetSizeDelta({1920, 1080});
    mod->Activation();
    platform::SceneObject* canvas = Box("Community", mod->Object(), 400, 200);
    canvas->AddComponent<PublisherCommunityCanvas>();
    platform::SceneObject* button = Box("OpenBtn", canvas, 200, 100);
    button->AddComponent<platform::Image>();
    SimpleButton* ui = button->AddComponent<SimpleButton>();
    // The handler is looked up by this name plus "_ClickFun", which gives the control's
    // OpenBtn_ClickFun.
    ui->objName = "OpenBtn";
    ui->Width = {200, SetType::Pixel};
    ui->Height = {100, SetType::Pixel};
    ui->_widthUnit = ui->_heightUnit = SetType::Pixel;
    ui->AdjustInfo(true);

    test::Click("GameCanvas/" + mod->MODID + "/Community/OpenBtn");
    platform::Engine::Step();
    const auto& pages = platform::PublisherSdk::Instance().communityPages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].extras.at(platform::PublisherSdk::kShortcutKey), "tezsa0000000001");
}

}  // namespace
}  // namespace tez
