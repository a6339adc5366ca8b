/*
 * Turns a few shared flags and the role data into one request for a bottom window. Start runs
 * GoNowMod once, and RePlayFight, PVPTest and GoPVE set their flags and run it again. GoNowMod
 * clears what is open or queued, then takes the PVP map, the campaign map or OpenBattle; when
 * OpenBattle finds no usable fight data, it forces the map and runs once more. The record, push
 * and restore methods share one list of windows, which is reopened on the campaign map's path.
 */
#include "worldmap/WorldMapPVEScene.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/ApplicationState.h"
#include "app/GameTime.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/ui/ModPar_WarChessMod.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "login/base/LoginManager.h"
#include "net/ByteArray.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetKey.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "roledata/RDicValues.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ModPar_WorldMapPVEMod.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez {

namespace {

constexpr const char* kOpener = "WorldMapPVEScene";

void Open(const std::string& modName, std::shared_ptr<ModPar> par, const std::string& opener) {
    UIClass::OpenUIMod(modName, std::move(par), opener);
}

// The path is taken by value: the coroutine is still waiting after PretreatmentWorldMap has
// returned and its local string is gone.
platform::Routine PretreatmentIE(std::string path) {
    co_await platform::WaitSeconds(1);
    UIClass::LoadPrefabAsync(path, std::nullopt);
}

}  // namespace

void WorldMapPVEScene::BuildScene() {
    platform::SceneObject* root = platform::SceneObject::Create(kSceneName);
    AddMainCamera(*root);
    root->AddComponent<WorldMapPVEScene>();
}

void WorldMapPVEScene::AddMainCamera(platform::SceneObject& eye) {
    eye.SetTag(platform::Camera::kMainCameraTag);
    eye.AddComponent<platform::Camera>();
    // The map's pan and zoom place the camera through its follow.
    eye.AddComponent<CameraFollow>()->followMode = CameraFollowMode::ByAngle;
}

void WorldMapPVEScene::Awake() {
    SCENENAME = Object()->Name();
    TezSceneBase::Awake();
}

void WorldMapPVEScene::Start() {
    TezSceneBase::Start();
    try {
        BasicDataLogic::InitCFG(false);
    } catch (const std::exception& e) {
        // A damaged skill table must not keep the player off the map; the battle reports it.
        Logger::Error(std::string("warChessSkill: ") + e.what());
    }
    GoNowMod();
}

void WorldMapPVEScene::GoNowMod() {
    if (platform::Camera* camera = platform::Camera::main()) {
        camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
    }
    // Requests still queued from an earlier call go first, so the queue ends up holding this
    // pass's choice.
    UIClass::PositiveCloseAllPendingUIMode();
    UIClass::CloseAllUIMod(2);

    const bool pending = isTestDemo || RDicValues::GetInt("isFight", 0) != 0;
    // forceMainMap is left set on this path and still holds for the next call; the campaign branch
    // below is the one that clears it. A replay does not stop here, even in PVP.
    if (isPvP && !isRePlay && (!pending || forceMainMap)) {
        Open(kPvpMod, nullptr, kOpener);
        return;
    }
    if ((!pending && !isRePlay) || forceMainMap) {
        forceMainMap = false;
        const std::string mapID = RCurMapInfo::GetMapID();
        if (mapID != WorldMapPVEModBase::mapID) {
            WorldMapPVEModBase::mapID = mapID;
            UIClass::RemoveResPathListTag(kPveMod);
        }
        auto par = std::make_shared<ModPar_WorldMapPVEMod>();
        // Read before RestoreModState empties the list: with recorded windows waiting, this is not
        // a first opening.
        par->isFirstOpen = !modStateList.has_value() || modStateList->empty();
        Open(kPveMod, par, kOpener);
        RestoreModState();
        return;
    }
    if (!OpenBattle()) {
        // Both fallbacks set forceMainMap, so this second pass takes the PVP or the campaign map.
        forceMainMap = true;
        // The second pass cannot come back here: with forceMainMap set, one of the two map
        // branches returns. For a replay in PVP that is the campaign map, since the PVP branch
        // excludes replays.
        GoNowMod();
    }
}

// In test mode the stage is whatever testStageID holds and no fight data is read. Otherwise the
// text is the replay's or the stored one, and the record gets either a stage id or stage data from
// it, not both.
bool WorldMapPVEScene::OpenBattle() {
    auto par = std::make_shared<ModPar_WarChessMod>();
    if (!isTestDemo) {
        const std::string data = isRePlay ? rePlayFightStr : RFightTeams::GetFightDataString();
        if (data.empty()) {
            Logger::Error(kEmptyData);
            return false;
        }
        // Starts as null so that a decoder that throws and one that returns null meet in the same
        // check below; why stays empty in the second case.
        TezJson::JsonData json(nullptr);
        std::string why;
        try {
            // The server's text: decoded under the core's inflate cap; every fault raises.
            json = ByteArray::GetCompressJson(data);
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (json.IsNull()) {
            // The server's text: an excerpt, so one bad value cannot flood the log.
            Logger::Error(std::string(kBadData) + Logger::Excerpt(data));
            Logger::Error(why.empty() ? std::string("no JSON in the fight data") : why);
            return false;
        }
        if (json.IsObject() && json.ContainsKey("demoStageID")) {
            testStageID = TezJson::JsonReads::TextForm(json, "demoStageID");
        } else {
            Logger::Info("------------" + json.ToJson());
            par->stageData = std::move(json);
            testStageID.clear();
        }
    }
    par->stageID = testStageID;
    UIClass::RemoveResPathListTag(kWarChessMod);
    Open(kWarChessMod, par, kOpener);
    return true;
}

void WorldMapPVEScene::RecordModState(const std::vector<std::string>* exceptModNames) {
    platform::RectTransform* canvasRect = UIClass::gameCanvasRectTransform();
    platform::SceneObject* canvas = canvasRect != nullptr ? canvasRect->Object() : nullptr;
    if (canvas == nullptr || canvas->ChildCount() == 0) return;
    if (!modStateList) modStateList.emplace();
    for (int i = 0; i < canvas->ChildCount(); ++i) {
        const TezModBase* mod = canvas->GetChild(i)->GetComponent<TezModBase>();
        const std::string name = mod != nullptr ? mod->MODNAME : std::string();
        if (exceptModNames != nullptr &&
            std::find(exceptModNames->begin(), exceptModNames->end(), name) != exceptModNames->end()) {
            continue;
        }
        // Child 0 is the bottom window. It is checked and not recorded, because GoNowMod opens the
        // map itself and just the windows above it have to return.
        if (i == 0) {
            if (name != kPveMod) return;
            continue;
        }
        modStateList->push_back({name, mod != nullptr ? mod->modPar : nullptr});
    }
}

void WorldMapPVEScene::PushRecordMod(const std::string& modName, std::shared_ptr<ModPar> par) {
    if (!modStateList) modStateList.emplace();
    modStateList->push_back({modName, std::move(par)});
}

void WorldMapPVEScene::RestoreModState() {
    if (!modStateList || modStateList->empty()) return;
    // Taken first: an opening that fails is the window manager's concern, the list empties anyway.
    std::vector<ModState> states = std::exchange(*modStateList, {});
    for (ModState& state : states) Open(state.modName, std::move(state.modPar), kPveMod);
}

void WorldMapPVEScene::RePlayFight(const std::string& fightDataBase64Str) {
    rePlayFightStr = fightDataBase64Str;
    // Test mode would make OpenBattle skip the fight text, so it is off while GoNowMod runs and
    // put back after. isRePlay can drop at once because OpenBattle reads rePlayFightStr during the
    // call.
    const bool testDemo = std::exchange(isTestDemo.Get(), false);
    isRePlay = true;
    GoNowMod();
    isRePlay = false;
    isTestDemo = testDemo;
}

void WorldMapPVEScene::PretreatmentWorldMap(const std::string& mapID) {
    const std::string path = MapTemplatePath(mapID);
    // The id comes from the role data: it may only name a template inside the catalogue.
    std::string refusal = platform::AssetKey::Refusal(path);
    // The id is checked by itself as well as the finished path: "a/b" would give
    // "RootMap/a/bMap.prefab", a key in another folder.
    if (mapID.find('/') != std::string::npos || mapID.find("..") != std::string::npos) {
        refusal = "the id holds \"/\" or \"..\"";
    }
    if (!refusal.empty()) {
        Logger::Warning("PretreatmentWorldMap: no preload for the map id \"" + mapID + "\": " + refusal);
        return;
    }
    UIClass::StartRoutine(PretreatmentIE(path)).Detach();
}

void WorldMapPVEScene::PVPTest() {
    isPvP = true;
    GoNowMod();
}

void WorldMapPVEScene::GoPVE() {
    isPvP = false;
    GoNowMod();
}

void WorldMapPVEScene::ClickEscapeKeyBoardC() {
    Logger::Warning(kEscapeWarning);
}

void WorldMapPVEScene::OnApplicationFocus(bool focused) {
    // Compared before the base class gets the event, while focusStatus still holds the previous
    // state; a repeated true is no return.
    const bool returned = focused && !focusStatus;
    TezSceneBase::OnApplicationFocus(focused);
    if (!returned || !ApplicationState::CaseLoginedGameSrv() || LongConnectionManager::isConnecting) return;
    Logger::Error(kFocusReconnect);
    // RTime.StopHeartIE, which the game link's handlers answer.
    GameTime::stopHeartIE();
    LoginManager::ReConnect(true);
}

}  // namespace tez
