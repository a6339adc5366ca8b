#include "core/ServiceHook.h"

#include <algorithm>

#include "core/CoreExceptions.h"

namespace tez {

namespace {

// Function-local, so it exists before the first hook made at static initialisation.
std::vector<ServiceHookBase*>& Hooks() {
    static std::vector<ServiceHookBase*> hooks;  // kept: every hook lists itself here as it is made
    return hooks;
}

std::string Text(const ServiceHookBase::Place& place) {
    return std::string(place.file) + ":" + std::to_string(place.line);
}

}  // namespace

ServiceHookBase::ServiceHookBase(std::string_view name, Place declaredAt, bool hasDefault)
    : name_(name), declaredAt_(declaredAt) {
    if (const ServiceHookBase* other = Find(name)) {
        throw InvalidOperationException("service hook " + std::string(name) + " is declared twice: at " +
                                        Text(other->declaredAt_) + " and at " + Text(declaredAt));
    }
    if (!hasDefault) {
        throw InvalidOperationException("service hook " + std::string(name) + " at " + Text(declaredAt) +
                                        " has no default answer");
    }
    Hooks().push_back(this);
    state_.emplace(name, [this] { ResetForTests(); });
}

ServiceHookBase::~ServiceHookBase() {
    auto& hooks = Hooks();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

std::string ServiceHookBase::InstalledAt() const {
    return installed_ ? Text(installedAt_) : std::string();
}

void ServiceHookBase::MarkInstalled(Place where, bool hasAnswer) {
    if (installed_) {
        throw InvalidOperationException("service hook " + std::string(name_) + " is installed twice: at " +
                                        Text(installedAt_) + " and at " + Text(where));
    }
    if (!hasAnswer) {
        throw InvalidOperationException("service hook " + std::string(name_) +
                                        " installed without an answer at " + Text(where));
    }
    installed_ = true;
    installedAt_ = where;
}

const std::vector<ServiceHookBase*>& ServiceHookBase::All() {
    return Hooks();
}

ServiceHookBase* ServiceHookBase::Find(std::string_view name) {
    for (ServiceHookBase* hook : Hooks()) {
        if (hook->name_ == name) return hook;
    }
    return nullptr;
}

}  // namespace tez
