/*
 * Keeps three lists, filled by registration and searched front to back by name. An entry for a
 * static function or a window method has room for two call forms, so a lookup asks for one form
 * and gets null when that form is empty. Registration tests before it writes: a clash throws
 * through Twice and leaves the earlier function or type in place. Lookups return pointers into the
 * vectors, which hold good until the list next changes.
 */
#include "ui/framework/ExtendRegistries.h"

#include <utility>

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {

struct StaticFunc {
    std::string className;
    std::string funcName;
    ExtendStaticFuncs::Plain plain;
    ExtendStaticFuncs::WithCallBack withCallBack;
};

// One method name as declared by one window class; isA tells whether a given window is of that
// class.
struct ModFunc {
    std::string funcName;
    bool (*isA)(const TezModBase&);
    ExtendModFuncs::Plain plain;
    ExtendModFuncs::WithCallBack withCallBack;
};

// The list is a local static, built at the first call, so a registration that runs during static
// initialisation already finds it usable.
std::vector<StaticFunc>& StaticFuncs() {
    static ProgramState<std::vector<StaticFunc>> list{"ExtendStaticFuncs.list"};
    return list;
}
std::vector<ModFunc>& ModFuncs() {
    static ProgramState<std::vector<ModFunc>> list{"ExtendModFuncs.list"};
    return list;
}
std::vector<ExtendTypes::Type>& Types() {
    static ProgramState<std::vector<ExtendTypes::Type>> list{"ExtendTypes.list"};
    return list;
}

// Finds the entry or appends an empty one, so both forms of a name share one entry. The reference
// is for use at once: a later append may move the entries.
StaticFunc& StaticEntry(const std::string& className, const std::string& funcName) {
    for (StaticFunc& f : StaticFuncs()) {
        if (f.className == className && f.funcName == funcName) return f;
    }
    return StaticFuncs().emplace_back(StaticFunc{className, funcName, nullptr, nullptr});
}

// Unlike StaticEntry, this never adds an entry, so asking for an unknown name leaves the list as
// it was.
StaticFunc* FindStatic(std::string_view className, std::string_view funcName) {
    for (StaticFunc& f : StaticFuncs()) {
        if (f.className == className && f.funcName == funcName) return &f;
    }
    return nullptr;
}

[[noreturn]] void Twice(const std::string& registry, const std::string& name) {
    throw ArgumentException(registry + ": " + name + " is registered already");
}

}  // namespace

void ExtendStaticFuncs::Register(const std::string& className, const std::string& funcName, Plain fun) {
    StaticFunc& f = StaticEntry(className, funcName);
    // An empty std::function tests false, so this passes when the entry is new or holds just the
    // callback form.
    if (f.plain) Twice("ExtendStaticFuncs", className + "." + funcName + "(JsonData)");
    f.plain = std::move(fun);
}

void ExtendStaticFuncs::Register(const std::string& className, const std::string& funcName,
                                 WithCallBack fun) {
    StaticFunc& f = StaticEntry(className, funcName);
    if (f.withCallBack) Twice("ExtendStaticFuncs", className + "." + funcName + "(JsonData, callback)");
    f.withCallBack = std::move(fun);
}

bool ExtendStaticFuncs::HasClass(std::string_view className) {
    for (const StaticFunc& f : StaticFuncs()) {
        if (f.className == className) return true;
    }
    return false;
}

const ExtendStaticFuncs::Plain* ExtendStaticFuncs::FindPlain(std::string_view className,
                                                             std::string_view funcName) {
    const StaticFunc* f = FindStatic(className, funcName);
    return f != nullptr && f->plain ? &f->plain : nullptr;
}

const ExtendStaticFuncs::WithCallBack* ExtendStaticFuncs::FindWithCallBack(std::string_view className,
                                                                           std::string_view funcName) {
    const StaticFunc* f = FindStatic(className, funcName);
    return f != nullptr && f->withCallBack ? &f->withCallBack : nullptr;
}

// An entry is identified by its name together with the isA pointer, which Register takes from
// IsA<T> and so differs by class. Registering "Show" for one class in both forms gives one entry;
// registering it for two classes gives two.
void ExtendModFuncs::Add(const std::string& funcName, bool (*isA)(const TezModBase&), Plain plain,
                         WithCallBack withCallBack) {
    for (ModFunc& f : ModFuncs()) {
        if (f.funcName != funcName || f.isA != isA) continue;
        // Both forms are tested before either is stored, so a clash changes nothing.
        if ((plain && f.plain) || (withCallBack && f.withCallBack)) Twice("ExtendModFuncs", funcName);
        if (plain) f.plain = std::move(plain);
        if (withCallBack) f.withCallBack = std::move(withCallBack);
        return;
    }
    ModFuncs().push_back(ModFunc{funcName, isA, std::move(plain), std::move(withCallBack)});
}

const ExtendModFuncs::Plain* ExtendModFuncs::FindPlain(const TezModBase& mod, std::string_view funcName) {
    for (const ModFunc& f : ModFuncs()) {
        // An entry without this form is passed over and the search goes on. When a base and a
        // derived class both declare the name, the one registered first wins for a derived window.
        if (f.funcName == funcName && f.plain && f.isA(mod)) return &f.plain;
    }
    return nullptr;
}

const ExtendModFuncs::WithCallBack* ExtendModFuncs::FindWithCallBack(const TezModBase& mod,
                                                                     std::string_view funcName) {
    for (const ModFunc& f : ModFuncs()) {
        if (f.funcName == funcName && f.withCallBack && f.isA(mod)) return &f.withCallBack;
    }
    return nullptr;
}

void ExtendTypes::Add(Type type) {
    // The key is the pair, so two modules may each register the same full name; FindByFullName
    // then answers with the earlier one.
    if (Find(type.assemblyName, type.fullName) != nullptr)
        Twice("ExtendTypes", type.assemblyName + ":" + type.fullName);
    Types().push_back(std::move(type));
}

const ExtendTypes::Type* ExtendTypes::Find(std::string_view assemblyName, std::string_view fullName) {
    for (const Type& t : Types()) {
        if (t.assemblyName == assemblyName && t.fullName == fullName) return &t;
    }
    return nullptr;
}

const ExtendTypes::Type* ExtendTypes::FindByFullName(std::string_view fullName) {
    for (const Type& t : Types()) {
        if (t.fullName == fullName) return &t;
    }
    return nullptr;
}

void ExtendTypes::ResetForTests() {
    Types().clear();
}

}  // namespace tez
