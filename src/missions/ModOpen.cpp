/*
 * Answers whether a mission's terms hold and, on request, tells the player why not. The yes-or-no
 * checks that evaluate terms end in CaseMatchTermList, which turns MissionFun's result code into
 * an answer and perhaps a notice; the lock texts go through CanMissFinish and return a string
 * without showing it. Evaluation leaves the failing term in static fields of MissionTermReport, so
 * forgetting, evaluating and reading must keep that order. Replacement sets work through a
 * temporary configuration copy, created before the evaluation and removed after it.
 */
#include "missions/ModOpen.h"

#include <exception>
#include <string>

#include "app/ApplicationState.h"
#include "config/LanguageCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "missions/AreaMissions.h"
#include "missions/MissTermParam.h"
#include "missions/MissionFun.h"
#include "missions/MissionTermReport.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"

namespace tez {

namespace {

void FlyUp(const std::string& text) {
    FlyUpText::AddFlyUpText(text, {}, 0, {}, true, 0, {});
}

std::string AreaMissText(std::string_view key, std::string_view area, std::string_view missId) {
    // The empty termKey makes a "[termKey]" placeholder in the text vanish instead of being shown
    // raw.
    return LanguageCFG::GetText(
        key, Rep::GetRep("area", std::string(area), "missId", std::string(missId), "termKey", std::string()));
}

// The list evaluation records its first failing term in the report; an earlier check (of
// another mission, or a list that failed before reaching a term) must not speak for this one.
void ForgetFailingTerm() {
    MissionTermReport::SetErrorMissTerm({}, {}, {});
}

bool FailingTermIsOf(std::string_view area, std::string_view missId) {
    // An empty key is the state ForgetFailingTerm leaves. Area and mission must match as well,
    // because evaluating one mission may have recorded a term that belongs to another.
    return !MissionTermReport::err_termKey.empty() && MissionTermReport::err_area == area &&
           MissionTermReport::err_missId == missId;
}

// A copy filled from the replacement set, registered under the raw id; only a table entry can
// be copied.
bool CreateCopy(std::string_view area, std::string_view missId, const Rep* rep) {
    // Returning false tells the caller that nothing was registered and so nothing has to be
    // cleared.
    if (rep == nullptr || missId.empty() || MissionCFG::GetMissCFGDirect(area, missId).IsNull()) return false;
    MissionCFGRep::CreateRepMissCFG(area, missId, rep, false);
    return true;
}

}  // namespace

bool ModOpen::CanModOpen(std::string_view _modName, std::string_view _actID, bool _msgIfNot,
                         bool _ResultIfIDNull) {
    return CanModOpenRep(_modName, _actID, nullptr, _msgIfNot, _ResultIfIDNull);
}

bool ModOpen::CanModOpenRep(std::string_view, std::string_view _actID, const Rep* _repObj, bool _msgIfNot,
                            bool _ResultIfIDNull) {
    // The gate is the client's: before the game-server login nothing is locked.
    if (!ApplicationState::CaseLoginedGameSrv()) return true;
    // The campaign table wins when both tables know the id. An id found in neither ends up in the
    // inner-city area, where _ResultIfIDNull decides.
    const std::string_view area =
        CaseIDLegal(MissionCFG::AREA_P_Pve, _actID) ? MissionCFG::AREA_P_Pve : AREA_INNER_CITY_BUILD;
    return CanMissionCompleteRep(area, _actID, _repObj, _msgIfNot, _ResultIfIDNull);
}

bool ModOpen::CanModOpenList(std::string_view _modName, const JsonData& missArr, bool _msgIfNot) {
    (void)_modName;
    // A missing list, or a value that is not an array, sets no condition and leaves the feature
    // open.
    if (missArr.IsNull() || !missArr.IsArray()) return true;
    for (const JsonData& element : missArr.Elements()) {
        // A number such as 3 is tested as the id "3".
        const std::string id = element.IsString() ? element.ToText() : element.ToJson();
        // Returning at the first locked id limits the player to the notice of one id. The final
        // true lets ids without configuration pass.
        if (!CanModOpenRep(id, id, nullptr, _msgIfNot, true)) return false;
    }
    return true;
}

bool ModOpen::CanMissionComplete(std::string_view _area, std::string_view _missId, const Rep* _repObj,
                                 bool _msgIfNot) {
    return CanMissionCompleteRep(_area, _missId, _repObj, _msgIfNot, true);
}

bool ModOpen::CanMissionCompleteRep(std::string_view Area, std::string_view MID, const Rep* RepObj,
                                    bool MsgIfNot, bool _ResultIfIDNull) {
    // The copy has to exist before the terms are read, since CaseMissionMatchTermList ignores the
    // set it is handed.
    CreateCopy(Area, MID, RepObj);
    if (!CaseIDLegal(Area, MID)) {
        // The answer for an unconfigured id equals _ResultIfIDNull in all four combinations; the
        // flags differ only in that a closed answer with MsgIfNot also shows a notice.
        if (!MsgIfNot) return _ResultIfIDNull;
        if (_ResultIfIDNull) return true;
        FlyUp("modOpen_checkID_error");
        return false;
    }
    const bool holds = CaseMissionMatchTermList(Area, MID, MissionCFGTerm::finish_pre, MsgIfNot, MID, RepObj);
    // Cleared only after the evaluation, and even when this call brought no set, so the next check
    // of the id reads the table again.
    if (!MID.empty()) MissionCFGRep::ClearRepMissCFG(Area, MID, false);
    return holds;
}

bool ModOpen::CanMissCompleteChkFinish(std::string_view Area, std::string_view MID, bool MsgIfNot,
                                       const Rep* RepObj, bool _ResultIfIDNull) {
    const std::string id = StringUtils::GetReplacedStringBracket(MID, RepObj);
    // The start step is looked up under the raw id, as the table spells it, while the mission
    // record is looked up under the id with its placeholders filled.
    const JsonData start = MissionCFG::GetMissTermCFG(Area, MID, MissionCFGTerm::startTerms()[0]);
    // Without a start step the record is not consulted, and the finish terms alone decide.
    if (!start.IsNull() && AreaMissions::IsMissComplete(Area, id)) return true;
    return CanMissionCompleteRep(Area, MID, RepObj, MsgIfNot, _ResultIfIDNull);
}

bool ModOpen::CaseMissionMatchTermList(std::string_view Area, std::string_view MID,
                                       std::string_view PreTermKey, bool MsgIfNot, std::string_view,
                                       const Rep*) {
    MissTermParam* pm = MissTermParam::GetPm(Area, MID, {}, true);
    // A mission without keys for this prefix gives an empty list, which is then answered by the
    // record's emptyTermDefResult.
    const MissionCFGTerm::KeyList keys = MissionCFGTerm::GetTermListFromPreKey(Area, MID, PreTermKey);
    return CaseMatchTermList(pm, keys, MsgIfNot);
}

bool ModOpen::CaseMatchTermList(MissTermParam* pm, const std::vector<std::string>& TermList, bool msgIfNot,
                                std::string_view, const Rep*) {
    ForgetFailingTerm();
    // The time is passed as 0 here, where MissionTimestamp passes the second it wants to probe.
    const int r = MissionFun::CaseMatchTermList(pm->area, pm->missId, TermList, 0, true);
    bool answer = false;
    if (r == CheckTermListResult::TERM_LIST_EMPTY) {
        answer = pm->emptyTermDefResult;
        if (!answer && msgIfNot) FlyUp(AreaMissText("miss_check_termList_empty", pm->area, pm->missId));
    } else if (r == CheckTermListResult::ERR_CFG_NULL || r == CheckTermListResult::ERR_CFG_RULE_OBJ_NULL) {
        // answer stays false on a configuration error, whatever the record's default for empty
        // lists is.
        if (msgIfNot) FlyUp(AreaMissText("miss_cfg_error", pm->area, pm->missId));
    } else {
        answer = r == CheckTermListResult::LEGAL_TERM_LIST;
        if (!answer && msgIfNot) {
            if (FailingTermIsOf(pm->area, pm->missId)) {
                // The notice is built from the recorded area, mission and key rather than from pm,
                // which was made for the whole list and not for one term.
                MissionTermReport::ReportTermError(
                    MissTermParam::GetPm(MissionTermReport::err_area, MissionTermReport::err_missId,
                                         MissionTermReport::err_termKey, false));
            } else {
                // No term of this mission was reached (an illegal key): the report's own default.
                MessageManager::ShowMsg(MissionTermReport::NAME,
                                        AreaMissText("mission_term_error_def_msg", pm->area, pm->missId), {},
                                        {}, {}, ModPar_CommonWindow::WindowType::Common);
            }
        }
    }
    // Comes last because the notices above still read pm->area and pm->missId; callers must not
    // rely on the record's contents afterwards.
    pm->Clear();
    return answer;
}

bool ModOpen::CanMissionShow(std::string_view area, std::string_view missId, bool msgIfNot) {
    MissTermParam* pm = MissTermParam::GetPm(area, missId, {}, true);
    const MissionCFGTerm::KeyList keys =
        MissionCFGTerm::GetTermListFromPreKey(area, missId, MissionCFGTerm::show_pre);
    return CaseMatchTermList(pm, keys, msgIfNot);
}

std::string ModOpen::GetLockMsg(std::string_view area, const JsonData& missArr) {
    if (missArr.IsNull() || !missArr.IsArray()) return {};
    for (const JsonData& element : missArr.Elements()) {
        std::optional<std::string> text;
        try {
            // A failure on one element is caught inside the loop, so a malformed id is logged and
            // the ids after it still get their turn.
            text = GetAreaMissCanNotCompMsg(area, element.ToText(), nullptr);
        } catch (const std::exception& e) {
            Logger::Error("ModOpen.GetLockMsg: " + element.ToJson() + " " + e.what());
            continue;
        }
        // A locked id with an empty message doesn't end the search; the next id that has something
        // to say supplies the text.
        if (text && !text->empty()) return *text;
    }
    return {};
}

std::optional<std::string> ModOpen::GetAreaMissCanNotCompMsg(std::string_view Area, std::string_view MID,
                                                             const Rep* RepObj) {
    // The copy is registered under the raw id, so the raw id is what finds it; it goes
    // afterwards, or a later check of the id without a set would read this set's copy.
    const bool copied = CreateCopy(Area, MID, RepObj);
    // The destructor covers each of the returns below. It runs after the returned string is built,
    // so the message can still be made from the filled copy.
    struct DropCopy {
        bool copied;
        std::string_view area, id;
        ~DropCopy() {
            if (copied) MissionCFGRep::ClearRepMissCFG(area, id, false);
        }
    } dropCopy{copied, Area, MID};
    ForgetFailingTerm();
    if (MissionFun::CanMissFinish(Area, MID, 0, true)) return std::nullopt;
    // The evaluation failed without recording a term of this mission, so the general text is used
    // instead of another mission's message.
    if (!FailingTermIsOf(Area, MID)) return AreaMissText("mission_term_error_def_msg", Area, MID);
    return MissionTermReport::GetMissTermMsg(MissTermParam::GetPm(
        MissionTermReport::err_area, MissionTermReport::err_missId, MissionTermReport::err_termKey, false));
}

Rep* ModOpen::GetRep(std::string_view City, std::string_view GenID) {
    Rep* rep = Rep::GetRep();
    // An empty argument adds no key at all: GetRep("", "g_a") carries "repGenID" alone.
    if (!City.empty()) rep->AddKeyVal(std::string(REP_CITY_ID), std::string(City));
    if (!GenID.empty()) rep->AddKeyVal(std::string(REP_GEN_ID), std::string(GenID));
    return rep;
}

bool ModOpen::CaseIDLegal(std::string_view Area, std::string_view MID) {
    // The empty id is ruled out before the table is asked.
    return !MID.empty() && !MissionCFG::GetMissCFG(Area, MID).IsNull();
}

}  // namespace tez
