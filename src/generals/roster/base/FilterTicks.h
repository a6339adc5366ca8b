// The readings of the tick filters' stored boxes (the general, equipment and inheritance
// filters): one JSON object whose groups are objects of 0/1 values under the group's key
// followed by the value. An absent key counts as ticked. A value that is not an integer cannot
// come from the filters themselves; it reads as absent and is logged once per filter, never
// raised. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class FilterTicks {
  public:
    using JsonData = TezJson::JsonData;

    // The integer stored under the key of the object; none when the object or the key is absent
    // or the value is no integer (logged once for `filter`).
    static std::optional<int> Stored(const JsonData& obj, std::string_view key, std::string_view filter);
    // The group object of the data; null when absent or not an object (logged once).
    static JsonData Group(const JsonData& data, std::string_view groupKey, std::string_view filter);
    // passes: absent, or 1.
    static bool Passes(const JsonData& obj, std::string_view key, std::string_view filter);
    // ticked: present and 1 (what a filter window shows).
    static bool Ticked(const JsonData& obj, std::string_view key, std::string_view filter);
    // At its initial state against the always array (an entry beyond its end is not fixed).
    static bool AtInitial(const JsonData& obj, std::string_view key,
                          const std::optional<std::vector<int>>& initArr, int i, std::string_view filter);
    // Writes the value under the group's key followed by n, making the group object when absent.
    static void Write(JsonData& data, std::string_view groupKey, int n, int value);
    static std::string Key(std::string_view groupKey, int n) {
        return std::string(groupKey) + std::to_string(n);
    }
};

}  // namespace tez
