// The pictures of the general widgets and windows that no window of the sample pack opens yet: a
// sheet of general icons for the sample role, the tip of a general after its fade-in, and the
// equipment window of a general's slot. Main thread only.
#pragma once

#include <string>

namespace tez {

class SnapshotGenerals {
  public:
    // One icon per general of the sample role (answerDir/role.json), in the role's order, as the
    // roster's lists fill them: badges, working panels, the arena team's state and the lock. False,
    // with why, when the role or the icon template does not load.
    static bool ShowIconSheet(const std::string& answerDir, std::string& error);
    // The activated generals of the sample role as roster rows of layout 0 to 4 (portrait, or the
    // landscape rows), in the role's order, centred and stacked from the top while they fit the
    // screen. False, with why, when the role or the row template does not load.
    static bool ShowRowSheet(const std::string& answerDir, int layout, bool landscape, std::string& error);
    // The tip of the general, centred on the top canvas as a reward cell's tap opens it; false,
    // with why, when the general is unknown or the tip does not show.
    static bool ShowDetailTip(const std::string& genID, std::string& error);
    // The equipment window of the sample role's general's item in slot pos, as the general's
    // equipment pane opens it; false, with why, when the role does not load or the slot is empty.
    static bool OpenEquipWindow(const std::string& answerDir, const std::string& genID, int pos,
                                std::string& error);
    // The piece selection window over the sample role's general's copies, as a combo slot opens
    // it; false, with why, when the role does not load or holds no copy of the general.
    static bool OpenPieceWindow(const std::string& answerDir, const std::string& genID, std::string& error);
    // The roster of the sample role, as the main screen opens it; false, with why, when the role
    // does not load.
    static bool OpenRoster(const std::string& answerDir, std::string& error);
    // The general selection window over the sample role's generals, three slots with the first
    // two generals in the first two; false, with why, when the role does not load.
    static bool OpenSelectWindow(const std::string& answerDir, std::string& error);
    // Once the roster has started: its tab (-1: as it opens) and a column's order (-1: none).
    static bool ShowRosterTab(int tab, int column, std::string& error);
};

}  // namespace tez
