#include "pvp/base/PvpBaseRegistration.h"

#include "pvp/base/RAtvWorldBoss.h"
#include "pvp/base/RYwt.h"
#include "pvp/base/YanWuTaiMod.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

using Step = RDataSystem::Step;

void RegisterPvpBase() {
    RDataSystem::FillSlot(RYwt::NAME, Step::Init, [] { RYwt::instance().Init(); });
    RDataSystem::FillSlot(RYwt::NAME, Step::Dispose, [] { RYwt::instance().Dispose(); });
    RDataSystem::FillSlot(RAtvWorldBoss::NAME, Step::Start, [] { RAtvWorldBoss::instance().Start(); });
    RDataSystem::FillSlot(RAtvWorldBoss::NAME, Step::Dispose, [] { RAtvWorldBoss::instance().Dispose(); });
}

void ResetPvpBaseForTests() {
    RYwt::ResetForTests();
    RYwt::atkTimes.ResetForTests();
    RYwt::tryBuyAtkTimes.ResetForTests();
    RAtvWorldBoss::ResetForTests();
    YanWuTaiMod::ResetForTests();
    RDataSystem::ClearSlotsForTests(RYwt::NAME);
    RDataSystem::ClearSlotsForTests(RAtvWorldBoss::NAME);
}

}  // namespace tez
