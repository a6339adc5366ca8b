#include "config/ConfigRegistration.h"

#include "config/Configures.h"
#include "config/GameCFG.h"
#include "config/GameCFGCalcMerged.h"
#include "config/LanguageCFG.h"
#include "config/ModName.h"
#include "config/RU3ConfigPrepare.h"
#include "config/Rep.h"
#include "config/TextStyleCFG.h"
#include "config/tables/BarrierCFG.h"
#include "config/tables/BuildInfoCFG.h"
// Declares hooks that higher libraries answer; included so that every program lists them.
#include "config/tables/EquipFuMoEtc.h"
#include "config/tables/GenCFG.h"
#include "config/tables/GenCfgClass.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "config/tables/RwdListCFG.h"
#include "config/tables/ShopListCFG.h"
#include "config/tables/StoryCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/json/JsonMapper.h"
#include "roledata/RwdList.h"
#include "tools/base/GenGridFun.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

void RegisterConfig() {
    // The reward reader and the map-change drop read the tables when they run, not now: both can
    // be installed before the tables are loaded, and the reward ids resolve once they are.
    RwdList::configTable.Install(&GameCFG::GetConfig);
    GenGridFun::configTable.Install(&GameCFG::GetConfig);
    RwdListCFG::Init();
    RCurMapInfo::mapIndexChanged.Install(&BuildInfoCFG::ClearCache);
    TezJson::JsonFieldRegistry::Register<GenCfgClass>("GenCfgClass");
}

}  // namespace tez
