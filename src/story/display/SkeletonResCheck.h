// Which skeletal resources a general or the player has: the atlas named after the folder
// (resource style 0), only "default.atlas.txt" (style 1), or none (-1). Per id the answer is kept
// for the life of the process. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/state/ProgramState.h"

namespace tez {

class SkeletonResCheck {
  public:
    // The id that stands for the player's own figure.
    static constexpr std::string_view MY_ICON_ID = "myIconID";

    static inline ProgramState<std::unordered_map<std::string, int>> cacheSkeletonResStyles{
        "SkeletonResCheck.cacheSkeletonResStyles"};

    // Not cached; -1 for an empty folder (a refused id gives one).
    static int GetSkeletonResStyle(const std::string& checkSkeletonUrl);
    // "myIconID" and ids starting with "tx".
    static bool CasePlayerID(std::string_view iconID);
    // Cached per id.
    static int CaseIDSkeletonExist(const std::string& genID);
    // The skeletal folder of an id: the player's body folder for a player id, else the general's;
    // "" for an id the key check refuses.
    static std::string GetSkeletonUrlOfID(const std::string& genID);
};

}  // namespace tez
