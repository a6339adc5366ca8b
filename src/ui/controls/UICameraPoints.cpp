/*
 * Converts between screen, world and local points, looking up the camera by name on each call, so
 * no pointer to it is kept between scenes.
 */
#include "ui/controls/UICameraPoints.h"

#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"

namespace tez {

namespace {

const platform::Camera* UICamera() {
    const platform::SceneObject* o = platform::SceneObject::Find("UICamera");
    // Null is passed on when the object or its Camera component is absent.
    return o != nullptr ? o->GetComponent<platform::Camera>() : nullptr;
}

}  // namespace

platform::Vector2 UICameraPoints::ScreenToLocal(platform::SceneObject& object, platform::Vector2 screen) {
    // Preset to the input, so a failed conversion, whose result is not checked, returns the screen
    // point.
    platform::Vector2 local = screen;
    platform::ScreenPoints::ScreenPointToLocalPointInRectangle(platform::RectTransform::Of(object), screen,
                                                               UICamera(), local);
    return local;
}

platform::Vector2 UICameraPoints::WorldToScreen(const platform::SceneObject& object) {
    return platform::ScreenPoints::WorldToScreenPoint(UICamera(), object.GetTransform().Position());
}

}  // namespace tez
