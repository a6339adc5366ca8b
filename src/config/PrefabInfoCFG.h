// Template entries of the table "prefabInfo": id (a window name or a list-item template) ->
// {"dir": folder in the asset catalogue ending with "/", "hb": 1 for a wide-screen variant}.
// Paths are catalogue keys; an entry whose path would leave the catalogue is refused and logged.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class PrefabInfoCFG {
  public:
    static constexpr std::string_view PREFAB_INFO = "prefabInfo";

    static TezJson::JsonData GetTotalPrefabInfoCFG();
    // The entry, or none; a missing table logs "总表数据为空 ==== ".
    static TezJson::JsonData GetPrefabInfoCFG(std::string_view prefabId);
    // "dir" + prefabId + ".prefab"; none without an entry, without a text "dir", or when the
    // path is not a catalogue key.
    static std::optional<std::string> GetPrefabPath(std::string_view prefabId);
};

}  // namespace tez
