#include "tools/base/ToolsBaseRegistration.h"

#include "platform/assets/ComponentTypes.h"
#include "tools/base/EditMap.h"

namespace tez {

void RegisterToolsBase() {
    platform::ComponentTypes::RegisterOnce<EditMap>("EditMap");
}

void ResetToolsBaseForTests() {
    // Keeps no static state.
}

}  // namespace tez
