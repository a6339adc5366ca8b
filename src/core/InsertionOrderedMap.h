// A map with the look of std::unordered_map (find, at, operator[], erase, iteration over
// std::pair<const K, V>) that iterates in the order its keys were first added, as the original's
// dictionaries do while nothing is removed. Re-assigning a key keeps its place; erasing and adding
// it again moves it to the end. Iterators and references stay valid until their entry is erased.
// Main thread only.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace tez {

template <class K, class V>
class InsertionOrderedMap {
    using List = std::list<std::pair<const K, V>>;

  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.cend() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index_.contains(key); }
    std::size_t count(const K& key) const { return index_.count(key); }

    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("InsertionOrderedMap::at");
        return it->second->second;
    }
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("InsertionOrderedMap::at");
        return it->second->second;
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = index_.find(key); it != index_.end()) return {it->second, false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        auto added = std::prev(entries_.end());
        index_.emplace(key, added);
        return {added, true};
    }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, added] = try_emplace(key);
        it->second = std::forward<M>(value);
        return {it, added};
    }
    std::pair<iterator, bool> emplace(const K& key, V value) { return try_emplace(key, std::move(value)); }

    std::size_t erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        entries_.erase(it->second);
        index_.erase(it);
        return 1;
    }
    iterator erase(const_iterator pos) {
        index_.erase(pos->first);
        return entries_.erase(pos);
    }
    void clear() {
        index_.clear();
        entries_.clear();
    }

  private:
    List entries_;
    std::unordered_map<K, iterator> index_;
};

}  // namespace tez
