// The story runs that missions start, as the role-data system starts and disposes it.
// Its least form records the data-service steps (LeastDataService); its work comes with its
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class MissionModRunStory : public LeastDataService<MissionModRunStory> {
  public:
    static constexpr std::string_view NAME = "MissionModRunStory";

  private:
    friend class DataExtendSingleton<MissionModRunStory>;
    MissionModRunStory() = default;
};

}  // namespace tez
