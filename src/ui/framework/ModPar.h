// The parameter record of a window: the base of every record class, the registry of record
// classes by name ("ModPar_" + window name, or a fallback class name) and the making of a record
// from JSON text. A record class declares once, in its own file, its JSON fields
// (`template <class Table> static void BindJsonFields(Table& t)`, the same list for reading and for
// TezJson::JsonFieldRegistry) and, when it has any, its read-only properties for Get_Item
// (`static void BindProperties(ModParProperties<T>& t)`); its library's registration calls
// ModPar::Register<T>("ModPar_Name") once. Strict: a class name or class registered twice raises
// ArgumentException. A record is filled only through the fields its class declares. The window
// that receives a record owns it and disposes it. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/ComponentTypes.h"

namespace tez::platform {

// A record field of JSON kind takes any value as it is.
template <>
struct TemplateFieldKind<TezJson::JsonData> {
    static constexpr const char* kName = "any value";
    static bool Fits(const TezJson::JsonData&) { return true; }
    static TezJson::JsonData Read(const TezJson::JsonData& v) { return v; }
};

}  // namespace tez::platform

namespace tez {

class ModPar;

// The read-only properties of a record class, by name, for ModPar::Get_Item.
template <class T>
class ModParProperties {
  public:
    template <class F>
    ModParProperties& Property(std::string name, F getter) {
        getters_.emplace(std::move(name),
                         [getter](const ModPar& p) { return std::any(getter(static_cast<const T&>(p))); });
        return *this;
    }
    std::unordered_map<std::string, std::function<std::any(const ModPar&)>> Take() {
        return std::move(getters_);
    }

  private:
    std::unordered_map<std::string, std::function<std::any(const ModPar&)>> getters_;
};

// One registered record class.
struct ModParClass {
    struct Field {
        std::string name;
        std::string kind;
        std::function<bool(const TezJson::JsonData&)> fits;
        std::function<void(ModPar&, const TezJson::JsonData&)> apply;
    };
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<ModPar>()> create;
    std::vector<Field> fields;
    std::unordered_map<std::string, std::function<std::any(const ModPar&)>> properties;
};

class ModPar {
  public:
    ModPar() = default;
    virtual ~ModPar() = default;
    ModPar(const ModPar&) = default;
    ModPar& operator=(const ModPar&) = default;

    // Drops what the record holds; the base holds nothing.
    virtual void Dispose() {}

    // The value of the record's property of that name, looked up on its own class; empty when the
    // class has no such property (a field is not a property).
    std::any Get_Item(const std::string& key) const;

    // The class of the window's record: "ModPar_" + modName, else defClsName when not empty, else
    // none. The first answer for a window name is kept, a miss too, whatever fallback later calls
    // give.
    static const ModParClass* GetModParClsType(const std::string& modName, const std::string& defClsName);
    // A record of that class filled from the JSON object text; null when the window has no class.
    // Keys that name no declared field are passed over, as are values that do not fit their
    // field (with a warning). Text that is not JSON raises as JsonMapper::ToObject does; a value
    // other than an object fills nothing.
    static std::shared_ptr<ModPar> GetModParFromJson(std::string_view jsonStr, const std::string& modName,
                                                     const std::string& defParClsName);

    // The base has no fields.
    template <class Table>
    static void BindJsonFields(Table&) {}

    template <class T>
    static void Register(std::string className);
    // The class of that name, or null.
    static const ModParClass* FindClass(std::string_view className);
    // The class of the record's own type, or null.
    static const ModParClass* FindClass(std::type_index type);
    // Every registered class, in the order of registration.
    static std::vector<const ModParClass*> AllClasses();

  private:
    template <class T>
    class ReadTable;
    template <class T, class = void>
    struct HasProperties : std::false_type {};
    template <class T>
    struct HasProperties<T, std::void_t<decltype(T::BindProperties(std::declval<ModParProperties<T>&>()))>>
        : std::true_type {};
    static void Add(std::unique_ptr<ModParClass> cls);
};

// The reading side of BindJsonFields.
template <class T>
class ModPar::ReadTable {
  public:
    template <class F>
    ReadTable& Field(std::string name, F T::*member) {
        using Kind = platform::TemplateFieldKind<std::remove_cv_t<F>>;
        fields.push_back(ModParClass::Field{
            std::move(name), Kind::kName, [](const TezJson::JsonData& v) { return Kind::Fits(v); },
            [member](ModPar& p, const TezJson::JsonData& v) { static_cast<T&>(p).*member = Kind::Read(v); }});
        return *this;
    }
    std::vector<ModParClass::Field> fields;
};

template <class T>
void ModPar::Register(std::string className) {
    static_assert(std::is_base_of_v<ModPar, T>, "a record class derives from ModPar");
    auto cls = std::make_unique<ModParClass>(
        ModParClass{className,
                    std::type_index(typeid(T)),
                    [] { return std::static_pointer_cast<ModPar>(std::make_shared<T>()); },
                    {},
                    {}});
    ReadTable<T> table;
    T::BindJsonFields(table);
    cls->fields = std::move(table.fields);
    if constexpr (HasProperties<T>::value) {
        ModParProperties<T> properties;
        T::BindProperties(properties);
        cls->properties = properties.Take();
    }
    // The JSON registry checks the field names; ours then the class names.
    TezJson::JsonFieldRegistry::Register<T>(className);
    try {
        Add(std::move(cls));
    } catch (...) {
        TezJson::JsonFieldRegistry::RemoveForTests(std::type_index(typeid(T)));
        throw;
    }
}

}  // namespace tez
