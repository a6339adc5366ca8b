/*
 * Gives the platform SDK objects their default behaviour, with login completion passed to the
 * shared verification.
 */
#include "login/base/SDKBasic.h"

#include "core/Logger.h"
#include "core/Notice.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKLoginCheck.h"

namespace tez {

SDKBasic::~SDKBasic() {
    // Another object may have become the current one already, and its pointer must stay.
    if (nowSdk == this) nowSdk = nullptr;
}

void SDKBasic::Init() {
    isInit = false;
    useSdk = true;
}

void SDKBasic::InitErr() {
    Logger::Error("SDK初始化失败，等待0.5秒后重试");
    // Runs on this component's own object and is detached, so nobody waits for the retry.
    platform::RoutineHost::OnObject(Object()).Start(RetryInitIE()).Detach();
}

platform::Routine SDKBasic::RetryInitIE() {
    co_await platform::WaitSeconds(0.5);
    Init();
}

void SDKBasic::InitDone() {
    isInit = true;
}

void SDKBasic::SdkLogout() {
    Notice::DispatchEvent("SDKLogout");
}

void SDKBasic::LoginDone() {
    SDKLoginCheck::Instance().ClientEditorLoginDone(sdkLoginJson, LoginManager::loginComplete.Get());
}

void SDKBasic::UnbindPlayer(const std::string&, const std::string&, std::function<void(bool)> callbackFun) {
    if (callbackFun) callbackFun(true);
}

}  // namespace tez
