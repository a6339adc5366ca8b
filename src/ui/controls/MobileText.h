// The broadcast banner at the top of the screen: made once per process from the pool under the
// top canvas, then every server or chat broadcast line goes to its MarqueeController. Lines sent
// before the banner exists are dropped. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

namespace platform {
class SceneObject;
}

class MarqueeController;

class MobileText {
  public:
    static inline const std::string mobileTextPath = "Prefab/Control/Component/MobileText.prefab";
    // The set-up has been started (it runs once per process).
    static inline ProgramState<bool> isInit{"MobileText.isInit", false};

    // The banner and its scroller, or null while they do not exist.
    static platform::SceneObject* mobileText();
    static MarqueeController* marqueeController();

    // Starts the banner's set-up on the window manager; later calls do nothing.
    static void Show();
    static void AddText(const std::string& text, bool jumpQueue, bool immediate);
    // The listener of "ResolutionChangeEvent": the speed follows the game canvas' aspect.
    static void ResolutionChange(const std::string& eventName, const std::any& data);

    // Stops the text's routine and listening (the reset after each test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"MobileText.ResetForTests", &ResetForTests};
    // Takes the banner as the set-up would, without its waits or the pool.
    static void AttachForTests(platform::SceneObject& banner);

  private:
    static platform::Routine ShowIE();
    static void Place(platform::SceneObject& banner);

    static inline ProgramState<std::weak_ptr<platform::SceneObject>> mobileText_{"MobileText.mobileText_"};
    // The object carrying the scroller, so a destroyed banner is never reached through it.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> marqueeObject_{
        "MobileText.marqueeObject_"};
    static inline ProgramState<MarqueeController*> marqueeController_{"MobileText.marqueeController_",
                                                                      nullptr};
    static inline ProgramState<platform::RoutineHandle> showCor_{"MobileText.showCor_"};
};

}  // namespace tez
