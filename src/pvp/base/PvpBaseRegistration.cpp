#include "pvp/base/PvpBaseRegistration.h"

#include "core/state/ProgramState.h"
#include "pvp/base/RAtvWorldBoss.h"
#include "pvp/base/RYwt.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

using Step = RDataSystem::Step;

namespace {

// What RegisterPvpBase filled taken out again, and the services it made released, so that the
// next registration starts from empty slots.
StateReset registered{"PvpBaseRegistration.registered", [] {
                          RYwt::ResetForTests();
                          RAtvWorldBoss::ResetForTests();
                          RDataSystem::ClearSlotsForTests(RYwt::NAME);
                          RDataSystem::ClearSlotsForTests(RAtvWorldBoss::NAME);
                      }};

}  // namespace

void RegisterPvpBase() {
    RDataSystem::FillSlot(RYwt::NAME, Step::Init, [] { RYwt::instance().Init(); });
    RDataSystem::FillSlot(RYwt::NAME, Step::Dispose, [] { RYwt::instance().Dispose(); });
    RDataSystem::FillSlot(RAtvWorldBoss::NAME, Step::Start, [] { RAtvWorldBoss::instance().Start(); });
    RDataSystem::FillSlot(RAtvWorldBoss::NAME, Step::Dispose, [] { RAtvWorldBoss::instance().Dispose(); });
}

}  // namespace tez
