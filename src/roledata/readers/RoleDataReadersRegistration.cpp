#include "roledata/readers/RoleDataReadersRegistration.h"

#include "roledata/readers/RIms.h"

namespace tez {

void RegisterRoleDataReaders() {}

void ResetRoleDataReadersForTests() {
    RIms::ResetForTests();
}

}  // namespace tez
