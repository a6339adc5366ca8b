// Lookups the board's sources share: a team or general by index (none off the lists), the
// skill-table entry of a general's slot, a general's live board object, the tutorial hashes of a
// selection, and a faded-in cell marker.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "battle/board/MapLogic.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/engine/internal/SkillReads.h"
#include "core/json/JsonData.h"

namespace tez::board::internal {

// The play-speed step, kept inside the speed table.
inline int PlaySpeedIndex() {
    return std::clamp(MapLogic::playSpeedScaleIndex.Get(), 0,
                      static_cast<int>(WarBasicCfg::fightPlaySpeed.size()) - 1);
}

inline TeamDataPtr TeamAt(const WarData& war, int index) {
    if (index < 0 || index >= static_cast<int>(war.teamList.size())) return nullptr;
    return war.teamList[index];
}

inline GenDataPtr GenAt(const TeamData& team, int index) {
    if (index < 0 || index >= static_cast<int>(team.genList.size())) return nullptr;
    return team.genList[index];
}

// Skill-table entry of a general's slot; null for an empty slot or an unknown skill.
inline TezJson::JsonData SlotSkill(const GenData& gen, int slot) {
    if (slot < 0 || slot >= static_cast<int>(gen.skillIDArr.size())) return nullptr;
    return battle::internal::SkillEntry(gen.skillIDArr[slot]);
}

// The general's board object while it exists, else null.
inline std::shared_ptr<platform::SceneObject> ObjectOf(const GenData& gen) {
    std::shared_ptr<platform::SceneObject> object = gen.itemObj.lock();
    return object && !object->IsDestroyed() ? object : nullptr;
}

// Where the general's object stands in the board root's space.
inline platform::Vector3 ObjectPosition(platform::SceneObject& object) {
    return object.GetTransform().LocalPosition();
}

// The complex guide's hashes of a selection: id + "_" + round + side + "_" + x + "_" + y, then
// without the cell (round and side written without a separator).
inline std::array<std::string, 2> ComplexWizardHashes(const GenData& g, const WarData& war) {
    const std::string turn = g.id + "_" + std::to_string(war.nowRound) + std::to_string(g.flag);
    return {turn + "_" + std::to_string(g.XY.x) + "_" + std::to_string(g.XY.y), turn};
}

// A marker placed on a board cell, faded in from an origin (both in index cells).
inline BoardMarker PlaceFaded(std::string_view path, const WarData& war, int i, int j, int oi, int oj) {
    const BoardMarker marker = MapLogic::View().TakeMarker(path);
    MapLogic::InitGridObj(marker, i + war.minX, j + war.minY);
    MapLogic::AlphaInGrid(marker, i, j, oi, oj);
    return marker;
}

}  // namespace tez::board::internal
