// The root from which the change listeners resolve their paths: the role data's root while the
// role-data system runs, none otherwise.
#pragma once

#include <memory>

#include "core/state/ProgramState.h"
#include "roledata/DataBase.h"

namespace tez {

class DataManage {
  public:
    static inline ProgramState<std::shared_ptr<DataBase>> gameData{"DataManage.gameData"};
};

}  // namespace tez
