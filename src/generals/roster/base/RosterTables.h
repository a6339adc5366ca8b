// Reads of the tables that the roster's rules share: a "gen" array of the basic table and an
// entry of an array, each answering a fallback instead of failing on a missing or mistyped value.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez::roster {

// "gen".key of the basic table; an empty array when absent or no array.
TezJson::JsonData GenArray(std::string_view key);
// Entry i of an array as a number; fallback for no array, an index past its end or no number.
double NumberAt(const TezJson::JsonData& list, int i, double fallback = 0.0);
// The same as an integer, read as the core reads integers.
int IntAt(const TezJson::JsonData& list, int i, int fallback);

}  // namespace tez::roster
