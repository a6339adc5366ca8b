/*
 * Each read checks the shape of a value before it touches it, so what GenArray returns can go
 * straight into NumberAt or IntAt without a check by the caller.
 */
#include "generals/roster/base/RosterTables.h"

#include "config/tables/BasicCFG.h"
#include "core/json/JsonReads.h"

namespace tez::roster {

using TezJson::JsonData;
using TezJson::JsonReads;

JsonData GenArray(std::string_view key) {
    const JsonData v = BasicCFG::GetCfgJson("gen", key);
    return !v.IsNull() && v.IsArray() ? v : JsonData::NewArray();
}

namespace {

// A negative index fails here too, so callers may pass a computed one.
bool Has(const JsonData& list, int i) {
    return !list.IsNull() && list.IsArray() && i >= 0 && i < list.Count();
}

}  // namespace

double NumberAt(const JsonData& list, int i, double fallback) {
    return Has(list, i) && JsonReads::IsNumber(list[i]) ? list[i].ToDouble() : fallback;
}

int IntAt(const JsonData& list, int i, int fallback) {
    return Has(list, i) ? JsonReads::IntIfNumber(list[i], fallback) : fallback;
}

}  // namespace tez::roster
