// Generated JSON texts shaped like the game's data, shared by the reading and writing
// benchmarks: the same seed gives the same text in every run.
#pragma once

#include <cstddef>
#include <string>

namespace tez::bench {

// Thousands of records with the same keys: ids, short texts, CJK names and intros, numbers.
std::string ConfigTable(std::size_t bytes);
// Stages: nested teams, generals, grid cells and terms, several levels deep.
std::string StageTable(std::size_t bytes);
// One running battle: two teams of generals with their values and buffs, the cell grid and the log.
std::string BattleRecord();

// The tables the benchmarks use, made once: a configuration table of 2 MB, a stage table of 1 MB.
const std::string& ConfigText();
const std::string& StageText();

}  // namespace tez::bench
