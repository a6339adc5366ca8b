/*
 * Wires the engine's start-up answers: installs the functions and the one lambda that answer five
 * hooks declared by other classes, so those classes need no direct call to LaunchManager,
 * BasicDataLogic or WarDataUtils.
 */
#include "battle/engine/BattleEngineRegistration.h"

#include "app/LaunchManager.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/WarDataUtils.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/readers/RPlayerGain.h"
#include "teams/base/RTeamDataSimple.h"

namespace tez {

void RegisterBattleEngine() {
    BattleServices::isBanhao.Install(&LaunchManager::IsBanhao);
    RGenerals::caseAttDefVal.Install(&BasicDataLogic::CaseAttDefVal);
    RGenerals::doctorRatio.Install(&BasicDataLogic::GetDoctorRatio);
    RPlayerGain::getCopperNumLimit.Install(&BasicDataLogic::GetCopperNumLimit);
    RTeamDataSimple::teamJson.Install(
        [](const std::vector<std::string>& genIds, const std::string& kingId, const std::string& doctorId) {
            // These three locals exist only to satisfy the call: the hook hands back the JSON
            // alone, and whatever the call leaves in them is dropped.
            int totalLife = 0;
            std::string captainID, teamName;
            return WarDataUtils::GetTeamJson(genIds, kingId, doctorId, totalLife, captainID, teamName, "");
        });
}

}  // namespace tez
