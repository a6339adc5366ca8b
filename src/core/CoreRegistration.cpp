#include "core/CoreRegistration.h"

namespace tez {

void RegisterCore() {
    // Answers no hook of a lower library and registers no names yet.
}

}  // namespace tez
