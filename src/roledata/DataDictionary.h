// A role-data map: nodes by text key, enumerated in insertion order, with a keyed look-up. It has
// its own change counter and key, and cycles through a class-wide pool: GetObject takes one
// (empty, running, counter 0), DisObject disposes its children and gives it back. A map owns its
// children; a child may be none (an entry whose record was taken away). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "roledata/SysDtPool.h"

namespace tez {

class DataBase;

class DataDictionary : public SysDtPool<DataDictionary> {
  public:
    using Entry = std::pair<const std::string, std::shared_ptr<DataBase>>;
    using DisposeChild = std::function<void(const std::shared_ptr<DataBase>&)>;

    bool running = false;
    // Change counter of the map itself: +1 on every merge, 0 after Dispose.
    int32_t clientCheckIndex = 0;
    std::string dataKey;

    DataDictionary() = default;
    DataDictionary(const DataDictionary&) = delete;
    DataDictionary& operator=(const DataDictionary&) = delete;

    // The map given back last (or a new one), running.
    static std::shared_ptr<DataDictionary> GetObject();
    // Disposes the map's children and gives it back. None, or a map that is not running (already
    // given back), does nothing: a map is never in the pool twice.
    static void DisObject(const std::shared_ptr<DataDictionary>& map,
                          const DisposeChild& disposeChild = nullptr);

    void Init() { running = true; }
    // When running: stops, counter 0, and disposes every child (disposeChild, else the child's
    // own Dispose) from the last key to the first, emptying the map. Not running: nothing.
    void Dispose(const DisposeChild& disposeChild = nullptr);

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(std::string_view key) const { return index_.contains(key); }
    // The child under the key as T (null when absent, none, or of another class).
    template <class T = DataBase>
    std::shared_ptr<T> Get(std::string_view key) const {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        if constexpr (std::is_same_v<T, DataBase>) {
            return it->second->second;
        } else {
            return std::dynamic_pointer_cast<T>(it->second->second);
        }
    }
    // Replaces the child of an existing key in place, else appends the key.
    void Set(std::string_view key, std::shared_ptr<DataBase> value);
    bool Remove(std::string_view key);
    void Clear();

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::list<Entry> entries_;
    // Keys view the entries' own text, which stays put while the entry lives.
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace tez
