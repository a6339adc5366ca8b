/*
 * Turns boxed values and JSON values into numbers and text. The plain conversions go through
 * Unbox, which accepts one exact type, while GetDouble tries several types in turn and GetLong
 * builds on its result.
 */
#include "core/json/TypeUtils.h"

#include <cmath>
#include <limits>

#include "core/CoreExceptions.h"
#include "core/NumberUtils.h"
#include "core/json/IntegerText.h"

namespace TezJson {

namespace {

constexpr const char* kInvalidCast = "Specified cast is not valid.";

template <class T>
const T& Unbox(const std::any& o) {
    // The pointer form of any_cast gives null for an empty box or another type, with no numeric
    // conversion: a boxed int32_t is refused as int64_t. The returned reference points into the
    // box.
    if (const T* v = std::any_cast<T>(&o)) return *v;
    throw tez::InvalidCastException(kInvalidCast);
}

}  // namespace

int32_t TypeUtils::ToInt(const std::any& o) {
    return Unbox<int32_t>(o);
}
int64_t TypeUtils::ToLong(const std::any& o) {
    return Unbox<int64_t>(o);
}
double TypeUtils::ToDouble(const std::any& o) {
    return Unbox<double>(o);
}
double TypeUtils::ToFloat(const std::any& o) {
    return Unbox<float>(o);
}

std::optional<std::string> TypeUtils::ToString(const std::any& o) {
    if (!o.has_value()) return std::nullopt;
    if (const auto* s = std::any_cast<std::string>(&o)) return *s;
    // A box made from a text literal holds a const char*, not a std::string, so both are tried.
    if (const auto* s = std::any_cast<const char*>(&o)) {
        if (*s == nullptr) return std::nullopt;
        return std::string(*s);
    }
    throw tez::InvalidCastException(kInvalidCast);
}

int32_t TypeUtils::JsonDataToIntForce(const JsonData& o) {
    // Only text is parsed here; null and the other kinds take the ordinary conversion.
    if (o.IsNull() || !o.IsString()) return o.ToInt();
    int32_t value = 0;
    const std::errc ec = ParseIntegerText(o.GetString().View(), value);
    if (ec == std::errc::result_out_of_range) {
        throw tez::FormatException("Value was either too large or too small for an Int32.");
    }
    if (ec != std::errc()) throw tez::FormatException("Input string was not in a correct format.");
    return value;
}

double TypeUtils::GetDouble(const std::any& v) {
    if (const auto* js = std::any_cast<JsonData>(&v)) {
        if (!js->IsNull() && js->IsInt()) return js->GetInt();
        if (!js->IsNull() && js->IsLong()) return static_cast<double>(js->GetLong());
        return js->ToDouble();
    }
    if (const auto* l = std::any_cast<int64_t>(&v)) return static_cast<double>(*l);
    if (const auto* i = std::any_cast<int32_t>(&v)) return *i;
    if (const auto* f = std::any_cast<float>(&v)) return *f;
    return Unbox<double>(v);
}

int64_t TypeUtils::GetLong(const std::any& v) {
    const double d = GetDouble(v);
    // Infinity is caught before truncation. Other values, 64-bit integers included, pass through
    // double, so 9007199254740993 comes back as 9007199254740992.
    if (d == std::numeric_limits<double>::infinity()) return std::numeric_limits<int64_t>::min();
    return tez::NumberUtils::TruncToLong(d);
}

}  // namespace TezJson
