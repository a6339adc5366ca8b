#include "ui/framework/TezModBase.h"

namespace tez {

platform::RoutineHandle TezModBase::StartRoutine(platform::Routine routine) const {
    return platform::RoutineHost::Of(life_).Start(std::move(routine));
}

void TezModBase::EndRoutines() {
    // A new life: the routines of the old one have lost their host and are not resumed.
    life_ = std::make_shared<int>(0);
}

ListenerFun TezModBase::FindListenerFun(std::string_view) {
    return {};
}

}  // namespace tez
