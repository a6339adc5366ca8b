/*
 * Forwards layer changes to the scene object and builds slash-separated paths by walking the
 * parent links upwards.
 */
#include "ui/framework/CompUtils.h"

#include "platform/scene/SceneObject.h"

namespace tez {

void CompUtils::SetLayer(platform::SceneObject* obj, int layer, int ignoreLayer) {
    if (obj == nullptr) return;
    obj->SetLayerRecursively(layer, ignoreLayer);
}

std::string CompUtils::GetDumpPath(const platform::SceneObject* node, const std::string& suffix) {
    std::string path = suffix;
    // An object without a parent ends the walk, so the root itself gives just the suffix.
    for (const platform::SceneObject* o = node; o != nullptr && o->Parent() != nullptr; o = o->Parent())
        path.insert(0, o->Name() + "/");
    return path;
}

}  // namespace tez
