// A special object on a cell of the battle grid (scenery, marker, box, effect, signpost), and the
// one process-wide list of the objects of the board now shown. An object may block its cell,
// may be hidden, and may be bound to a mission so that it goes once the mission is complete.
// The battle JSON stores the list (GetSpecialObjectsGrid); the board creates the objects from it.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/GridCell.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/scene/Vector.h"

namespace tez {

namespace platform {
class SceneObject;
}

class WarData;

class SpecialObjectInfo {
  public:
    // The presentation while shown.
    std::weak_ptr<platform::SceneObject> itemObj;
    // false: the object blocks its cell.
    bool canMove = false;
    // Mission id; once that mission is complete the object is not shown.
    std::optional<std::string> caseId;
    std::optional<std::string> objType;
    std::string objName;
    std::string path;
    platform::Vector3 pos;
    platform::Vector3 rot;
    int x = 0;
    int y = 0;
    bool visible = true;
    std::optional<std::string> txt;
    std::string name;

    static inline ProgramState<std::vector<std::shared_ptr<SpecialObjectInfo>>> specialObjectInfoList{
        "SpecialObjectInfo.specialObjectInfoList"};

    // Adds an object from its JSON (writing "vis" 1 into it when absent); canMove -1 takes the
    // JSON's value, any other value overrides it. Returns the canMove value used. A second object
    // of the same non-empty name on one cell is refused with an error log.
    static int SpecialObjectCreat(TezJson::JsonData specialObjectData, bool needRef, int canMove);

    // Shows or hides the presentation to match the state.
    void RefCreat();
    // Removes the presentation (its fade-out when it has one).
    void Clear();
    // The presentation is shown.
    bool IsShown() const;

    static void SpecialObjectInfoListRefCreat();
    // A null or empty filter matches every object; visible -1 and an empty missId change nothing.
    static void SpecialObjectInfoListSetVisible(const std::string& objType, const std::string& objName,
                                                int visible, const std::string& missId);
    static void SpecialObjectInfoListClear();

    // Cell of the last object matching both filters; (-999, -999) when none.
    static GridCell GetSpecialObjectInfo(const std::string& objType, const std::string& objName);
    // The first object on the cell, or null.
    static std::shared_ptr<SpecialObjectInfo> GetSpecialObjectInfo(int x, int y);
    // The first object on the cell blocks and is visible.
    static bool CaseBlock(int x, int y);
    static TezJson::JsonData GetSpecialObjectsGrid();
    // -99999 into the route grid ([x - minX][y - minY]) for each shown blocking object on the grid.
    static void SetBlock(const WarData& warData, std::vector<std::vector<int>>& tmpGridRoute);

    std::string ToString() const;
};

}  // namespace tez
