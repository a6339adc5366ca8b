/*
 * Runs the life cycle, merging, reading and JSON output of role-data nodes from their property
 * tables. SetData starts a node on first use, which gives it its maps, and the node class then
 * copies the properties; Dispose gives the maps back. SetKeyValObject does the same for the
 * children of a map, so one JSON object can update a whole tree. Reads walk that tree by name and
 * key, and each SetData or map merge raises a counter that shows the change.
 */
#include "roledata/DataBase.h"

#include <typeinfo>

#include "core/ListUtils.h"
#include "platform/frame/EngineLog.h"
#include "roledata/DataDictionary.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

void DataBase::Init() {
    if (running) return;
    // Set before InitFun, so a nested Init call returns at once.
    running = true;
    initFunBol = true;
    // The object is polymorphic, so typeid gives the derived class even though this runs in the
    // base.
    myType = std::type_index(typeid(*this));
    InitFun();
}

void DataBase::Dispose() {
    if (!running) return;
    running = false;
    clientCheckIndex = 0;
    disposeFunBol = true;
    DisposeFun();
    // Cleared last, so myType is still readable while DisposeFun runs.
    myType.reset();
}

void DataBase::SetData(const JsonData&, std::string_view _dataKey) {
    // Comes before any copying, because InitFun creates the maps that the properties are merged
    // into.
    Init();
    dataKey = _dataKey;
    ++clientCheckIndex;
}

void DataBase::InitMapProperties() {
    for (const DataProperty& p : Properties().Properties())
        if (p.kind == DataPropertyKind::Map)
            p.Ref<std::shared_ptr<DataDictionary>>(*this) = DataDictionary::GetObject();
}

void DataBase::DisposeMapProperties() {
    for (const DataProperty& p : Properties().Properties()) {
        if (p.kind != DataPropertyKind::Map) continue;
        std::shared_ptr<DataDictionary>& map = p.Ref<std::shared_ptr<DataDictionary>>(*this);
        // The disposer is passed along so that the map's children can be stopped with it; the
        // reset then drops this node's reference.
        DataDictionary::DisObject(map, &CacheCustomCls::DisCustDicCls);
        map.reset();
    }
}

void DataBase::CopyProperties(const JsonData& _jsonData) {
    // A key missing from the JSON leaves its property as it was, so a partial object works as an
    // update.
    for (const DataProperty& p : Properties().Properties())
        if (_jsonData.ContainsKey(p.name)) p.Copy(*this, _jsonData[p.name]);
}

DataValue DataBase::Get_Item(std::string_view name) const {
    const DataProperty* p = GetProperty(name);
    return p ? p->Read(*this) : DataValue();
}

DataValue DataBase::Get_ItemByArray(const Path& path) const {
    // For a node not held by a shared pointer, lock() gives null and the result is none.
    return GetObj(path, 0, std::const_pointer_cast<DataBase>(weak_from_this().lock()));
}

// Loops over nodes and hands over to GetObj_Dictionary at a map. For {"ints", "k", "value"},
// "ints" yields a map at index 1, "k" picks the child there, and the walk resumes at index 2 to
// read "value".
DataValue DataBase::GetObj(const Path& path, int index, std::shared_ptr<DataBase> node) {
    const int length = static_cast<int>(path.size());
    while (node && index != length) {
        const DataProperty* p = node->GetProperty(path[index]);
        if (!p) return DataValue();
        DataValue value = p->Read(*node);
        ++index;
        if (auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&value)) {
            if (!*map) return DataValue();
            return GetObj_Dictionary(path, index, *map);
        }
        auto* child = std::get_if<std::shared_ptr<DataBase>>(&value);
        if (!child) return value;  // a plain value ends the walk
        node = *child;
    }
    if (!node) return DataValue();
    return node;
}

DataValue DataBase::GetObj_Dictionary(const Path& path, int index, std::shared_ptr<DataDictionary> map) {
    if (!map) return DataValue();
    if (index == static_cast<int>(path.size())) return map;
    if (!map->ContainsKey(path[index])) return DataValue();
    return GetObj(path, index + 1, map->Get(path[index]));
}

void DataBase::SetKeyValObject(const JsonData& json, std::string_view key, DataDictionary& map,
                               DataNodeFactory makeChild) {
    map.dataKey = key;
    ++map.clientCheckIndex;
    if (json.IsNull()) {
        // Keys are collected first, since removing entries while iterating over the map would
        // disturb the loop.
        std::vector<std::string> keys = ListUtils::GetStringList();
        for (const auto& entry : map) keys.push_back(entry.first);
        for (const std::string& k : keys) {
            CacheCustomCls::DisCustDicCls(map.Get(k));
            map.Remove(k);
        }
        ListUtils::DisStringList(std::move(keys));
        return;
    }
    if (!json.IsObject()) return;
    for (const TezJson::JsonMember& member : json.Members()) {
        const std::string_view childKey = member.key.View();
        if (!member.value.IsNull()) {
            // An existing child is updated in place, so pointers to it stay valid and its counter
            // goes on rising.
            if (std::shared_ptr<DataBase> child = map.Get(childKey)) {
                child->SetData(member.value, childKey);
            } else {
                child = makeChild();
                child->SetData(member.value, childKey);
                map.Set(childKey, std::move(child));
            }
        } else if (map.ContainsKey(childKey)) {
            CacheCustomCls::DisCustDicCls(map.Get(childKey));
            map.Remove(childKey);
        }
    }
}

namespace {

// Prefers the registered class name, as typeid's own text depends on the compiler.
std::string ClassName(const DataBase& node) {
    const DataNodeClass* known = DataPropertyRegistry::Find(std::type_index(typeid(node)));
    return known ? known->name : typeid(node).name();
}

}  // namespace

JsonData DataBase::GetDataBaseJson(const DataBase& value) {
    JsonData js = JsonData::NewObject();
    for (const DataProperty& p : value.Properties().Properties()) {
        const DataValue v = p.Read(value);
        if (const auto* i = std::get_if<int32_t>(&v)) {
            js.SetInt(p.name, *i);
        } else if (const auto* l = std::get_if<int64_t>(&v)) {
            js.SetInt64(p.name, *l);
        } else if (const auto* f = std::get_if<float>(&v)) {
            js.SetDouble(p.name, static_cast<double>(*f));
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            js.SetString(p.name, *s);
        } else if (const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&v)) {
            if (*map) js.SetJsonData(p.name, GetDataDicJson(**map));
        } else if (const auto* node = std::get_if<std::shared_ptr<DataBase>>(&v)) {
            if (!*node) continue;
            const DataBase& child = **node;
            // Compares the exact class, so a child of a derived class is logged by name and left
            // out.
            if (typeid(child) == typeid(DataBase)) {
                js.SetJsonData(p.name, GetDataBaseJson(child));
            } else {
                const std::string name = ClassName(child);
                platform::EngineLog::Log("errorororror val = " + name + " type = " + name);
            }
        } else if (const auto* b = std::get_if<bool>(&v)) {
            platform::EngineLog::Log(std::string("errorororror val = ") + (*b ? "True" : "False") +
                                     " type = Boolean");
        }
    }
    return js;
}

JsonData DataBase::GetDataDicJson(const DataDictionary& map) {
    JsonData js = JsonData::NewObject();
    // Children are written whatever their class, unlike nodes held directly in a property; null
    // entries are skipped.
    for (const auto& [key, child] : map)
        if (child) js.SetJsonData(key, GetDataBaseJson(*child));
    return js;
}

}  // namespace tez
