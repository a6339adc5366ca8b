// The generals' combos, as the role-data system initialises, starts and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RGenComboList : public LeastDataService<RGenComboList> {
  public:
    static constexpr std::string_view NAME = "RGenComboList";

  private:
    friend class DataExtendSingleton<RGenComboList>;
    RGenComboList() = default;
};

}  // namespace tez
