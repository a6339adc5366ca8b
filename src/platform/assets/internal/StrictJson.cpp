/*
 * Turns JSON text into a checked root object and reads typed members from it, raising
 * AssetFormatError at the first thing that does not fit. Text goes through ParseObject, and a
 * StrictObject then wraps the root or a nested object together with a `where` prefix that begins
 * its messages. The typed readers share one pattern: a missing optional member gives the fallback
 * or an empty list, and a present one must have the right kind. Wrong kinds end in Fail, which
 * never returns, so the code after a check can rely on it.
 */
#include "platform/assets/internal/StrictJson.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/json/JsonMapper.h"

namespace tez::platform::internal {

using TezJson::JsonData;
using TezJson::JsonType;

// Null is answered before the switch, so "null" in a message stays distinct from "nothing", the
// answer for the remaining kinds.
std::string JsonKindName(const JsonData& v) {
    if (v.IsNull()) return "null";
    switch (v.GetJsonType()) {
        case JsonType::Object:
            return "an object";
        case JsonType::Array:
            return "an array";
        case JsonType::String:
            return "a text";
        case JsonType::Int:
        case JsonType::Long:
            return "an integer";
        case JsonType::Double:
            return "a decimal number";
        case JsonType::Boolean:
            return "a flag";
        default:
            return "nothing";
    }
}

// Has two ways to fail: text the reader rejects, with its reason appended, and valid JSON of
// another kind. For example, ["Win"] gives "Win.prefab: the file holds an array, not an object".
JsonData ParseObject(std::string_view text, const std::string& where) {
    JsonData root;
    try {
        root = TezJson::JsonMapper::ToObject(text);
    } catch (const std::exception& e) {
        // Whatever standard exception the reader throws becomes an AssetFormatError, so callers
        // have one type to catch and the text names the file.
        throw AssetFormatError(where + ": not valid JSON: " + e.what());
    }
    if (root.IsNull() || !root.IsObject())
        throw AssetFormatError(where + ": the file holds " + JsonKindName(root) + ", not an object");
    return root;
}

StrictObject::StrictObject(const JsonData& v, std::string where) : v_(v), where_(std::move(where)) {
    // Checked once here, so the other methods can treat v_ as an object. The message uses where_
    // because the parameter has already been moved from.
    if (v_.IsNull() || !v_.IsObject())
        throw AssetFormatError(where_ + ": expected an object, found " + JsonKindName(v_));
}

// Raises for the first stranger in member order: with "name" and "active" known, {"name": "A",
// "activ": true} stops at "activ". Without this call a misspelt optional member would silently
// read as its fallback.
void StrictObject::OnlyKeys(std::initializer_list<std::string_view> known) const {
    for (const auto& member : v_.Members()) {
        const std::string_view key = member.key.View();
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw AssetFormatError(where_ + ": unknown member \"" + std::string(key) + "\"");
    }
}

// Tests presence only. A member written as null counts as present, so the typed readers refuse it
// instead of using the fallback.
bool StrictObject::Has(std::string_view key) const {
    return v_.ContainsKey(key);
}

JsonData StrictObject::Member(std::string_view key, bool required) const {
    if (!v_.ContainsKey(key)) {
        if (required) throw AssetFormatError(where_ + ": the member \"" + std::string(key) + "\" is missing");
        return JsonData();
    }
    return v_[key];
}

// `found` may be one element of a list rather than the member itself: ["a", 1] read by Texts
// reports "found an integer".
void StrictObject::Fail(std::string_view key, std::string_view expected, const JsonData& found) const {
    throw AssetFormatError(where_ + ": \"" + std::string(key) + "\" must be " + std::string(expected) +
                           ", found " + JsonKindName(found));
}

std::string StrictObject::Text(std::string_view key, std::string_view fallback, bool required) const {
    // A missing required member is let through on purpose, so that Member raises the "is missing"
    // error.
    if (!Has(key) && !required) return std::string(fallback);
    const JsonData v = Member(key, required);
    if (v.IsNull() || !v.IsString()) Fail(key, "a text", v);
    return v.GetString().str();
}

bool StrictObject::Flag(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    const JsonData v = Member(key);
    if (v.IsNull() || !v.IsBoolean()) Fail(key, "a flag", v);
    return v.GetBoolean();
}

int StrictObject::Int(std::string_view key, int fallback, bool required) const {
    if (!Has(key) && !required) return fallback;
    const JsonData v = Member(key, required);
    // Only the Int kind passes; 1.5 is refused, not rounded.
    if (v.IsNull() || !v.IsInt()) Fail(key, "an integer", v);
    return v.GetInt();
}

namespace {
bool IsNumber(const JsonData& v) {
    return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble());
}
// Call only after IsNumber, since whatever is neither Int nor Long is read as a double. Large
// integers lose precision: 16777217 becomes 16777216.
float ToFloat(const JsonData& v) {
    if (v.IsInt()) return static_cast<float>(v.GetInt());
    if (v.IsLong()) return static_cast<float>(v.GetLong());
    return static_cast<float>(v.GetDouble());
}
bool IsPair(const JsonData& v) {
    // The order matters: the count is tested before v[0] and v[1] are read, so [0.5] is refused
    // without reaching for a second element.
    return !v.IsNull() && v.IsArray() && v.Count() == 2 && IsNumber(v[0]) && IsNumber(v[1]);
}
}  // namespace

float StrictObject::Float(std::string_view key, float fallback, bool required) const {
    if (!Has(key) && !required) return fallback;
    const JsonData v = Member(key, required);
    if (!IsNumber(v)) Fail(key, "a number", v);
    return ToFloat(v);
}

Vector2 StrictObject::Pair(std::string_view key, Vector2 fallback) const {
    if (!Has(key)) return fallback;
    const JsonData v = Member(key);
    // A pair is taken whole or refused; the fallback never fills in one missing half.
    if (!IsPair(v)) Fail(key, "an array of two numbers", v);
    return Vector2{ToFloat(v[0]), ToFloat(v[1])};
}

// A missing member and an empty array give the same empty list; use Has to tell them apart.
std::vector<std::string> StrictObject::Texts(std::string_view key) const {
    std::vector<std::string> out;
    if (!Has(key)) return out;
    const JsonData v = Member(key);
    if (v.IsNull() || !v.IsArray()) Fail(key, "an array of texts", v);
    for (const JsonData& e : v.Elements()) {
        if (e.IsNull() || !e.IsString()) Fail(key, "an array of texts", e);
        out.push_back(e.GetString().str());
    }
    return out;
}

std::vector<float> StrictObject::Numbers(std::string_view key) const {
    std::vector<float> out;
    if (!Has(key)) return out;
    const JsonData v = Member(key);
    if (v.IsNull() || !v.IsArray()) Fail(key, "an array of numbers", v);
    for (const JsonData& e : v.Elements()) {
        // One wrong element fails the entire list, so positions in the result match those in the
        // file.
        if (!IsNumber(e)) Fail(key, "an array of numbers", e);
        out.push_back(ToFloat(e));
    }
    return out;
}

std::vector<Vector2> StrictObject::Pairs(std::string_view key) const {
    std::vector<Vector2> out;
    if (!Has(key)) return out;
    const JsonData v = Member(key);
    if (v.IsNull() || !v.IsArray()) Fail(key, "an array of pairs of numbers", v);
    for (const JsonData& e : v.Elements()) {
        // Each element must itself be a pair: [[0, 0], [1, 0]] gives two vectors, while the flat
        // list [0, 0, 1, 0] fails at its first number.
        if (!IsPair(e)) Fail(key, "an array of pairs of numbers", e);
        out.push_back(Vector2{ToFloat(e[0]), ToFloat(e[1])});
    }
    return out;
}

}  // namespace tez::platform::internal
