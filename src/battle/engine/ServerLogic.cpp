/*
 * Checks battle orders and applies them to warData, the battle copy that the handlers share.
 * StartGame fills it, Move marks a general as done, and a step ends through RoundOverRun, reached
 * either from an explicit order or from CaseRoundStep once the whole team is done. RoundOverRun
 * advances the step, gives the next team its actions back and lets reinforcements in through
 * CaseFriendly, collecting the results in the order they happen. Story calls change warData and
 * the board's copy separately. Until a battle is set, Move, RoundOver and CaseRoundStep return
 * null.
 */
#include "battle/engine/ServerLogic.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/SkillLogic.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/internal/OrderKeys.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using battle::internal::IntKey;
using battle::internal::Refuse;
using TezJson::JsonData;

namespace {

// A joining general whose x or y equals this has no cell of its own yet; CaseCreatGen then picks
// one from entranceGrid.
constexpr int kUnsetCell = -999;

// nowRound and teamIndex of the order against the engine's; logs the mismatch.
bool SameStep(int nowRound, int teamIndex, const JsonData& order, const WarData& war, std::string_view who) {
    // nowRoundStep is also the index of the team whose turn it is, so this refuses both an order
    // from an earlier round and one from a team not on turn.
    if (nowRound == war.nowRound && teamIndex == war.nowRoundStep) return true;
    Logger::Error("{0} nowRound或teamIndex错误：nowRound({1}) nowRoundStep({2}){3}", who, war.nowRound,
                  war.nowRoundStep, order.ToJson());
    return false;
}

// A living general of a side other than `teamIndex` standing on the cell: the board's reach lets
// a general walk through its teammates, not through other sides.
bool OtherSideOn(const WarData& war, GridCell cell, int teamIndex) {
    for (int t = 0; t < static_cast<int>(war.teamList.size()); ++t) {
        if (t == teamIndex || !war.teamList[t]) continue;
        for (const GenDataPtr& gen : war.teamList[t]->genList)
            if (gen && gen->XY == cell) return true;
    }
    return false;
}

// The route as cells, destination first; none when an entry is not an {"x", "y"} of integers.
std::optional<std::vector<GridCell>> ReadRoute(const JsonData& list) {
    // An empty list gives an empty route, which Move accepts as staying put; nullopt is kept for a
    // malformed entry, and one bad entry rejects the whole route.
    std::vector<GridCell> route;
    for (int i = 0; i < list.Count(); ++i) {
        const JsonData cell = list[i];
        // Each member read once: every try's route is read so.
        const JsonData x = battle::internal::Member(cell, "x");
        if (x.IsNull() || !x.IsInt()) return std::nullopt;
        const JsonData y = battle::internal::Member(cell, "y");
        if (y.IsNull() || !y.IsInt()) return std::nullopt;
        route.push_back(GridCell{x.GetInt(), y.GetInt()});
    }
    return route;
}

// True at a distance of exactly one along one axis: (2,3) to (2,4) passes, while (2,3) to (3,4)
// and a repeated (2,3) fail.
bool OneOrthogonalStep(GridCell a, GridCell b) {
    return (a.x == b.x && std::abs(a.y - b.y) == 1) || (a.y == b.y && std::abs(a.x - b.x) == 1);
}

// A new general of a joining list, or none (logged) when its JSON does not read or names a
// team the battle does not have.
GenDataPtr ReadJoiningGen(const JsonData& genJson, const WarData& war) {
    GenDataPtr gen;
    try {
        gen = GenData::GetGen(genJson, 1, 1, 1, 1, 1, 1);
    } catch (const std::exception& e) {
        Logger::Error("joining general unreadable ({0}): {1}", e.what(), genJson.ToJson());
        return nullptr;
    }
    // Callers index teamList with gen->flag unchecked, so a flag off the list and an empty slot
    // must both be ruled out here.
    if (!gen || gen->flag < 0 || gen->flag >= static_cast<int>(war.teamList.size()) ||
        !war.teamList[gen->flag]) {
        Logger::Error("joining general of no team: {0}", genJson.ToJson());
        return nullptr;
    }
    return gen;
}

void MoveOffTakenCell(GenData& gen, const WarData& war) {
    if (auto cell = BasicDataLogic::GetCoincideXY(gen.XY.x, gen.XY.y, war, false)) gen.XY = *cell;
}

// Compares the serialized text, so the type counts too: the number 7 and the string "7" differ.
bool SameText(const JsonData& a, const JsonData& b) {
    return a.ToJson() == b.ToJson();
}

}  // namespace

// Makes every check before the first write to the general's facing, cell and isRun, so a refused
// order leaves them as they were. The route lists the destination first and is therefore walked
// from its last entry, starting at the general's present cell.
JsonData ServerLogic::Move(const JsonData& jsonData) {
    // Each member read once: every try's move is read so.
    using battle::internal::Member;
    const JsonData round = Member(jsonData, "nowRound"), teamKey = Member(jsonData, "teamIndex"),
                   genKey = Member(jsonData, "genIndex"), routeList = Member(jsonData, "moveRouteList");
    if (round.IsNull() || !round.IsInt() || teamKey.IsNull() || !teamKey.IsInt() || genKey.IsNull() ||
        !genKey.IsInt() || routeList.IsNull() || !routeList.IsArray()) {
        Refuse("ServerLogic.Move缺少必要节点：", jsonData);
        return nullptr;
    }
    if (!warData) return nullptr;
    WarData& war = *warData;
    // The step index comes from the engine, but a team slot may still be empty; an index off the
    // list is refused like a bad skill order instead of reading past it.
    const int teamIndex = teamKey.GetInt();
    if (!SameStep(round.GetInt(), teamIndex, jsonData, war, "ServerLogic.Move")) return nullptr;
    const int genIndex = genKey.GetInt();
    const TeamDataPtr team = teamIndex >= 0 && teamIndex < static_cast<int>(war.teamList.size())
                                 ? war.teamList[teamIndex]
                                 : nullptr;
    if (!team || genIndex < 0 || genIndex >= static_cast<int>(team->genList.size()) ||
        !team->genList[genIndex]) {
        Refuse("ServerLogic.Move genIndex 越界 ", jsonData);
        return nullptr;
    }
    const GenDataPtr gen = team->genList[genIndex];
    if (gen->isRun) {
        Refuse("ServerLogic.Move 该武将已经行动过了：", jsonData);
        return nullptr;
    }
    const auto route = ReadRoute(routeList);
    if (!route) {
        Refuse("行走轨迹有问题，x与y没有一个相等，说明不是一步步走的：", jsonData);
        return nullptr;
    }
    // An empty route skips cost, facing and position; the general is still marked as moved below.
    if (!route->empty()) {
        int points = 0;
        try {
            points = BasicDataLogic::GetStepNum(*gen);
        } catch (const std::exception&) {
            Refuse("ServerLogic.Move 移动消耗对不陇，不能行走：", jsonData);
            return nullptr;
        }
        GridCell prev = gen->XY;
        for (int i = static_cast<int>(route->size()) - 1; i >= 0; --i) {
            const GridCell cell = (*route)[i];
            if (!OneOrthogonalStep(prev, cell)) {
                Refuse("行走轨迹有问题，x与y没有一个相等，说明不是一步步走的：", jsonData);
                return nullptr;
            }
            // Each entered cell is paid for, the starting cell is not. With 5 points and costs of
            // 2 and 3 the rest is 0, which is still allowed; a further cell costing 1 gives -1 and
            // is refused.
            points -= BasicDataLogic::GetUseStepNum(war, cell.x, cell.y);
            if (points < 0) {
                Refuse("ServerLogic.Move 移动消耗对不陇，不能行走：", jsonData);
                return nullptr;
            }
            // No walk the board offers passes a blocked cell, a blocking object or another side's
            // general: such a route is refused, under its own message since its cost may be
            // fine. The destination's general is reported below with its id.
            if (BasicDataLogic::CaseBlock(war, cell.x, cell.y) ||
                SpecialObjectInfo::CaseBlock(cell.x, cell.y) ||
                (i > 0 && OtherSideOn(war, cell, teamIndex))) {
                Refuse("ServerLogic.Move the route passes a blocked cell: ", jsonData);
                return nullptr;
            }
            prev = cell;
        }
        const GridCell dest = route->front();
        if (const GenDataPtr holder = BasicDataLogic::GetGenData(dest.x, dest.y, war)) {
            Logger::Error("ServerLogic.Move 目标位置已有武将：id({0}){1}", holder->id, jsonData.ToJson());
            return nullptr;
        }
        // The general ends up facing along its last step, so the previous cell is the second
        // entry, or the starting cell for a one-cell route. XY must be read before it is
        // overwritten below.
        const GridCell from = route->size() >= 2 ? (*route)[1] : gen->XY;
        gen->CaseToward(platform::Vector3{static_cast<float>(from.x), 0, static_cast<float>(from.y)},
                        platform::Vector3{static_cast<float>(dest.x), 0, static_cast<float>(dest.y)});
        gen->XY = dest;
    }
    gen->isRun = true;
    return jsonData;
}

// Unlike CaseRoundStep, this does not ask whether the generals have moved, so a team can end its
// step early. Round and team must still match, which stops a repeated order from ending the
// following step as well.
JsonData ServerLogic::RoundOver(const JsonData& jsonData) {
    if (!IntKey(jsonData, "nowRound") || !IntKey(jsonData, "teamIndex")) {
        Refuse("ServerLogic.RoundOver缺少必要节点：", jsonData);
        return nullptr;
    }
    if (!warData || !SameStep(jsonData["nowRound"].GetInt(), jsonData["teamIndex"].GetInt(), jsonData,
                              *warData, "ServerLogic.RoundOver"))
        return nullptr;
    return RoundOverRun();
}

// A stepping team whose slot is empty, or whose list holds no general, has nobody left to wait
// for, so its step ends at once.
JsonData ServerLogic::CaseRoundStep() {
    if (!warData) return nullptr;
    const WarData& war = *warData;
    if (war.nowRoundStep >= 0 && war.nowRoundStep < static_cast<int>(war.teamList.size()) &&
        war.teamList[war.nowRoundStep]) {
        for (const GenDataPtr& gen : war.teamList[war.nowRoundStep]->genList)
            if (gen && !gen->isRun) return nullptr;
    }
    return RoundOverRun();
}

// The order of the stages follows from the state they read: afterRound runs while nowRoundStep
// still names the finishing team, and everything after the increment concerns the next one.
// Without a battle the array is empty.
JsonData ServerLogic::RoundOverRun() {
    JsonData results = JsonData::NewArray();
    if (!warData) return results;
    WarData& war = *warData;
    auto append = [&results](const JsonData& r) {
        if (!r.IsNull()) results.AddJsonData(r);
    };
    append(WarChess::SkillLogic::GetFullSkillData_Effectivepoint("afterRound", war.nowRoundStep, 0, 0));
    war.nowRoundStep += 1;
    // The round counts up when the last team's step is over. With two teams, round 3 step 1
    // becomes step 2, which wraps to round 4 step 0; round 3 step 0 merely becomes step 1.
    if (war.nowRoundStep >= static_cast<int>(war.teamList.size())) {
        war.nowRound += 1;
        war.nowRoundStep = 0;
    }
    if (war.nowRoundStep < static_cast<int>(war.teamList.size()) && war.teamList[war.nowRoundStep]) {
        for (const GenDataPtr& gen : war.teamList[war.nowRoundStep]->genList) {
            if (!gen) continue;
            // A stunned general starts the step already marked as moved and attacked, so
            // CaseRoundStep does not wait for it; a team stunned as a whole can have its step
            // ended at once.
            const bool stunned = BasicDataLogic::CaseGenVertigo(*gen);
            gen->isRun = stunned;
            gen->isAtt = stunned;
        }
    }
    JsonData round = JsonData::NewObject();
    round.SetString("t", "round");
    round.SetInt("nowRound", war.nowRound);
    round.SetInt("nowRoundStep", war.nowRoundStep);
    results.AddJsonData(round);
    append(WarChess::SkillLogic::GetFullSkillData_Effectivepoint("beforeRound", war.nowRoundStep, 0, 0));
    // Reinforcements join after the beforeRound pass and before fightStart, so only the latter
    // finds them in the battle. nowRound and nowRoundStep are already those of the new step, which
    // the joinRound and joinFlag conditions rely on.
    CaseFriendly(results, war);
    append(WarChess::SkillLogic::GetFullSkillData_Effectivepoint("fightStart", war.nowRoundStep, 0, 0));
    return results;
}

// A coroutine: taking the order by value keeps it in the coroutine's own frame across the wait for
// the next frame. Each early return comes before SetWarData and so leaves the running battle in
// place.
platform::Routine ServerLogic::StartGame(JsonData jsonData) {
    if (jsonData.IsNull() || !jsonData.IsObject()) co_return;
    const JsonData idValue = jsonData.ContainsKey("stageID") ? jsonData["stageID"] : JsonData(nullptr);
    const std::string stageID = !idValue.IsNull() && idValue.IsString() ? idValue.ToString() : std::string();
    if (stageID == BasicDataLogic::ResumeWarData) {
        // Nothing to resume without a battle: the order goes back without "stage".
        if (warData) jsonData.SetJsonData("stage", warData->GetJson());
        co_return;
    }
    loadStageJson = jsonData;
    // An order that brings its own "stage" uses neither the barriers table nor the test team.
    if (!jsonData.ContainsKey("stage")) {
        loadStageDone = false;
        loadTeamDone = true;
        const JsonData barriers = GameCFG::GetConfig("barriers");
        // No id names no entry: nothing is built, as for an unknown id.
        if (stageID.empty() || barriers.IsNull() || !barriers.IsObject() || !barriers.ContainsKey(stageID))
            co_return;
        // MergeFightTeam writes into the stage, so it gets a clone; otherwise the merge could
        // alter the config entry and show up in the next start of that stage.
        jsonData.SetJsonData("stage", TezJson::JsonObjectUtils::Clone(barriers[stageID]));
        loadStageDone = true;
        while (!(loadStageDone && loadTeamDone)) co_await platform::NextFrame();
        MergeFightTeam(jsonData["stage"]);
    }
    JsonData stage = jsonData["stage"];
    if (stage.IsNull() || !stage.IsObject()) {
        Logger::Error("startGame stage is not an object: {0}", jsonData.ToJson());
        co_return;
    }
    try {
        WarData::CaseGenListAdd(stage);
        WarDataPtr war = WarData::GetWarData(stage, false);
        // Set only after the read, so a stage that throws while being read is logged and the
        // previous battle stays.
        SetWarData(war);
        war->InitToward();
    } catch (const std::exception& e) {
        Logger::Error("startGame stage unreadable ({0}): {1}", e.what(), jsonData.ToJson());
    }
}

void ServerLogic::SetWarData(const WarDataPtr& data) {
    warData = data;
}

void ServerLogic::SetActionList(const JsonData& result) {
    if (!warData || warData->noReplay) return;
    warData->actionList.push_back(result);
}

// Each general joins its team before the next entry is read, so later entries already find the
// earlier ones in war when their hash and cell are chosen. An unusable entry is skipped without
// stopping the rest.
void ServerLogic::CaseCreatGen(JsonData returnDatas, WarData& war, const JsonData& genListJson,
                               const std::string& showName, bool stepByStepCreat, bool caseCoincide,
                               bool inReplayList) {
    if (genListJson.IsNull() || !genListJson.IsArray()) return;
    JsonData created = JsonData::NewArray();
    for (int i = 0; i < genListJson.Count(); ++i) {
        JsonData entry = genListJson[i];
        if (entry.IsNull() || !entry.IsObject()) continue;
        // A missing key sets no condition. A joinRound must be an integer equal to nowRound: with
        // 3, the entry is passed over in round 2 and in round 4 alike, so a missed round is not
        // made up later.
        if (entry.ContainsKey("joinRound") &&
            (!IntKey(entry, "joinRound") || entry["joinRound"].GetInt() != war.nowRound))
            continue;
        if (entry.ContainsKey("joinFlag")) {
            if (!IntKey(entry, "joinFlag") || entry["joinFlag"].GetInt() != war.nowRoundStep) continue;
            // Set before ReadJoiningGen, so that the general is built for the stepping team
            // whatever flag the entry had.
            entry.SetInt("flag", war.nowRoundStep);
        }
        const GenDataPtr gen = ReadJoiningGen(entry, war);
        if (!gen) continue;
        gen->hash = BasicDataLogic::GetNewHash(war, gen->flag);
        entry.SetInt("hash", gen->hash);
        if (!showName.empty()) gen->showName = showName;
        if ((gen->XY.x == kUnsetCell || gen->XY.y == kUnsetCell) && !war.entranceGrid.IsNull() &&
            war.entranceGrid.IsArray() && war.entranceGrid.Count() > 0) {
            // The last entrance is the fallback. If the first of three cells is held and the
            // second free, the second is chosen; if all are held, the third is, and caseCoincide
            // can then move the general off it.
            JsonData chosen = war.entranceGrid[war.entranceGrid.Count() - 1];
            for (int k = 0; k < war.entranceGrid.Count(); ++k) {
                const JsonData cell = war.entranceGrid[k];
                if (IntKey(cell, "x") && IntKey(cell, "y") &&
                    !BasicDataLogic::GetGenData(cell["x"].GetInt(), cell["y"].GetInt(), war)) {
                    chosen = cell;
                    break;
                }
            }
            if (IntKey(chosen, "x") && IntKey(chosen, "y")) {
                gen->XY = GridCell{chosen["x"].GetInt(), chosen["y"].GetInt()};
                if (IntKey(chosen, "toward")) gen->toward = chosen["toward"].GetInt();
            }
        }
        if (caseCoincide) MoveOffTakenCell(*gen, war);
        war.teamList[gen->flag]->genList.push_back(gen);
        // Serialized last, so the record carries the final hash, name and cell.
        created.AddJsonData(gen->GetJson(true));
    }
    if (created.Count() > 0) CreatGenReturnData(returnDatas, created, stepByStepCreat, inReplayList);
}

void ServerLogic::CreatGenReturnData(JsonData returnDatas, JsonData genList, bool stepByStepCreat,
                                     bool inReplayList) {
    if (returnDatas.IsNull()) return;
    JsonData join = JsonData::NewObject();
    join.SetString("t", "joinGen");
    join.SetJsonData("genList", genList);
    join.SetInt("stepByStepCreat", stepByStepCreat ? 1 : 0);
    if (inReplayList) join.SetInt("inReplayList", 1);
    returnDatas.AddJsonData(join);
}

// Has no join conditions and no entrance choice, unlike CaseCreatGen: each readable entry joins
// now, on its own cell or the one MoveOffTakenCell finds.
void ServerLogic::CreatSingleGen(JsonData returnDatas, WarData& war,
                                 const std::vector<CreatGenSkillData>& list) {
    JsonData created = JsonData::NewArray();
    for (const CreatGenSkillData& entry : list) {
        const GenDataPtr gen = ReadJoiningGen(entry.genJson, war);
        if (!gen) continue;
        gen->hash = BasicDataLogic::GetNewHash(war, gen->flag);
        if (!entry.showName.empty()) gen->showName = entry.showName;
        MoveOffTakenCell(*gen, war);
        war.teamList[gen->flag]->genList.push_back(gen);
        if (!returnDatas.IsNull()) created.AddJsonData(gen->GetJson(true));
    }
    if (!returnDatas.IsNull()) CreatGenReturnData(returnDatas, created, false, true);
}

void ServerLogic::CaseFriendly(JsonData returnDatas, WarData& war) {
    const JsonData add = war.additional;
    if (add.IsNull() || !add.IsObject() || !add.ContainsKey("friendlyJson")) return;
    const JsonData friendly = add["friendlyJson"];
    if (friendly.IsNull() || !friendly.IsObject()) return;
    std::string name;
    if (add.ContainsKey("rid") && friendly.ContainsKey("rid")) {
        // Equal rids mean no reinforcement at all, not merely no name. If either rid is absent,
        // the generals join without a display name from here.
        if (SameText(add["rid"], friendly["rid"])) return;
        const JsonData nick = friendly.ContainsKey("nick") ? friendly["nick"] : JsonData(nullptr);
        // The nick is another player's text and goes into rich text.
        if (!nick.IsNull() && nick.IsString())
            name = "<color=#" + std::string(WarBasicCfg::fightFriendNickColor) + ">" +
                   LanguageCFG::EscapeMarkup(nick.ToString()) + "</color>";
    }
    if (!friendly.ContainsKey("genList")) return;
    CaseCreatGen(returnDatas, war, friendly["genList"], name, false, true, true);
}

// Each rule is applied to the engine's copy and to the board's, and either may be absent. ruleName
// and teamIndex are required; a missing id becomes empty text, which selects the whole team.
void ServerLogic::StoryCallLogic(const JsonData& jsonData) {
    if (battle::internal::Member(jsonData, "ruleName").IsNull() ||
        battle::internal::Member(jsonData, "teamIndex").IsNull()) {
        Logger::Error("StoryCallLogic执行节点不全：{0}",
                      jsonData.IsNull() ? std::string("null") : jsonData.ToJson());
        return;
    }
    const std::string rule = jsonData["ruleName"].ToText();
    const int teamIndex = jsonData["teamIndex"].ToInt();
    const JsonData id = battle::internal::Member(jsonData, "id");
    const std::string genID = id.IsNull() ? std::string() : id.ToText();
    const WarDataPtr board = BattleServices::boardWarData();
    if (rule == "lifeRatio") {
        const JsonData v = battle::internal::Member(jsonData, "val");
        const float val = v.IsNull() ? 0.0f : v.ToFloat();
        if (warData) SCL_LifeRatio(*warData, teamIndex, val, genID, false);
        if (board) SCL_LifeRatio(*board, teamIndex, val, genID, true);
    } else if (rule == "disappear" || rule == "disappearToLive") {
        const bool toLive = rule == "disappearToLive";
        if (warData) SCL_Disappear(*warData, teamIndex, genID, false, toLive);
        if (board) SCL_Disappear(*board, teamIndex, genID, true, toLive);
    } else {
        Logger::Error("StoryCallLogic未支持指令：{0}", rule);
    }
}

// Scales the present life, not a maximum, and cuts the fraction: 250 at 0.5 gives 125. The floor
// of 1 keeps a general alive where 3 at 0.25 would be cut to 0. A team index off the list or an
// empty slot is ignored.
void ServerLogic::SCL_LifeRatio(WarData& war, int teamIndex, float val, const std::string& genID, bool ref) {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(war.teamList.size()) || !war.teamList[teamIndex])
        return;
    const std::vector<GenDataPtr>& gens = war.teamList[teamIndex]->genList;
    for (auto it = gens.rbegin(); it != gens.rend(); ++it) {
        const GenDataPtr& gen = *it;
        if (!gen || (!genID.empty() && gen->id != genID)) continue;
        gen->life = std::max(1, NumberUtils::TruncToInt(static_cast<float>(gen->life) * val));
        if (ref) ClientToServer::boardHighlightGen(gen->hash, true);
    }
}

// On the engine's copy a matching general leaves genList at once; on the board's copy this loop
// erases nothing and hands the general to boardGenDie instead.
void ServerLogic::SCL_Disappear(WarData& war, int teamIndex, const std::string& genID, bool ref,
                                bool toLive) {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(war.teamList.size()) || !war.teamList[teamIndex])
        return;
    TeamData& team = *war.teamList[teamIndex];
    // From the end, so removing a general keeps the indexes still to visit.
    for (int i = static_cast<int>(team.genList.size()) - 1; i >= 0; --i) {
        // A copy of the pointer, not a reference: the erase below shifts the list, and the general
        // must outlive its slot.
        const GenDataPtr gen = team.genList[i];
        if (!gen || (!genID.empty() && gen->id != genID)) continue;
        gen->life = 0;
        gen->DisCanSel();
        if (ref) {
            ClientToServer::boardGenDie(gen, toLive);
            continue;
        }
        // With toLive the general leaves the team without being listed in dieGenList; the erase
        // happens either way.
        if (!toLive) team.dieGenList.push_back(gen);
        team.genList.erase(team.genList.begin() + i);
    }
}

}  // namespace tez
