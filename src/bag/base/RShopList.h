// The shop lists, as the role-data system initialises and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RShopList : public LeastDataService<RShopList> {
  public:
    static constexpr std::string_view NAME = "RShopList";

  private:
    friend class DataExtendSingleton<RShopList>;
    RShopList() = default;
};

}  // namespace tez
