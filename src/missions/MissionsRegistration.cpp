#include "missions/MissionsRegistration.h"

#include "missions/AreaMissions.h"
#include "missions/MissionTermReport.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

using Step = RDataSystem::Step;

void RegisterMissions() {
    RDataSystem::FillSlot("AreaMissions", Step::Init,    &AreaMissions::Init);
    RDataSystem::FillSlot("AreaMissions", Step::Start,   &AreaMissions::Start);
    RDataSystem::FillSlot("AreaMissions", Step::Dispose, &AreaMissions::Dispose);
}

void ResetMissionsForTests() {
    AreaMissions::ResetForTests();
    RDataSystem::ClearSlotsForTests("AreaMissions");
    MissionTermReport::ResetForTests();
}

}  // namespace tez
