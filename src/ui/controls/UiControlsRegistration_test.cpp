/*
 * Follows one installed hook from end to end: the battle's scenePaused answer must track the
 * current scene through no scene, a running one, a paused one and a cleared one.
 */
#include "ui/controls/UiControlsRegistration.h"

#include <gtest/gtest.h>

#include "battle/engine/ClientToServer.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {
namespace {

class UiControlsRegistrationTest : public test::ControlsTest {
  protected:
    UiControlsRegistrationTest() { RegisterUiControls(); }
    ~UiControlsRegistrationTest() override {}
};

TEST_F(UiControlsRegistrationTest, TheBattlesOrdersWaitWhileTheCurrentSceneIsPaused) {
    EXPECT_FALSE(ClientToServer::scenePaused()) << "no scene yet";
    auto* root = Box("SceneRoot", nullptr, 800, 600)->AddComponent<TezSceneBase>();
    UIClass::RegisterScene(root);
    EXPECT_FALSE(ClientToServer::scenePaused());
    root->pauseStatus = true;
    EXPECT_TRUE(ClientToServer::scenePaused());
    // The pause flag is still true at this point, so only the clearing of the scene can turn the
    // answer to false.
    UIClass::ClearScene(root);
    EXPECT_FALSE(ClientToServer::scenePaused());
}

}  // namespace
}  // namespace tez
