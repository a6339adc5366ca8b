// Render layers and object paths. Static; main thread only.
#pragma once

#include <string>

namespace tez::platform {
class SceneObject;
}

namespace tez {

class CompUtils {
  public:
    // Every active object of obj's hierarchy (obj included) not on ignoreLayer gets layer;
    // nothing for a null obj.
    static void SetLayer(platform::SceneObject* obj, int layer, int ignoreLayer);
    // The names from below the root down to node, each followed by "/", then the suffix; the
    // root's own name is not part of it.
    static std::string GetDumpPath(const platform::SceneObject* node, const std::string& suffix);
};

}  // namespace tez
