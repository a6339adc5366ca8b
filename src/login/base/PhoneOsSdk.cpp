/*
 * Forwards the game's calls to the phone-OS side and turns a login record coming back as text into
 * the base class's login result. Init hands this object to the side as its listener, and the
 * destructor detaches the same pointer, so the registration does not outlive the object.
 */
#include "login/base/PhoneOsSdk.h"

#include <exception>

#include "core/Logger.h"
#include "core/json/JsonMapper.h"

namespace tez {

PhoneOsSdk::~PhoneOsSdk() {
    platform::PhoneOsSide::Detach(this);
}

void PhoneOsSdk::Init() {
    SDKBasic::Init();
    platform::PhoneOsSide::Init(this);
}

void PhoneOsSdk::Login() {
    platform::PhoneOsSide::Login();
}

void PhoneOsSdk::ReportPlayerRole(const RoleMap& dic) {
    platform::PhoneOsSide::ReportPlayerRole(dic);
}

void PhoneOsSdk::BindPlayer(const std::string& openId, const std::string& accountName) {
    platform::PhoneOsSide::BindPlayer(openId, accountName);
}

void PhoneOsSdk::UnbindPlayer(const std::string& openId, const std::string& accountName,
                              std::function<void(bool)> callbackFun) {
    // The side is told without a callback; callbackFun goes to the base version alone.
    platform::PhoneOsSide::UnbindPlayer(openId, accountName);
    SDKBasic::UnbindPlayer(openId, accountName, std::move(callbackFun));
}

void PhoneOsSdk::ShowDesktop() {
    platform::PhoneOsSide::ShowDesktop();
}

void PhoneOsSdk::OnLogin(const std::string& recordJson) {
    TezJson::JsonData record;
    try {
        record = TezJson::JsonMapper::ToObject(recordJson);
    } catch (const std::exception& e) {
        Logger::Error("PhoneOsSdk login record not json format: " + std::string(e.what()));
        return;
    }
    if (!record.IsObject()) {
        Logger::Error("PhoneOsSdk login record not an object");
        return;
    }
    // Stored before LoginDone, which takes no argument. A refused record returns earlier and
    // leaves the previous one in place.
    sdkLoginJson = record;
    LoginDone();
}

}  // namespace tez
