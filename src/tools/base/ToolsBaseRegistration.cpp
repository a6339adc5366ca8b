/*
 * Makes EditMap known to the platform's component types under the string "EditMap".
 */
#include "tools/base/ToolsBaseRegistration.h"

#include "platform/assets/ComponentTypes.h"
#include "tools/base/EditMap.h"

namespace tez {

void RegisterToolsBase() {
    platform::ComponentTypes::RegisterOnce<EditMap>("EditMap");
}

}  // namespace tez
