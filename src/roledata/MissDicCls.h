// Role-data record of one mission. The configuration tables read only `cfgMissId`: the id of the
// mission configuration the record was made from, which differs from the record's own mission id
// for generated missions.
#pragma once

#include <string>

#include "roledata/DataBase.h"

namespace tez {

class MissDicCls : public DataBase {
  public:
    std::string cfgMissId;
};

}  // namespace tez
