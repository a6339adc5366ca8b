/*
 * Turns a member or value of JsonData into a plain C++ value. A keyed read starts in one of two
 * helpers: Member, which gives null both for a missing key and for one holding null, or HasKey,
 * which keeps the two apart. That choice is what separates the IfPresent reads from the IfKey
 * reads.
 */
#include "core/json/JsonReads.h"

#include <system_error>

#include "core/json/IntegerText.h"

namespace TezJson {

namespace {

// ContainsKey is asked only of a value that is an Object. A key holding null still counts as
// there.
bool HasKey(const JsonData& obj, std::string_view key) {
    return !obj.IsNull() && obj.IsObject() && obj.ContainsKey(key);
}

JsonData Member(const JsonData& obj, std::string_view key) {
    return HasKey(obj, key) ? obj[key] : JsonData(nullptr);
}

// An exception from convert ends the read and drops the elements gathered so far. With ToInt, an
// Array of 3, 4.5 and 5000000000 gives 3, 4 and 705032704.
template <class T, class Convert>
std::vector<T> ListIfKey(const JsonData& obj, std::string_view key, const std::vector<T>& fallback,
                         Convert convert) {
    if (!HasKey(obj, key)) return fallback;
    std::vector<T> out;
    const JsonData list = obj[key];
    // The key is there, so null gives an empty list and not the fallback.
    if (list.IsNull()) return out;
    for (const JsonData& e : list.Elements()) out.push_back(convert(e));
    return out;
}

}  // namespace

bool JsonReads::IsNumber(const JsonData& v) {
    return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble());
}

// ---- numbers only

int32_t JsonReads::IntIfNumber(const JsonData& v, int32_t fallback) {
    return IsNumber(v) ? v.ToInt() : fallback;
}

int32_t JsonReads::IntIfNumber(const JsonData& obj, std::string_view key, int32_t fallback) {
    return IntIfNumber(Member(obj, key), fallback);
}

int64_t JsonReads::LongIfNumber(const JsonData& obj, std::string_view key, int64_t fallback) {
    const JsonData v = Member(obj, key);
    return IsNumber(v) ? v.ToLong() : fallback;
}

float JsonReads::FloatIfNumber(const JsonData& v, float fallback) {
    // ToFloat refuses a Long, hence the split by kind below; without it 5000000000 would raise
    // instead of giving 5e+09.
    if (!IsNumber(v)) return fallback;
    // One rounding from the integer, not two through a double.
    return v.IsLong() ? static_cast<float>(v.GetLong()) : v.ToFloat();
}

std::optional<float> JsonReads::FloatIfNumber(const JsonData& obj, std::string_view key) {
    const JsonData v = Member(obj, key);
    if (!IsNumber(v)) return std::nullopt;
    // The 0 is never returned, because v is known to be a number here.
    return FloatIfNumber(v, 0);
}

double JsonReads::DoubleIfNumber(const JsonData& obj, std::string_view key, double fallback) {
    const JsonData v = Member(obj, key);
    return IsNumber(v) ? ToNumber(v) : fallback;
}

// ---- a number or a text holding one

int32_t JsonReads::IntOrNumberText(const JsonData& obj, std::string_view key, int32_t fallback) {
    const JsonData v = Member(obj, key);
    if (IsNumber(v)) return v.ToInt();
    // Only a String goes on to the parser: " 12 " gives 12, while "2.5" and "abc" fail and give
    // the fallback.
    if (v.IsNull() || !v.IsString()) return fallback;
    int32_t value = 0;
    return ParseIntegerText(v.GetString().View(), value) == std::errc() ? value : fallback;
}

// ---- texts

std::string JsonReads::TextIfText(const JsonData& v) {
    return !v.IsNull() && v.IsString() ? v.ToText() : std::string();
}

std::string JsonReads::TextIfText(const JsonData& obj, std::string_view key) {
    return TextIfText(Member(obj, key));
}

std::string JsonReads::TextForm(const JsonData& v) {
    return v.IsNull() ? std::string() : v.ToString();
}

std::string JsonReads::TextForm(const JsonData& obj, std::string_view key) {
    return TextForm(Member(obj, key));
}

// ---- the value's own conversion

double JsonReads::ToNumber(const JsonData& v) {
    // A Long past 2^53 in size may be rounded by the cast. There is no fallback for null here, so
    // DoubleIfNumber and ToNumberIfPresent rule it out before calling.
    return v.IsLong() ? static_cast<double>(v.GetLong()) : v.ToDouble();
}

double JsonReads::ToNumberIfPresent(const JsonData& obj, std::string_view key, double fallback) {
    const JsonData v = Member(obj, key);
    return v.IsNull() ? fallback : ToNumber(v);
}

int32_t JsonReads::ToIntIfPresent(const JsonData& v, int32_t fallback) {
    return v.IsNull() ? fallback : v.ToInt();
}

int32_t JsonReads::ToIntIfPresent(const JsonData& obj, std::string_view key, int32_t fallback) {
    return ToIntIfPresent(Member(obj, key), fallback);
}

int32_t JsonReads::ToIntIfKey(const JsonData& obj, std::string_view key, int32_t fallback) {
    return HasKey(obj, key) ? obj[key].ToInt() : fallback;
}

int64_t JsonReads::ToLongIfPresent(const JsonData& obj, std::string_view key, int64_t fallback) {
    const JsonData v = Member(obj, key);
    return v.IsNull() ? fallback : v.ToLong();
}

float JsonReads::ToFloatIfKey(const JsonData& obj, std::string_view key, float fallback) {
    // ToFloat is called with no special case for a Long, so 5000000000 raises InvalidCast here,
    // while FloatIfNumber gives 5e+09.
    return HasKey(obj, key) ? obj[key].ToFloat() : fallback;
}

bool JsonReads::ToBoolIfKey(const JsonData& obj, std::string_view key, bool fallback) {
    return HasKey(obj, key) ? obj[key].ToBool() : fallback;
}

std::string JsonReads::ToTextIfKey(const JsonData& obj, std::string_view key, std::string_view fallback) {
    return HasKey(obj, key) ? obj[key].ToText() : std::string(fallback);
}

std::optional<std::string> JsonReads::ToOptionalText(const JsonData& v) {
    // ToText gives an empty text for null, so without this test null and an empty String would
    // look the same.
    if (v.IsNull()) return std::nullopt;
    return v.ToText();
}

std::vector<int32_t> JsonReads::ToIntListIfKey(const JsonData& obj, std::string_view key,
                                               const std::vector<int32_t>& fallback) {
    return ListIfKey(obj, key, fallback, [](const JsonData& e) { return e.ToInt(); });
}

std::vector<std::string> JsonReads::ToTextListIfKey(const JsonData& obj, std::string_view key,
                                                    const std::vector<std::string>& fallback) {
    return ListIfKey(obj, key, fallback, [](const JsonData& e) { return e.ToText(); });
}

}  // namespace TezJson
