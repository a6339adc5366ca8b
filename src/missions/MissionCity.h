// The city mission groups of the world map. So far only the call that marks the special city
// lists invalid before a selection; the groups and their lists come with their own issue, and
// until then there is no list to mark. Main thread only.
#pragma once

namespace tez {

class MissionCity {
  public:
    static void ClearSpeicalCityKeyList() {}
};

}  // namespace tez
