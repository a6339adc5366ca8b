// The pictures of the general widgets that no window of the sample pack holds yet: a sheet of
// general icons for the sample role, and the tip of a general after its fade-in. Main thread only.
#pragma once

#include <string>

namespace tez {

class SnapshotGenerals {
  public:
    // One icon per general of the sample role (answerDir/role.json), in the role's order, as the
    // roster's lists fill them: badges, working panels, the arena team's state and the lock. False,
    // with why, when the role or the icon template does not load.
    static bool ShowIconSheet(const std::string& answerDir, std::string& error);
    // The tip of the general, centred on the top canvas as a reward cell's tap opens it; false,
    // with why, when the general is unknown or the tip does not show.
    static bool ShowDetailTip(const std::string& genID, std::string& error);
};

}  // namespace tez
