#include "missions/base/MissionsBaseRegistration.h"

#include "missions/base/MissionCondition.h"

namespace tez {

void RegisterMissionsBase() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetMissionsBaseForTests() {
    MissionCondition::ResetForTests();
}

}  // namespace tez
