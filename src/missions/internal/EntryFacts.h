// What the regroup reads from a mission's table entry, kept per entry value (see EntryMemo).
#pragma once

#include <optional>
#include <string>

#include "core/json/JsonData.h"

namespace tez::entry_facts {

struct EntryFacts {
    int tipColor = 0;
    std::string group;  // "" without a configured group
    int groupIndex = 0;
    std::optional<std::string> city;  // the entry's "city"
};

// Valid until the next call.
const EntryFacts& FactsOf(const TezJson::JsonData& cfg);

}  // namespace tez::entry_facts
