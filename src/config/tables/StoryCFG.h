// Stories by area and id: the story table of the area's record (one table per mission area),
// and the generated copies of stories with their "[key]" placeholders filled in. Copies made
// under "AREA_P_Pve" serve every campaign area ("storyCfg_root..."). Clearing or replacing a
// copy empties the old object in place. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "config/Rep.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class StoryCFG {
  public:
    using JsonData = TezJson::JsonData;

    // The area's story table, or null.
    static JsonData GetTotalStoryCFG(std::string_view area);
    // The generated copy of the real area, else the table's story; null.
    static JsonData GetStoryCFG(std::string_view area, std::string_view storyId);
};

class StoryCFGRep {
  public:
    using JsonData = TezJson::JsonData;
    using StoryCopies = std::unordered_map<std::string, JsonData>;

    // area -> story id -> copy (null for a moment while a copy is replaced)
    static inline ProgramState<std::unordered_map<std::string, StoryCopies>> cacheRepStoryObj{
        "StoryCFGRep.cacheRepStoryObj"};

    static JsonData GetRepStoryCFG(std::string_view Area, std::string_view storyID);
    static void InitStaticDictCache(std::string_view area);
    // Makes the copy from the story table (the story must exist), replacing an older one.
    static JsonData CreateRepStoryCFG(std::string_view area, std::string_view storyID, const Rep* repObj);
    // CreateRepStoryCFG for each id of the array, from the last to the first.
    static void CreateRepStoryCFGList(std::string_view area, const JsonData& storyIDs, const Rep* repObj);
    static void ClearRepStoryCFG(std::string_view area, std::string_view storyID);
    static void DisposeVirtualAreaStoryDict();

    static void ResetForTests() { cacheRepStoryObj.clear(); }
};

}  // namespace tez
