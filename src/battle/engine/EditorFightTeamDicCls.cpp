/*
 * Empties a team's generals map, wholly or by one key, and hands merged records back to their pool
 * before the map drops them.
 */
#include "battle/engine/EditorFightTeamDicCls.h"

#include "battle/engine/EditorFightTeamGenDicCls.h"
#include "core/DictUtils.h"

namespace tez {

namespace {

// A null entry or a plain record fails the cast and is skipped, so only merged records are pooled.
void GiveBack(const std::shared_ptr<DataBase>& entry) {
    if (auto merged = std::dynamic_pointer_cast<EditorFightTeamGenDicCls>(entry)) {
        EditorFightTeamGenDicCls::DisObject(merged, false);
    }
}

}  // namespace

void EditorFightTeamDicCls::ClearGenDict() {
    if (!teamGens || teamGens->Count() == 0) return;
    // The loop writes to the map, so it runs over a separate list of the keys.
    std::vector<std::string> keys = DictUtils::GetKeyListFromDict(*teamGens);
    for (const std::string& key : keys) {
        GiveBack(teamGens->Get(key));
        teamGens->Set(key, nullptr);
    }
    DictUtils::DisKeyList(std::move(keys));
    teamGens->Clear();
}

void EditorFightTeamDicCls::DelGen(const std::string& delKey) {
    if (!teamGens || teamGens->Count() == 0) return;
    if (teamGens->ContainsKey(delKey)) {
        GiveBack(teamGens->Get(delKey));
        teamGens->Set(delKey, nullptr);
    }
    teamGens->Remove(delKey);
}

}  // namespace tez
