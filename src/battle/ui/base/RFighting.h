// The running battle's record, as the role-data system starts and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RFighting : public LeastDataService<RFighting> {
  public:
    static constexpr std::string_view NAME = "RFighting";

  private:
    friend class DataExtendSingleton<RFighting>;
    RFighting() = default;
};

}  // namespace tez
