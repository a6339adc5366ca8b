// Reads of term parameters shared by the term engine and its data functions. A parameter of the
// wrong kind raises the JSON library's cast error, which the engine's guard logs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/json/TypeUtils.h"
#include "core/state/ProgramState.h"

namespace tez::term_reads {

// FNV-1a, for switches over names.
constexpr uint64_t Hash(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return h;
}

// A JSON value as the error lines show it.
inline std::string Encode(const TezJson::JsonData& v) {
    return v.IsNull() ? "null" : v.ToJson();
}

// A JSON string element holding a decimal integer.
inline int32_t IntText(const TezJson::JsonData& v) {
    if (!v.IsString()) (void)v.ToText();  // the text read raises the cast error
    return TezJson::TypeUtils::JsonDataToIntForce(v);
}

// The text of a JSON string without a copy (ToText's cast error for another kind); absent gives
// "". The view lives as long as v: keep the handle, a short text may be held in it.
inline std::string_view TextView(const TezJson::JsonData& v) {
    if (v.IsNull()) return {};
    if (!v.IsString()) (void)v.ToText();
    return v.GetString().View();
}

inline bool HasElements(const TezJson::JsonData& js, int n) {
    return !js.IsNull() && js.IsArray() && js.Count() >= n;
}

// The key of the term being evaluated, for the error lines of nested evaluation; set by the
// engine's guard for the length of one evaluation.
inline ProgramState<std::string_view> evaluatingTermKey{"TermReads.evaluatingTermKey"};

}  // namespace tez::term_reads
