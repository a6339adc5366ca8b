// The flag of a city object: paints its owner's flag picture ("Image/SinglePic/flag/<king>.png")
// on the mesh beside it. Every flag of one owner shares one material, made once per owner key for
// the whole run from the first such flag's material (its "_Speed" varied so that flags of
// different owners do not wave in step); the picture loads one frame later and replaces the
// copied material's texture only when it arrives. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"

namespace tez {

namespace platform {
class Material;
}

class SetFlag : public platform::Component {
  public:
    static constexpr const char* NAME = "SetFlag";
    static constexpr const char* kFlagPathPre = "Image/SinglePic/flag/";

    // Owner key to the material its flags share.
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<platform::Material>>>
        flagMatDic{"SetFlag.flagMatDic"};

    // Called by the city record when the city's owner is set.
    void SetFlagTexture(const std::string& kingID);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
