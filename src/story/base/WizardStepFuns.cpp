/*
 * Keeps two registries of callable functions, one for window methods and one for static functions,
 * and looks them up by name. Registration fills an entry that can hold a plain form and a JSON
 * form side by side; a lookup asks for one form and gets null when that form is absent. The
 * returned pointers lead into the registries' vectors, so they should be used at once and not kept
 * across a later registration, which may move the entries.
 */
#include "story/base/WizardStepFuns.h"

#include <utility>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

namespace {

struct ModEntry {
    std::string name;
    bool (*isA)(const TezModBase&);
    WizardStepFuns::Plain plain;
    WizardStepFuns::WithJson withJson;
};

struct StaticEntry {
    std::string className, name;
    WizardStepFuns::StaticPlain plain;
    WizardStepFuns::StaticWithJson withJson;
};

std::vector<ModEntry>& ModEntries() {
    static ProgramState<std::vector<ModEntry>> entries{"WizardStepFuns.ModEntries"};
    return entries;
}

std::vector<StaticEntry>& StaticEntries() {
    static ProgramState<std::vector<StaticEntry>> entries{"WizardStepFuns.StaticEntries"};
    return entries;
}

// Finds or creates the entry. The reference holds only until the next entry is appended, so
// callers assign through it at once.
StaticEntry& StaticSlot(const std::string& className, const std::string& funName) {
    for (StaticEntry& e : StaticEntries())
        if (e.className == className && e.name == funName) return e;
    return StaticEntries().emplace_back(StaticEntry{className, funName, nullptr, nullptr});
}

// Lookup without creation, so asking for an unknown name leaves the registry as it was.
const StaticEntry* FindStatic(std::string_view className, std::string_view funName) {
    for (const StaticEntry& e : StaticEntries())
        if (e.className == className && e.name == funName) return &e;
    return nullptr;
}

}  // namespace

void WizardStepFuns::Add(const std::string& funName, IsAFun isA, Plain plain, WithJson withJson) {
    for (ModEntry& e : ModEntries()) {
        // The address of IsA<T> stands for the class here, so the same name declared by two window
        // classes makes two entries.
        if (e.isA != isA || e.name != funName) continue;
        // Each Register overload passes one form and null for the other. Skipping the null keeps a
        // form registered earlier under the same name.
        if (plain) e.plain = std::move(plain);
        if (withJson) e.withJson = std::move(withJson);
        return;
    }
    ModEntries().push_back({funName, isA, std::move(plain), std::move(withJson)});
}

void WizardStepFuns::RegisterStatic(const std::string& className, const std::string& funName,
                                    StaticPlain fun) {
    StaticSlot(className, funName).plain = std::move(fun);
}

void WizardStepFuns::RegisterStatic(const std::string& className, const std::string& funName,
                                    StaticWithJson fun) {
    StaticSlot(className, funName).withJson = std::move(fun);
}

const WizardStepFuns::Plain* WizardStepFuns::FindPlain(const TezModBase& mod, std::string_view funName) {
    // The first match in registration order wins, also when a base and a derived class both
    // declare the name. Entries with only the JSON form are passed over and the search goes on;
    // the class test comes last, so its dynamic_cast runs only for matching names.
    for (const ModEntry& e : ModEntries())
        if (e.plain && e.name == funName && e.isA(mod)) return &e.plain;
    return nullptr;
}

const WizardStepFuns::WithJson* WizardStepFuns::FindWithJson(const TezModBase& mod,
                                                             std::string_view funName) {
    for (const ModEntry& e : ModEntries())
        if (e.withJson && e.name == funName && e.isA(mod)) return &e.withJson;
    return nullptr;
}

const WizardStepFuns::StaticPlain* WizardStepFuns::FindStaticPlain(std::string_view className,
                                                                   std::string_view funName) {
    const StaticEntry* e = FindStatic(className, funName);
    // The entry may exist with only its JSON form, so the function itself is tested too.
    return e != nullptr && e->plain ? &e->plain : nullptr;
}

const WizardStepFuns::StaticWithJson* WizardStepFuns::FindStaticWithJson(std::string_view className,
                                                                         std::string_view funName) {
    const StaticEntry* e = FindStatic(className, funName);
    return e != nullptr && e->withJson ? &e->withJson : nullptr;
}

}  // namespace tez
