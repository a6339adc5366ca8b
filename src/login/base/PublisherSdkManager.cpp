/*
 * Starts the publisher login with two static callbacks, one leading to verification and the other
 * to the failure notice.
 */
#include "login/base/PublisherSdkManager.h"

#include "core/Logger.h"
#include "core/Notice.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "login/base/PublisherAnalytics.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/SDKLoginCheck.h"

namespace tez {

void PublisherSdkManager::Login() {
    PublisherSdkInfo::Login(&PublisherSdkManager::loginDoneFun, &PublisherSdkManager::loginErrorFun);
}

void PublisherSdkManager::loginDoneFun(int32_t age, const std::string& uid, const std::string& /*errMsg*/) {
    // Under age the SDK's own rules take over; the client only stops here.
    if (age < 18) return;
    // Reached from age 18 upwards; an age text that is not a number counts as 0 and has already
    // returned.
    AccountCls::openid = uid;
    TezJson::JsonData record = TezJson::JsonData::NewObject();
    record.SetString("uid", uid);
    record.SetString("sdk_uid", uid);
    SDKLoginCheck::Instance().ClientEditorLoginDone(record, LoginManager::loginComplete.Get());
    // Runs once the request is posted and does not wait for the server's reply.
    PublisherAnalytics::SetUser(uid);
}

void PublisherSdkManager::loginErrorFun(const std::string& /*errMsg*/) {
    sdkLoginJson = TezJson::JsonData::NewObject();
    Logger::Info("SDKFunName.SDK_LOGIN error");
    Notice::DispatchEvent("ACCOUNT_LOGIN_FAILED");
}

}  // namespace tez
