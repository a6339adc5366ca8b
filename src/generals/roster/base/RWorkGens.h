// Working generals (root "work_gens", one record per general that holds a post): a vice or wife
// of another general, a team member, or a building's officer. Reads at the call; posts change only
// through the server. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "roledata/WorkGenDicCls.h"

namespace tez {

class RWorkGens {
  public:
    static constexpr int WORK_VICE = 0;
    static constexpr int WORK_TEAM = 1;
    static constexpr int WORK_BUILD = 2;

    static bool IsWorkGen(std::string_view genId);
    // The general's work record; null when none.
    static std::shared_ptr<WorkGenDicCls> GetWorkData(std::string_view genId);
    // The work record of a general serving as a vice; null for an empty id or any other post.
    static std::shared_ptr<WorkGenDicCls> GetMainGenData(std::string_view genId);
    // The main general a vice serves; "" otherwise.
    static std::string GetMainGen(std::string_view genId);
    // The building's officer, the first in map order; "" / null when none.
    static std::string GetBuildWorkGen(std::string_view buildId);
    static std::shared_ptr<WorkGenDicCls> GetBuildWorkGenData(std::string_view buildId);
    // The roster weight of a working general (working generals first, ascending): team t x 100
    // plus the member's position, 5 for the king, 6 for the doctor; a vice follows its main
    // general's team from t x 100 + 10 on, 10 a position; 0 for no post or a building.
    static int GetGenWeight(std::string_view genId);
    // The team of a member, or of a vice's main general (0 when that general has no post); -1 for
    // no post, a building officer or a team index that is not a number (logged).
    static int GetGenIndex(std::string_view genId);
};

}  // namespace tez
