#include "pvp/base/RAtvWorldBoss.h"

#include "config/tables/AtvCFGWorldBoss.h"
#include "core/json/JsonData.h"
#include "net/LongConnection.h"
#include "roledata/readers/RWealth.h"

namespace tez {

void RAtvWorldBoss::TrySwitchEnemy(const std::string& area, const std::string& missId) {
    if (!RWealth::IsEnoughCostID(AtvCFGWorldBoss::GetSwitchEnemyCostID(), true)) return;
    TezJson::JsonData body = TezJson::JsonData::NewObject();
    body.SetInt("type", 2);
    body.SetString("area", area);
    body.SetString("miss_id", missId);
    LongConnection::PutCommand(kReqWorldBoss, body);
}

}  // namespace tez
