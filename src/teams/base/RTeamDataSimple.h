// The simple team records of the world map, as the role-data system starts and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RTeamDataSimple : public LeastDataService<RTeamDataSimple> {
  public:
    static constexpr std::string_view NAME = "RTeamDataSimple";

  private:
    friend class DataExtendSingleton<RTeamDataSimple>;
    RTeamDataSimple() = default;
};

}  // namespace tez
