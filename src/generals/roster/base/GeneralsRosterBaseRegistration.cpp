#include "generals/roster/base/GeneralsRosterBaseRegistration.h"

namespace tez {

void RegisterGeneralsRosterBase() {
    // Answers no hook of a lower library and registers no names yet.
}

}  // namespace tez
