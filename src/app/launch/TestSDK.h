// The root component of scene 0: reads the launch configuration, obtains the player's consent
// (native dialog) and the SDK's privacy acceptance, starts the SDK, then loads scene 1. Every
// wait is a check once per frame without time-out. Main thread only.
#pragma once

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class TestSDK : public platform::Component {
  public:
    // Set once the consent is obtained.
    bool isGameStart = false;

    // 1 stores the consent and goes on; 0 quits; any other answer changes nothing.
    void DialogCallback(int result);
    // Loads scene 1 at once.
    static void GameContinue();

  protected:
    void Start() override;

  private:
    platform::Routine StartIE();
    platform::RoutineHandle routine_;
};

}  // namespace tez
