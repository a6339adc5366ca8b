#include "ui/framework/UIClass.h"

namespace tez {

platform::RoutineHandle UIClass::StartRoutine(platform::Routine routine) {
    return platform::RoutineHost::Persistent().Start(std::move(routine));
}

}  // namespace tez
