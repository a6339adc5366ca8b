/*
 * Passes the state of a battle on to the round counter and the two team panels. Init stores the
 * battle data and RefreshUi hands out the round numbers and the teams, with the user's team going
 * to TeamInfo0. Without battle data nothing is passed on.
 */
#include "battle/ui/VSInfoControl.h"

#include "battle/engine/EndJudgment.h"
#include "battle/ui/VSRoundUIControl.h"
#include "battle/ui/VSTeamInfoUIControl.h"

namespace tez {

namespace {

// An index outside the list gives null, so a battle with fewer teams is tolerated here.
TeamDataPtr TeamAt(const WarData& war, int index) {
    return index >= 0 && index < static_cast<int>(war.teamList.size()) ? war.teamList[index] : nullptr;
}

}  // namespace

void VSInfoControl::Init(const WarDataPtr& _warData) {
    warData = _warData;
    RefreshUi();
}

void VSInfoControl::ReForstRun() {
    if (TeamInfo0 != nullptr) TeamInfo0->ReForstRun();
    if (TeamInfo1 != nullptr) TeamInfo1->ReForstRun();
}

TeamDataPtr VSInfoControl::GetSortedIndexTeamData(int index) const {
    if (warData == nullptr) return nullptr;
    // Assumes two teams: with userTeamIndex 1, index 0 gives team 1 and any other index gives team
    // 0.
    return TeamAt(*warData, index == 0 ? warData->userTeamIndex : 1 - warData->userTeamIndex);
}

void VSInfoControl::IntUiFunc() {
    roundCtrl = GetComponentByObjName<VSRoundUIControl>("VSRound");
    TeamInfo0 = GetComponentByObjName<VSTeamInfoUIControl>("TeamInfo0");
    TeamInfo1 = GetComponentByObjName<VSTeamInfoUIControl>("TeamInfo1");
}

void VSInfoControl::DisUiFunc() {
    roundCtrl = nullptr;
    TeamInfo0 = TeamInfo1 = nullptr;
}

void VSInfoControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (warData == nullptr) return;
    // nowRound counts from 0, so the first round is shown as 1.
    const int left = warData->nowRound + 1;
    const int max = warData->endJudgmentInfo != nullptr ? warData->endJudgmentInfo->maxRoundNum_Fail : -1;
    // A limit of -1 means none and selects style 0; a limit of 20 gives style 1 with 20 on the
    // right.
    const int style = max == -1 ? 0 : 1;
    const int right = max == -1 ? -1 : max;
    if (roundCtrl != nullptr &&
        (roundCtrl->style != style || roundCtrl->indexLeft != left || roundCtrl->indexRight != right)) {
        roundCtrl->style = style;
        roundCtrl->indexLeft = left;
        roundCtrl->indexRight = right;
        roundCtrl->RefreshUi();
    }
    const int user = warData->userTeamIndex;
    if (TeamInfo0 != nullptr) TeamInfo0->SetTeamData(user, TeamAt(*warData, user));
    if (TeamInfo1 != nullptr) TeamInfo1->SetTeamData(1 - user, TeamAt(*warData, 1 - user));
}

}  // namespace tez
