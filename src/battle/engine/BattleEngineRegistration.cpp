#include "battle/engine/BattleEngineRegistration.h"

#include "app/LaunchManager.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/EditorFightTeamGenDicCls.h"
#include "battle/engine/EndJudgment.h"
#include "battle/engine/GenData.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataCacheValue.h"
#include "battle/engine/WarDataUtils.h"
#include "roledata/readers/RPlayerGain.h"
#include "teams/base/RTeamDataSimple.h"

namespace tez {

void RegisterBattleEngine() {
    BattleServices::isBanhao.Install(&LaunchManager::IsBanhao);
    RPlayerGain::getCopperNumLimit.Install(&BasicDataLogic::GetCopperNumLimit);
    RTeamDataSimple::teamJson.Install(
        [](const std::vector<std::string>& genIds, const std::string& kingId, const std::string& doctorId) {
            int totalLife = 0;
            std::string captainID, teamName;
            return WarDataUtils::GetTeamJson(genIds, kingId, doctorId, totalLife, captainID, teamName, "");
        });
}

void ResetBattleEngineForTests() {
    BasicDataLogic::ResetForTests();
    BattleServices::ResetForTests();
    BoardObjectCache::ResetForTests();
    ClientToServer::ResetForTests();
    EditorFightTeamGenDicCls::ResetForTests();
    EndJudgment::ResetForTests();
    GenData::ResetForTests();
    ServerLogic::ResetForTests();
    SpecialObjectInfo::ResetForTests();
    TeamData::ResetForTests();
    WarData::ResetForTests();
    WarDataCacheValue::ResetForTests();
    WarDataUtils::ResetForTests();
    WarDataUtils::WarDataResultEvalutionValue::ResetForTests();
    RPlayerGain::getCopperNumLimit.ResetForTests();
    RTeamDataSimple::teamJson.ResetForTests();
}

}  // namespace tez
