// Copies the keys of a JSON object or of a string-keyed map into a string list, in the
// object's insertion order or the map's iteration order. A list passed in keeps its identity
// (it is overwritten in place), so one list can serve call after call; without one, a list
// is rented from ListUtils' pool and goes back with DisKeyList. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ListUtils.h"
#include "core/json/JsonData.h"

namespace tez {

class DictUtils {
  public:
    using JsonData = TezJson::JsonData;
    using StringList = std::vector<std::string>;

    static StringList GetKeyList(const JsonData& jsonDict) { return GetKeyListFromJsonData(jsonDict); }
    static StringList& GetKeyList(const JsonData& jsonDict, StringList& rtnList) {
        return GetKeyListFromJsonData(jsonDict, rtnList);
    }
    static StringList GetKeyListFromJsonData(const JsonData& jsonDict);
    static StringList& GetKeyListFromJsonData(const JsonData& jsonDict, StringList& rtnList);

    // Any map with string keys (std::unordered_map<std::string, T> and the like).
    template <typename Map>
    requires requires { typename Map::mapped_type; }
    static StringList GetKeyList(const Map& dict) { return GetKeyListFromDict(dict); }
    template <typename Map>
    requires requires { typename Map::mapped_type; }
    static StringList& GetKeyList(const Map& dict, StringList& rtnList) {
        return GetKeyListFromDict(dict, rtnList);
    }
    template <typename Map>
    static StringList GetKeyListFromDict(const Map& dict) {
        StringList list = ListUtils::GetStringList();
        GetKeyListFromDict(dict, list);
        return list;
    }
    template <typename Map>
    static StringList& GetKeyListFromDict(const Map& dict, StringList& rtnList) {
        KeyCopy copy(rtnList);
        for (const auto& entry : dict) copy.Put(entry.first);
        copy.Finish();
        return rtnList;
    }

    static void DisKeyList(StringList&& list) { ListUtils::DisStringList(std::move(list)); }

  private:
    // Overwrites the items in place, appends past the old length, then drops what is left over.
    class KeyCopy {
      public:
        explicit KeyCopy(StringList& list) : list_(list) {}
        void Put(std::string_view key) {
            if (next_ < list_.size()) {
                list_[next_].assign(key);
            } else {
                list_.emplace_back(key);
            }
            ++next_;
        }
        void Finish() { list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(next_), list_.end()); }

      private:
        StringList& list_;
        std::size_t next_ = 0;
    };
};

}  // namespace tez
