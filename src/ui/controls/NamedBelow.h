// The first object of that name on or below a root, depth first, inactive ones included: how the
// small widgets find their parts inside their templates. Main thread only.
#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"

namespace tez {

inline platform::SceneObject* NamedBelow(platform::SceneObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (int i = 0; i < root->ChildCount(); ++i) {
        platform::SceneObject* child = root->GetChild(i);
        if (child->Name() == name) return child;
        if (platform::SceneObject* found = NamedBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace tez
