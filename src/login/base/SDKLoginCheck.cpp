#include "login/base/SDKLoginCheck.h"

#include <utility>

namespace tez {

SDKLoginCheck& SDKLoginCheck::Instance() {
    static SDKLoginCheck instance;
    return instance;
}

void SDKLoginCheck::ReClientLoginAccGetToken(TokenCallback callback) {
    if (callback) waitingTokenCallbacks.push_back(std::move(callback));
}

}  // namespace tez
