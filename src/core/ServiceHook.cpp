#include "core/ServiceHook.h"

#include <algorithm>

#include "core/CoreExceptions.h"

namespace tez {

namespace {

// Function-local, so it exists before the first hook made at static initialisation.
std::vector<ServiceHookBase*>& Hooks() {
    static std::vector<ServiceHookBase*> hooks;
    return hooks;
}

std::string Place(const std::source_location& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line());
}

}  // namespace

ServiceHookBase::ServiceHookBase(std::string_view name, std::source_location declaredAt, bool hasDefault)
    : name_(name), declaredAt_(declaredAt) {
    if (const ServiceHookBase* other = Find(name)) {
        throw InvalidOperationException("service hook " + std::string(name) + " is declared twice: at " +
                                        Place(other->declaredAt_) + " and at " + Place(declaredAt));
    }
    if (!hasDefault) {
        throw InvalidOperationException("service hook " + std::string(name) + " at " + Place(declaredAt) +
                                        " has no default answer");
    }
    Hooks().push_back(this);
}

ServiceHookBase::~ServiceHookBase() {
    auto& hooks = Hooks();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

std::string ServiceHookBase::InstalledAt() const {
    return installed_ ? Place(installedAt_) : std::string();
}

void ServiceHookBase::MarkInstalled(std::source_location where, bool hasAnswer) {
    if (installed_) {
        throw InvalidOperationException("service hook " + std::string(name_) + " is installed twice: at " +
                                        Place(installedAt_) + " and at " + Place(where));
    }
    if (!hasAnswer) {
        throw InvalidOperationException("service hook " + std::string(name_) +
                                        " installed without an answer at " + Place(where));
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
