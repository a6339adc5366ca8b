// The city stratagems' data service, as the fight preview's panel asks it. Its least form answers
// whether the feature is open; the stratagem state, the draw, use and reset come with the
// stratagem window. Main thread only.
#pragma once

namespace tez {

class RTrick {
  public:
    // The feature "fightPreviewTrick" of "RCitys" is unlocked (true when it has no unlock mission).
    static bool CaseTrickOpen();
};

}  // namespace tez
