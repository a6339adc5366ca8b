#include "battle/ui/base/BattleUiBaseRegistration.h"

#include "battle/ui/base/RFighting.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

using Step = RDataSystem::Step;

void RegisterBattleUiBase() {
    RDataSystem::FillSlot(RFighting::NAME, Step::Start,   [] { RFighting::instance().Start(); });
    RDataSystem::FillSlot(RFighting::NAME, Step::Dispose, [] { RFighting::instance().Dispose(); });
}

void ResetBattleUiBaseForTests() {
    RFighting::ResetForTests();
    RDataSystem::ClearSlotsForTests(RFighting::NAME);
}

}  // namespace tez
