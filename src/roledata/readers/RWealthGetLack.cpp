/*
 * Turns one lack into something the player sees. The type and id form a story id; if the area has
 * such a story, a mission is run for it, otherwise the message flies up. A story without its own
 * mission borrows one shared default mission object, re-aimed at the story before each run.
 */
#include "roledata/readers/RWealthGetLack.h"

#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/StoryCFG.h"
#include "core/state/ProgramState.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonType;

// Held as ProgramState inside a function, so it is created on first use and starts as null, which
// GetDefLackMissObj takes as "not built yet".
JsonData& DefLackMissCfg() {
    static ProgramState<JsonData> cfg{"RWealthGetLack.defLackMissCfg", nullptr};
    return cfg;
}

}  // namespace

void RWealthGetLack::ReportAndTryGetLack(int32_t lackType, std::string_view lackId, std::string_view lackMsg,
                                         int64_t, int64_t) {
    // Type 9 with id "gold" gives "lack_9_gold", used both as the story id and as the mission id
    // looked for first.
    std::string storyId = "lack_" + std::to_string(lackType) + "_";
    storyId += lackId;
    if (StoryCFG::GetStoryCFG(LACK_AREA, storyId).IsNull()) {
        addFlyUpText(std::string(lackMsg));
        return;
    }
    std::string missId = storyId;
    if (MissionCFG::GetMissCFG(LACK_AREA, storyId).IsNull()) {
        // The default mission has to be registered before the run is requested, because MissionRun
        // carries only its id.
        MissionCFGRep::SetRepMissCFGDirect(LACK_AREA, DEF_LACK_MID, GetDefLackMissObj(storyId));
        missId = DEF_LACK_MID;
    }
    tryRunMission(MissionRun{std::string(NAME), std::string(LACK_AREA), missId, 0, 0, false});
}

JsonData RWealthGetLack::GetDefLackMissObj(std::string_view storyID) {
    JsonData& cfg = DefLackMissCfg();
    if (cfg.IsNull()) {
        cfg = JsonData(JsonType::Object);
        cfg.SetString("cfgMissId", "");
        cfg.SetInt("type", 0);
        cfg.SetString("group", "davado");
        cfg.SetInt("groupIndex", 0);
        cfg.SetInt("finishType", 0);
        cfg.SetString("city", "innerCity");
        cfg.SetString("name", "测试剧情任务");
        cfg.SetJsonData("genIcon", JsonData(JsonType::Array));
        cfg.SetString("genName", "");
        cfg.SetInt("actionType", 0);
        cfg.SetJsonData("rwdIDArr", JsonData(JsonType::Array));
        cfg.SetString("actionData", "");
        cfg.SetNoClear(true, 1);
    }
    // Set on every call, since the object is shared: a result kept from an earlier call shows the
    // newest story id too.
    cfg.SetString("actionData", storyID);
    return cfg;
}

}  // namespace tez
