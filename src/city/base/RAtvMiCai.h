// The talent search and visits, as the role-data system initialises, starts and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RAtvMiCai : public LeastDataService<RAtvMiCai> {
  public:
    static constexpr std::string_view NAME = "RAtvMiCai";

  private:
    friend class DataExtendSingleton<RAtvMiCai>;
    RAtvMiCai() = default;
};

}  // namespace tez
