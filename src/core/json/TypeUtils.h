// Small conversions from boxed values (std::any) or JsonData to numbers and text. A box of the
// wrong type raises InvalidCastException, as an unboxing cast does.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace TezJson {

class TypeUtils {
  public:
    static int32_t ToInt(const std::any& o);
    static int64_t ToLong(const std::any& o);
    static double ToDouble(const std::any& o);
    // The boxed float, widened.
    static double ToFloat(const std::any& o);
    // The boxed text; an empty box stays absent (nullopt).
    static std::optional<std::string> ToString(const std::any& o);

    static int32_t JsonDataToInt(const JsonData& o) { return o.ToInt(); }
    static int64_t JsonDataToLong(const JsonData& o) { return o.ToLong(); }
    static double JsonDataToDouble(const JsonData& o) { return o.ToDouble(); }
    static std::string JsonDataToString(const JsonData& o) { return o.ToText(); }
    static bool JsonDataToBool(const JsonData& o) { return o.ToBool(); }
    // The double conversion narrowed to float, returned widened.
    static double JsonDataToFloat(const JsonData& o) { return static_cast<float>(o.ToDouble()); }
    // String: the text as a decimal int (FormatException when it is not one); else ToInt.
    static int32_t JsonDataToIntForce(const JsonData& o);
    // The low 32 bits.
    static int32_t LongToInit(int64_t o) { return static_cast<int32_t>(static_cast<uint32_t>(o)); }
    static bool ContainsKey(const JsonData& o, std::string_view property) { return o.ContainsKey(property); }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    // JsonData: Int and Long widened, other kinds by the double conversion; a boxed long, int or
    // float widened; a boxed double as is.
    static double GetDouble(const std::any& v);
    // GetDouble truncated toward zero; positive infinity gives the lowest 64-bit value.
    static int64_t GetLong(const std::any& v);
};

}  // namespace TezJson
