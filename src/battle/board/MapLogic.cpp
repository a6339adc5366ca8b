/*
 * Resets the board's state between battles, keeps its copy of the battle, takes generals off that
 * copy, and turns cell indices into positions. SetWarData stores the battle that the other
 * functions read, and without one they fall back to zero heights, empty lists or no action.
 * Positions build on each other: GetGridWorldPos adds the root's origin to GetGridPos, which takes
 * its y from GetGridHeight. Heights stay cached until Init, not SetWarData, drops them, so Init
 * has to run before another battle's heights are read. Whatever becomes visible passes through
 * View.
 */
#include "battle/board/MapLogic.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "battle/board/ServerToClient.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "core/MathUtils.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/scene/Renderer.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Cell heights of the board's battle, by cell; dropped at each battle start.
std::unordered_map<int64_t, float>& HeightCache() {
    static ProgramState<std::unordered_map<int64_t, float>> cache{"MapLogic.heightCache"};
    return cache;
}

// A failed load is logged and gives null, so Init carries on without that material and tries again
// the next time it runs.
std::shared_ptr<platform::Material> LoadBuiltinMaterial(std::string_view path) {
    auto asset =
        platform::BuiltinResources::Load<platform::MaterialAsset>(path, platform::AssetType::Material);
    if (asset == nullptr) {
        Logger::Error("[MapLogic] no built-in material \"{0}\"", std::string(path));
        return nullptr;
    }
    return asset->material;
}

}  // namespace

BoardView& MapLogic::View() {
    if (!view_) view_ = std::make_shared<HeadlessBoardView>();
    return *view_;
}

void MapLogic::SetView(std::shared_ptr<BoardView> view) {
    // Markers shown on the old view went with it: no general may hand one to the new view.
    if (warData)
        for (const TeamDataPtr& team : warData->teamList)
            if (team)
                for (const GenDataPtr& g : team->genList)
                    if (g) g->canSelObj = 0;
    // Null is accepted here: the next call of View then creates a headless view.
    view_ = std::move(view);
}

// The battle itself, isAuto and the play speed are left as they were.
void MapLogic::Init() {
    ServerToClient::takeOrderPauseBol = true;
    nearDragPushGenData = nullptr;
    creatGenReturnDatas = nullptr;
    creatGenListJson = nullptr;
    skillAniStr.clear();
    isLose = false;
    creatGenNoCam = false;
    dangerAreaIsShow = false;
    isRePlay = false;
    isPause = false;
    isGameOver = false;
    if (!alphaMat) alphaMat = LoadBuiltinMaterial("Material/alphaMat");
    if (!alphaMinMat) alphaMinMat = LoadBuiltinMaterial("Material/alphaMinMat");
    RecoveryPost();
    HeightCache().clear();
    aiInit();
}

void MapLogic::SetWarData(const WarDataPtr& data) {
    warData = data;
    isRePlay = data && data->isRePlay;
}

// Generals are matched by pointer, not by hash or cell; one that is in no team's list changes
// nothing.
void MapLogic::GenDie(const GenDataPtr& genData, bool toLive) {
    if (!warData) return;
    if (!genData) {
        for (const TeamDataPtr& team : warData->teamList)
            if (team)
                for (const GenDataPtr& g : team->genList)
                    if (g) DisGenObjAndTip(*g);
        return;
    }
    for (const TeamDataPtr& team : warData->teamList) {
        if (!team) continue;
        auto it = std::find(team->genList.begin(), team->genList.end(), genData);
        if (it == team->genList.end()) continue;
        // A general leaving alive skips the dead list, so afterwards no list of the team holds it.
        if (!toLive) team->dieGenList.push_back(genData);
        team->genList.erase(it);
        DisGenObjAndTip(*genData);
        return;
    }
}

void MapLogic::DisGenObjAndTip(GenData& gen) {
    // The hook needs the raw pointer, so it runs before reset gives up this reference.
    if (gen.itemDicObj) disFightTeamTip(gen.itemDicObj.get());
    gen.itemDicObj.reset();
    View().DisGenObj(gen);
}

JsonData MapLogic::GetUserTeamXY() {
    JsonData cells = JsonData::NewArray();
    // A missing battle or a team index outside the list gives an empty array, not null.
    if (!warData || warData->userTeamIndex < 0 ||
        warData->userTeamIndex >= static_cast<int>(warData->teamList.size()))
        return cells;
    const TeamDataPtr& team = warData->teamList[warData->userTeamIndex];
    if (!team) return cells;
    for (const GenDataPtr& gen : team->genList) {
        JsonData pair = JsonData::NewArray();
        pair.AddInt(gen->XY.x);
        pair.AddInt(gen->XY.y);
        cells.AddJsonData(pair);
    }
    return cells;
}

float MapLogic::GetGridHeight(int x, int y) {
    if (!warData) return 0;
    // x fills the upper 32 bits and y the lower. The unsigned cast stops a negative y from
    // sign-extending over x: (1, 2) gives 4294967298.
    const int64_t key = (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y);
    auto& cache = HeightCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // The base height stands unless heightObj holds a number under x, then y, both as decimal
    // text: {"3": {"4": 1.5}} raises only cell (3, 4), to 1.5.
    float h = warData->basicH;
    const JsonData& obj = warData->heightObj;
    if (obj && obj.IsObject()) {
        const std::string xs = std::to_string(x), ys = std::to_string(y);
        if (obj.ContainsKey(xs)) {
            JsonData column = obj[xs];
            if (column && column.IsObject() && column.ContainsKey(ys)) {
                JsonData v = column[ys];
                if (v && (v.IsInt() || v.IsLong() || v.IsDouble())) h = v.ToFloat();
            }
        }
    }
    // The fallback is cached too, so a later change to heightObj or basicH stays unseen for this
    // cell until Init.
    cache.emplace(key, h);
    return h;
}

platform::Vector3 MapLogic::GetGridPos(int x, int y) {
    const float g = warData ? warData->gridSize : 0.0f;
    // A cell is 5 x gridSize wide and the 2.5 x gridSize moves to its centre: with gridSize 0.2, x
    // = 3 gives 3 + 0.5 = 3.5.
    return {5 * g * static_cast<float>(x) + 2.5f * g, GetGridHeight(x, y),
            5 * g * static_cast<float>(y) + 2.5f * g};
}

platform::Vector3 MapLogic::GetGridWorldPos(int x, int y) {
    const platform::Vector3 local = GetGridPos(x, y);
    const auto root = mapRootTr.lock();
    if (root == nullptr || root->IsDestroyed()) return local;
    const platform::Vector3 origin = root->GetTransform().Position();
    return {origin.x + local.x, origin.y + local.y, origin.z + local.z};
}

void MapLogic::InitGridObj(BoardMarker marker, int x, int y) {
    // Marker 0 means none and is ignored.
    if (marker) View().PlaceMarker(marker, x, y);
}

bool MapLogic::IsFastMode() {
    return warData && !warData->isRePlay && skipEnemyAnimator() &&
           warData->nowRoundStep != warData->userTeamIndex;
}

void MapLogic::Shuffle(std::vector<int>& arr, int length) {
    int n = length < 0 ? static_cast<int>(arr.size()) : std::min(length, static_cast<int>(arr.size()));
    // Each pass settles slot i - 1, so four entries take three draws (i = 4, 3, 2), and none or
    // one takes no draw.
    for (int i = n; i > 1; --i) {
        const int j = MathUtils::Range(0, i);
        std::swap(arr[i - 1], arr[j]);
    }
}

void MapLogic::RecordWindowCall(std::string call) {
    // Dropping the oldest entry before adding keeps the log within windowCallsMax.
    if (windowCalls.size() >= windowCallsMax) windowCalls.pop_front();
    windowCalls.push_back(std::move(call));
}

}  // namespace tez
