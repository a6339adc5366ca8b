// Reads of members and values from data that may hold anything (tables, stages, replays, server
// replies), one function per rule and each named for its rule, so that two places that read a
// member the same way call the same function. Words used below:
// - a member is missing when the value is absent or no Object, or lacks the key;
// - a number is a value of kind Int, Long or Double (a text holding digits is not one);
// - "If..." reads, IntOrNumberText and TextForm never raise: what does not fit gives the
//   fallback;
// - "To..." reads go through the value's own conversion, which raises for a kind it does not take;
//   their suffix says when the fallback applies instead: IfKey (the key is missing; a member
//   holding null goes through the conversion, which raises for it, ToText aside, which gives "")
//   or IfPresent (missing, or holding null).
// Number to int is JsonData::ToInt everywhere: an Int as is, a Long's low 32 bits, a Double
// truncated toward zero through NumberUtils::TruncToInt (NaN 0, saturating past the range).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"

namespace TezJson {

class JsonReads {
  public:
    // Present and of kind Int, Long or Double.
    static bool IsNumber(const JsonData& v);

    // ---- numbers only: a text, a flag, a container, null or a missing member gives the fallback
    static int32_t IntIfNumber(const JsonData& v, int32_t fallback);
    static int32_t IntIfNumber(const JsonData& obj, std::string_view key, int32_t fallback);
    // An Int or Long as is, a Double truncated as JsonData::ToLong does (NaN 0, saturating).
    static int64_t LongIfNumber(const JsonData& obj, std::string_view key, int64_t fallback);
    // A Long converts from its integer value (JsonData::ToDouble takes no Long).
    static float FloatIfNumber(const JsonData& v, float fallback);
    // None when the member is no number.
    static std::optional<float> FloatIfNumber(const JsonData& obj, std::string_view key);
    static double DoubleIfNumber(const JsonData& obj, std::string_view key, double fallback);

    // ---- a number, or a text holding a decimal integer that fits (blanks around it and one sign
    // allowed); anything else gives the fallback.
    static int32_t IntOrNumberText(const JsonData& obj, std::string_view key, int32_t fallback);

    // ---- texts
    // The text of a String; "" for anything else.
    static std::string TextIfText(const JsonData& v);
    static std::string TextIfText(const JsonData& obj, std::string_view key);
    // The text form of any value: a text as it is, any other kind its ToString() ("12", "0.5",
    // "True", "JsonData object"); "" for null or a missing member.
    static std::string TextForm(const JsonData& v);
    static std::string TextForm(const JsonData& obj, std::string_view key);

    // ---- the value's own conversion
    // A number of any kind as a double, or a text parsed as a decimal number (FormatException
    // when it holds none); other kinds raise as JsonData::ToDouble does.
    static double ToNumber(const JsonData& v);
    static double ToNumberIfPresent(const JsonData& obj, std::string_view key, double fallback);
    static int32_t ToIntIfPresent(const JsonData& v, int32_t fallback);
    static int32_t ToIntIfPresent(const JsonData& obj, std::string_view key, int32_t fallback);
    static int32_t ToIntIfKey(const JsonData& obj, std::string_view key, int32_t fallback);
    static int64_t ToLongIfPresent(const JsonData& obj, std::string_view key, int64_t fallback);
    static float ToFloatIfKey(const JsonData& obj, std::string_view key, float fallback);
    static bool ToBoolIfKey(const JsonData& obj, std::string_view key, bool fallback);
    static std::string ToTextIfKey(const JsonData& obj, std::string_view key, std::string_view fallback);
    // None for null; otherwise the text (other kinds raise).
    static std::optional<std::string> ToOptionalText(const JsonData& v);
    // When the key is present, every element through ToInt / ToText, a member holding null
    // giving an empty list (a value that is neither an Array nor None raises); the fallback when
    // the key is missing.
    static std::vector<int32_t> ToIntListIfKey(const JsonData& obj, std::string_view key,
                                               const std::vector<int32_t>& fallback);
    static std::vector<std::string> ToTextListIfKey(const JsonData& obj, std::string_view key,
                                                    const std::vector<std::string>& fallback);
};

}  // namespace TezJson
