/*
 * Keeps the registered record classes and makes window records from JSON text with them. A window
 * name is resolved to a class once and the answer is remembered; the class then creates a default
 * record and fills it field by field. Both the class list and the remembered answers are shared by
 * all callers.
 */
#include "ui/framework/ModPar.h"

#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {

// The classes are held by pointer, so they stay in place when the list grows. FindClass and the
// dictionary below hand out and keep raw pointers to them.
std::vector<std::unique_ptr<ModParClass>>& Classes() {
    static ProgramState<std::vector<std::unique_ptr<ModParClass>>> classes{"ModPar.classes"};
    // Made after the list, so it runs first: the classes' JSON fields go with them.
    static StateReset fields{"ModPar.fields", [] {
                                 for (const auto& c : classes)
                                     TezJson::JsonFieldRegistry::RemoveForTests(c->type);
                             }};
    return classes;
}

// Window name -> record class or none; a miss is kept like a find.
std::unordered_map<std::string, const ModParClass*>& KeyTypeDict() {
    static ProgramState<std::unordered_map<std::string, const ModParClass*>> dict{"ModPar.keyTypeDict"};
    return dict;
}

}  // namespace

// Throws before the list is touched. Register relies on that: it catches the exception, takes the
// JSON fields out again and rethrows.
void ModPar::Add(std::unique_ptr<ModParClass> cls) {
    for (const auto& known : Classes()) {
        if (known->name == cls->name)
            throw ArgumentException("The record class \"" + cls->name + "\" is registered twice");
    }
    Classes().push_back(std::move(cls));
}

const ModParClass* ModPar::FindClass(std::string_view className) {
    for (const auto& c : Classes())
        if (c->name == className) return c.get();
    return nullptr;
}

const ModParClass* ModPar::FindClass(std::type_index type) {
    for (const auto& c : Classes())
        if (c->type == type) return c.get();
    return nullptr;
}

std::vector<const ModParClass*> ModPar::AllClasses() {
    std::vector<const ModParClass*> out;
    for (const auto& c : Classes()) out.push_back(c.get());
    return out;
}

std::any ModPar::Get_Item(const std::string& key) const {
    // Goes by the record's real type, even when called through a ModPar reference. A type derived
    // from a registered class but not registered itself has no properties here.
    const ModParClass* cls = FindClass(std::type_index(typeid(*this)));
    if (cls == nullptr) return {};
    const auto it = cls->properties.find(key);
    if (it == cls->properties.end()) return {};
    return it->second(*this);
}

const ModParClass* ModPar::GetModParClsType(const std::string& modName, const std::string& defClsName) {
    auto& dict = KeyTypeDict();
    auto it = dict.find(modName);
    if (it == dict.end()) {
        // For the window "Bag" this looks for "ModPar_Bag" and only then for the fallback. Since
        // the answer is kept, a class registered after the first question for that window is not
        // picked up.
        const ModParClass* cls = FindClass("ModPar_" + modName);
        if (cls == nullptr && !defClsName.empty()) cls = FindClass(defClsName);
        it = dict.emplace(modName, cls).first;
    }
    return it->second;
}

std::shared_ptr<ModPar> ModPar::GetModParFromJson(std::string_view jsonStr, const std::string& modName,
                                                  const std::string& defParClsName) {
    const ModParClass* cls = GetModParClsType(modName, defParClsName);
    // Comes before the parsing, so for a window without a class even malformed text gives null and
    // no exception.
    if (cls == nullptr) return nullptr;
    const TezJson::JsonData js = TezJson::JsonMapper::ToObject(jsonStr);
    std::shared_ptr<ModPar> par = cls->create();
    if (js.IsNull() || !js.IsObject()) return par;
    for (const ModParClass::Field& field : cls->fields) {
        // A field missing from the text keeps the value the new record was created with.
        if (!js.ContainsKey(field.name)) continue;
        const TezJson::JsonData v = js[field.name];
        if (!field.fits(v)) {
            Logger::Warning(cls->name + "." + field.name + " takes " + field.kind +
                            "; the value is passed over");
            continue;
        }
        field.apply(*par, v);
    }
    return par;
}

}  // namespace tez
