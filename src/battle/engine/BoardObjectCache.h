// The least of the window framework's component cache that the battle records need for their
// shown objects on the board: instances of a resource path, taken from a per-path pool or made
// new under a parent, and given back. A resource's text element is a BoardText component. Main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

// The text element of a resource instance (a signpost's label).
class BoardText : public platform::Component {
  public:
    BoardText() = default;
    std::string text;

    // The first text element on the object or its descendants, or null.
    static BoardText* Find(platform::SceneObject& object);
};

class BoardObjectCache {
  public:
    // Makes an instance of the resource under the parent, or null when the resource cannot be
    // made. Default: an empty object (the asset catalogue's templates stand behind this later).
    static inline ServiceHook<platform::SceneObject*(const std::string& path, platform::SceneObject* parent)>
        instantiate{"BoardObjectCache.instantiate",
                    [](const std::string& path, platform::SceneObject* parent) {
                        return platform::SceneObject::Create(path, parent);
                    }};

    // A pooled instance of the resource (or a new one named after it) under the parent, active,
    // at position 0 and scale 1. Null with an error log for a null parent or a resource that
    // cannot be made.
    static platform::SceneObject* GetUIComp_Buff(const std::string& _comName, platform::SceneObject* _parent);
    // Back to the pool of its name, inactive. A null object is logged.
    static void DisUIComp_Buff(platform::SceneObject* _obj);

  private:
    static inline ProgramState<
        std::unordered_map<std::string, std::vector<std::weak_ptr<platform::SceneObject>>>>
        pool_{"BoardObjectCache.pool_"};
};

}  // namespace tez
