/*
 * Logs the client's calls in order and passes answers to the one registered listener,
 * synchronously, when a Report method is called.
 */
#include "platform/sdk/PhoneOsSide.h"

namespace tez::platform {

void PhoneOsSide::Init(PhoneOsListener* listener) {
    listener_ = listener;
    calls_.push_back({"Init", {}});
}

void PhoneOsSide::Login() {
    calls_.push_back({"Login", {}});
}

void PhoneOsSide::ReportPlayerRole(const std::vector<std::pair<std::string, std::string>>& role) {
    // The pairs are kept apart from the call entry, whose arguments stay empty; each report
    // replaces the last.
    lastRole_ = role;
    calls_.push_back({"ReportPlayerRole", {}});
}

void PhoneOsSide::ShowDesktop() {
    calls_.push_back({"ShowDesktop", {}});
}

void PhoneOsSide::BindPlayer(const std::string& uid, const std::string& accountName) {
    calls_.push_back({"BindPlayer", {uid, accountName}});
}

void PhoneOsSide::UnbindPlayer(const std::string& uid, const std::string& accountName) {
    calls_.push_back({"UnbindPlayer", {uid, accountName}});
}

void PhoneOsSide::Detach(PhoneOsListener* listener) {
    // Only the current listener can detach itself: if a newer object has called Init since, an
    // older one going away leaves it registered.
    if (listener_ == listener) listener_ = nullptr;
}

bool PhoneOsSide::ReportInitDone() {
    if (listener_ == nullptr) return false;
    listener_->OnInitDone();
    return true;
}

bool PhoneOsSide::ReportInitError() {
    if (listener_ == nullptr) return false;
    listener_->OnInitError();
    return true;
}

bool PhoneOsSide::ReportLogin(const std::string& recordJson) {
    if (listener_ == nullptr) return false;
    listener_->OnLogin(recordJson);
    return true;
}

}  // namespace tez::platform
