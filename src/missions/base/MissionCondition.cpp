/*
 * Turns dotted version texts into single integers, so that two versions are ordered by one integer
 * comparison, and applies a relation given as text to two doubles. CompareVers calls
 * GetVersionValue for both texts; that looks in the cache first, and otherwise splits the text,
 * parses and weighs the parts and stores the sum. A text with a bad part throws before the store,
 * so it is parsed again on the next call.
 */
#include "missions/base/MissionCondition.h"

#include <charconv>
#include <unordered_map>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/StringUtils.h"

namespace tez {

namespace {

std::unordered_map<std::string, int64_t>& VersionCache() {
    return MissionCondition::VerNumDict;
}

// A decimal int as the class library reads it: surrounding white space and one sign allowed.
int32_t ParsePart(std::string_view part) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!part.empty() && isSpace(part.front())) part.remove_prefix(1);
    while (!part.empty() && isSpace(part.back())) part.remove_suffix(1);
    std::string_view digits = part;
    // std::from_chars takes a leading minus but not a plus, so the plus is dropped first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end test refuses "2x", where from_chars stops after the 2; a number outside int32_t sets
    // ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw FormatException("Input string was not in a correct format.");
    return value;
}

// Two's-complement wrap, spelled out: signed overflow is undefined in C++.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

int64_t MissionCondition::GetVersionValue(std::string_view ver) {
    auto& cache = VersionCache();
    std::string key(ver);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const auto split = StringUtils::GetSplitArr(ver, ".", true);
    const std::vector<std::string>& parts = *split;
    int64_t value = 0;
    if (parts.size() >= 3) {
        int32_t a = Wrap(int64_t{ParsePart(parts[0])} * 10000000);
        int32_t b = Wrap(int64_t{ParsePart(parts[1])} * 10000);
        value = Wrap(int64_t{a} + b + ParsePart(parts[2]));
    } else if (parts.size() == 2) {
        // This sum stays in 64 bits and does not wrap: "300000.0" gives 3000000000.
        value = int64_t{ParsePart(parts[0])} * 10000 + ParsePart(parts[1]);
    } else {
        value = ParsePart(parts[0]);
    }
    cache.emplace(std::move(key), value);
    return value;
}

int MissionCondition::CompareVers(std::string_view v0, std::string_view v1) {
    const int64_t a = GetVersionValue(v0), b = GetVersionValue(v1);
    return a == b ? 0 : (a < b ? -1 : 1);
}

// A plain comparison, without the term report: the battle plays' round relation needs no more.
bool MissionCondition::DataCompNumValCase(double curV, std::string_view Relation, double tarV) {
    // The doubles are compared exactly, with no tolerance; a relation other than these six gives
    // false.
    if (Relation == "==") return curV == tarV;
    if (Relation == "!=") return curV != tarV;
    if (Relation == ">") return curV > tarV;
    if (Relation == "<") return curV < tarV;
    if (Relation == ">=") return curV >= tarV;
    if (Relation == "<=") return curV <= tarV;
    return false;
}

}  // namespace tez
