#include "missions/MissionsRegistration.h"

#include "missions/AreaMissions.h"
#include "missions/MissionTermReport.h"
#include "missions/ModOpen.h"
#include "roledata/readers/RDataSystem.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using Step = RDataSystem::Step;

void RegisterMissions() {
    RDataSystem::FillSlot("AreaMissions", Step::Init,    &AreaMissions::Init);
    RDataSystem::FillSlot("AreaMissions", Step::Start,   &AreaMissions::Start);
    RDataSystem::FillSlot("AreaMissions", Step::Dispose, &AreaMissions::Dispose);
    RCurMapInfo::canMissionCompleteRep.Install(
        [](const std::string& area, const std::string& mid, bool msgIfNot, bool resultIfIDNull) {
            return ModOpen::CanMissionCompleteRep(area, mid, TezJson::JsonData(nullptr), msgIfNot, resultIfIDNull);
        });
}

void ResetMissionsForTests() {
    AreaMissions::ResetForTests();
    RDataSystem::ClearSlotsForTests("AreaMissions");
    MissionTermReport::ResetForTests();
    RCurMapInfo::canMissionCompleteRep.ResetForTests();
}

}  // namespace tez
