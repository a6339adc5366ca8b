// The generals' affairs, as the role-data system starts it at every login (never disposed), and
// the main screen's affairs red point.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RGenAffairs : public LeastDataService<RGenAffairs> {
  public:
    static constexpr std::string_view NAME = "RGenAffairs";

    // The affairs button's red point: nothing waits until the affairs land.
    static bool CaseMainBtnRedPoint() { return false; }

  private:
    friend class DataExtendSingleton<RGenAffairs>;
    RGenAffairs() = default;
};

}  // namespace tez
