/*
 * Binds the two push services to their named data-service slots and lends the data system a way to
 * start coroutines.
 */
#include "roledata/listen/RoleDataListenRegistration.h"

#include "roledata/listen/DataSyncListener.h"
#include "roledata/listen/RConf.h"
#include "roledata/listen/RGM.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/framework/UIClass.h"

namespace tez {

void RegisterRoleDataListen() {
    using Step = RDataSystem::Step;
    RDataSystem::FillSlot(RConf::NAME, Step::Start, [] { RConf::instance().Start(); });
    RDataSystem::FillSlot(RConf::NAME, Step::Dispose, [] { RConf::instance().Dispose(); });
    RDataSystem::FillSlot(RGM::NAME, Step::Start, [] { RGM::instance().Start(); });
    // GameLocalData::Init starts its write loop through this hook, so it must be installed before
    // that call.
    RDataSystem::startRoutine.Install(&UIClass::StartRoutine);
}

}  // namespace tez
