// Generated JSON tables, one shape each, standing for the variety of the game's tables: the
// reading and writing figures per shape show where one kind of content is slow. The same seed
// gives the same text in every run; each text is about `bytes` long.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tez::bench {

struct JsonShape {
    const char* name;
    std::string (*make)(std::size_t bytes);
};

// Records of texts, mostly CJK, of 2 to 40 characters.
std::string CjkTextTable(std::size_t bytes);
// Texts with escapes: quotes, backslashes, line breaks, tabs, \u forms (some of them pairs).
std::string EscapedTextTable(std::size_t bytes);
// Records of decimal fractions of 2 to 4 places.
std::string FractionTable(std::size_t bytes);
// Records of integers beyond 32 bits: ids, times in milliseconds, large amounts of both signs.
std::string Int64Table(std::size_t bytes);
// Records of flags.
std::string BooleanTable(std::size_t bytes);
// Height maps: objects keyed by numeric texts ("-8", "-6") holding two-decimal fractions.
std::string HeightMapTable(std::size_t bytes);
// Height maps as grids: per stage, 24 to 40 rows of 64 to 96 two-decimal fractions (each row
// an array of more than a kilobyte in a tree).
std::string HeightGridTable(std::size_t bytes);
// Small objects nested 12 to 18 deep.
std::string DeepNestingTable(std::size_t bytes);
// One long array of small arrays of integers.
std::string ArrayOfArraysTable(std::size_t bytes);
// One record with many keys of mixed values.
std::string ManyKeysRecord(std::size_t bytes);

// Every shape, in the order the benchmarks report them.
const std::vector<JsonShape>& JsonShapes();

}  // namespace tez::bench
