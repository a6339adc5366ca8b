#include "roledata/listen/RoleDataListenRegistration.h"

#include "roledata/listen/DataSyncListener.h"
#include "roledata/listen/RConf.h"
#include "roledata/listen/RGM.h"

namespace tez {

void RegisterRoleDataListen() {}

void ResetRoleDataListenForTests() {
    RConf::ResetForTests();
    RGM::ResetForTests();
    DataSyncListener::ResetClassesForTests();
}

}  // namespace tez
