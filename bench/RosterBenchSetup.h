// The roster fixture of the benchmarks: 300 generals (40 % activated, 60 of them working in ten
// teams), 400 items of which 180 worn, every fifth general with six vices and an office, with the
// tables they read and the battle formula the program installs.
#pragma once

#include <memory>
#include <vector>

#include "roledata/GenDicCls.h"

namespace tez::bench {

constexpr int kRosterGenerals = 300;

// Fills the tables and the role data afresh; the player's generals in map order.
std::vector<std::shared_ptr<GenDicCls>> FillRoster();

}  // namespace tez::bench
