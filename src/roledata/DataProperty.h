// The property tables of the role-data node classes: each class declares its properties once, in
// declaration order, in a static BindProperties(DataPropertyBuilder<Class>&) in its own header;
// DataPropertyTable::Of<Class>() builds the table on first use. A table answers exact-name
// look-ups, enumerates in declaration order and reads and writes each member by its kind.
// DataPropertyRegistry is the index of every node class, filled by the role data's registration:
// by class name or type, with its table and a maker of a new node. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class DataBase;
class DataDictionary;

enum class DataPropertyKind : uint8_t { Int, Long, Float, Bool, String, Map, Node };

// A property's value as reads by name and by path give it: none, a scalar, a map or a node.
using DataValue = std::variant<std::monostate, int32_t, int64_t, float, bool, std::string,
                               std::shared_ptr<DataDictionary>, std::shared_ptr<DataBase>>;

using DataNodeFactory = std::shared_ptr<DataBase> (*)();

template <class T>
constexpr DataPropertyKind KindOfMember() {
    if constexpr (std::is_same_v<T, int32_t>)
        return DataPropertyKind::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
        return DataPropertyKind::Long;
    else if constexpr (std::is_same_v<T, float>)
        return DataPropertyKind::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return DataPropertyKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return DataPropertyKind::String;
    else if constexpr (std::is_same_v<T, std::shared_ptr<DataDictionary>>)
        return DataPropertyKind::Map;
    else
        return DataPropertyKind::Node;
}

struct DataProperty {
    std::string name;
    DataPropertyKind kind = DataPropertyKind::Int;
    // The member inside a node of the table's class; for every kind but Node.
    void* (*address)(DataBase& node) = nullptr;
    // Node kind: the member as a node pointer, read and written.
    std::shared_ptr<DataBase> (*getNode)(const DataBase& node) = nullptr;
    void (*setNode)(DataBase& node, std::shared_ptr<DataBase> value) = nullptr;
    // Map: makes a child of the map's class; Node: makes the node.
    DataNodeFactory makeChild = nullptr;
    std::optional<std::type_index> childType;

    // The member of kind V; a V of another kind raises InvalidCastException.
    template <class V>
    V& Ref(DataBase& node) const {
        CheckKind(KindOfMember<V>());
        return *static_cast<V*>(address(node));
    }
    template <class V>
    const V& Ref(const DataBase& node) const {
        return Ref<V>(const_cast<DataBase&>(node));
    }
    DataValue Read(const DataBase& node) const;
    // Stores the JSON value with the kind's conversion (a map is merged); what the kind cannot
    // take raises the JSON library's cast error, a JSON null under a number or flag too.
    void Copy(DataBase& node, const TezJson::JsonData& value) const;

  private:
    void CheckKind(DataPropertyKind wanted) const;
};

class DataPropertyTable {
  public:
    explicit DataPropertyTable(std::vector<DataProperty> properties);
    DataPropertyTable(const DataPropertyTable&) = delete;
    DataPropertyTable& operator=(const DataPropertyTable&) = delete;

    // In declaration order.
    const std::vector<DataProperty>& Properties() const { return properties_; }
    // The property of exactly that name, or null.
    const DataProperty* Find(std::string_view name) const;

    // The table of T, built from T::BindProperties once.
    template <class T>
    static const DataPropertyTable& Of();
    // A class without properties.
    static const DataPropertyTable& Empty();

  private:
    std::vector<DataProperty> properties_;
    // Views into properties_, which never changes after construction.
    std::unordered_map<std::string_view, std::size_t> index_;
};

// What BindProperties fills: one line per property, in declaration order.
template <class C>
class DataPropertyBuilder {
  public:
    // A scalar member, or (on the root) a node member; the kind follows the member's type.
    template <auto Member>
    DataPropertyBuilder& Add(std::string_view name) {
        using Field = typename MemberType<decltype(Member)>::type;
        DataProperty p;
        p.name = name;
        p.kind = KindOfMember<Field>();
        if constexpr (KindOfMember<Field>() == DataPropertyKind::Node) {
            using Child = typename Field::element_type;
            p.getNode = [](const DataBase& n) -> std::shared_ptr<DataBase> {
                return static_cast<const C&>(n).*Member;
            };
            p.setNode = [](DataBase& n, std::shared_ptr<DataBase> v) {
                static_cast<C&>(n).*Member = std::static_pointer_cast<Child>(std::move(v));
            };
            p.makeChild = [] { return std::shared_ptr<DataBase>(std::make_shared<Child>()); };
            p.childType = std::type_index(typeid(Child));
        } else {
            p.address = [](DataBase& n) -> void* { return &(static_cast<C&>(n).*Member); };
        }
        properties_.push_back(std::move(p));
        return *this;
    }
    // A map member whose children are all of class Child.
    template <auto Member, class Child>
    DataPropertyBuilder& Map(std::string_view name) {
        static_assert(KindOfMember<typename MemberType<decltype(Member)>::type>() == DataPropertyKind::Map);
        Add<Member>(name);
        properties_.back().makeChild = [] { return std::shared_ptr<DataBase>(std::make_shared<Child>()); };
        properties_.back().childType = std::type_index(typeid(Child));
        return *this;
    }
    std::vector<DataProperty> Take() { return std::move(properties_); }

  private:
    template <class M>
    struct MemberType;
    template <class F, class O>
    struct MemberType<F O::*> {
        using type = F;
    };

    std::vector<DataProperty> properties_;
};

template <class T>
const DataPropertyTable& DataPropertyTable::Of() {
    static const DataPropertyTable table([] {
        DataPropertyBuilder<T> builder;
        T::BindProperties(builder);
        return builder.Take();
    }());
    return table;
}

// One registered node class.
struct DataNodeClass {
    std::string name;
    std::type_index type;
    const DataPropertyTable* properties;
    DataNodeFactory create;
};

class DataPropertyRegistry {
  public:
    // Strict: a class name or type registered twice raises ArgumentException.
    template <class T>
    static void Register(std::string className) {
        Add(DataNodeClass{std::move(className), std::type_index(typeid(T)), &DataPropertyTable::Of<T>(),
                          [] { return std::shared_ptr<DataBase>(std::make_shared<T>()); }});
    }
    static const DataNodeClass* Find(std::type_index type);
    static const DataNodeClass* Find(std::string_view className);
    // In registration order; entries never move.
    static const std::deque<DataNodeClass>& Classes();

  private:
    static void Add(DataNodeClass entry);
};

}  // namespace tez
