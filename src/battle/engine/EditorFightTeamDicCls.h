// A field-team record that holds two sub-teams at once: the king-sign and doctor generals of
// sub-team 1 beside those of sub-team 0, and generals that carry their sub-team. The battle
// set-up from the player's teams refills it for every set-up.
#pragma once

#include <string>

#include "roledata/FightTeamDicCls.h"

namespace tez {

class EditorFightTeamDicCls : public FightTeamDicCls {
  public:
    std::string starGenID1;
    std::string doctorGenID1;

    // Gives every merged general record back to its pool and empties the generals map; entries
    // of other record types are dropped without pooling.
    void ClearGenDict();
    // Gives the key's merged general record back and removes the key.
    void DelGen(const std::string& delKey);
};

}  // namespace tez
