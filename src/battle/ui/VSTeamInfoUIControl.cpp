/*
 * Shows one team's panel: name, icon, king and doctor signs and the blood bar. The first refresh
 * that has a team fills in name, icon and signs; later ones leave those alone and update the bar.
 * From then on the signs follow a notice about the general being shown, whose tid decides which of
 * the team's two king and doctor pairs appears. The general behind each sign is remembered, so
 * that a click can send it on as an event.
 */
#include "battle/ui/VSTeamInfoUIControl.h"

#include <algorithm>
#include <cctype>

#include "battle/board/MapLogic.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSGenInfoParts.h"
#include "battle/ui/VSGenInfoUIEvent.h"
#include "battle/ui/VSGenSignUIControl.h"
#include "config/LanguageCFG.h"
#include "roledata/URLManager.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/TextDispatch.h"

namespace tez {

namespace {

// The id lands in an asset path: letters, digits and "_" only.
bool PlainIconID(const std::string& id) {
    // The unsigned char parameter matters: isalnum is undefined for negative values, which a plain
    // char can give for non-ASCII bytes. "a_01" passes and "../a" fails. An empty id passes too,
    // so the caller tests for that itself.
    return std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

}  // namespace

void VSTeamInfoUIControl::SetTeamData(int _teamIndex, const TeamDataPtr& _teamData) {
    teamIndex = _teamIndex;
    teamData = _teamData;
    RefreshUi();
}

void VSTeamInfoUIControl::IntUiFunc() {
    // Cleared first because the lookups below assign only when the child exists; SetSignGenUI
    // copes with a null sign.
    KingSign = nullptr;
    DoctorSign = nullptr;
    if (platform::SceneObject* king = Object()->FindChild("Canvas/KingSign"))
        KingSign = king->GetComponent<VSGenSignUIControl>();
    if (platform::SceneObject* doctor = Object()->FindChild("Canvas/DoctorSign"))
        DoctorSign = doctor->GetComponent<VSGenSignUIControl>();
    PreText_PlayerName = GetObjByName("PreText_PlayerName");
    RawIconImage = GetComponentByObjName<RawImageControl>("RawIconImage");
}

void VSTeamInfoUIControl::DisUiFunc() {
    KingSign = DoctorSign = nullptr;
    PreText_PlayerName = nullptr;
    RawIconImage = nullptr;
}

void VSTeamInfoUIControl::IntEvtFunc() {
    norGenSub_ = Notice::AddListener(VSGenInfoUIEvent::VSShowGenInfo_ShowNormalGenInfo, NorGenCallback(), 0);
}

void VSTeamInfoUIControl::DisEvtFunc() {
    // The click handlers test these for null, so clicks that come after this dispatch nothing.
    clickKing = nullptr;
    clickDoctor = nullptr;
    norGenSub_.Reset();
}

// The team's own icon comes first, if its id is plain. Otherwise the first non-null general in
// genList lends its icon; dieGenList is not searched. An empty result tells RefreshUi to hide the
// image.
std::string VSTeamInfoUIControl::GetIconURL() const {
    if (teamData == nullptr) return "";
    if (!teamData->iconID.empty() && PlainIconID(teamData->iconID))
        return URLManager::GetPlayerIconURL(teamData->iconID);
    for (const GenDataPtr& g : teamData->genList)
        if (g != nullptr) return VSGenInfoParts::GenIconURL(g->id);
    return "";
}

// Adds up life, life plus lifeBK, and maxLife over both lists, so generals in dieGenList still
// count towards the maximum. One general with 300, 50 and 500 and a fallen one with 0, 20 and 400
// give 300, 370 and 900. Without a team all three are 0.
void VSTeamInfoUIControl::CalcBloodNum(int& num0, int& num1, int& num2) const {
    num0 = num1 = num2 = 0;
    if (teamData == nullptr) return;
    for (const auto* list : {&teamData->genList, &teamData->dieGenList}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (*it == nullptr) continue;
            num0 += (*it)->life;
            num1 += (*it)->life + (*it)->lifeBK;
            num2 += (*it)->maxLife;
        }
    }
}

void VSTeamInfoUIControl::RefreshKingDoctor(const GenDataPtr& norGen, bool force) {
    if (teamData == nullptr) return;
    // A null general or a tid of 0 selects kingSign and doctor; any other tid selects kingSign1
    // and doctor1.
    const bool second = norGen != nullptr && norGen->tid != 0;
    SetSignGenUI(KingSign, 1, second ? teamData->kingSign1 : teamData->kingSign, force);
    SetSignGenUI(DoctorSign, 2, second ? teamData->doctor1 : teamData->doctor, force);
}

void VSTeamInfoUIControl::SetSignGenUI(VSGenSignUIControl* ctrl, int type, const GenDataPtr& genData,
                                       bool force) {
    (type == 1 ? clickKing : clickDoctor) = genData;
    if (ctrl == nullptr) return;
    const std::string id = genData != nullptr ? genData->id : std::string();
    // The sign is redrawn only when the id changes, unless forced as on the first fill. The click
    // target above is replaced regardless, since another general object may carry the same id. No
    // general counts as an empty id.
    if (force || id != ctrl->genID) ctrl->SetGen(type, id, false);
}

void VSTeamInfoUIControl::ShowNorGenEvt(const std::string& /*evt*/, const std::any& o) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // That case, a null general and a general of another team all bring back the first pair.
    const auto* g = std::any_cast<GenDataPtr>(&o);
    RefreshKingDoctor(g != nullptr && *g != nullptr && (*g)->flag == teamIndex ? *g : nullptr, false);
}

void VSTeamInfoUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (teamData == nullptr) return;
    // Stands after the null check, so a refresh without a team does not use up the one-time fill.
    if (forstRun) {
        forstRun = false;
        RefreshKingDoctor(nullptr, true);
        // Other players' team names come from battle data: no markup gets into the bar.
        if (PreText_PlayerName != nullptr)
            TextDispatch::SetTextOnTarget(PreText_PlayerName, LanguageCFG::EscapeMarkup(teamData->teamName));
        if (RawIconImage != nullptr) {
            const std::string url = GetIconURL();
            RawIconImage->Object()->SetActive(!url.empty());
            if (!url.empty()) RawIconImage->SetImageName(url);
        }
    }
    int num0 = 0, num1 = 0, num2 = 0;
    CalcBloodNum(num0, num1, num2);
    if (auto* bar = Object()->GetComponentInChildren<VSBloodBarControl>(true)) {
        // Without war data the user's team is taken to be 0. The comparison tells the bar whether
        // this is the user's own side.
        const int userTeam = MapLogic::warData != nullptr ? MapLogic::warData->userTeamIndex : 0;
        bar->SetBlood(teamIndex == userTeam, num0, num1, num2, 0, false, 0, 0);
    }
}

void VSTeamInfoUIControl::KingSign_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    // clickKing is null while the sign has no general, and the click then does nothing.
    if (teamData != nullptr && clickKing != nullptr)
        Notice::DispatchEvent(VSGenInfoUIEvent::ShowGenInfo_King, clickKing);
}

void VSTeamInfoUIControl::DoctorSign_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (teamData != nullptr && clickDoctor != nullptr)
        Notice::DispatchEvent(VSGenInfoUIEvent::ShowGenInfo_Doctor, clickDoctor);
}

}  // namespace tez
