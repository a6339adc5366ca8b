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

void SDKLoginCheck::ClientEditorLoginDone(TezJson::JsonData record, LoginComplete callback) {
    waitingLogins.push_back(WaitingLogin{std::move(record), std::move(callback)});
}

}  // namespace tez
