#include "core/state/ProgramState.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace tez {

namespace {

// Every state in the order made, and by name: a program makes a few thousand at static
// initialisation, so neither the check for a second name nor the removal at exit walks them all.
struct Registry {
    std::vector<ProgramStateBase*> states;
    std::unordered_map<std::string_view, ProgramStateBase*> byName;
};

// Function-local, so it exists before the first state made at static initialisation, and goes
// after the last.
Registry& States() {
    static Registry registry;  // kept: the registry itself
    return registry;
}

}  // namespace

ProgramStateBase::ProgramStateBase(std::string_view name) : name_(name) {
    Registry& r = States();
    if (!r.byName.emplace(name, this).second) {
        throw std::logic_error("program state " + std::string(name) + " is declared twice");
    }
    r.states.push_back(this);
}

ProgramStateBase::~ProgramStateBase() {
    Registry& r = States();
    r.byName.erase(name_);
    // States go in the reverse order of their making: the one to remove is nearly always last.
    const auto it = std::find(r.states.rbegin(), r.states.rend(), this);
    if (it != r.states.rend()) r.states.erase(std::next(it).base());
}

const std::vector<ProgramStateBase*>& ProgramStateBase::All() {
    return States().states;
}

ProgramStateBase* ProgramStateBase::Find(std::string_view name) {
    const auto& byName = States().byName;
    const auto it = byName.find(name);
    return it != byName.end() ? it->second : nullptr;
}

void ProgramStateBase::ResetAllForTests() {
    // By index: a reset may make a function-local state, which lands at the end and is reset
    // on the next round.
    auto& states = States().states;
    std::size_t done = 0;
    while (done < states.size()) {
        const std::size_t count = states.size();
        for (std::size_t i = count; i > done; --i) states[i - 1]->ResetForTests();
        done = count;
    }
}

}  // namespace tez
