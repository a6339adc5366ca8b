#include "battle/engine/ai/WarChessCombatEvaluation.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "battle/board/MapLogic.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/EndJudgment.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "battle/engine/ai/WarChessAI.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/state/ProgramState.h"
#include "net/ByteArray.h"
#include "platform/frame/Engine.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez {

using TezJson::JsonData;

namespace {

constexpr int kMaxBattles = 5;

float ElapsedSeconds() {
    const int64_t now = platform::Engine::Clock().MonotonicNanoseconds();
    return static_cast<float>(static_cast<double>(now - WarChessCombatEvaluation::startTime) * 1e-9);
}

// A replay plays only its recorded orders: the board's dispatcher drops every other one, so the
// round-over orders of a simulation never land and its battle would never end.
void RefuseReplay(const WarChessCombatEvaluation::WarDataPtr& warData) {
    if (warData && warData->isRePlay)
        throw InvalidOperationException("WarChessCombatEvaluation: a replay battle cannot be evaluated");
}

// An entrance cell {"x", "y"} of integers, or nothing for a malformed entry.
bool EntranceCell(const JsonData& grid, int index, GridCell& cell) {
    if (grid.IsNull() || !grid.IsArray() || index >= grid.Count()) return false;
    const JsonData entry = grid[index];
    if (entry.IsNull() || !entry.IsObject() || !entry.ContainsKey("x") || !entry.ContainsKey("y"))
        return false;
    const JsonData x = entry["x"], y = entry["y"];
    if (x.IsNull() || y.IsNull() || !x.IsInt() || !y.IsInt()) return false;
    cell = GridCell{x.GetInt(), y.GetInt()};
    return true;
}

// Generals of the running team step that a decision left unmoved on their cell (the engine
// refused what the AI chose): not handed to the AI again in this step, which would never end.
std::vector<int>& StuckGenHashes() {
    static ProgramState<std::vector<int>> hashes{"WarChessCombatEvaluation.hashes"};
    return hashes;
}

bool IsStuck(int hash) {
    const std::vector<int>& stuck = StuckGenHashes();
    return std::find(stuck.begin(), stuck.end(), hash) != stuck.end();
}

// The general DefSelectGenRun handed to the AI last, as it stood before the decision.
struct LastPick {
    int hash = 0;
    GridCell xy{0, 0};
    // A skill used in place (one that lets the general act again) shows here.
    std::array<int, 4> skillRunRound{};
};
ProgramState<LastPick> lastPick{"WarChessCombatEvaluation.lastPick"};

}  // namespace

void WarChessCombatEvaluation::CombatEvaluation_Start(const WarDataPtr& warData,
                                                      std::function<void(int)> callBack) {
    RefuseReplay(warData);
    CombatEvaluation_Stop();
    callBackFun = std::move(callBack);
    resultArr.clear();
    startTime = platform::Engine::Clock().MonotonicNanoseconds();
    CombatEvaluation_Start_Run(warData);
}

void WarChessCombatEvaluation::CombatEvaluation_Stop() {
    combatEvaluationCor.Stop();
}

void WarChessCombatEvaluation::CombatEvaluation_Start_Run(const WarDataPtr& warData) {
    RefuseReplay(warData);
    const float elapsed = ElapsedSeconds();
    const int limit = creatReviewData ? 1 : kMaxBattles;
    if (warData && elapsed <= WarBasicCfg::CombatEvaluationMaxTime &&
        static_cast<int>(resultArr.size()) < limit) {
        platform::RoutineHandle handle =
            platform::RoutineHost::Persistent().Start(CombatEvaluationIE(warData));
        // A battle decided before its first wait has already run its end (and started the next
        // battle, whose handle is kept by now): only a battle still running is kept here.
        if (handle.IsRunning()) combatEvaluationCor = std::move(handle);
        return;
    }
    Logger::Warning("战斗生成，耗时：{0}", elapsed);
    const int grade = GetAverageGrade(resultArr);
    if (callBackFun) callBackFun(grade);
}

platform::Routine WarChessCombatEvaluation::CombatEvaluationIE(WarDataPtr warData) {
    WarDataPtr war = GetEntranceWarData(warData->Clone(false));
    const float startLife[2] = {GetTeamLife(*war, 0), GetTeamLife(*war, 1)};
    // The copy goes back to the pool at its first step end and may be reused: read it now.
    const int user = war->userTeamIndex;

    ServerLogic::SetWarData(war);
    MapLogic::SetWarData(war);
    MapLogic::Init();
    WarChessAI::isOnlyDataRun = true;
    war = nullptr;

    while (true) {
        endIndex = 0;
        TeamRun();
        if (endIndex != 0) break;
        const WarDataPtr previous = ServerLogic::warData;
        WarChessAI::TestSkill(previous, MapLogic::GetRoundOverJson(*previous));
        MapLogic::SetWarData(ServerLogic::warData);
        WarData::DisWarData(previous);
        co_await platform::NextFrame();
    }

    WarData& engine = *ServerLogic::warData;
    JsonData replay(nullptr);
    if (creatReviewData) {
        ServerLogic::SetActionList(EndJudgment::GetGameOverData(endIndex, endType));
        replay = engine.GetRePlayJson();
    }

    const int enemy = 1 - user;
    const auto startOf = [&](int team) { return team == 0 || team == 1 ? startLife[team] : 0.0f; };
    const float score = GetScore(endIndex, startOf(user), GetTeamLife(engine, user), startOf(enemy),
                                 GetTeamLife(engine, enemy));
    const int grade = GetGrade(score);

    if (!replay.IsNull()) {
        replay.SetInt("scoreType", grade);
        replay.SetInt("endIndex", endIndex);
        reviewJsonData = replay;
        WorldMapPVEModBase::rePlayStr = ByteArray::GetCompressString(replay);
        reviewData = replay.ToJson();
    }

    WarChessAI::isOnlyDataRun = false;
    // Forget this routine without stopping it: it ends on its own right after the call below.
    combatEvaluationCor.Detach();
    resultArr.push_back(grade);
    CombatEvaluation_Start_Run(warData);
}

void WarChessCombatEvaluation::TeamRun() {
    StuckGenHashes().clear();
    while (true) {
        const WarData& battle = *ServerLogic::warData;
        const int index = EndJudgment::CaseEndJudgment(battle, battle.endJudgmentInfo.get());
        if (index != 0) {
            endIndex = index;
            endType = EndJudgment::endType;
            return;
        }
        if (!CaseDefSelectGenRun(false) && !CaseDefSelectGenRun(true)) return;
    }
}

bool WarChessCombatEvaluation::CaseDefSelectGenRun(bool caseAI) {
    const WarDataPtr board = MapLogic::warData;
    if (!board) return false;
    const TeamData* team = board->TeamAt(board->nowRoundStep);
    if (team == nullptr) return false;
    const int step = board->nowRoundStep;
    if (!DefSelectGenRun(*team, caseAI, board)) return false;
    const TeamData* now = ServerLogic::warData ? ServerLogic::warData->TeamAt(step) : nullptr;
    const GenDataPtr gen = now ? now->GetGenDataInGenList(lastPick.hash) : nullptr;
    if (gen && !gen->isRun && gen->XY == lastPick.xy && gen->skillRunRound == lastPick.skillRunRound) {
        Logger::Error("WarChessCombatEvaluation: the decision for general {0} played nothing", gen->id);
        StuckGenHashes().push_back(lastPick.hash);
    }
    // Data-only decisions replace the engine's battle object.
    MapLogic::SetWarData(ServerLogic::warData);
    return true;
}

bool WarChessCombatEvaluation::DefSelectGenRun(const TeamData& teamData, bool caseAI,
                                               const WarDataPtr& warData) {
    const std::vector<int> list = MapLogic::DefSelectGenList(
        teamData, caseAI, true, &WarChessAI::CaseAtTheEndSkillList,
        [](const GenData& gen) { return IsStuck(gen.hash); }, tmpGenIndexArrLen);
    if (list.empty()) return false;
    const int first = list[0];
    lastPick = {teamData.genList[first]->hash, teamData.genList[first]->XY,
                teamData.genList[first]->skillRunRound};
    if (caseAIForTests)
        caseAIForTests(warData, first, false);
    else
        WarChessAI::CaseAI(warData, first, false);
    return true;
}

WarChessCombatEvaluation::WarDataPtr WarChessCombatEvaluation::GetEntranceWarData(const WarDataPtr& warData) {
    if (!warData || warData->isEntrance != 0) return warData;
    WarData& war = *warData;
    if (const TeamData* user = war.TeamAt(war.userTeamIndex)) {
        for (int i = 0; i < static_cast<int>(user->genList.size()); ++i) {
            GenData* gen = user->genList[i].get();
            GridCell cell{0, 0};
            // NPC generals keep their cells; a missing entrance cell keeps the general's too.
            if (gen == nullptr || gen->isNPC || !EntranceCell(war.entranceGrid, i, cell)) continue;
            gen->XY = cell;
        }
    }
    BasicDataLogic::EntranceDoneCase(war);
    war.isEntrance = 1;
    ServerLogic::SetWarData(warData);
    if (creatReviewData) {
        MapLogic::SetWarData(warData);
        const JsonData entrance = ClientToServer::GetEntranceJson();
        ServerLogic::SetActionList(entrance[0]);
    }
    // What the dispatcher does while isAITest is set, called directly so that a replay shown
    // on the board cannot swallow the order.
    ServerLogic::isAITest = true;
    ClientToServer::TakeOrdersRun(ClientToServer::GetInitGameJson());
    return warData;
}

float WarChessCombatEvaluation::GetScore(int index, float userStartLife, float userEndLife,
                                         float enemyStartLife, float enemyEndLife) {
    if (index == 1) return 60.0f + 40.0f * (userEndLife / userStartLife);
    return 60.0f - 60.0f * (enemyEndLife / enemyStartLife);
}

int WarChessCombatEvaluation::GetGrade(float s) {
    if (s >= 90) return 2;
    if (s >= 75) return 1;
    if (s >= 65) return 0;
    if (s >= 45) return -1;
    if (s >= 30) return -2;
    return -3;  // also NaN, which fails every comparison
}

int WarChessCombatEvaluation::GetAverageGrade(const std::vector<int>& grades) {
    // No battle was played (no battle given): the lowest grade, as for a score that is no number.
    if (grades.empty()) return -3;
    float sum = 0;
    for (int g : grades) sum += static_cast<float>(g + 5);
    const float average = sum / static_cast<float>(grades.size()) + 0.2f;
    return NumberUtils::TruncToInt(average) - 5;
}

float WarChessCombatEvaluation::GetTeamLife(const WarData& warData, int teamIndex) {
    const TeamData* team = warData.TeamAt(teamIndex);
    if (team == nullptr) return 0;
    float life = 0;
    for (const GenDataPtr& gen : team->genList) {
        if (gen) life += static_cast<float>(gen->life);
    }
    return life;
}

}  // namespace tez
