// A role-data map from text keys to records, kept in insertion order, taken from and given back
// to a pool per value type. A value may be null (an entry whose record was taken away).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "roledata/DataBase.h"

namespace tez {

template <class V>
class DataDictionary : public DataBase {
  public:
    using Entry = std::pair<std::string, std::shared_ptr<V>>;

    // An empty dictionary from the pool (or a new one), marked running.
    static std::shared_ptr<DataDictionary> GetObject() {
        std::shared_ptr<DataDictionary> dict;
        if (!pool_.empty()) {
            dict = std::move(pool_.back());
            pool_.pop_back();
        } else {
            dict = std::make_shared<DataDictionary>();
        }
        dict->Init();
        return dict;
    }
    // Emptied, disposed and back to the pool; null does nothing.
    static void DisObject(const std::shared_ptr<DataDictionary>& dict) {
        if (!dict) return;
        dict->Clear();
        dict->Dispose();
        pool_.push_back(dict);
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(std::string_view key) const { return Find(key) != entries_.end(); }
    // The value under the key, or null when absent.
    std::shared_ptr<V> Get(std::string_view key) const {
        auto it = Find(key);
        return it == entries_.end() ? nullptr : it->second;
    }
    // Replaces the value of an existing key in place, else appends.
    void Set(std::string_view key, std::shared_ptr<V> value) {
        auto it = Find(key);
        if (it != entries_.end()) {
            it->second = std::move(value);
        } else {
            entries_.emplace_back(std::string(key), std::move(value));
        }
    }
    bool Remove(std::string_view key) {
        auto it = Find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    static void ResetForTests() { pool_.clear(); }

  private:
    typename std::vector<Entry>::const_iterator Find(std::string_view key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [key](const Entry& e) { return e.first == key; });
    }
    typename std::vector<Entry>::iterator Find(std::string_view key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [key](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
    static inline std::vector<std::shared_ptr<DataDictionary>> pool_;
};

}  // namespace tez
