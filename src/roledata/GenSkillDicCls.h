// Role-data record of one skill slot of a general (main or extra slot).
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class GenSkillDicCls : public DataBase {
  public:
    // "" for an empty slot.
    std::string id;
    int32_t lv = 0;
    // The slot position the server stores in the record.
    int32_t pos = 0;
};

}  // namespace tez
