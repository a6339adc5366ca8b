// The template field kind of a length with its unit: {"val": 2, "unit": 1} (2 CM), the names of
// ValType's members. Included by every file that registers a component type with such a field.
#pragma once

#include "platform/assets/ComponentTypes.h"
#include "ui/framework/base/ValType.h"

namespace tez::platform {

template <>
struct TemplateFieldKind<ValType> {
    static constexpr const char* kName = "a length {\"val\": number, \"unit\": 0 to 3}";
    static bool Fits(const TezJson::JsonData& v) {
        if (v.IsNull() || !v.IsObject() || v.Count() != 2 || !v.ContainsKey("val") || !v.ContainsKey("unit"))
            return false;
        if (!TemplateFieldKind<float>::Fits(v["val"]) || !TemplateFieldKind<int32_t>::Fits(v["unit"]))
            return false;
        const int32_t unit = v["unit"].GetInt();
        return unit >= static_cast<int32_t>(SetType::Pixel) &&
               unit <= static_cast<int32_t>(SetType::SameScale);
    }
    static ValType Read(const TezJson::JsonData& v) {
        return ValType(TemplateFieldKind<float>::Read(v["val"]), static_cast<SetType>(v["unit"].GetInt()));
    }
    static TezJson::JsonData Value(const ValType& f) {
        TezJson::JsonData v(TezJson::JsonType::Object);
        v.SetJsonData("val", TezJson::JsonData(f.val));
        v.SetJsonData("unit", TezJson::JsonData(static_cast<int32_t>(f.unit)));
        return v;
    }
    static void Write(const ValType& f, TezJson::JsonWriter& w) {
        w.WriteObjectStart();
        w.WritePropertyName("val");
        w.Write(f.val);
        w.WritePropertyName("unit");
        w.Write(static_cast<int32_t>(f.unit));
        w.WriteObjectEnd();
    }
};

}  // namespace tez::platform
