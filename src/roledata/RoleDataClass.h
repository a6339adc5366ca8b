// The root of the player's role data. So far only the two roots that the roster and the teams
// read ("gens" and "armys"); the other roots, the synchronisation with the game server and the
// local cache come with the role data itself. A root is null until the role data creates it.
// Main thread only.
#pragma once

#include <memory>

#include "roledata/DataDictionary.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/GenDicCls.h"

namespace tez {

class RoleDataClass : public DataBase {
  public:
    // The player's generals by general id, in the order they were first added.
    std::shared_ptr<DataDictionary<GenDicCls>> gens;
    // The player's field teams, keyed "team" + team index.
    std::shared_ptr<DataDictionary<FightTeamDicCls>> armys;

    // The single instance, created on first use (not initialised).
    static RoleDataClass& Instance();

    // Drops every root.
    static void ResetForTests();
};

}  // namespace tez
