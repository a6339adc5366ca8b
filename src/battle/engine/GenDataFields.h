// GenData's public fields by name, for the rules whose data names a field: the effects that
// change "any numeric field" and the condition rules that compare one. The table is the one
// place that spells these names; a name it does not hold is no field of a general.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tez {

class GenData;

class GenDataFields {
  public:
    enum class Kind { Int, Float, Bool, IntArray, FloatArray, String, StringArray, Other };

    struct Field {
        std::string_view name;
        Kind kind = Kind::Other;
        int GenData::*intField = nullptr;
        float GenData::*floatField = nullptr;
        bool GenData::*boolField = nullptr;
        std::span<int> (*intArray)(GenData&) = nullptr;
        std::span<float> (*floatArray)(GenData&) = nullptr;
        std::string* (*text)(GenData&) = nullptr;
        std::span<std::string> (*textArray)(GenData&) = nullptr;
    };

    // Int, float or bool: a single number.
    static bool IsNumber(Kind kind) { return kind == Kind::Int || kind == Kind::Float || kind == Kind::Bool; }
    // The public field of that name (numeric, bool, or another kind), or null.
    static const Field* Find(std::string_view name);
    // An int, float or bool field as a float (bool: 1 or 0); 0 for another kind.
    static float Get(const GenData& genData, const Field& field);
    // Stores into an int (truncated, NumberUtils) or float field; false, and nothing stored, for
    // any other kind.
    static bool Set(GenData& genData, const Field& field, float value);
};

}  // namespace tez
