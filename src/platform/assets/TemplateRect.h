// The rect geometry that a template gives an element, kept on the instance as plain data until
// the UI's rect transforms take it over: anchors, pivot, size delta and anchored position, with
// the engine's defaults (centred anchors and pivot, 100 x 100).
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

struct RectGeometry {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};
};

// On every instantiated element whose template states a "rect".
class TemplateRect final : public Component {
  public:
    TemplateRect() = default;
    RectGeometry rect;
};

}  // namespace tez::platform
