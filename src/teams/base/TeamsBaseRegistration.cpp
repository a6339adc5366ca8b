#include "teams/base/TeamsBaseRegistration.h"

#include "teams/base/RFightCheckTerm.h"
#include "teams/base/RFightTeams.h"
#include "teams/base/RTeamDataSimple.h"

namespace tez {

void RegisterTeamsBase() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetTeamsBaseForTests() {
    RFightTeams::backToMainMapMod.ResetForTests();
    RTeamDataSimple::teamJson.ResetForTests();
    RFightCheckTerm::ResetForTests();
    RFightTeams::openFightWarChessModShort.ResetForTests();
    RFightTeams::recordModState.ResetForTests();
    RFightTeams::teamTravelling.ResetForTests();
}

}  // namespace tez
