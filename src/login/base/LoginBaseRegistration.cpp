#include "login/base/LoginBaseRegistration.h"

#include "login/base/AccountCls.h"
#include "login/base/ChannelSdkManager.h"
#include "login/base/CommonSDK.h"
#include "login/base/LoginManager.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/PublisherSdkManager.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "login/base/SDK_Object.h"
#include "login/base/UserStoreHttpClient.h"

namespace tez {

void RegisterLoginBase() {
    // Every verified login is bound to a user of the publisher's store.
    SDKLoginCheck::otherLoginDone.Install(&PublisherSdkInfo::OtherLoginDone);
}

}  // namespace tez
