#include "login/base/LoginBaseRegistration.h"

#include "login/base/AccountCls.h"
#include "login/base/ChannelSdkManager.h"
#include "login/base/CommonSDK.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "login/base/SDK_Object.h"

namespace tez {

void RegisterLoginBase() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetLoginBaseForTests() {
    AccountCls::ResetForTests();
    CommonSDK::ResetForTests();
    LoginManager::ResetForTests();
    SDKManager::ResetForTests();
    SDKLoginCheck::ResetForTests();
    ChannelSdkManager::ResetForTests();
    SDK_Object::ResetForTests();
}

}  // namespace tez
