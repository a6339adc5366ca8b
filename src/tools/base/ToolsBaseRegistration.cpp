#include "tools/base/ToolsBaseRegistration.h"

namespace tez {

void RegisterToolsBase() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetToolsBaseForTests() {
    // Keeps no static state.
}

}  // namespace tez
