/*
 * Combines the launch facts with the stored consent, reading the store only when hasXieyi is true.
 */
#include "login/base/UserPrivacyControl.h"

#include "login/base/SDKManager.h"

namespace tez {

bool UserPrivacyControl::GetXieyi() { return !SDKManager::launchFacts().hasXieyi || readXieyi() == 1; }

void UserPrivacyControl::SetXieyi(int32_t value) { writeXieyi(value); }

}  // namespace tez
