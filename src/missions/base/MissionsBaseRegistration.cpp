#include "missions/base/MissionsBaseRegistration.h"

namespace tez {

void RegisterMissionsBase() {
    // Answers no hook of a lower library and registers no names yet.
}

}  // namespace tez
