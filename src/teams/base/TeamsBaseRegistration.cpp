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
    RTeamDataSimple::firstSimpleTeamObj.ResetForTests();
    RTeamDataSimple::gotoEditSimpleTeamObj.ResetForTests();
    RFightCheckTerm::ResetForTests();
    RFightTeams::openFightWarChessModShort.ResetForTests();
    RFightTeams::recordModState.ResetForTests();
    RFightTeams::isTeamMoving.ResetForTests();
    RFightTeams::ResetStatesForTests();
}

}  // namespace tez
