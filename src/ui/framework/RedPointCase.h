// A red point's condition: a predicate with an identity (owner and name), so that setting the
// same condition again restarts nothing. A condition without an owner is never the same as
// another one.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace tez {

struct RedPointCase {
    std::function<bool()> call;
    const void* owner = nullptr;
    std::string name;

    RedPointCase() = default;
    // Without identity: every one is a new condition.
    RedPointCase(std::function<bool()> fun) : call(std::move(fun)) {}  // NOLINT: a predicate reads as a case
    RedPointCase(std::function<bool()> fun, const void* who, std::string what)
        : call(std::move(fun)), owner(who), name(std::move(what)) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    bool SameAs(const RedPointCase& other) const {
        return call && other.call && owner != nullptr && owner == other.owner && name == other.name;
    }
};

}  // namespace tez
