// A map that iterates in the order its entries were added, for records whose "first" means the
// first one received. Values live at stable addresses until their entry is erased or the map
// cleared; `Generation` changes on every removal, so a cached pointer can tell when to look up
// again. Erasing is linear in the size: the maps it serves hold a few hundred entries at most.
// Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tez {

template <class K, class V>
class OrderedMap {
  public:
    struct Entry {
        K key;
        V value;
    };

    class Iterator {
      public:
        using Inner = typename std::vector<std::unique_ptr<Entry>>::const_iterator;
        explicit Iterator(Inner it) : it_(it) {}
        Entry& operator*() const { return **it_; }
        Entry* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }

      private:
        Inner it_;
    };

    Iterator begin() const { return Iterator(order_.begin()); }
    Iterator end() const { return Iterator(order_.end()); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    uint64_t Generation() const { return generation_; }

    V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->value;
    }
    bool Contains(const K& key) const { return index_.contains(key); }

    // The value of the key, appended as a default value when the key is new.
    V& operator[](const K& key) { return GetOrAdd(key).first; }
    // The value and whether it was added.
    std::pair<V&, bool> GetOrAdd(const K& key) {
        if (V* found = Find(key)) return {*found, false};
        order_.push_back(std::make_unique<Entry>(Entry{key, V{}}));
        Entry* entry = order_.back().get();
        index_.emplace(key, entry);
        return {entry->value, true};
    }

    bool Erase(const K& key) {
        return RemoveIf([&key](const Entry& e) { return e.key == key; }) > 0;
    }
    // Erases every entry the predicate holds for; the rest keep their order.
    template <class Pred>
    std::size_t RemoveIf(Pred pred) {
        std::size_t removed = 0;
        auto kept = std::stable_partition(order_.begin(), order_.end(),
                                          [&pred](const std::unique_ptr<Entry>& e) { return !pred(*e); });
        for (auto it = kept; it != order_.end(); ++it) index_.erase((*it)->key);
        removed = static_cast<std::size_t>(order_.end() - kept);
        order_.erase(kept, order_.end());
        if (removed > 0) ++generation_;
        return removed;
    }
    void Clear() {
        if (order_.empty()) return;
        index_.clear();
        order_.clear();
        ++generation_;
    }

  private:
    std::vector<std::unique_ptr<Entry>> order_;
    std::unordered_map<K, Entry*> index_;
    uint64_t generation_ = 0;
};

}  // namespace tez
