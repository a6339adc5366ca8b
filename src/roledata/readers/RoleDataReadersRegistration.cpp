#include "roledata/readers/RoleDataReadersRegistration.h"

#include "generals/roster/base/RGenerals.h"
#include "roledata/readers/RIms.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/ROthers.h"
#include "roledata/readers/RPlayerGain.h"
#include "roledata/readers/RProps.h"
#include "roledata/readers/RWealthChkOverFlow.h"
#include "roledata/readers/RWealthGetLack.h"

namespace tez {

void RegisterRoleDataReaders() {
    RGenerals::genLifePlus.Install([] { return RPlayerGain::GetAllValueInt(RPlayerGain::GEN_LIFE_MAX); });
}

void ResetRoleDataReadersForTests() {
    RGenerals::genLifePlus.ResetForTests();
    RIms::ResetForTests();
    RMaterials::ResetForTests();
    ROthers::ResetForTests();
    ROthers::clearCacheMSG.ResetForTests();
    ROthers::clearCacheMSGCalls = 0;
    RPlayerGain::ResetForTests();
    RProps::ResetForTests();
    RWealthChkOverFlow::ResetForTests();
    RWealthGetLack::ResetForTests();
}

}  // namespace tez
