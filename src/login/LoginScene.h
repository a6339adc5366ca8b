// The root of the "Login" scene: once the scene has loaded it opens the login background window
// (the login flow), or, with CaseDebug cleared, starts the role data with debug data and goes
// straight to the world map. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "platform/frame/Routine.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

class LoginScene : public TezSceneBase {
  public:
    static constexpr std::string_view ClassName = "LoginScene";
    // The first window of the login flow.
    static constexpr const char* kFirstMod = "LoginBackAnimationMod";

    // Set: the login flow; cleared: the direct route to the world map. The scene's template may
    // set it.
    bool CaseDebug = true;

    // Opens the first window of the login flow (UIClass.OpenUIMod with kFirstMod, single, at
    // layer 0); the login library's registration installs it. Default: nothing opens.
    static inline ServiceHook<void(const std::string& opener)> openFirstMod{"LoginScene.openFirstMod",
                                                                            [](const std::string&) {}};

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("CaseDebug", &LoginScene::CaseDebug);
    }

    void OnCompleted() override;
    bool CaseOnCompleted() override { return true; }
    // Once the game has been entered, a new screen size also closes every window.
    void ResolutionChange() override;

    // Builds the scene: its root object "Login" with this component.
    static void BuildScene();

  protected:
    void Awake() override;

  private:
    static platform::Routine DirectRoute();
};

}  // namespace tez
