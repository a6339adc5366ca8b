// What the program's scripted players share to find an element and touch it as a finger does.
#pragma once

#include <string>
#include <string_view>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/text/TextGraphic.h"

namespace tez::player {

// The first object named `name` below `object`, depth first; null when none.
inline platform::SceneObject* Below(platform::SceneObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    for (const auto& child : object->Children()) {
        if (child->Name() == name) return child.get();
        if (platform::SceneObject* found = Below(child.get(), name)) return found;
    }
    return nullptr;
}

// The button a player answers a message box with: its confirm button, else a plain box's
// single one; null while neither is shown.
inline platform::SceneObject* BoxButton(platform::SceneObject* box) {
    for (const char* name : {"EnterBtn", "Btn_Default"}) {
        platform::SceneObject* button = Below(box, name);
        if (button != nullptr && button->ActiveInHierarchy()) return button;
    }
    return nullptr;
}

// The screen point of the element's centre, through the camera of its canvas.
inline bool CentreOf(const platform::SceneObject& object, platform::Vector2& at) {
    const auto* rect = platform::RectTransform::Find(&object);
    if (rect == nullptr) return false;
    const auto corners = rect->GetWorldCorners();
    const platform::Vector3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                                   (corners[0].z + corners[2].z) * 0.5f};
    at = platform::ScreenPoints::WorldToScreenPoint(platform::EventSystem::EventCamera(object), centre);
    return true;
}

// The text an element shows: its first text below it, hidden ones included; empty when none.
inline std::string TextOf(const platform::SceneObject* object) {
    const auto* text =
        object != nullptr ? object->GetComponentInChildren<platform::TextGraphic>(true) : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// Seconds since start, on the clock the players wait by.
inline double Now() {
    return platform::Engine::RealtimeSinceStartup();
}

// The same target is tapped again only after this long (a tap the window did not take yet).
inline constexpr double kRetapSeconds = 1.5;

// A finger as the event system sees it: pressed in one frame, lifted in the next.
class Finger {
  public:
    void Press(platform::Vector2 at) {
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, true);
        down_ = true;
    }
    // Lifts the finger pressed in the last frame; true when it did, which spends this frame.
    bool Lift() {
        if (!down_) return false;
        platform::Input::SetMouseButton(0, false);
        down_ = false;
        return true;
    }
    bool Down() const { return down_; }

  private:
    bool down_ = false;
};

}  // namespace tez::player
