// An object of a few members under shared names, built in one step: the records every try of
// the AI writes cost less so than a keyed write per member, which looks the name up and hashes it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "core/json/JsonContainers.h"
#include "core/json/JsonData.h"
#include "core/json/JsonString.h"

namespace tez::battle::internal {

// The members in the order added, under distinct names that are shared instances
// (JsonString::Intern); at most N of them.
template <std::size_t N>
class RecordBuilder {
  public:
    template <class V>
    void Add(const TezJson::JsonString& key, const V& value) {
        Add(key, TezJson::JsonData::Wrap(value));
    }
    void Add(const TezJson::JsonString& key, TezJson::JsonData value) {
        members_[count_].key = key;
        members_[count_].value = std::move(value);
        ++count_;
    }
    TezJson::JsonData Build() {
        return TezJson::JsonData::BuildObject(std::span(members_.data(), count_), true);
    }

  private:
    std::array<TezJson::JsonMember, N> members_;
    std::size_t count_ = 0;
};

}  // namespace tez::battle::internal
