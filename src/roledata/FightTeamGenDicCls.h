// Role-data record of one general of a field team.
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class FightTeamGenDicCls : public DataBase {
  public:
    std::string id;
    int32_t life = 0;
    int32_t lifeBK = 0;
    int32_t pos = 0;
    int32_t time = 0;
};

}  // namespace tez
