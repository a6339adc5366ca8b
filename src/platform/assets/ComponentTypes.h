// Component types that templates name: each component class declares its JSON fields once, in its
// own file, as `template <class Table> static void BindJsonFields(Table& t)` (one Field line per
// member, the same list for writing and reading), and its library's registration calls
// ComponentTypes::Register<T>("TypeName") once at start-up. That enters the type here (to build
// it on a template's element and read its fields) and in TezJson::JsonFieldRegistry (to write
// it). Strict: a type name or class registered twice raises ArgumentException naming both.
// Field kinds read and written: bool, int32, uint32, int64, float, double, text, enumerations (as
// integers), arrays of those, a 2D or 3D vector ([x, y], [x, y, z]) and a colour ([r, g, b, a]);
// a higher library adds a kind by specialising TemplateFieldKind (Fits, Read, Write). A field may
// be a member of a base class of the type. Main thread only.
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
#include "core/json/JsonWriter.h"
#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

// How one field kind reads from a JSON value and writes into JSON: Fits says whether the value can
// be read, Read reads a value that fits, Write writes what Read reads back.
template <class F, class = void>
struct TemplateFieldKind;

template <>
struct TemplateFieldKind<bool> {
    static constexpr const char* kName = "a flag";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && v.IsBoolean(); }
    static bool Read(const TezJson::JsonData& v) { return v.GetBoolean(); }
    static void Write(bool f, TezJson::JsonWriter& w) { w.Write(f); }
};
template <>
struct TemplateFieldKind<int32_t> {
    static constexpr const char* kName = "an integer";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && v.IsInt(); }
    static int32_t Read(const TezJson::JsonData& v) { return v.GetInt(); }
    static void Write(int32_t f, TezJson::JsonWriter& w) { w.Write(f); }
};
template <>
struct TemplateFieldKind<uint32_t> {
    static constexpr const char* kName = "a count";
    static bool Fits(const TezJson::JsonData& v) {
        if (v.IsNull()) return false;
        if (v.IsInt()) return v.GetInt() >= 0;
        return v.IsLong() && v.GetLong() >= 0 && v.GetLong() <= int64_t{UINT32_MAX};
    }
    static uint32_t Read(const TezJson::JsonData& v) {
        return static_cast<uint32_t>(v.IsInt() ? int64_t{v.GetInt()} : v.GetLong());
    }
    static void Write(uint32_t f, TezJson::JsonWriter& w) { w.Write(int64_t{f}); }
};
template <>
struct TemplateFieldKind<int64_t> {
    static constexpr const char* kName = "an integer";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && (v.IsInt() || v.IsLong()); }
    static int64_t Read(const TezJson::JsonData& v) { return v.IsInt() ? v.GetInt() : v.GetLong(); }
    static void Write(int64_t f, TezJson::JsonWriter& w) { w.Write(f); }
};
template <class F>
struct TemplateFieldKind<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr const char* kName = "a number";
    static bool Fits(const TezJson::JsonData& v) {
        return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble());
    }
    static F Read(const TezJson::JsonData& v) {
        if (v.IsInt()) return static_cast<F>(v.GetInt());
        if (v.IsLong()) return static_cast<F>(v.GetLong());
        return static_cast<F>(v.GetDouble());
    }
    static void Write(F f, TezJson::JsonWriter& w) { w.Write(f); }
};
template <>
struct TemplateFieldKind<std::string> {
    static constexpr const char* kName = "a text";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && v.IsString(); }
    static std::string Read(const TezJson::JsonData& v) { return v.GetString().str(); }
    static void Write(const std::string& f, TezJson::JsonWriter& w) { w.Write(std::string_view(f)); }
};
template <class F>
struct TemplateFieldKind<F, std::enable_if_t<std::is_enum_v<F>>> {
    static constexpr const char* kName = "an integer";
    static bool Fits(const TezJson::JsonData& v) { return TemplateFieldKind<int32_t>::Fits(v); }
    static F Read(const TezJson::JsonData& v) { return static_cast<F>(v.GetInt()); }
    static void Write(F f, TezJson::JsonWriter& w) { w.Write(static_cast<int32_t>(f)); }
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
    static void Write(const std::vector<E>& f, TezJson::JsonWriter& w) {
        w.WriteArrayStart();
        for (const E& e : f) TemplateFieldKind<E>::Write(e, w);
        w.WriteArrayEnd();
    }
};

// Vectors and colours as arrays of their numbers, in the order of their members, as the rect
// geometry of a template is written.
template <class V, int N>
struct NumberTupleKind {
    static bool Fits(const TezJson::JsonData& v) {
        if (v.IsNull() || !v.IsArray() || static_cast<int>(v.Elements().size()) != N) return false;
        for (const TezJson::JsonData& e : v.Elements())
            if (!TemplateFieldKind<float>::Fits(e)) return false;
        return true;
    }
    static V Read(const TezJson::JsonData& v) {
        float n[N];
        for (int i = 0; i < N; ++i) n[i] = TemplateFieldKind<float>::Read(v.Elements()[i]);
        return ToValue(n);
    }
    static void Write(const V& f, TezJson::JsonWriter& w) {
        w.WriteArrayStart();
        for (float n : Numbers(f)) w.Write(n);
        w.WriteArrayEnd();
    }

  private:
    static V ToValue(const float (&n)[N]) {
        if constexpr (N == 2)
            return V{n[0], n[1]};
        else if constexpr (N == 3)
            return V{n[0], n[1], n[2]};
        else
            return V{n[0], n[1], n[2], n[3]};
    }
    static std::vector<float> Numbers(const V& f) {
        if constexpr (std::is_same_v<V, Color>)
            return {f.r, f.g, f.b, f.a};
        else if constexpr (N == 2)
            return {f.x, f.y};
        else
            return {f.x, f.y, f.z};
    }
};
template <>
struct TemplateFieldKind<Vector2> : NumberTupleKind<Vector2, 2> {
    static constexpr const char* kName = "a 2D vector";
};
template <>
struct TemplateFieldKind<Vector3> : NumberTupleKind<Vector3, 3> {
    static constexpr const char* kName = "a 3D vector";
};
template <>
struct TemplateFieldKind<Color> : NumberTupleKind<Color, 4> {
    static constexpr const char* kName = "a colour";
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
    // Whether a component is of the type or of a class derived from it.
    std::function<bool(const Component&)> isA;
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
    // Register, unless the name or the class is registered already: a library's registration
    // runs once per test reset, and a test's stand-in under the name stays in place.
    template <class T>
    static void RegisterOnce(std::string typeName) {
        if (Find(typeName) == nullptr && Find(std::type_index(typeid(T))) == nullptr)
            Register<T>(std::move(typeName));
    }
    // The type of that name, or null. The pointers stay valid until ResetForTests.
    static const ComponentType* Find(std::string_view typeName);
    static const ComponentType* Find(std::type_index type);
    // Every registered type, in the order of registration.
    static std::vector<const ComponentType*> All();
    // Takes every type out, here and in the JSON field registry, after resetting the catalogue
    // (templates loaded before hold their types). Also after each test.
    static void ResetForTests();

  private:
    template <class T>
    class ReadTable;
    template <class T>
    class WriteTable;
    static void Add(std::unique_ptr<ComponentType> type);
};

// The reading side of BindJsonFields.
template <class T>
class ComponentTypes::ReadTable {
  public:
    template <class F, class C>
    ReadTable& Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "a field is a member of the type or of a base of it");
        using Kind = TemplateFieldKind<std::remove_cv_t<F>>;
        fields.push_back(ComponentField{std::move(name), Kind::kName,
                                        [](const TezJson::JsonData& v) { return Kind::Fits(v); },
                                        [member](Component& c, const TezJson::JsonData& v) {
                                            static_cast<T&>(c).*member = Kind::Read(v);
                                        }});
        return *this;
    }
    std::vector<ComponentField> fields;
};

// The writing side, in the JSON field registry's form, through the same field kinds.
template <class T>
class ComponentTypes::WriteTable {
  public:
    template <class F, class C>
    WriteTable& Field(std::string name, F C::*member) {
        using Kind = TemplateFieldKind<std::remove_cv_t<F>>;
        fields.push_back(TezJson::JsonFieldInfo{
            std::move(name), [member](const void* record, TezJson::JsonWriter& writer, bool, int) {
                Kind::Write(static_cast<const T*>(record)->*member, writer);
            }});
        return *this;
    }
    std::vector<TezJson::JsonFieldInfo> fields;
};

template <class T>
void ComponentTypes::Register(std::string typeName) {
    static_assert(std::is_base_of_v<Component, T>, "a template component derives from Component");
    auto type = std::make_unique<ComponentType>(ComponentType{
        typeName,
        std::type_index(typeid(T)),
        [](SceneObject& o) -> Component* { return o.AddComponent<T>(); },
        [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
        {},
        [](const Component& c) { return TezJson::JsonMapper::ToJson(static_cast<const T&>(c)); }});
    ReadTable<T> reads;
    T::BindJsonFields(reads);
    type->fields = std::move(reads.fields);
    WriteTable<T> writes;
    T::BindJsonFields(writes);
    // The JSON registry checks the field names; ours then the type names.
    TezJson::JsonFieldRegistry::Add(std::type_index(typeid(T)),
                                    TezJson::JsonTypeFields{typeName, std::move(writes.fields)});
    try {
        Add(std::move(type));
    } catch (...) {
        TezJson::JsonFieldRegistry::RemoveForTests(std::type_index(typeid(T)));
        throw;
    }
}

}  // namespace tez::platform
