/*
 * Reads the native answer by exact comparison, so any text other than "true" counts as not
 * started.
 */
#include "platform/native/AppInstaller.h"

#include "platform/native/NativeBridge.h"

namespace tez::platform {

void AppInstaller::RequireClass() {
    if (classMissing_) throw NativeBridgeException(*classMissing_);
}

bool AppInstaller::Install(const std::string& packagePath) {
    return NativeBridge::CallStatic(kClassName, kInstallMethod, {packagePath}) == "true";
}

}  // namespace tez::platform
