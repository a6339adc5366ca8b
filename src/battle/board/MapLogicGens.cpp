// The generals' board objects, reinforcements, the board's result log and the replay start, and
// the battle's tear-down. The objects are made and released by the view; their placement is the
// board's.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarBasicCfg.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;

namespace {

// The general of a "joinGen" entry, or none (logged) for an entry that does not read, names no
// side of the board's copy, or is already there: when the board and the engine share one battle
// the engine has added it before the result plays.
GenDataPtr JoiningGen(const JsonData& entry, const WarData& war) {
    GenDataPtr gen;
    // An entry that throws is dropped here, so the remaining generals of the same result still
    // join.
    try {
        gen = GenData::GetGen(entry, 1, 1, 1, 1, 1, 1);
    } catch (const std::exception& e) {
        Logger::Error("[MapLogic] joinGen entry does not read ({0}): {1}", e.what(),
                      entry.IsNull() ? std::string("null") : entry.ToJson());
        return nullptr;
    }
    if (!gen) return nullptr;
    // This check is what lets JoinGen index teamList with gen->flag without testing it again.
    const TeamData* team = war.TeamAt(gen->flag);
    if (team == nullptr) {
        Logger::Error("[MapLogic] joinGen general {0} names no side: {1}", gen->id, gen->flag);
        return nullptr;
    }
    // Compared by hash, not id, so a second general with the same id can still join.
    if (team->GetGenDataInGenList(gen->hash)) {
        Logger::Warning("[MapLogic] joinGen general {0} ({1}) is on the board already", gen->id, gen->hash);
        return nullptr;
    }
    return gen;
}

}  // namespace

// Makes the missing board objects for all sides. The list is taken by value, so the teams stay
// alive and the outer loop stays fixed across the waits.
platform::Routine MapLogic::CreatItem(std::vector<TeamDataPtr> teamList, bool setPosToCenter, bool showFx) {
    for (size_t i = 0; i < teamList.size(); ++i) {
        const TeamDataPtr& team = teamList[i];
        if (!team) continue;
        // By index: the list may grow while the camera waits.
        for (size_t j = 0; j < team->genList.size(); ++j) {
            const GenDataPtr gen = team->genList[j];
            // Generals that already have an object are passed over, which lets JoinGen hand in the
            // full team list for each newcomer.
            if (!gen || !gen->itemObj.expired()) continue;
            View().CreatGenObj(gen, showFx);
            // The tip's name carries side and list position: the third general of side 0 gets
            // "fightTeamTip|0_2". It is made before SetGenPos, which refreshes the click rectangle
            // only once itemDicObj is set.
            if (platform::SceneObject* object = AliveObject(gen->itemObj))
                gen->itemDicObj = initFightTeamTip(
                    std::string(ZRPathData::clickRectPath),
                    "fightTeamTip|" + std::to_string(i) + "_" + std::to_string(j), object, *gen);
            SetGenPos(*gen, gen->XY.x, gen->XY.y, 0);
            gen->SetToward();
            // The pause belongs to the camera move; without centring, or with creatGenNoCam set,
            // the loop runs through without waiting.
            if (setPosToCenter && !creatGenNoCam) {
                View().CenterOn(*gen, false);
                co_await platform::WaitSeconds(0.4);
            }
        }
    }
}

// Adds the reinforcements either one at a time, each with effect, camera and pause, or as a batch
// with one pause at the end.
platform::Routine MapLogic::JoinGen(JsonData jsonData) {
    if (!warData || jsonData.IsNull() || !jsonData.IsObject()) co_return;
    const bool stepByStepCreat = TezJson::JsonReads::IntIfNumber(jsonData, "stepByStepCreat", 0) != 0;
    const JsonData genList = jsonData.ContainsKey("genList") ? jsonData["genList"] : JsonData(nullptr);
    const int count = genList.IsNull() || !genList.IsArray() ? 0 : genList.Count();
    for (int i = 0; i < count; ++i) {
        // The battle may be torn down while a general waits.
        if (!warData) co_return;
        // Holds the battle through the waits below, even if ClearWarData lets go of warData
        // meanwhile.
        const WarDataPtr war = warData;
        if (GenDataPtr gen = JoiningGen(genList[i], *war)) {
            war->teamList[gen->flag]->genList.push_back(gen);
            // In a batch the camera goes only to the final entry's general; if that entry is
            // refused, it does not move at all.
            const bool last = i == count - 1;
            co_await CreatItem(war->teamList, stepByStepCreat || last, stepByStepCreat);
        }
        // A batch yields a frame after every fifth entry, refused ones included: twelve entries
        // yield after the fifth and the tenth.
        if (stepByStepCreat)
            co_await platform::WaitSeconds(WarBasicCfg::fightJoinGenFxTime);
        else if (i % 5 == 4)
            co_await platform::NextFrame();
    }
    if (!stepByStepCreat) co_await platform::WaitSeconds(WarBasicCfg::fightJoinGenFxTime);
}

void MapLogic::SetGenPos(GenData& gen, int x, int y, float height) {
    SetGenPos(gen, GetGridPos(x, y) + platform::Vector3{0, height, 0});
}

// Does nothing while the general has no live object; its XY is then used when CreatItem makes one.
// The click rectangle is refreshed after the move so that it matches the new position.
void MapLogic::SetGenPos(GenData& gen, platform::Vector3 pos) {
    const auto object = gen.itemObj.lock();
    if (!object || object->IsDestroyed()) return;
    object->GetTransform().SetLocalPosition(pos);
    if (gen.itemDicObj) refWarChessClickRect(gen.itemDicObj.get(), gen.adapt);
}

// warData is dropped only after the clearing calls, which can still reach the battle. A JoinGen
// that is waiting sees the null before its next entry and stops.
void MapLogic::ClearWarData() {
    ClearEntrance();
    ClearSelect(true);
    GenDie(nullptr, false);
    SpecialObjectInfo::SpecialObjectInfoListClear();
    DisSpaceObj();
    ReturnBattleRoot();
    mapMoveAndScale = nullptr;
    mapRootTr.reset();
    planeTr.reset();
    lineRenderer = nullptr;
    SetStageLight(nullptr);
    warData = nullptr;
    rayObjList.clear();
    rayMatsDic.clear();
    rayObjListVal.clear();
    rayIndex_.clear();
}

// Keeps a result for the replay unless the battle has noReplay set; anything that is not an object
// with a "t" key is silently skipped.
void MapLogic::SetActionList(const JsonData& result) {
    if (!warData || result.IsNull() || warData->noReplay) return;
    if (!result.IsObject() || !result.ContainsKey("t")) return;
    warData->actionList.push_back(result);
}

void MapLogic::StartRePlay() {
    if (!warData) return;
    JsonData list = JsonData::NewArray();
    for (const JsonData& result : warData->actionList) list.AddJsonData(result);
    // The flag needs an object to sit in; an existing one keeps its other keys.
    if (warData->additional.IsNull() || !warData->additional.IsObject())
        warData->additional = JsonData::NewObject();
    warData->additional.SetInt("autoBtnHide", 1);
    ServerToClient::replayPlayed.clear();
    doStarReplayActList(list);
}

void MapLogic::doStarReplayActList(JsonData list) {
    if (list.IsNull() || !list.IsArray()) {
        Logger::Error("[MapLogic] the replay is not a list of results: {0}",
                      list.IsNull() ? std::string("null") : list.ToJson());
        return;
    }
    // The whole list is checked before any of it is handed on, so a damaged entry stops the replay
    // before it begins, not midway.
    for (int i = 0; i < list.Count(); ++i) {
        const JsonData result = list[i];
        if (result.IsNull() || !result.IsObject()) {
            Logger::Error("[MapLogic] the replay's entry {0} is not a result: {1}", i,
                          result.IsNull() ? std::string("null") : result.ToJson());
            return;
        }
    }
    // Only a leading "startGame" is removed. StartRePlay passes a newly built array, so actionList
    // keeps that entry and the replay can be started again.
    if (list.Count() > 0 && TezJson::JsonReads::TextIfText(list[0], "t") == "startGame") list.RemoveAt(0);
    ServerToClient::TakeOrders(list);
}

}  // namespace tez
