#include "teams/base/TeamsBaseRegistration.h"

namespace tez {

void RegisterTeamsBase() {
    // Answers no hook of a lower library and registers no names yet.
}

}  // namespace tez
