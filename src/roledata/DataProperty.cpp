/*
 * Moves values between node members and JSON or DataValue by switching on the property's kind, and
 * keeps the look-up indexes over properties and node classes. Copy passes a map's value on to
 * DataBase::SetKeyValObject and a child node's value to that node's SetData. The indexes hold
 * views or pointers into stored entries, so those must not move once indexed.
 */
#include "roledata/DataProperty.h"

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"
#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

// The JSON library has no null case in its conversions: a value of no kind gives its own cast
// error with the library's message, which is what a JSON null under a number or flag raises.
JsonData NoKind() {
    return JsonData(JsonType::None);
}

// Returns one of its arguments by reference. Callers pass a temporary NoKind(), which lives only
// to the end of the full expression, so the conversion must happen in that same expression.
const JsonData& Present(const JsonData& value, const JsonData& noKind) {
    return value.IsNull() ? noKind : value;
}

}  // namespace

// Guards the cast from void* in Ref. A Node property has no address, so it is refused even when
// the wanted kind is Node.
void DataProperty::CheckKind(DataPropertyKind wanted) const {
    if (kind != wanted || address == nullptr)
        throw InvalidCastException("Property '" + name + "' is not of the kind asked for");
}

DataValue DataProperty::Read(const DataBase& node) const {
    switch (kind) {
        case DataPropertyKind::Int:
            return Ref<int32_t>(node);
        case DataPropertyKind::Long:
            return Ref<int64_t>(node);
        case DataPropertyKind::Float:
            return Ref<float>(node);
        case DataPropertyKind::Bool:
            return Ref<bool>(node);
        case DataPropertyKind::String:
            return Ref<std::string>(node);
        case DataPropertyKind::Map:
            return Ref<std::shared_ptr<DataDictionary>>(node);
        case DataPropertyKind::Node:
            // An unset node comes back as a null node pointer, not as the empty value.
            return getNode(node);
    }
    return DataValue();
}

void DataProperty::Copy(DataBase& node, const JsonData& value) const {
    switch (kind) {
        case DataPropertyKind::Int:
            // The conversion finishes before the store, so a cast error leaves the member
            // unchanged.
            Ref<int32_t>(node) = Present(value, NoKind()).ToInt();
            return;
        case DataPropertyKind::Long:
            Ref<int64_t>(node) = Present(value, NoKind()).ToLong();
            return;
        case DataPropertyKind::Float:
            Ref<float>(node) = Present(value, NoKind()).ToFloat();
            return;
        case DataPropertyKind::Bool:
            Ref<bool>(node) = Present(value, NoKind()).ToBool();
            return;
        case DataPropertyKind::String:
            // A null goes straight to ToText here: it empties the text and raises no cast error.
            Ref<std::string>(node) = value.ToText();
            return;
        case DataPropertyKind::Map: {
            std::shared_ptr<DataDictionary>& map = Ref<std::shared_ptr<DataDictionary>>(node);
            // A node set up by hand may lack the map its Init would have made.
            if (!map) map = DataDictionary::GetObject();
            DataBase::SetKeyValObject(value, name, *map, makeChild);
            return;
        }
        case DataPropertyKind::Node: {
            std::shared_ptr<DataBase> child = getNode(node);
            if (!child) {
                child = makeChild();
                // Stored before it is filled, so if SetData throws, the new node stays attached
                // with what it took so far.
                setNode(node, child);
            }
            child->SetData(value, name);
            return;
        }
    }
}

DataPropertyTable::DataPropertyTable(std::vector<DataProperty> properties)
    : properties_(std::move(properties)) {
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        // A repeated name makes emplace return false, so a second count property stops
        // construction instead of being unreachable by name.
        if (!index_.emplace(std::string_view(properties_[i].name), i).second)
            throw ArgumentException("Role-data property '" + properties_[i].name + "' is declared twice");
    }
}

const DataProperty* DataPropertyTable::Find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &properties_[it->second];
}

const DataPropertyTable& DataPropertyTable::Empty() {
    static const DataPropertyTable table({});
    return table;
}

namespace {

struct Registry {
    // A deque keeps its elements in place when one is appended; the two indexes point at these
    // entries and view their names.
    std::deque<DataNodeClass> classes;
    std::unordered_map<std::type_index, const DataNodeClass*> byType;
    std::unordered_map<std::string_view, const DataNodeClass*> byName;
};

Registry& Instance() {
    static ProgramState<Registry> registry{"DataProperty.registry"};
    return registry;
}

}  // namespace

void DataPropertyRegistry::Add(DataNodeClass entry) {
    Registry& r = Instance();
    // Both keys are checked before anything is stored, so a refused class leaves the registry
    // unchanged.
    if (r.byType.contains(entry.type) || r.byName.contains(entry.name))
        throw ArgumentException("Role-data node class " + entry.name + " is already registered");
    const DataNodeClass& stored = r.classes.emplace_back(std::move(entry));
    r.byType.emplace(stored.type, &stored);
    // The view is taken from the stored name, since entry has been moved from and ends with the
    // call.
    r.byName.emplace(std::string_view(stored.name), &stored);
}

const DataNodeClass* DataPropertyRegistry::Find(std::type_index type) {
    const Registry& r = Instance();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const DataNodeClass* DataPropertyRegistry::Find(std::string_view className) {
    const Registry& r = Instance();
    auto it = r.byName.find(className);
    return it == r.byName.end() ? nullptr : it->second;
}

const std::deque<DataNodeClass>& DataPropertyRegistry::Classes() {
    return Instance().classes;
}

}  // namespace tez
