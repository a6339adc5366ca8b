/*
 * Judges a battle against its win and loss rules and carries those rules to and from JSON.
 * FromJson builds the rule record, and CaseEndJudgment tests it against the WarData. The judgement
 * is a chain of early returns, so the order of the tests is itself a rule: where two hold at once,
 * the earlier one decides. It leaves endType behind as shared state, to be read before the next
 * judgement resets it. The small helpers answer yes or no for one rule, and CaseEndJudgment turns
 * that into 1 or -1.
 */
#include "battle/engine/EndJudgment.h"

#include "battle/engine/WarData.h"
#include "config/tables/BasicCFG.h"
#include "core/StringUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/readers/RBasic.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// An empty list comes out as [], not as null or a missing key.
JsonData TextArray(const std::vector<std::string>& list) {
    JsonData array = JsonData::NewArray();
    for (const auto& s : list) array.AddString(s);
    return array;
}

JsonData IntArray(const std::vector<int>& list) {
    JsonData array = JsonData::NewArray();
    for (int v : list) array.AddInt(v);
    return array;
}

// An absent key leaves the field's default in place, while an explicit null becomes an empty
// array. Other values are cloned, so the record holds its own cells apart from the JSON it was
// read from.
void ReadCells(const JsonData& json, std::string_view key, JsonData& field) {
    if (!json.ContainsKey(key)) return;
    const JsonData cells = json[key];
    field = cells.IsNull() ? JsonData::NewArray() : TezJson::JsonObjectUtils::Clone(cells);
}

// The team of that index, or none: a rule naming a team the battle does not have is off.

// Entry i of a cell list {"x", "y"}, or none when the stage gives no such cell.
std::optional<GridCell> CellAt(const JsonData& cells, int i) {
    // The kind and the range are checked before indexing, so a short or missing cell list means no
    // cell rather than an error.
    if (cells.IsNull() || !cells.IsArray() || i < 0 || i >= cells.Count()) return std::nullopt;
    const JsonData cell = cells[i];
    if (cell.IsNull() || !cell.IsObject() || !cell.ContainsKey("x") || !cell.ContainsKey("y"))
        return std::nullopt;
    const JsonData x = cell["x"];
    const JsonData y = cell["y"];
    // Both coordinates must be integers; a half-given cell counts as none.
    if (x.IsNull() || y.IsNull() || !x.IsInt() || !y.IsInt()) return std::nullopt;
    return GridCell{x.GetInt(), y.GetInt()};
}

// Rules 8 and 9: some team is down to at most its number of generals.
bool RemainingHolds(const WarData& warData, const std::vector<int>& remaining) {
    // The position in the list is the team index and the value is the limit, so {-1, 2} limits
    // team 1 to two generals and says nothing of team 0.
    for (int i = 0; i < static_cast<int>(remaining.size()); ++i) {
        if (remaining[i] == -1) continue;
        const TeamData* team = warData.TeamAt(i);
        // The size is cast to int to keep the comparison signed. A limit of 2 holds with two
        // generals or fewer, a limit of 0 once the list is empty.
        if (team && remaining[i] >= static_cast<int>(team->genList.size())) return true;
    }
    return false;
}

// Rules 10 and 11: a general (any, for an empty name) stands on its team's cell.
bool MoveHolds(const WarData& warData, const std::vector<int>& on, const std::vector<std::string>& names,
               const JsonData& cells) {
    // The position i picks both the team and its cell; the value on[i] is compared with -1 and
    // nothing else. So {-1, 0} switches the rule on for team 1 with cell 1. The names are shared
    // by the teams that are switched on, and an empty name list never holds, since "any general"
    // takes an entry with an empty name.
    for (int i = 0; i < static_cast<int>(on.size()); ++i) {
        if (on[i] == -1) continue;
        const TeamData* team = warData.TeamAt(i);
        const std::optional<GridCell> cell = CellAt(cells, i);
        if (!team || !cell) continue;
        for (const std::string& name : names) {
            for (const GenDataPtr& gen : team->genList) {
                if (gen && gen->XY == *cell && (name.empty() || name == gen->id)) return true;
            }
        }
    }
    return false;
}

// Rules 6 and 7.
bool DeadHold(const WarData& warData, int teamIndex, const std::vector<std::string>& entries) {
    // -1 means the rule is unused.
    if (teamIndex == -1) return false;
    const TeamData* team = warData.TeamAt(teamIndex);
    // The ids are looked up among the team's dead, not among those still fighting.
    return team && EndJudgment::CompGenListIDArr(entries, team->dieGenList);
}

}  // namespace

int EndJudgment::CaseEndJudgment(const WarData& warData, const EndJudgmentInfo* endJudgmentInfo) {
    // Reset before the null check, so a judgement without a record does not leave the previous
    // result's endType standing.
    endType = 0;
    if (endJudgmentInfo == nullptr) return 0;
    const EndJudgmentInfo& info = *endJudgmentInfo;

    // The loss by an empty team is tested before the win by one, so a battle that empties both
    // sides is lost.
    if (info.teamIndex_Fail != -1) {
        if (const TeamData* team = warData.TeamAt(info.teamIndex_Fail)) {
            if (team->genList.empty()) return -1;
            // The player's own team is also lost when nobody in it is left to play, even though
            // generals still stand.
            if (info.teamIndex_Fail == warData.userTeamIndex) {
                int played = 0;
                for (const GenDataPtr& gen : team->genList) {
                    // An NPC with aiType 0 still counts as played; a null entry does not. Two NPCs
                    // with aiType 2 give played = 0 and a loss, the same two with aiType 0 give 2
                    // and the battle goes on.
                    if (gen && !(gen->isNPC && gen->aiType != 0)) ++played;
                }
                if (played == 0) return -1;
            }
        }
    }
    if (info.teamIndex_Win != -1) {
        const TeamData* team = warData.TeamAt(info.teamIndex_Win);
        if (team && team->genList.empty()) return 1;
    }
    // The losing limit is met on the round itself, the winning limit below once it is passed. With
    // 15 here, round 15 loses; with a winning limit of 5, round 5 goes on and round 6 wins.
    if (info.maxRoundNum_Fail != -1 && warData.nowRound >= info.maxRoundNum_Fail) {
        endType = 1;
        return -1;
    }
    // Reached when the losing limit is off or still ahead, so a loss by rounds comes before a win
    // by rounds.
    if (info.maxRoundNum_Win != -1 && warData.nowRound > info.maxRoundNum_Win) {
        endType = 1;
        return 1;
    }
    // From here to the cell rules each pair tests the loss first, so a tie goes against the
    // player.
    if (DeadHold(warData, info.genTeamIndex_Fail, info.genList_Fail)) return -1;
    if (DeadHold(warData, info.genTeamIndex_Win, info.genList_Win)) return 1;
    if (RemainingHolds(warData, info.remainingGenNum_Fail)) return -1;
    if (RemainingHolds(warData, info.remainingGenNum_Win)) return 1;
    if (MoveHolds(warData, info.genMove_Fail, info.genMoveList_Fail, info.genMoveXY_Fail)) return -1;
    if (MoveHolds(warData, info.genMove_Win, info.genMoveList_Win, info.genMoveXY_Win)) return 1;
    // The two value rules run the other way round: the win comes first, so reaching both values at
    // once wins.
    if (info.caseWinVal != -1 && warData.winVal >= info.caseWinVal) return 1;
    if (info.caseFailVal != -1 && warData.failVal >= info.caseFailVal) return -1;
    return 0;
}

// The endType written here is the parameter, which hides the class's static of the same name, so
// the caller decides which value is sent.
JsonData EndJudgment::GetGameOverData(int index, int endType) {
    JsonData result = JsonData::NewObject();
    result.SetString("t", "gameOver");
    result.SetInt("index", index);
    result.SetInt("endType", endType);
    return result;
}

// The entries are alternatives, the ids inside one entry are joint demands: with {"x9", "g9,g8"}
// the dead g8 and g9 are enough although x9 is missing. No entries means no match.
bool EndJudgment::CompGenListIDArr(const std::vector<std::string>& caseIDArr,
                                   const std::vector<GenDataPtr>& genList) {
    for (const std::string& entry : caseIDArr) {
        const auto ids = StringUtils::GetSplitArr(entry, ",", false);
        if (CompGenList(*ids, genList)) return true;
    }
    return false;
}

// Takes the first unused general with a matching id. Ids are compared for equality, so it does not
// matter which of two equal generals is taken.
bool EndJudgment::CompGenList(const std::vector<std::string>& genIDArr,
                              const std::vector<GenDataPtr>& genList) {
    // Tested first because an empty id list would otherwise match anything, the loop below having
    // nothing to refuse.
    if (genList.empty()) return false;
    // Marks of our own: the dead generals' isDie is their record, not scratch space.
    std::vector<bool> used(genList.size(), false);
    for (const std::string& id : genIDArr) {
        bool found = false;
        for (std::size_t i = 0; i < genList.size(); ++i) {
            // Null entries are passed over, and a general already used cannot serve a second id:
            // "e7,e7" against a single e7 fails on the second pass.
            if (used[i] || !genList[i] || genList[i]->id != id) continue;
            used[i] = true;
            found = true;
            break;
        }
        if (!found) return false;
    }
    return true;
}

// The keys must stay the same as those FromJson reads, and the order of the calls is the order of
// the keys in the text.
JsonData EndJudgment::ToJsonData(const EndJudgmentInfo* info) {
    if (info == nullptr) return JsonData(nullptr);
    JsonData json = JsonData::NewObject();
    json.SetInt("teamIndex_Fail", info->teamIndex_Fail);
    json.SetInt("teamIndex_Win", info->teamIndex_Win);
    json.SetInt("maxRoundNum_Fail", info->maxRoundNum_Fail);
    json.SetInt("maxRoundNum_Win", info->maxRoundNum_Win);
    json.SetInt("genTeamIndex_Fail", info->genTeamIndex_Fail);
    json.SetInt("genTeamIndex_Win", info->genTeamIndex_Win);
    json.SetJsonData("genList_Fail", TextArray(info->genList_Fail));
    json.SetJsonData("genList_Win", TextArray(info->genList_Win));
    json.SetJsonData("remainingGenNum_Fail", IntArray(info->remainingGenNum_Fail));
    json.SetJsonData("remainingGenNum_Win", IntArray(info->remainingGenNum_Win));
    json.SetJsonData("genMove_Fail", IntArray(info->genMove_Fail));
    json.SetJsonData("genMove_Win", IntArray(info->genMove_Win));
    json.SetJsonData("genMoveList_Fail", TextArray(info->genMoveList_Fail));
    json.SetJsonData("genMoveList_Win", TextArray(info->genMoveList_Win));
    // Cloned so that the returned object and the record do not share cells.
    json.SetJsonData("genMoveXY_Fail", TezJson::JsonObjectUtils::Clone(info->genMoveXY_Fail));
    json.SetJsonData("genMoveXY_Win", TezJson::JsonObjectUtils::Clone(info->genMoveXY_Win));
    json.SetJsonData("exShow_Fail", TextArray(info->exShow_Fail));
    json.SetJsonData("exShow_Win", TextArray(info->exShow_Win));
    json.SetInt("caseWinVal", info->caseWinVal);
    json.SetInt("caseFailVal", info->caseFailVal);
    return json;
}

std::optional<std::string> EndJudgment::ToJson(const EndJudgmentInfo* info) {
    // A null record gives no text at all, rather than the text of a JSON null.
    if (info == nullptr) return std::nullopt;
    return ToJsonData(info).ToJson();
}

// The result is a record even for a null or non-object value; it then has the defaults, and the
// VIP step below still applies to them.
std::shared_ptr<EndJudgmentInfo> EndJudgment::FromJson(const JsonData& value, bool addVip) {
    auto info = std::make_shared<EndJudgmentInfo>();
    if (!value.IsNull() && value.IsObject()) {
        // The field's current value is passed as the fallback, which keeps the defaults in one
        // place, the struct.
        info->teamIndex_Fail = JsonReads::ToIntIfKey(value, "teamIndex_Fail", info->teamIndex_Fail);
        info->teamIndex_Win = JsonReads::ToIntIfKey(value, "teamIndex_Win", info->teamIndex_Win);
        info->maxRoundNum_Fail = JsonReads::ToIntIfKey(value, "maxRoundNum_Fail", info->maxRoundNum_Fail);
        info->maxRoundNum_Win = JsonReads::ToIntIfKey(value, "maxRoundNum_Win", info->maxRoundNum_Win);
        info->genTeamIndex_Fail = JsonReads::ToIntIfKey(value, "genTeamIndex_Fail", info->genTeamIndex_Fail);
        info->genTeamIndex_Win = JsonReads::ToIntIfKey(value, "genTeamIndex_Win", info->genTeamIndex_Win);
        info->genList_Fail = JsonReads::ToTextListIfKey(value, "genList_Fail", info->genList_Fail);
        info->genList_Win = JsonReads::ToTextListIfKey(value, "genList_Win", info->genList_Win);
        info->remainingGenNum_Fail =
            JsonReads::ToIntListIfKey(value, "remainingGenNum_Fail", info->remainingGenNum_Fail);
        info->remainingGenNum_Win =
            JsonReads::ToIntListIfKey(value, "remainingGenNum_Win", info->remainingGenNum_Win);
        info->genMove_Fail = JsonReads::ToIntListIfKey(value, "genMove_Fail", info->genMove_Fail);
        info->genMove_Win = JsonReads::ToIntListIfKey(value, "genMove_Win", info->genMove_Win);
        info->genMoveList_Fail =
            JsonReads::ToTextListIfKey(value, "genMoveList_Fail", info->genMoveList_Fail);
        info->genMoveList_Win = JsonReads::ToTextListIfKey(value, "genMoveList_Win", info->genMoveList_Win);
        ReadCells(value, "genMoveXY_Fail", info->genMoveXY_Fail);
        ReadCells(value, "genMoveXY_Win", info->genMoveXY_Win);
        info->exShow_Fail = JsonReads::ToTextListIfKey(value, "exShow_Fail", info->exShow_Fail);
        info->exShow_Win = JsonReads::ToTextListIfKey(value, "exShow_Win", info->exShow_Win);
        info->caseWinVal = JsonReads::ToIntIfKey(value, "caseWinVal", info->caseWinVal);
        info->caseFailVal = JsonReads::ToIntIfKey(value, "caseFailVal", info->caseFailVal);
    }
    // Tested after reading, so an absent key and a written 15 are treated alike, while 14 or 16
    // stays as the stage set it. An extra of 5 makes 20, and a record saved with 20 gains nothing
    // more when read again.
    if (addVip && info->maxRoundNum_Fail == 15) {
        const JsonData extra = BasicCFG::GetCfgJson("public", "vip_addMaxRoundNum");
        // Without the array nothing is added.
        if (!extra.IsNull() && extra.IsArray() && extra.Count() > 0)
            info->maxRoundNum_Fail += BasicCFG::GetVipIndexInt(extra, RBasic::GetVip());
    }
    return info;
}

}  // namespace tez
