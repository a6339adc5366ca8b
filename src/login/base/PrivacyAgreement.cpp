/*
 * Settles consent from the launch facts and the stored value, where only 1 means accepted.
 */
#include "login/base/PrivacyAgreement.h"

#include "login/base/SDKManager.h"

namespace tez {

bool PrivacyAgreement::GetXieyi() {
    return !SDKManager::launchFacts().hasXieyi || readXieyi() == 1;
}

void PrivacyAgreement::SetXieyi(int32_t value) {
    writeXieyi(value);
}

}  // namespace tez
