#include "bag/base/BagBaseRegistration.h"

#include "bag/base/RShopList.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

using Step = RDataSystem::Step;

void RegisterBagBase() {
    RDataSystem::FillSlot(RShopList::NAME, Step::Init, [] { RShopList::instance().Init(); });
    RDataSystem::FillSlot(RShopList::NAME, Step::Dispose, [] { RShopList::instance().Dispose(); });
}

void ResetBagBaseForTests() {
    RShopList::ResetForTests();
    RDataSystem::ClearSlotsForTests(RShopList::NAME);
}

}  // namespace tez
