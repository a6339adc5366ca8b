// Drives the UI as a player would, through injected input and real frames: press, release,
// click, long-press and drag an element by path ("Root/child/grandchild", the first name a root
// of the scene), type into a field, step until a condition holds. Each action steps the frames it needs, so
// the event system sees the same press and release edges as on a device. Uses the mouse pointer.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Rect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/text/TextGraphic.h"

namespace tez::test {

// The object at the path, active or not; raises std::invalid_argument naming a path not found.
inline platform::SceneObject& ObjectAt(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : platform::SceneObject::LoadedRoots()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return *root;
        if (platform::SceneObject* found = root->FindChild(path.substr(slash + 1))) return *found;
    }
    throw std::invalid_argument("no object at " + std::string(path));
}

// The screen point of the element's centre, through the camera of its canvas.
inline platform::Vector2 ScreenCentre(const platform::SceneObject& object) {
    const auto* rect = platform::RectTransform::Find(&object);
    if (rect == nullptr) throw std::invalid_argument(object.Name() + " has no rectangle");
    const auto corners = rect->GetWorldCorners();
    const platform::Vector3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                                   (corners[0].z + corners[2].z) * 0.5f};
    return platform::ScreenPoints::WorldToScreenPoint(platform::EventSystem::EventCamera(object), centre);
}

// Runs frames until the condition holds, at most `maxFrames`; whether it held.
inline bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        platform::Engine::Step();
    }
    return condition();
}

inline void PressAt(platform::Vector2 point) {
    platform::Input::SetMousePosition(point);
    platform::Input::SetMouseButton(0, true);
    platform::Engine::Step();
}

inline void MoveTo(platform::Vector2 point) {
    platform::Input::SetMousePosition(point);
    platform::Engine::Step();
}

inline void Release() {
    platform::Input::SetMouseButton(0, false);
    platform::Engine::Step();
}

inline void Press(std::string_view path) {
    PressAt(ScreenCentre(ObjectAt(path)));
}

inline void ClickAt(platform::Vector2 point) {
    PressAt(point);
    Release();
}

inline void Click(std::string_view path) {
    ClickAt(ScreenCentre(ObjectAt(path)));
}

// Holds the press for the seconds (one frame of that length), then releases.
inline void LongPress(std::string_view path, double seconds) {
    Press(path);
    platform::Engine::StepSeconds(seconds);
    Release();
}

// Presses the element's centre, moves by `offset` in `steps` equal frames and releases there.
inline void Drag(std::string_view path, platform::Vector2 offset, int steps = 5) {
    const platform::Vector2 from = ScreenCentre(ObjectAt(path));
    PressAt(from);
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + offset * (static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

// Clicks the field (which focuses it) and types the text in the next frame, as the keyboard would.
inline void TypeInto(std::string_view path, std::string_view text) {
    Click(path);
    platform::Input::TypeText(text);
    platform::Engine::Step();
}

// The screen rectangle an element covers, through the camera of its canvas.
inline platform::Rect ScreenArea(const platform::SceneObject& object) {
    const auto* rect = platform::RectTransform::Find(&object);
    if (rect == nullptr) throw std::invalid_argument(object.Name() + " has no rectangle");
    const auto corners = rect->GetWorldCorners();
    const platform::Camera* camera = platform::EventSystem::EventCamera(object);
    const platform::Vector2 a = platform::ScreenPoints::WorldToScreenPoint(camera, corners[0]);
    const platform::Vector2 b = platform::ScreenPoints::WorldToScreenPoint(camera, corners[2]);
    return platform::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

// The drawn elements shown below `root` that reach outside the screen, each with its path and
// where it reaches; `skip` leaves a subtree out. Texts aside: they draw their lines inside the
// element that holds them, which is checked.
inline std::vector<std::string> OutsideTheScreen(const platform::SceneObject& root,
                                                 const platform::SceneObject* skip = nullptr) {
    const auto w = static_cast<float>(platform::Screen::width());
    const auto h = static_cast<float>(platform::Screen::height());
    std::vector<std::string> out;
    for (platform::Graphic* g : root.GetComponentsInChildren<platform::Graphic>(false)) {
        const platform::SceneObject* o = g->Object();
        bool skipped = false;
        for (const platform::SceneObject* p = o; p != nullptr && !skipped; p = p->Parent())
            skipped = p == skip;
        if (skipped || !g->IsActiveAndEnabled() || dynamic_cast<platform::TextGraphic*>(g) != nullptr)
            continue;
        const platform::Rect area = ScreenArea(*o);
        if (area.xMin() >= -1 && area.yMin() >= -1 && area.xMax() <= w + 1 && area.yMax() <= h + 1) continue;
        std::string path;
        for (const platform::SceneObject* p = o; p != nullptr; p = p->Parent()) path = "/" + p->Name() + path;
        out.push_back(path + " covers " + std::to_string(area.xMin()) + ", " + std::to_string(area.yMin()) +
                      " to " + std::to_string(area.xMax()) + ", " + std::to_string(area.yMax()));
    }
    return out;
}

}  // namespace tez::test
