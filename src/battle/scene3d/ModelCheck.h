// A diagnostic on an imported character model: logs to the engine's console whether it follows
// what model fusion relies on (one child object per skinned mesh besides one more, one sub-mesh
// and one material per mesh, as many skin bones as the sample skeleton has). Nothing calls it in
// the game; scenes and tools do. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace tez {

class ModelCheck : public platform::Component {
  public:
    // The bones of the sample humanoid skeleton; only their number is compared.
    std::vector<std::string> allBonesName = DefaultBonesName();

    static std::vector<std::string> DefaultBonesName();
    void ShowSodemeInfo();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("allBonesName", &ModelCheck::allBonesName);
    }
};

}  // namespace tez
