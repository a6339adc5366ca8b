/*
 * Turns one JSON object into a GenCfgClass record. Fill checks the object and passes a Filler to
 * BindJsonFields, which calls Field once per declared field; Field looks the name up and picks the
 * Read overload by the field's C++ type. A Read either stores a converted value or throws
 * FormatException, so a failure leaves the fields bound earlier filled and the later ones
 * untouched.
 */
#include "config/tables/GenCfgClass.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/CoreExceptions.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

[[noreturn]] void Misfit(std::string_view name, std::string_view wanted, const JsonData& v) {
    throw FormatException("GenCfgClass." + std::string(name) + ": " + v.ToJson() + " is not " +
                          std::string(wanted));
}

void Read(std::string_view name, const JsonData& v, int32_t& out) {
    switch (v.GetJsonType()) {
        case JsonType::Int:
            out = v.GetInt();
            return;
        case JsonType::Long:
            // The range is tested before the cast, so 5000000000 falls through to Misfit instead
            // of being cut to 32 bits.
            if (v.GetLong() >= std::numeric_limits<int32_t>::min() &&
                v.GetLong() <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(v.GetLong());
                return;
            }
            break;
        case JsonType::Double: {
            const double d = v.GetDouble();
            // 2.0 is taken as 2, while 2.5 fails the trunc test; NaN equals nothing and infinity
            // is out of range, so neither reaches the cast.
            if (std::trunc(d) == d && d >= std::numeric_limits<int32_t>::min() &&
                d <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(d);
                return;
            }
            break;
        }
        case JsonType::String: {
            const std::string_view s = v.GetString().View();
            int32_t parsed = 0;
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
            // The whole text must be the number: "3" passes, "3x" stops short of the end and
            // "high" sets ec.
            if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) {
                out = parsed;
                return;
            }
            break;
        }
        default:
            break;
    }
    Misfit(name, "an integer", v);
}

void Read(std::string_view name, const JsonData& v, std::string& out) {
    // Scalars other than texts pass too: the number 42 is stored as "42".
    if (v.IsObject() || v.IsArray() || v.GetJsonType() == JsonType::None) Misfit(name, "a text", v);
    out = v.ToString();
}

void Read(std::string_view name, const JsonData& v, std::vector<int32_t>& out) {
    if (!v.IsArray()) Misfit(name, "an array", v);
    // Filled aside and moved at the end, so a bad element throws with out still holding its
    // earlier list.
    std::vector<int32_t> list;
    list.reserve(v.Elements().size());
    for (const JsonData& element : v.Elements()) {
        if (element.IsNull())
            throw FormatException("GenCfgClass." + std::string(name) + ": null is not an integer");
        Read(name, element, list.emplace_back());
    }
    out = std::move(list);
}

// The reading side of BindJsonFields: one lookup per declared field.
class Filler {
  public:
    Filler(const JsonData& js, GenCfgClass& record) : js_(js), record_(record) {}

    template <class F>
    Filler& Field(std::string_view name, F GenCfgClass::*member) {
        if (js_.ContainsKey(name)) {
            const JsonData v = js_[name];
            if (!v.IsNull()) Read(name, v, record_.*member);
        }
        return *this;
    }

  private:
    const JsonData& js_;
    GenCfgClass& record_;
};

}  // namespace

void GenCfgClass::Fill(const JsonData& js, GenCfgClass& record) {
    if (js.IsNull() || !js.IsObject()) throw FormatException("GenCfgClass: a general is not an object");
    Filler filler(js, record);
    BindJsonFields(filler);
}

}  // namespace tez
