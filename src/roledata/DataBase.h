// The base of every role-data node: the running flag with its set-up and tear-down hooks, the
// change counter that listeners poll, the key the node was last set under, and the mechanics
// every node class shares through its property table (DataProperty.h): taking values from a JSON
// object, merging a JSON object into a map of nodes, reads by property name and by dot path, and
// the JSON form. A node class derives from DataNode<Class> and declares only its properties.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/json/JsonData.h"
#include "roledata/DataProperty.h"

namespace tez {

class DataDictionary;

class DataBase : public std::enable_shared_from_this<DataBase> {
  public:
    using JsonData = TezJson::JsonData;
    using Path = std::vector<std::string>;

    // Between Init and Dispose.
    bool running = false;
    // Set by Init just before InitFun runs; the base InitFun clears it.
    bool initFunBol = false;
    // Set by Dispose just before DisposeFun runs; the base DisposeFun clears it.
    bool disposeFunBol = false;
    // The node's run-time class, from Init to Dispose.
    std::optional<std::type_index> myType;
    // Change counter: +1 on every SetData, 0 after Dispose.
    int32_t clientCheckIndex = 0;
    // The key the node was last set under (its map key, or the root key).
    std::string dataKey;

    DataBase() = default;
    virtual ~DataBase() = default;
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Idempotent: InitFun runs once per start, DisposeFun once per stop.
    void Init();
    void Dispose();

    // Starts the node when it is not running, takes the key and counts the change; node classes
    // then copy every property whose key the object holds, in declaration order.
    virtual void SetData(const JsonData& _jsonData, std::string_view _dataKey);

    // The node's property table (none for the base).
    virtual const DataPropertyTable& Properties() const { return DataPropertyTable::Empty(); }
    // The property of that exact name, or null.
    const DataProperty* GetProperty(std::string_view name) const { return Properties().Find(name); }
    // The value of the named property; none when there is no such property.
    DataValue Get_Item(std::string_view name) const;
    // GetObj(path, 0, this); an empty path gives this node when it is held by a shared pointer.
    DataValue Get_ItemByArray(const Path& path) const;

    // Resolves path[index …] from the node: property names and map keys alternate freely; a map
    // at the end gives the map, a plain value ends the walk (even with names left); a missing
    // name or key gives none.
    static DataValue GetObj(const Path& path, int index, std::shared_ptr<DataBase> node);
    static DataValue GetObj_Dictionary(const Path& path, int index, std::shared_ptr<DataDictionary> map);

    // Merges a JSON object into a map of nodes made by makeChild: the map takes the key and
    // counts the merge; a JSON null disposes every child; an object sets, creates or (for a null
    // value) disposes the children it names; any other kind changes nothing more.
    static void SetKeyValObject(const JsonData& json, std::string_view key, DataDictionary& map,
                                DataNodeFactory makeChild);
    template <class Child>
    static void SetKeyValObject(const JsonData& json, std::string_view key, DataDictionary& map);

    // The JSON form: the properties that are set, in declaration order (maps and plain DataBase
    // nodes nested, numbers and texts as themselves); other kinds are logged and left out.
    static JsonData GetDataBaseJson(const DataBase& value);
    static JsonData GetDataBaseJson(const DataDictionary& value) { return GetDataDicJson(value); }
    // One member per child that is not none: the key and the child's JSON form.
    static JsonData GetDataDicJson(const DataDictionary& map);

  protected:
    virtual void InitFun() { initFunBol = false; }
    virtual void DisposeFun() { disposeFunBol = false; }

    // The shared work of the node classes, driven by the property table.
    void InitMapProperties();
    void DisposeMapProperties();
    void CopyProperties(const JsonData& _jsonData);
};

// The node classes' base: their table, and the set-up, tear-down and copy every node class
// shares (one map per map property from the pool; the maps back to the pool; the properties).
template <class T>
class DataNode : public DataBase {
  public:
    const DataPropertyTable& Properties() const override { return DataPropertyTable::Of<T>(); }
    void SetData(const JsonData& _jsonData, std::string_view _dataKey) override {
        DataBase::SetData(_jsonData, _dataKey);
        CopyProperties(_jsonData);
    }

  protected:
    void InitFun() override {
        InitMapProperties();
        DataBase::InitFun();
    }
    void DisposeFun() override {
        DisposeMapProperties();
        DataBase::DisposeFun();
    }
};

}  // namespace tez

#include "roledata/CacheCustomCls.h"

template <class Child>
void tez::DataBase::SetKeyValObject(const JsonData& json, std::string_view key, DataDictionary& map) {
    SetKeyValObject(json, key, map, &CacheCustomCls::GetCustDicCls<Child>);
}
