#include "roledata/RoleDataRegistration.h"

#include "roledata/RAny.h"
#include "roledata/RBasic.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RwdList.h"

namespace tez {

void RegisterRoleData() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetRoleDataForTests() {
    RAny::ResetForTests();
    RBasic::ResetForTests();
    RoleDataClass::ResetForTests();
    RwdList::ResetForTests();
}

}  // namespace tez
