// The world boss, as the role-data system starts and disposes it.
// Its least form records the data-service steps (LeastDataService) and sends the enemy switch;
// the rest of its work comes with its subsystem. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "roledata/LeastDataService.h"

namespace tez {

class RAtvWorldBoss : public LeastDataService<RAtvWorldBoss> {
  public:
    static constexpr std::string_view NAME = "RAtvWorldBoss";
    static constexpr std::string_view kReqWorldBoss = "c2s_world_boss";

    // When the switch price can be paid (the lack is reported otherwise) sends "c2s_world_boss"
    // {"type": 2, "area", "miss_id"}; the client does not take the price itself.
    static void TrySwitchEnemy(const std::string& area, const std::string& missId);
    // "wb"."switchEnemyCostID" of the table "atvOthers"; "" when the table does not give one.
    static std::string SwitchEnemyCostID();

  private:
    friend class DataExtendSingleton<RAtvWorldBoss>;
    RAtvWorldBoss() = default;
};

}  // namespace tez
