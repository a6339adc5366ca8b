// The battle's log of results (WarData::actionList, which is also the replay). An entry is never
// changed once added, so copies of a battle share the entries they have in common: full blocks
// of entries are shared, and a copy costs one pointer per block plus the open block. Reads as a
// vector of JSON values (size, index, back, iteration).
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class ActionList {
  public:
    using value_type = TezJson::JsonData;

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TezJson::JsonData;
        using difference_type = std::ptrdiff_t;
        using pointer = const TezJson::JsonData*;
        using reference = const TezJson::JsonData&;

        const_iterator() = default;
        const_iterator(const ActionList* list, size_t index) : list_(list), index_(index) {}
        reference operator*() const { return (*list_)[index_]; }
        pointer operator->() const { return &(*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.list_ == b.list_ && a.index_ == b.index_;
        }

      private:
        const ActionList* list_ = nullptr;
        size_t index_ = 0;
    };

    void push_back(TezJson::JsonData entry) {
        open_.push_back(std::move(entry));
        if (open_.size() == kBlock) {
            blocks_.push_back(std::make_shared<const Block>(std::move(open_)));
            open_ = Block();
            open_.reserve(kBlock);
        }
    }
    size_t size() const { return blocks_.size() * kBlock + open_.size(); }
    bool empty() const { return blocks_.empty() && open_.empty(); }
    void clear() {
        blocks_.clear();
        open_.clear();
    }
    const TezJson::JsonData& operator[](size_t i) const {
        return i < blocks_.size() * kBlock ? (*blocks_[i / kBlock])[i % kBlock]
                                           : open_[i - blocks_.size() * kBlock];
    }
    const TezJson::JsonData& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

  private:
    using Block = std::vector<TezJson::JsonData>;
    static constexpr size_t kBlock = 64;

    std::vector<std::shared_ptr<const Block>> blocks_;
    Block open_;
};

}  // namespace tez
