// Helpers shared by the skill order, the skill run and the effect dispatch: table entry lookups
// (an unknown id gives null, never a throw), cell and level picks. Members of the entries are
// read through JsonReads.
#pragma once

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/internal/OrderKeys.h"
#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "platform/scene/Vector.h"

namespace tez::battle::internal {

using TezJson::JsonData;
using WorkGrid = BasicDataLogic::WorkGrid;
using CellList = BasicDataLogic::CellList;

inline JsonData Entry(const JsonData& section, const std::string& id) {
    if (id.empty() || section.IsNull() || !section.IsObject() || !section.ContainsKey(id)) return nullptr;
    return section[id];
}

inline JsonData SkillEntry(const std::string& id) {
    if (id.empty()) return nullptr;
    try {
        return BasicDataLogic::GetSkillObj(id);
    } catch (const std::exception&) {
        Logger::Error("skill {0} is not in the skill table", id);
        return nullptr;
    }
}

inline int NowRound() {
    return ServerLogic::warData ? ServerLogic::warData->nowRound : 0;
}

inline bool IsBasicAttack(int uniqueID) {
    return uniqueID >= 1 && uniqueID <= BasicDataLogic::uniqueIDPuGong_Max;
}

inline int Sign(int v) {
    return (v > 0) - (v < 0);
}

inline platform::Vector3 Point(GridCell c) {
    return platform::Vector3{static_cast<float>(c.x), 0, static_cast<float>(c.y)};
}

inline int GridAt(const WorkGrid& grid, const WarData& war, int x, int y) {
    const int i = x - war.minX, j = y - war.minY;
    if (i < 0 || i >= static_cast<int>(grid.size()) || j < 0 || j >= static_cast<int>(grid[i].size()))
        return -1;
    return grid[i][j];
}

inline bool Alive(const GenDataPtr& g) {
    return g && g->life >= 1;
}

// The element min(level, count - 1) of a by-level array, or null for an empty or absent one.
inline JsonData ByLevel(const JsonData& arr, int level) {
    if (arr.IsNull() || !arr.IsArray() || arr.Count() == 0) return nullptr;
    return arr[std::clamp(level, 0, arr.Count() - 1)];
}

}  // namespace tez::battle::internal
