/*
 * Fetches a table by name through GameCFG and hands it with a key path to the matching
 * JsonObjectUtils reader. Each value type has two overloads: the one taking a single key rents a
 * path through OneKey and forwards to the one taking a path. The table is looked up anew on each
 * call, so nothing is cached here.
 */
#include "config/CFGUtils.h"

#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonObjectUtils;

namespace {

// The single-key form: the key followed by eight fillers.
TezJson::StpKeys* OneKey(std::string_view k) {
    return TezJson::StpKeys::GetKeys(k);
}

}  // namespace

int32_t CFGUtils::GetStpInt(const std::string& cfgName, StpKeys* ks, int32_t defVal) {
    // The read gives the rented path back, so the caller must not use or return ks afterwards.
    return JsonObjectUtils::GetStpInt(GameCFG::GetConfig(cfgName), ks, defVal);
}
int32_t CFGUtils::GetStpInt(const std::string& cfgName, std::string_view k, int32_t defVal) {
    // The path rented here is given back by the forwarded read, so this overload has nothing to
    // release.
    return GetStpInt(cfgName, OneKey(k), defVal);
}

int64_t CFGUtils::GetStpLong(const std::string& cfgName, StpKeys* ks, int64_t defVal) {
    return JsonObjectUtils::GetStpLong(GameCFG::GetConfig(cfgName), ks, defVal);
}
int64_t CFGUtils::GetStpLong(const std::string& cfgName, std::string_view k, int64_t defVal) {
    return GetStpLong(cfgName, OneKey(k), defVal);
}

std::string CFGUtils::GetStpString(const std::string& cfgName, StpKeys* ks, std::string_view defVal) {
    // The result is a string of its own, so defVal needs to stay valid only during the call.
    return JsonObjectUtils::GetStpString(GameCFG::GetConfig(cfgName), ks, defVal);
}
std::string CFGUtils::GetStpString(const std::string& cfgName, std::string_view k, std::string_view defVal) {
    return GetStpString(cfgName, OneKey(k), defVal);
}

double CFGUtils::GetStpDouble(const std::string& cfgName, StpKeys* ks, double defVal) {
    return JsonObjectUtils::GetStpDouble(GameCFG::GetConfig(cfgName), ks, defVal);
}
double CFGUtils::GetStpDouble(const std::string& cfgName, std::string_view k, double defVal) {
    return GetStpDouble(cfgName, OneKey(k), defVal);
}

bool CFGUtils::GetStpBool(const std::string& cfgName, StpKeys* ks, bool defVal) {
    return JsonObjectUtils::GetStpBool(GameCFG::GetConfig(cfgName), ks, defVal);
}
bool CFGUtils::GetStpBool(const std::string& cfgName, std::string_view k, bool defVal) {
    return GetStpBool(cfgName, OneKey(k), defVal);
}

TezJson::JsonData CFGUtils::GetStpChild(const std::string& cfgName, StpKeys* ks) {
    // Takes no default: a missing table or key yields null. The node is shared with the table, so
    // writing to it would change what later readers see.
    return JsonObjectUtils::GetStpChild(GameCFG::GetConfig(cfgName), ks);
}
TezJson::JsonData CFGUtils::GetStpChild(const std::string& cfgName, std::string_view k) {
    return GetStpChild(cfgName, OneKey(k));
}

}  // namespace tez
