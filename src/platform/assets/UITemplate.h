// A UI template: an element tree read from a JSON file (format: README.md beside this file) and
// checked whole when it loads, so that every unknown component type or field, and every value of
// the wrong kind, fails the load with the file and the element path; an instance can then not
// fail on its data. Instantiate copies the tree under a parent and sends the hooks as the engine
// does: every component is built and given its field values first, then the objects active in
// the hierarchy get Awake and OnEnable, each object before its children. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonData.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

// The rect geometry that a template gives an element, with the engine's defaults (centred
// anchors and pivot, 100 x 100); an instance's element takes it as its rect transform.
struct RectGeometry {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    // Values already checked against their field's kind.
    std::vector<std::pair<const ComponentField*, TezJson::JsonData>> values;
};

struct TemplateElement {
    std::string name;
    bool active = true;
    std::string tag{SceneObject::kUntagged};
    int layer = 0;
    std::optional<RectGeometry> rect;
    // A plain transform's local values (a 3D element).
    struct Placement {
        Vector3 position{0, 0, 0};
        Vector3 eulerAngles{0, 0, 0};
        Vector3 scale{1, 1, 1};
    };
    std::optional<Placement> transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateElement> children;
};

class TemplateAsset final : public AssetObject {
  public:
    // Elements nested deeper are refused. The JSON reader stops far earlier today (nine or ten
    // levels); this bounds the reading's recursion should that limit ever grow.
    static constexpr int kMaxDepth = 64;

    // Reads the template at `key` from its JSON text; raises FormatException naming the key and
    // the element path ("Prefab/UI/TestMod.prefab: element \"TestMod/Panel\": ...").
    static std::shared_ptr<TemplateAsset> Parse(std::string key, std::string_view json);

    const TemplateElement& Root() const { return root_; }
    int ElementCount() const { return elementCount_; }

    // A copy of the tree as the last child of `parent` (a new root without one). Null, with an
    // error logged, for a destroyed parent or when a component's construction throws (the
    // partial copy is destroyed).
    SceneObject* Instantiate(SceneObject* parent) const;

  private:
    TemplateAsset(std::string key, TemplateElement root, int elementCount);

    TemplateElement root_;
    int elementCount_;
};

}  // namespace tez::platform
