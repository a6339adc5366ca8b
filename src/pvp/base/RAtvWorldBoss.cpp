#include "pvp/base/RAtvWorldBoss.h"

#include "config/tables/AtvCFGWorldBoss.h"
#include "core/json/JsonData.h"
#include "core/json/JsonReads.h"
#include "net/LongConnection.h"
#include "roledata/readers/RWealth.h"

namespace tez {

void RAtvWorldBoss::TrySwitchEnemy(const std::string& area, const std::string& missId) {
    // Without a configured price there is nothing to pay.
    if (const std::string cost = SwitchEnemyCostID(); !cost.empty() && !RWealth::IsEnoughCostID(cost, true))
        return;
    TezJson::JsonData body = TezJson::JsonData::NewObject();
    body.SetInt("type", 2);
    body.SetString("area", area);
    body.SetString("miss_id", missId);
    LongConnection::PutCommand(kReqWorldBoss, body);
}

std::string RAtvWorldBoss::SwitchEnemyCostID() {
    const TezJson::JsonData others = AtvCFGWorldBoss::atvOthers();
    // The table's reader raises on a missing section; a sample pack may not carry it.
    if (others.IsNull() || !others.IsObject() || !others.ContainsKey("wb")) return {};
    return TezJson::JsonReads::TextForm(others["wb"], "switchEnemyCostID");
}

}  // namespace tez
