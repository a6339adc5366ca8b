#include "generals/roster/GeneralsRosterRegistration.h"

namespace tez {

void RegisterGeneralsRoster() {}

}  // namespace tez
