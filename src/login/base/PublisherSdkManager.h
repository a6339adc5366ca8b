// The publisher SDK's own login (the builds whose sdkType is the publisher's) joined to the
// login server's verification: an adult's union id becomes the login record; a failure raises
// "ACCOUNT_LOGIN_FAILED" without showing the SDK's text. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class PublisherSdkManager {
  public:
    // Empty from the start; a failed login clears it; nothing fills it.
    static inline TezJson::JsonData sdkLoginJson =
        TezJson::JsonData::NewObject();  // kept: renewed by the reset below
    // A copied default would share the object's contents.
    static inline StateReset sdkLoginJsonReset{"PublisherSdkManager.sdkLoginJson",
                                               [] { sdkLoginJson = TezJson::JsonData::NewObject(); }};

    static void Login();
    static void loginDoneFun(int32_t age, const std::string& uid, const std::string& errMsg);
    static void loginErrorFun(const std::string& errMsg);
};

}  // namespace tez
