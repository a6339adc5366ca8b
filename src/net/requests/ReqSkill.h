// Skills of the skill catalogue: obtaining them and teaching them to generals.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqSkill {
  public:
    static inline ProgramState<TezJson::JsonData> Rf_rid_json{"ReqSkill.Rf_rid_json", nullptr};

    static void SkillGenInput(std::string_view skillId, int32_t pos0, int32_t pos1, std::string_view genId);
    // genIdList goes out as "genIds", attached as it is.
    static void SkillGensInput(std::string_view skillId, int32_t pos0, const TezJson::JsonData& genIdList);
    static void SkillGet(std::string_view skillId);
};

}  // namespace tez
