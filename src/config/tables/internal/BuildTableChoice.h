// The per-map building table of the role, shared by BuildCFG and BuildInfoCFG.
#pragma once

#include <optional>
#include <string>

namespace tez::config::internal {

inline const std::string kDefaultTable = "buildInfo";

// "buildInfo" + n of the current campaign map when the role value "newBuildCfg1" is above 0
// and the map names a table; none otherwise. Reads the map index only in the first case.
std::optional<std::string> MapTableName();

}  // namespace tez::config::internal
