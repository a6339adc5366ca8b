// The broadcast banner at the top of the screen: made once per process from the pool under the
// top canvas, then every server or chat broadcast line goes to its MarqueeController. Lines sent
// before the banner exists are dropped. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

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
    static inline bool isInit = false;

    // The banner and its scroller, or null while they do not exist.
    static platform::SceneObject* mobileText();
    static MarqueeController* marqueeController();

    // Starts the banner's set-up on the window manager; later calls do nothing.
    static void Show();
    static void AddText(const std::string& text, bool jumpQueue, bool immediate);
    // The listener of "ResolutionChangeEvent": the speed follows the game canvas' aspect.
    static void ResolutionChange(const std::string& eventName, const std::any& data);

    static void ResetForTests();
    // Takes the banner as the set-up would, without its waits or the pool.
    static void AttachForTests(platform::SceneObject& banner);

  private:
    static platform::Routine ShowIE();
    static void Place(platform::SceneObject& banner);

    static inline std::weak_ptr<platform::SceneObject> mobileText_;
    // The object carrying the scroller, so a destroyed banner is never reached through it.
    static inline std::weak_ptr<platform::SceneObject> marqueeObject_;
    static inline MarqueeController* marqueeController_ = nullptr;
    static inline platform::RoutineHandle showCor_;
};

}  // namespace tez
