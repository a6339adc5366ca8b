#include "bag/base/BagBaseRegistration.h"

#include "bag/base/RShopList.h"
#include "core/state/ProgramState.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

using Step = RDataSystem::Step;

namespace {

// What RegisterBagBase filled taken out again, and the shop list it made released, so that the
// next registration starts from empty slots.
StateReset registered{"BagBaseRegistration.registered", [] {
                          RShopList::ResetForTests();
                          RDataSystem::ClearSlotsForTests(RShopList::NAME);
                      }};

}  // namespace

void RegisterBagBase() {
    RDataSystem::FillSlot(RShopList::NAME, Step::Init, [] { RShopList::instance().Init(); });
    RDataSystem::FillSlot(RShopList::NAME, Step::Dispose, [] { RShopList::instance().Dispose(); });
}

}  // namespace tez
