// For the UI tests only: the UI camera, the elements they place and where those ended up.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/graphics/GameShaders.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform::testing {

// The game's shaders registered, as start-up does.
class UiGraphicsTest : public ::testing::Test {
  protected:
    UiGraphicsTest() { GameShaders::Register(); }
};

inline void ExpectNearPoint(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The UI camera as the window framework sets it up: orthographic, half the present screen height,
// 100 in front of the canvas plane, so world units are pixels centred on the screen.
inline Camera& MakeUiCamera() {
    SceneObject* object = SceneObject::Create("UICamera");
    object->GetTransform().SetPosition({0, 0, -100});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(static_cast<float>(Screen::height()) * 0.5f);
    return *camera;
}

// The 100 x 40 element with its pivot and anchors at the top-left, at (10, -20) from the parent's
// top-left corner.
inline RectTransform& AddTopLeftElement(SceneObject& parent) {
    RectTransform& element = RectTransform::Of(*SceneObject::Create("element", &parent));
    element.SetAnchors({0, 1});
    element.SetPivot({0, 1});
    element.SetSizeDelta({100, 40});
    element.SetAnchoredPosition({10, -20});
    return element;
}

// An element's place in its parent: insets from the parent's left and top edges, and its size.
struct Placed {
    float left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Placed&, const Placed&) = default;
};

inline Placed PlacedIn(const RectTransform& child) {
    const Rect parent = child.ParentRect()->GetRect();
    const Rect own = child.GetRect();
    const Vector3 at = child.LocalPosition();
    return {at.x + own.xMin() - parent.xMin(), parent.yMax() - (at.y + own.yMax()), own.width, own.height};
}

inline std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

// A parentless element of that size with its pivot at the top-left corner.
inline RectTransform& MakeBox(const char* name, Vector2 size, SceneObject* parent = nullptr) {
    RectTransform& rect = RectTransform::Of(*SceneObject::Create(name, parent));
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    return rect;
}

// `count` children of that size under the parent, each offering the sizes given (-1: none).
inline std::vector<RectTransform*> AddChildren(SceneObject& parent, int count, Vector2 size,
                                               Vector2 minimum = {-1, -1}, Vector2 preferred = {-1, -1}) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i) {
        RectTransform& child = RectTransform::Of(*SceneObject::Create("child", &parent));
        child.SetSizeDelta(size);
        if (minimum.x >= 0 || minimum.y >= 0 || preferred.x >= 0 || preferred.y >= 0) {
            auto* element = child.Object()->AddComponent<LayoutElement>();
            element->SetMinWidth(minimum.x);
            element->SetMinHeight(minimum.y);
            element->SetPreferredWidth(preferred.x);
            element->SetPreferredHeight(preferred.y);
        }
        out.push_back(&child);
    }
    return out;
}

}  // namespace tez::platform::testing
