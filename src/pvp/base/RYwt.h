// The arena, as the role-data system initialises and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RYwt : public LeastDataService<RYwt> {
  public:
    static constexpr std::string_view NAME = "RYwt";

  private:
    friend class DataExtendSingleton<RYwt>;
    RYwt() = default;
};

}  // namespace tez
