/*
 * Holds the pre-fight flags as process-wide state: SetFightType fills them from one table entry,
 * and later checks read them without naming the fight type again.
 */
#include "teams/base/RFightCheckTerm.h"

#include <string>

#include "config/tables/PostWarCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

void RFightCheckTerm::Clear() {
    insertFtTeam = 0;
    ftTeamInCity = 0;
    extraTeam1 = 0;
    decActionPower = 0;
    decLife = 0;
}

const JsonData& RFightCheckTerm::fightOther_FB() {
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const JsonData rules = [] {
        JsonData js = JsonData::NewObject();
        js.SetInt("skip_ftTeamInCity", 1);
        return js;
    }();
    return rules;
}

void RFightCheckTerm::SetFightType(std::string_view fightType) {
    // Resetting before the lookup makes the early return below leave zeros instead of the previous
    // fight type's flags.
    Clear();
    const JsonData cfg = PostWarCFG::GetFightTypeCFG(fightType);
    if (cfg.IsNull() || !cfg.IsObject()) {
        Logger::Error("RFightCheckTerm.SetFightType: no postwar entry for fight type " +
                      std::string(fightType));
        return;
    }
    insertFtTeam = JsonReads::IntIfNumber(cfg, "insertFtTeam", 0);
    ftTeamInCity = JsonReads::IntIfNumber(cfg, "ftTeamInCity", 0);
    extraTeam1 = JsonReads::IntIfNumber(cfg, "extraTeam1", 0);
    decActionPower = static_cast<float>(JsonReads::DoubleIfNumber(cfg, "decActionPower", 0));
    decLife = static_cast<float>(JsonReads::DoubleIfNumber(cfg, "decLife", 0));
}

}  // namespace tez
