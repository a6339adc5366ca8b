// Affair types of the table "affairs" and the VIP additions to the generals sent per affair
// (table "basic"). GetAffairCFGValue refills one shared GenAffairCFGValue at every call, so an
// earlier result is overwritten; callers copy what they keep. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class GenCFGAffair {
  public:
    using JsonData = TezJson::JsonData;

    class GenAffairCFGValue {
      public:
        int32_t type = 0;
        int32_t tl = 0;
        std::string name;
        std::string name_s;
        std::string intro_s;
        std::string build;
        std::string gen_style_lmt_str;
        std::string cond;
        int32_t add_exp = 0;

        // The object refilled by GetAffairCFGValue.
        static GenAffairCFGValue instance;  // kept: refilled by each read

        // Every field from js by key, absent ones at 0 or ""; a null js resets them all.
        GenAffairCFGValue& Set(const JsonData& js);
        // "AffairType{type}.mp4".
        std::string GetVideoUrl() const;
        std::string GetNameImageAtlasPath() const;
    };

    static JsonData affairsTotalCFG();
    static JsonData others();
    static JsonData GetAffairs();
    // The shared object filled from "affairs"[AffairType]; reset for a type the table lacks.
    static GenAffairCFGValue& GetAffairCFGValue(int AffairType);
    // "basic"."public"."vip_affair_genNum_once_type" + AffairType at VipLv (the last entry past
    // the end); 0 when the key is absent.
    static int GetAffairGenNumAdd(int AffairType, int VipLv);
};

inline GenCFGAffair::GenAffairCFGValue
    GenCFGAffair::GenAffairCFGValue::instance;  // kept: refilled by each read

}  // namespace tez
