// Component types that templates name: each component class declares its JSON fields once, in its
// own file, as `template <class Table> static void BindJsonFields(Table& t)` (one Field line per
// member, the same list for writing and reading), and its library's registration calls
// ComponentTypes::Register<T>("TypeName") once at start-up. That enters the type here (to build
// it on a template's element and read its fields) and in TezJson::JsonFieldRegistry (to write
// it). Strict: a type name or class registered twice raises ArgumentException naming both.
// Field kinds read: bool, int32, int64, float, double, text, enumerations (as integers), and
// arrays of integers, numbers or texts. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

// How one field kind reads from a JSON value: Fits says whether the value can be read, Read reads
// a value that fits.
template <class F, class = void>
struct TemplateFieldKind;

template <>
struct TemplateFieldKind<bool> {
    static constexpr const char* kName = "a flag";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && v.IsBoolean(); }
    static bool Read(const TezJson::JsonData& v) { return v.GetBoolean(); }
};
template <>
struct TemplateFieldKind<int32_t> {
    static constexpr const char* kName = "an integer";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && v.IsInt(); }
    static int32_t Read(const TezJson::JsonData& v) { return v.GetInt(); }
};
template <>
struct TemplateFieldKind<int64_t> {
    static constexpr const char* kName = "an integer";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && (v.IsInt() || v.IsLong()); }
    static int64_t Read(const TezJson::JsonData& v) { return v.IsInt() ? v.GetInt() : v.GetLong(); }
};
template <class F>
struct TemplateFieldKind<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr const char* kName = "a number";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble()); }
    static F Read(const TezJson::JsonData& v) {
        if (v.IsInt()) return static_cast<F>(v.GetInt());
        if (v.IsLong()) return static_cast<F>(v.GetLong());
        return static_cast<F>(v.GetDouble());
    }
};
template <>
struct TemplateFieldKind<std::string> {
    static constexpr const char* kName = "a text";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && v.IsString(); }
    static std::string Read(const TezJson::JsonData& v) { return v.GetString().str(); }
};
template <class F>
struct TemplateFieldKind<F, std::enable_if_t<std::is_enum_v<F>>> {
    static constexpr const char* kName = "an integer";
    static bool Fits(const TezJson::JsonData& v) { return TemplateFieldKind<int32_t>::Fits(v); }
    static F Read(const TezJson::JsonData& v) { return static_cast<F>(v.GetInt()); }
};
template <class E>
struct TemplateFieldKind<std::vector<E>> {
    static constexpr const char* kName = "an array";
    static bool Fits(const TezJson::JsonData& v) {
        if (v.IsNull() || !v.IsArray()) return false;
        for (const TezJson::JsonData& e : v.Elements())
            if (!TemplateFieldKind<E>::Fits(e)) return false;
        return true;
    }
    static std::vector<E> Read(const TezJson::JsonData& v) {
        std::vector<E> out;
        out.reserve(v.Elements().size());
        for (const TezJson::JsonData& e : v.Elements()) out.push_back(TemplateFieldKind<E>::Read(e));
        return out;
    }
};

// One field of a component type: its JSON name, the kind it takes, and how it is set.
struct ComponentField {
    std::string name;
    std::string kind;
    std::function<bool(const TezJson::JsonData&)> fits;
    // Sets the field of a component of the field's type from a value that fits.
    std::function<void(Component&, const TezJson::JsonData&)> apply;
};

struct ComponentType {
    std::string name;
    std::type_index type;
    // Adds a component of the type to the object (its hooks follow the object's state).
    std::function<Component*(SceneObject&)> add;
    std::vector<ComponentField> fields;
    // The component's fields as a JSON object, through the JSON field registry.
    std::function<std::string(const Component&)> toJson;
    // The field of that JSON name, or null.
    const ComponentField* Field(std::string_view fieldName) const;
};

class ComponentTypes {
  public:
    template <class T>
    static void Register(std::string typeName);
    // The type of that name, or null. The pointers stay valid until ResetForTests.
    static const ComponentType* Find(std::string_view typeName);
    static const ComponentType* Find(std::type_index type);
    // Every registered type, in the order of registration.
    static std::vector<const ComponentType*> All();
    // Takes every type out, here and in the JSON field registry. Templates loaded before hold
    // their types: reset the catalogue with it (ResetPlatformAssetsForTests does both).
    static void ResetForTests();

  private:
    template <class T>
    class ReadTable;
    static void Add(std::unique_ptr<ComponentType> type);
};

// The reading side of BindJsonFields.
template <class T>
class ComponentTypes::ReadTable {
  public:
    template <class F>
    ReadTable& Field(std::string name, F T::*member) {
        using Kind = TemplateFieldKind<std::remove_cv_t<F>>;
        fields.push_back(ComponentField{
            std::move(name), Kind::kName, [](const TezJson::JsonData& v) { return Kind::Fits(v); },
            [member](Component& c, const TezJson::JsonData& v) { static_cast<T&>(c).*member = Kind::Read(v); }});
        return *this;
    }
    std::vector<ComponentField> fields;
};

template <class T>
void ComponentTypes::Register(std::string typeName) {
    static_assert(std::is_base_of_v<Component, T>, "a template component derives from Component");
    auto type = std::make_unique<ComponentType>(ComponentType{
        typeName, std::type_index(typeid(T)), [](SceneObject& o) -> Component* { return o.AddComponent<T>(); }, {},
        [](const Component& c) { return TezJson::JsonMapper::ToJson(static_cast<const T&>(c)); }});
    ReadTable<T> table;
    T::BindJsonFields(table);
    type->fields = std::move(table.fields);
    // The JSON registry checks the field names; ours then the type names.
    TezJson::JsonFieldRegistry::Register<T>(typeName);
    try {
        Add(std::move(type));
    } catch (...) {
        TezJson::JsonFieldRegistry::RemoveForTests(std::type_index(typeid(T)));
        throw;
    }
}

}  // namespace tez::platform
