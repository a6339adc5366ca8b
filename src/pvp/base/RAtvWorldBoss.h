// The world boss, as the role-data system starts and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RAtvWorldBoss : public LeastDataService<RAtvWorldBoss> {
  public:
    static constexpr std::string_view NAME = "RAtvWorldBoss";

  private:
    friend class DataExtendSingleton<RAtvWorldBoss>;
    RAtvWorldBoss() = default;
};

}  // namespace tez
