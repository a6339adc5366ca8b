/*
 * Turns ticks kept in a JSON object into plain answers, whatever the object really holds. Passes,
 * Ticked and AtInitial all read through Stored, so they agree on what is absent and differ only in
 * what they make of it. Group fetches the inner object for reading; Write creates it when needed.
 */
#include "generals/roster/base/FilterTicks.h"

#include <set>

#include "core/Logger.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {

// Holds filter names, not keys: after one fault, a second bad key of the same filter is not
// logged.
ProgramState<std::set<std::string, std::less<>>> faultLogged{"FilterTicks.faultLogged"};

void LogFault(std::string_view filter, std::string_view key) {
    if (faultLogged.contains(filter)) return;
    faultLogged.emplace(filter);
    Logger::Warning("{0}: \"{1}\" holds no integer; read as absent", std::string(filter), std::string(key));
}

}  // namespace

std::optional<int> FilterTicks::Stored(const JsonData& obj, std::string_view key, std::string_view filter) {
    // A missing object or key is the normal state of an untouched box, so it gives none without a
    // log entry.
    if (!obj || !obj.IsObject() || !obj.ContainsKey(key)) return std::nullopt;
    const JsonData v = obj[key];
    if (!v || !(v.IsInt() || v.IsLong())) {
        LogFault(filter, key);
        return std::nullopt;
    }
    return v.ToInt();
}

FilterTicks::JsonData FilterTicks::Group(const JsonData& data, std::string_view groupKey,
                                         std::string_view filter) {
    if (!data || !data.IsObject() || !data.ContainsKey(groupKey)) return nullptr;
    JsonData group = data[groupKey];
    if (group && group.IsObject()) return group;
    LogFault(filter, groupKey);
    return nullptr;
}

bool FilterTicks::Passes(const JsonData& obj, std::string_view key, std::string_view filter) {
    const std::optional<int> v = Stored(obj, key, filter);
    return !v || *v == 1;
}

bool FilterTicks::Ticked(const JsonData& obj, std::string_view key, std::string_view filter) {
    return Stored(obj, key, filter) == 1;
}

bool FilterTicks::AtInitial(const JsonData& obj, std::string_view key,
                            const std::optional<std::vector<int>>& initArr, int i, std::string_view filter) {
    const std::optional<int> v = Stored(obj, key, filter);
    // A key never written is unchanged, even where the array fixes the entry on.
    if (!v) return true;
    const bool fixedOn = initArr && i >= 0 && static_cast<size_t>(i) < initArr->size() &&
                         (*initArr)[static_cast<size_t>(i)] == 1;
    // With initArr {1, 0}, entry 0 is initial when 1 is stored and entry 1 when 0 is stored; entry
    // 2 lies beyond the end, so a stored 1 there is a change.
    return *v == 1 ? fixedOn : !fixedOn;
}

void FilterTicks::Write(JsonData& data, std::string_view groupKey, int n, int value) {
    if (!data || !data.IsObject()) data = JsonData::NewObject();
    JsonData group = data.ContainsKey(groupKey) ? data[groupKey] : JsonData(nullptr);
    if (!group || !group.IsObject()) {
        group = JsonData::NewObject();
        data.SetJsonData(groupKey, group);
    }
    // For group "camp" and n 2 the value goes under "camp", then "camp2".
    group.SetInt(Key(groupKey, n), value);
}

}  // namespace tez
