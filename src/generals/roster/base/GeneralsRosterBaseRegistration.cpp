#include "generals/roster/base/GeneralsRosterBaseRegistration.h"

#include "generals/roster/base/RGenerals.h"

namespace tez {

void RegisterGeneralsRosterBase() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetGeneralsRosterBaseForTests() {
    RGenerals::ResetForTests();
}

}  // namespace tez
