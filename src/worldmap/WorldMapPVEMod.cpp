/*
 * Runs the world map window: it loads a map by its id, builds the cities and teams on it, lifts
 * the curtain, and then turns clicks, server pushes and window changes into calls on the map's
 * helpers. Start does the quick set-up and launches StartIE, which spreads the rest over several
 * frames and starts a second routine for the cities. City objects, camera and mover are shared
 * through WorldMapSupport and the teams through FightTeam, so Dispose takes them down before the
 * base is disposed. mapID has to be set before SetPar and GetResPathList read it, and DisCityPvE
 * clears it again. Listeners come in two groups, one taken in Start and one in InitEvt once the
 * teams are set up.
 */
#include "worldmap/WorldMapPVEMod.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "app/audio/RU3BG.h"
#include "app/audio/ZRGameSetting.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/RFighting.h"
#include "battle/ui/WarChessMod.h"
#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/IndexMapListCFG.h"
#include "core/ListUtils.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "minigame/base/ModPar_MatchLookingMainGameMod.h"
#include "net/LongCmdDispatchValue.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RPlayerGain.h"
#include "story/StoryPlayer.h"
#include "story/WizardPlayClass.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/MapWidgetCalls.h"
#include "worldmap/MiniMapTexture.h"
#include "worldmap/ObjShowOrHideControl.h"
#include "worldmap/TeamControl.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

#include "bag/base/RPay.h"
#include "city/ModPar_GenAffairMainMod.h"
#include "city/base/RGenAffairs.h"
#include "missions/AreaMissions.h"
#include "missions/ModOpen.h"
#include "social/BottomBarUIControl.h"
#include "social/RMails.h"
#include "social/TopBarUIControl.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The comparison is strict, so a square screen counts as portrait.
bool Landscape() {
    return platform::Screen::width() > platform::Screen::height();
}

void Show(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

// Gives null both for a missing object and for an object without the component, so callers need a
// single test.
TezUIBase* UiOf(SceneObject* obj) {
    return obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr;
}

// The built-in sample battle record that RePlay previews (zlib, base64): a replay of the first
// stage at the capital.
constexpr const char* kSampleWarData =
    "eJyrVsosDkoNyEmsVLIqKSpN1VEqLklMT/V0UbJSKsrPLzGILzZU0lFKziwBKlBKjq/KKM3PKs1TqgUAMRsTYg==";

}  // namespace

// ---- creation and parameters

void WorldMapPVEMod::Awake() {
    ReWSizeRatio();
    TezModBase::Awake();
    SetTopbarC();
}

// Picks the scaling of the top bar from the screen's shape. 1080 x 1920 gives 0.56 and keeps the
// scale by width; 1024 x 768 gives 1.33 and is already free, as is any wider screen.
void WorldMapPVEMod::SetTopbarC() {
    TezUIBase* ui = UiOf(GetObjByName("topbarC"));
    if (ui == nullptr) return;
    const float ratio = platform::Screen::height() > 0 ? static_cast<float>(platform::Screen::width()) /
                                                             static_cast<float>(platform::Screen::height())
                                                       : 1.0f;
    ui->KeepScale = ratio < 1.3f ? TezUIBase::KeepType::byWidth : TezUIBase::KeepType::free;
}

// Chooses one of two fixed widths by orientation and writes it to the window's root. It runs in
// Awake and again on each resolution change, because a turned screen needs the other width.
void WorldMapPVEMod::ReWSizeRatio() {
    wSizeRatio = Landscape() ? kLandscapeWidth : kPortraitWidth;
    if (TezUIBase* root = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr)
        root->Width.val = wSizeRatio;
}

// Takes the opening parameter and looks up the map's configuration. A parameter of another type,
// or none, leaves modPar_WorldMapPVEMod as it was; CaseRemoveBlackCurtain treats a null one as a
// first opening.
void WorldMapPVEMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    if (auto own = std::dynamic_pointer_cast<ModPar_WorldMapPVEMod>(par))
        modPar_WorldMapPVEMod = std::move(own);
    allMapInfo = GameCFG::GetConfig("allMapInfo");
    if (allMapInfo.IsNull() || !allMapInfo.IsObject() || !allMapInfo.ContainsKey(mapID)) {
        // An unknown mapID is logged and mapData is not assigned. StartIE tests mapData before
        // using it, so a window without a map still runs through its start, with no cities.
        Logger::Error("严重错误，MapID不存在：" + mapID);
        return;
    }
    mapData = allMapInfo[mapID];
}

// Besides returning the list to preload, this sets mapPath, which StartIE later hands to InitMap:
// a mapID of "3" gives "RootMap/3Map.prefab". The story player's prefab is requested on its own
// and is not added to the list.
std::vector<std::string> WorldMapPVEMod::GetResPathList(const std::string& /*name*/) {
    mapPath = "RootMap/" + mapID + "Map.prefab";
    UIClass::LoadPrefabAsync(BridgingClass::Current().GetModPrefabPath("StoryPlayerStyle0Mod"), std::nullopt);
    std::vector<std::string> list = WorldMapSupport::GetResPathListBasic();
    // A window the template table does not know gives an empty path, which never loads and would
    // hold the map's opening for good.
    const auto unknown = std::erase_if(list, [](const std::string& path) { return path.empty(); });
    if (unknown > 0)
        Logger::Warning("WorldMapPVEMod: " + std::to_string(unknown) +
                        " preloaded windows have no template path and are left out");
    // The bars the window shows under its own elements.
    list.emplace_back(TopBarUIControl::kPath);
    list.emplace_back(BottomBarUIControl::kPath);
    return list;
}

// ---- the start

void WorldMapPVEMod::Start() {
    TezModBase::Start();
    // Dispose and the destructor clear this pointer only while it still names the same window, so
    // an old window that goes late does not wipe out a newer one.
    instance = this;
    // 1.
    WarChessMod::keepIsAuto = false;
    // 2.
    if (!listening_) {
        // The flag keeps a second Start from subscribing twice. StopListening resets it together
        // with the subscriptions, so the two must change together.
        listening_ = true;
        listenSubs_.push_back(
            Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<&WorldMapPVEMod::ModChangeEvent>(this), 0));
        listenSubs_.push_back(Notice::AddListener(
            "ResolutionChangeEvent", NoticeCallback::Of<&WorldMapPVEMod::ResolutionChange>(this), 0));
    }
    RU3BG::PlayBGAuto(MODNAME);
    // 3.
    platform::Camera* cam = platform::Camera::main();
    WorldMapSupport::mainCamera = cam;
    ZRGameSetting::SetRenderingPath(true);
    // The mask is saved only when it is not the reduced one. If the camera were still reduced from
    // an earlier cover, saving that value would make ModChangeEvent restore the reduced view for
    // good.
    if (cam != nullptr && cam->cullingMask() != kReducedMask)
        WorldMapSupport::cullingMaskBackup = cam->cullingMask();
    // 4. The army bar waits off screen until the curtain lifts.
    if (TezUIBase* team = UiOf(GetObjByName("Canvas_Team"))) {
        // The bar's place is kept here for RemoveBlackCurtain to put back. Read after the next
        // assignment, it would be 10000 and the bar would stay off screen.
        teamXTmp = team->X.val;
        team->X.val = 10000;
        team->AdjustInfo(true);
    }
    // 5.
    startCor_ = StartRoutine(StartIE(this));
    // 6.
    if (SceneObject* row = GetObjByName("CanvasHContent"))
        CanvasHContent = row->GetComponent<ArrangeChildren>();
}

// The slow part of the start, in a fixed order: map, cities, teams, listeners, the done notice,
// the curtain, and last the red points. It is static and works on self, while mapID, mapPath and
// capitalID are shared by the class.
platform::Routine WorldMapPVEMod::StartIE(WorldMapPVEMod* self) {
    // 1.
    ZRGameSetting::SetRenderQuality(ZRGameSetting::GetRenderQuality());
    co_await platform::NextFixedStep();
    // 2.
    SceneObject* clickCanvas = self->GetObjByName("CityClickCanvas");
    // ItemObjDicInfo gets a weak handle, so once the canvas is gone locking it yields null and not
    // a dangling pointer.
    ItemObjDicInfo::cityClickCanvasTr =
        clickCanvas != nullptr ? clickCanvas->Handle() : std::weak_ptr<SceneObject>();
    // The window stays locked until UnLockLoading further down, across the loading of the map and
    // the set-up of the teams. A return added in between would have to unlock first.
    self->LockLoading(1, kLockText);
    co_await platform::NextFixedStep();
    // 3.
    const bool hasMap = !self->mapData.IsNull() && self->mapData.IsObject();
    // A map without this section yields a null value, which CreatCityPvEIE reads as no cities.
    const JsonData cityDict =
        hasMap && self->mapData.ContainsKey("cityDict") ? self->mapData["cityDict"] : JsonData(nullptr);
    const JsonData cityRoute =
        hasMap && self->mapData.ContainsKey("cityRoute") ? self->mapData["cityRoute"] : JsonData(nullptr);
    capitalID = hasMap ? JsonReads::TextForm(self->mapData, "capitalID") : std::string();
    if (hasMap) co_await WorldMapSupport::InitMap(self->mapData, mapPath, mapID, &WorldMapPVEMod::DisCityPvE);
    // 4.
    self->RefCityPvE(cityDict);
    co_await platform::NextFixedStep();
    // 5.
    const auto mapRoot = WorldMapSupport::mapRootTr.lock();
    // The root is held weakly and may have been destroyed during the waits, so it is checked again
    // and passed as null in that case.
    FightTeam::Init(mapRoot != nullptr && !mapRoot->IsDestroyed() ? mapRoot.get() : nullptr, cityDict,
                    cityRoute, self);
    // Listening begins after FightTeam::Init because a pushed army move goes straight to
    // FightTeam::ShowTeamMove.
    self->InitEvt();
    // Receivers of this notice run while the curtain is still down and isStartDone is still false.
    Notice::DispatchEvent(WorldMapPVEMod_START_DONE);
    self->UnLockLoading();
    AreaMissions::TryAutoRunModMission(self);
    // Awaited, so everything below, isStartDone included, happens only after the curtain has gone.
    co_await CaseRemoveBlackCurtain(self);
    // 6.
    if (platform::Camera* cam = WorldMapSupport::mainCamera.Get().Get())
        cam->SetClearFlags(platform::CameraClearFlags::Skybox);
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // 7.
    RDataSystem::PrepareRIDInitDataAfterLogin();
    co_await platform::NextFrame();
    // 8.
    self->isStartDone = true;
    // 9.
    while (!self->CanCLICK()) co_await platform::NextFrame();
    co_await platform::WaitSeconds(2);
    // 10.
    self->BtnMail = self->GetObjByName("BtnMail");
    self->BtnS = self->GetObjByName("BtnS");
    self->BtnAffairs = self->GetObjByName("BtnAffairs");
    // Each refresh of the visibility control re-evaluates the red points, since a button may have
    // been shown or hidden. The callback holds a bare pointer to the window and must not run after
    // the window is gone.
    if (auto* visibility = self->Object()->GetComponent<ObjShowOrHideControl>())
        visibility->AfterRefreshFunc = [self] { self->RefreshRedPointListFunc(); };
}

void WorldMapPVEMod::RefCityPvE(const JsonData& cityDict) {
    cityCor_ = StartRoutine(CreatCityPvEIE(this, cityDict));
}

// Builds the cities in two passes with frames between them: first the objects, then the last step
// of their tips, and the minimap at the end. cityDict is taken by value because the routine
// outlives the caller's argument after its first wait.
platform::Routine WorldMapPVEMod::CreatCityPvEIE(WorldMapPVEMod* self, JsonData cityDict) {
    const bool any = !cityDict.IsNull() && cityDict.IsObject();
    co_await platform::NextFrame();
    if (any)
        for (const auto& key : cityDict.Keys()) CreatCityPvE(cityDict[key]);
    co_await platform::NextFrame();
    if (MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get()) {
        if (CameraFollow* follow = mover->cameraFollow.Get()) follow->ForceRefresh();
        // The mover gets the same function that ResolutionChange calls by hand, so click areas are
        // recomputed in one way.
        mover->SetCallBack(&WorldMapSupport::RefClickRect, nullptr);
    }
    co_await platform::NextFrame();
    if (any) {
        for (const auto& key : cityDict.Keys()) {
            // Uses find and not the index operator, which would add an empty entry for a city that
            // has no object.
            const auto it = WorldMapSupport::cityObjDic.find(std::string(key));
            if (it != WorldMapSupport::cityObjDic.end() && it->second != nullptr)
                it->second->InitCityTipDone(std::string(key));
        }
    }
    co_await platform::WaitSeconds(0.2);
    self->ShowMiniMap();
}

// True when this window is on top with no other window pending, or when no story mask is set. So
// with the mask set, both other conditions must hold; without it, they do not matter.
bool WorldMapPVEMod::CurtainConditionHolds() const {
    const bool topAndSettled = isTopMod && UIClass::GetPendingModCount() < 1;
    return topAndSettled || !StoryPlayer::globalMask;
}

// On a first opening the curtain waits for a quiet period; on a later one it lifts after a single
// fixed step.
platform::Routine WorldMapPVEMod::CaseRemoveBlackCurtain(WorldMapPVEMod* self) {
    co_await platform::NextFixedStep();
    const bool firstOpen = self->modPar_WorldMapPVEMod == nullptr || self->modPar_WorldMapPVEMod->isFirstOpen;
    if (firstOpen) {
        int held = 0;
        while (true) {
            // Only consecutive steps count. If the condition holds for two steps and fails on the
            // third, the count runs 1, 2, 0 and starts over, so a short gap between two windows
            // does not lift the curtain. There is no time limit.
            held = self->CurtainConditionHolds() ? held + 1 : 0;
            if (held >= kCurtainSteps) break;
            co_await platform::NextFixedStep();
        }
    }
    self->RemoveBlackCurtain();
}

// Puts back what Start moved away and shows the bars. The curtain is hidden last, so the layout
// changes happen behind it.
void WorldMapPVEMod::RemoveBlackCurtain() {
    if (TezUIBase* team = UiOf(GetObjByName("Canvas_Team"))) {
        team->X.val = teamXTmp;
        team->AdjustInfo(true);
    }
    RefreshTopBarUI();
    BottomBarUIControl::ShowBottomBarControl(MODNAME, "BottomUI", -1);
    Show(GetObjByName("BlackCurtain"), false);
}

// ---- cities

void WorldMapPVEMod::CreatCityPvE(const JsonData& cityData) {
    // Used for the first build, where an object with the same prefab path is kept whatever its
    // level.
    BuildCity(cityData, false);
}

// Creates the object of a city or replaces the one it has. It returns true only when something was
// built, and the caller then owes the city an InitCityTipDone. With keepWhenSameKind the old
// object stays only if path, type and level all match; without it the path alone decides. A city
// rising from level 2 to 3 on the same path is thus rebuilt in the first mode and kept in the
// second.
bool WorldMapPVEMod::BuildCity(const JsonData& cityData, bool keepWhenSameKind) {
    if (cityData.IsNull() || !cityData.IsObject()) return false;
    const int cityType = JsonReads::ToIntIfKey(cityData, "cityType", 0);
    const int cityLv = JsonReads::ToIntIfKey(cityData, "cityLv", 0);
    const std::string cityID = JsonReads::TextForm(cityData, "cityID");
    const platform::Vector3 pos{JsonReads::ToFloatIfKey(cityData, "positionX", 0),
                                JsonReads::ToFloatIfKey(cityData, "positionY", 0),
                                JsonReads::ToFloatIfKey(cityData, "positionZ", 0)};
    // The scale falls back to 1, unlike the other numbers, whose default is 0; a scale of 0 would
    // make the city vanish.
    const float scale = JsonReads::ToFloatIfKey(cityData, "scale", 1);
    const float yaw = JsonReads::ToFloatIfKey(cityData, "eulerAnglesY", 0);
    const std::string king = RCurMapInfo::GetCityKingID(cityID).value_or(std::string());
    const bool own = RCurMapInfo::CaseMyCity(cityID);
    // Ownership takes part in choosing the prefab, so winning or losing a city can change the path
    // and cause a rebuild.
    const std::string path = WorldMapSupport::GetCityPath(cityType, cityLv, own);
    // The index operator adds an empty entry for a new city, and the else branch below fills it
    // through this reference.
    std::shared_ptr<ItemObjDicInfo>& info = WorldMapSupport::cityObjDic[cityID];
    if (info != nullptr) {
        const bool samePath = info->path == path;
        if (keepWhenSameKind ? samePath && info->GetCityType() == cityType && info->GetCityLv() == cityLv
                             : samePath)
            return false;
        // Only the map object is taken down. The info itself is reused, so other holders of the
        // shared pointer go on seeing the same city.
        info->DisObj();
    } else {
        info = std::make_shared<ItemObjDicInfo>();
    }
    info->InitCityTip(path, cityID, cityLv, cityType, king, own, scale, 0, JsonData(nullptr), false);
    info->SetPos(pos);
    info->SetRot(yaw);
    return true;
}

// Brings one city up to date from the current configuration. Both tip steps run at once here, with
// no frame between them as in CreatCityPvEIE. An id without configuration builds nothing.
void WorldMapPVEMod::RefreshCityObjItem(const std::string& city) {
    if (BuildCity(RCurMapInfo::GetCityCFG(city), true)) {
        const auto it = WorldMapSupport::cityObjDic.find(city);
        if (it != WorldMapSupport::cityObjDic.end() && it->second != nullptr)
            it->second->InitCityTipDone(city);
    }
}

void WorldMapPVEMod::RefreshCityDict() {
    // The ids are copied first because BuildCity may write to cityObjDic, which must not happen
    // while a loop walks over it.
    std::vector<std::string> cities;
    cities.reserve(WorldMapSupport::cityObjDic.size());
    for (const auto& [city, info] : WorldMapSupport::cityObjDic) cities.push_back(city);
    for (const std::string& city : cities) RefreshCityObjItem(city);
}

// Static, so it can be passed to InitMap as a plain function as well as called from Dispose. The
// map's root is only hidden, not destroyed, and mapID must be set anew before another map opens.
void WorldMapPVEMod::DisCityPvE() {
    mapID.clear();
    for (auto& [city, info] : WorldMapSupport::cityObjDic)
        if (info != nullptr) info->DisObj();
    WorldMapSupport::cityObjDic.clear();
    if (const auto root = WorldMapSupport::worldMapPVERootObj.lock(); root != nullptr && !root->IsDestroyed())
        root->SetActive(false);
}

// The feature asked for is built from the element's name: "BtnMail" becomes
// "MainGameUI_show_BtnMail".
bool WorldMapPVEMod::CaseMainGameUIObjVisible(const std::string& objName) {
    return ModOpen::CanModOpen(kModName, "MainGameUI_show_" + objName, false, true);
}

// Sets the selected team back to the city that the role data holds for it. A negative index means
// that no team is selected.
void WorldMapPVEMod::CorrectNowSelTeamCity() {
    if (FightTeam::nowSelIndex < 0) return;
    const auto team = RFightTeams::GetFightTeamGenData(FightTeam::nowSelIndex);
    if (team == nullptr) return;
    Logger::Warning("矫正当前选择部队城池：" + team->city);
    FightTeam::CorrectCity(team->city);
}

// Shows the tip of a city that a team has come to. Only a foreign city other than the clicked one
// gets the second of the three closing flags. In the remaining cases the first flag tells whether
// this is the clicked city: true for a clicked one, own or foreign, and false for an own city that
// was not clicked.
void WorldMapPVEMod::JoinCity(const std::string& cityID, int /*teamIndex*/) {
    if (WorldMapSupport::nearJoinCityID != cityID) {
        // The refresh runs while nearJoinCityID still names the previous city; the new id is
        // stored afterwards.
        WorldMapSupport::RefshNearSelCityTipUI(true, false);
        WorldMapSupport::nearJoinCityID = cityID;
    }
    const bool own = RCurMapInfo::CaseMyCity(cityID);
    const bool other = cityID != WorldMapSupport::nowClickCityID;
    const auto it = WorldMapSupport::cityObjDic.find(cityID);
    platform::Component* ctrl = it != WorldMapSupport::cityObjDic.end() && it->second != nullptr
                                    ? it->second->cityItemCtrl.Get()
                                    : nullptr;
    if (!own && other)
        CityItemUIControl::ShowCityUI(ctrl, 1, 1, false, true, false);
    else
        CityItemUIControl::ShowCityUI(ctrl, 1, 1, !other, false, false);
}

void WorldMapPVEMod::MovingDone(int teamIndex, const std::string& cityID) {
    Logger::Warning("移动完毕 teamIndex: " + std::to_string(teamIndex) + " 城池ID: " + cityID);
    // Slots from 5 up are shown moves, never the player's teams.
    if (teamIndex < 0 || teamIndex >= WarBasicCfg::teamNum) return;
    ReqFightTeam::MovingCity(teamIndex, cityID);
    WorldMapSupport::RefshCityTipUI(cityID, false);
}

// Picks one stage of the given type at random. With stages a, b and c of types 1, 2 and 1, asking
// for 1 draws from a and c. A stage without a type reads as -1, so it matches only a request for
// -1.
std::string WorldMapPVEMod::GetRandomStageID(int stageType) {
    // The list outlives the call, so it is emptied first; otherwise stages of an earlier request
    // would be drawn too.
    rtnStageIDList.clear();
    const JsonData stages = CFGUtils::GetStpChild(ExcelCfgInfo::basic, TezJson::StpKeys::GetKeys("stages"));
    if (!stages.IsNull() && stages.IsObject()) {
        for (const auto& key : stages.Keys()) {
            if (JsonReads::ToIntIfKey(stages[key], "stage_type", -1) == stageType)
                rtnStageIDList.emplace_back(key);
        }
    }
    return ListUtils::GetRndElement(rtnStageIDList);
}

// ---- the story's city bubble

void WorldMapPVEMod::ShowCityBubbleDia(const JsonData& diaJs, std::function<void(bool)> ActFun) {
    const std::string msg = JsonReads::TextForm(diaJs, "msg");
    const std::string city = JsonReads::TextForm(diaJs, "city");
    const std::string genID = JsonReads::TextForm(diaJs, "genID");
    const std::string genName = JsonReads::TextForm(diaJs, "genName");
    const float waitingSec =
        static_cast<float>(JsonReads::ToNumberIfPresent(diaJs, "dialogue_waitingSec", 0));
    // Paired with the unlock in BubbleIE. The routine has to run to that point, or the window
    // stays locked.
    LockLoading(0, kLockText);
    CityDialogueBubbleControl::ShowCityDialogue(1, city, genID, msg, waitingSec, genName);
    bubbleCor_ = StartRoutine(BubbleIE(this, std::move(ActFun)));
}

platform::Routine WorldMapPVEMod::BubbleIE(WorldMapPVEMod* self, std::function<void(bool)> ActFun) {
    // Always 2 s: the bubble's own waiting time does not hold the window.
    co_await platform::WaitSeconds(2);
    // Unlocked before the callback, so ActFun finds the window usable. self is not touched after
    // ActFun, which may therefore close the window.
    self->UnLockLoading();
    if (ActFun) ActFun(true);
}

// ---- top again, covered, closed

void WorldMapPVEMod::Activation() {
    // Runs when the window is on top again. The flag set in Deactive skips the show call exactly
    // once, as the team bar was not put away on that occasion.
    TezModBase::Activation();
    if (MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get()) mover->isEnabled = true;
    if (teamGroupRef) {
        teamGroupRef = false;
        return;
    }
    WorldMapShowCall();
}

void WorldMapPVEMod::WorldMapShowCall() {
    if (WorldMapShowCall_special) {
        // The special call works once. It is moved out and cleared before it runs, so it can set a
        // successor without that being erased afterwards. The default call then gets false, and
        // true when there was no special one.
        const auto special = std::move(WorldMapShowCall_special);
        WorldMapShowCall_special = nullptr;
        special();
        if (WorldMapShowCall_def) WorldMapShowCall_def(false);
    } else if (WorldMapShowCall_def) {
        WorldMapShowCall_def(true);
    }
}

void WorldMapPVEMod::Deactive(const std::string& modName, const std::string& opener) {
    TezModBase::Deactive(modName, opener);
    // The mover is switched off before the early return below, so it stops under every covering
    // window, and Activation switches it on again.
    if (MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get()) mover->isEnabled = false;
    // Under these two windows the team bar stays as it is; teamGroupRef tells the next Activation
    // so.
    if (modName == "CityResPointListMod" || modName == "GenLifeMod") {
        teamGroupRef = true;
        return;
    }
    TeamGroupControl::DeActivation(GetObjByName("Canvas_Team"));
}

// Covers a window that goes without Dispose. After Dispose the flags are already down, so both
// calls do nothing.
WorldMapPVEMod::~WorldMapPVEMod() {
    StopListening();
    DisposeEvt();
    if (instance == this) instance = nullptr;
}

void WorldMapPVEMod::StopListening() {
    if (!listening_) return;
    listening_ = false;
    listenSubs_.clear();
}

// Closes the map in an order that matters: moves are reported while the team objects still exist,
// then teams, cities and listeners go, and the base comes last.
void WorldMapPVEMod::Dispose() {
    // 1.
    RU3BG::StopBG();
    StopListening();
    // 2. Only arrivals reach the server: a team still on its way is reported at its destination.
    const auto& armys = RoleDataClass::Instance().armys;
    for (int slot = 0; slot < RPlayerGain::GetMaxArmy(); ++slot) {
        const auto team =
            armys != nullptr ? armys->Get<FightTeamDicCls>(RFightTeams::GetTeamKey(slot)) : nullptr;
        // Slots without a team or with no general in it have nothing to report.
        if (team == nullptr || team->teamGens == nullptr || team->teamGens->Count() == 0) continue;
        const ItemObjDicInfo* obj = FightTeam::TeamObj(slot);
        // A team with 3.5 s left on its way to city "c7" is sent as being in "c7"; one with no
        // time left is skipped here.
        if (obj != nullptr && obj->moveRemainingTime > 0) ReqFightTeam::MovingCity(slot, obj->destCityID);
    }
    // 3.
    FightTeam::ClearLine();
    FightTeam::DisAllTeam();
    DisCityPvE();
    DisposeEvt();
    // The buttons are null if the window closes before StartIE has looked them up, and UiOf lets
    // those pass. The automatic refresh must end before the pointers are dropped.
    for (SceneObject* btn : {BtnMail, BtnS, BtnAffairs}) {
        if (TezUIBase* ui = UiOf(btn)) ui->StopRedPointAutoRef(false);
    }
    BtnMail = BtnS = BtnAffairs = nullptr;
    if (instance == this) instance = nullptr;
    // 4. The base's disposal may free this window: nothing of it is touched afterwards.
    TezModBase::Dispose();
    platform::AssetCatalogue::UnloadUnusedAssets();
    platform::AssetCatalogue::CollectGarbage();
}

// ---- events

void WorldMapPVEMod::InitEvt() {
    if (evtExist) return;
    evtExist = true;
    evtSubs_.push_back(Notice::AddListener(MODNAME, RCurMapInfo::CITY_OWNNER_CHANGE,
                                           NoticeCallback::Of<&WorldMapPVEMod::CityChangeEvent>(this), 0));
    evtSubs_.push_back(Notice::AddListener(MODNAME, "s2c_army_move",
                                           NoticeCallback::Of<&WorldMapPVEMod::s2c_army_move>(this), 0));
    TopBarUIControl::InitDtLsEvt();
}

// Called from Dispose and from the destructor; the flag lets the top bar's listeners be released
// only once.
void WorldMapPVEMod::DisposeEvt() {
    if (!evtExist) return;
    evtExist = false;
    evtSubs_.clear();
    TopBarUIControl::DisDtLsEvt();
}

void WorldMapPVEMod::CityChangeEvent(const std::string&, const std::any&) {
    // The notice's content is not read. Every city is checked, and BuildCity leaves those alone
    // whose path, type and level are unchanged.
    RefreshCityDict();
}

// Shows an army's move pushed by the server. The push is checked step by step for its form, its
// keys, their kinds, the map and the cities, and the first failure ends it with a log line, so no
// half-read move gets as far as FightTeam.
void WorldMapPVEMod::s2c_army_move(const std::string&, const std::any& data) {
    // The pointer form of any_cast gives null for a different content, where the other form would
    // throw.
    const auto* push = std::any_cast<LongCmdDispatchValue>(&data);
    const JsonData o = push != nullptr ? push->value : JsonData(nullptr);
    if (o.IsNull() || !o.IsObject()) {
        Logger::Warning("s2c_army_move: the push carries no move; ignored");
        return;
    }
    for (const char* key : {"city0", "city1", "genId", "mapIndex", "roleId"}) {
        if (!o.ContainsKey(key)) {
            Logger::Warning(std::string("s2c_army_move: the push lacks \"") + key + "\"; ignored");
            return;
        }
    }
    const JsonData city0 = o["city0"], city1 = o["city1"], genId = o["genId"];
    if (!city0.IsString() || !city1.IsString() || !genId.IsString() || !JsonReads::IsNumber(o["mapIndex"]) ||
        !JsonReads::IsNumber(o["roleId"])) {
        Logger::Warning("s2c_army_move: a key of the push has the wrong kind; ignored");
        return;
    }
    // Compared as a double: an index of 3.5 matches no map, while cutting it to an integer would
    // turn it into map 3.
    const double mapIndex = JsonReads::ToNumber(o["mapIndex"]);
    if (mapIndex != RCurMapInfo::GetMapIndex()) {
        Logger::Info("s2c_army_move: a move on another map; ignored");
        return;
    }
    const std::string from = JsonReads::TextForm(city0);
    const std::string to = JsonReads::TextForm(city1);
    // The cities reach the movement only when this chapter has them.
    if (RCurMapInfo::GetCityCFG(from).IsNull() || RCurMapInfo::GetCityCFG(to).IsNull()) {
        Logger::Warning("s2c_army_move: a city of the move is not on this map; ignored");
        return;
    }
    FightTeam::ShowTeamMove(JsonReads::TextForm(genId), JsonReads::LongIfNumber(o, "roleId", 0), from, to,
                            nullptr, -1, false, false, nullptr, 0, false, -1);
}

// Switches what the camera draws as windows come and go. The reduced mask applies only when
// another window is on top and the backing image is enabled; in every other case the mask saved in
// Start returns.
void WorldMapPVEMod::ModChangeEvent(const std::string&, const std::any&) {
    platform::Camera* cam = WorldMapSupport::mainCamera.Get().Get();
    if (cam == nullptr) return;
    const platform::Image* backing = UIClass::gameCanvasImage();
    if (isTopMod || backing == nullptr || !backing->Enabled())
        cam->SetCullingMask(WorldMapSupport::cullingMaskBackup);
    else
        cam->SetCullingMask(kReducedMask);
}

void WorldMapPVEMod::ResolutionChange(const std::string&, const std::any&) {
    const auto& step = WizardPlayClass::nowShowWizardInfo;
    // A guide step that tolerates no faults keeps the windows open, since closing them could
    // remove the element it points at. Without a guide or a current step, the windows are closed.
    const bool strictGuide = WizardPlayClass::isWizarding && step != nullptr && !step->canfaultTolerant;
    if (!strictGuide) UIClass::CloseAllUIMod(1);
    ReWSizeRatio();
    RefreshTopBarUI();
    platform::Camera* cam = WorldMapSupport::mainCamera.Get().Get();
    MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get();
    // The click areas depend on the scale, so they are recomputed with the mover's current one,
    // provided that the camera is enabled.
    if (cam != nullptr && cam->Enabled() && mover != nullptr) WorldMapSupport::RefClickRect(mover->nowScale);
}

void WorldMapPVEMod::RefreshTopBarUI() {
    SetTopbarC();
    TopBarUIControl::ShowTopBarControl(MODNAME, "MainBarCanvas", 0);
}

// Draws the minimap with the map's own area value, or 1.28 for a map without an entry. It is then
// shown only if the index map's "mini_map" is 1; a missing value counts as 0 and hides it.
void WorldMapPVEMod::ShowMiniMap() {
    const auto it = WarBasicCfg::miniMapTxtAreaVal.find(mapID);
    const float area = it != WarBasicCfg::miniMapTxtAreaVal.end() ? it->second : 1.28f;
    SceneObject* img = GetObjByName("MiniMapImg");
    if (auto* minimap = img != nullptr ? img->GetComponent<MiniMapTexture>() : nullptr)
        minimap->DrawTex(128, area);
    const JsonData indexMap = IndexMapListCFG::GetIndexMapCFG(RCurMapInfo::GetMapIndex());
    Show(GetObjByName("MiniMapCanvas"), JsonReads::ToIntIfKey(indexMap, "mini_map", 0) == 1);
}

bool WorldMapPVEMod::HasShopRwd() {
    return RPay::HasFreeRwd() || RPay::HasMonthRwd() || RPay::HasVipRwd() || RPay::HasWeekRwd();
}

// Binds each button to the function that decides its red point. A hidden button has its automatic
// refresh stopped, so nothing is computed for it until a later call finds it active.
void WorldMapPVEMod::RefreshRedPointListFunc() {
    const std::pair<SceneObject*, RedPointCase> points[] = {
        {BtnMail, RedPointCase(&RMails::IsShowRed, this, "BtnMail")},
        {BtnS, RedPointCase(&WorldMapPVEMod::HasShopRwd, this, "BtnS")},
        {BtnAffairs, RedPointCase(&RGenAffairs::CaseMainBtnRedPoint, this, "BtnAffairs")},
    };
    for (const auto& [btn, fun] : points) {
        TezUIBase* ui = UiOf(btn);
        if (ui == nullptr) continue;
        if (btn->ActiveInHierarchy())
            ui->SetRedPointAutoRef(fun, 1, 10, 10, SetType::Percent, std::string(), false);
        else
            ui->StopRedPointAutoRef(false);
    }
}

// ---- the tutorial's pointer

void WorldMapPVEMod::AdjustWizardXY(const std::string& objName, const std::any& target) {
    // Centres the map on the city that a guide step points at, so the pointer has its target in
    // view. Any motion is ended first, even for a name that turns out to concern no city.
    MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get();
    if (mover != nullptr) mover->MovingEnd();
    std::string city;
    constexpr std::string_view kCityClick = "CityClick|";
    if (objName.starts_with(kCityClick)) {
        // What follows the bar is the city's id: "CityClick|12" gives "12".
        city = objName.substr(kCityClick.size());
    } else if (objName == "BtnRank" || objName == "BtnResPoint" || objName == "BtnAttack" ||
               objName == "BtnMove") {
        // The city widget that encloses the button names the city.
        SceneObject* const* element = std::any_cast<SceneObject*>(&target);
        // Climbs from the button through its parents up to the first one named after a city. A
        // target of another type gives null, the loop does not run, and the empty city ends the
        // call.
        for (SceneObject* o = element != nullptr ? *element : nullptr; o != nullptr; o = o->Parent()) {
            const std::string& name = o->Name();
            if (name.starts_with(kCityClick)) {
                city = name.substr(kCityClick.size());
                break;
            }
        }
        if (city.empty()) return;
    } else {
        return;
    }
    if (mover != nullptr) mover->SetPosToCenter(FightTeam::GetCityPos(city), nullptr);
}

// ---- handlers

void WorldMapPVEMod::OpenByName(const std::string& name, std::shared_ptr<ModPar> par) {
    UIClass::OpenUIMod(name, std::move(par), MODNAME);
}

void WorldMapPVEMod::CityClick_ClickFun(const std::any&, const std::string& cityID) {
    RCurMapInfo::SetWizardMissItem("", "");
    // The detached routine can outlast the window, so its callbacks hold a weak handle and lock it
    // before they touch this. The lock also keeps the object alive during the call, and
    // IsDestroyed catches one that is destroyed but still held elsewhere.
    auto self = Handle();
    // The two callbacks take their arguments in opposite order: city and index for joining, index
    // and city for the end of a move.
    StartRoutine(WorldMapSupport::CityClickIE(
                     cityID, this,
                     [self, this](const std::string& city, int index) {
                         if (const auto o = self.lock(); o != nullptr && !o->IsDestroyed())
                             JoinCity(city, index);
                     },
                     [self, this](int index, const std::string& city) {
                         if (const auto o = self.lock(); o != nullptr && !o->IsDestroyed())
                             MovingDone(index, city);
                     }))
        .Detach();
}

void WorldMapPVEMod::CityClick_MouseDownFun(const std::any&, const std::string&) {
    TezUIBase::isDown = false;
}

// Always goes to the capital, wherever on the minimap the click fell.
void WorldMapPVEMod::MiniMapCanvas_ClickFun(const std::any&, const std::string&) {
    if (MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get())
        mover->SetPosToCenter(FightTeam::GetCityPos(RCurMapInfo::GetCapital()), nullptr);
}

// Opens ChatMod, although its red point is decided by RMails.
void WorldMapPVEMod::BtnMail_ClickFun(const std::any&, const std::string&) {
    OpenByName("ChatMod");
}
void WorldMapPVEMod::BtnAffairs_ClickFun(const std::any&, const std::string&) {
    OpenByName("GenAffairMainMod", std::make_shared<ModPar_GenAffairMainMod>());
}
void WorldMapPVEMod::BtnS_ClickFun(const std::any&, const std::string&) {
    OpenByName("RechargeMod");
}
void WorldMapPVEMod::BtnFirstCharge_ClickFun(const std::any&, const std::string&) {
    OpenByName("FirstChargeMod");
}
void WorldMapPVEMod::BtnFemale_ClickFun(const std::any&, const std::string&) {
    OpenByName("FemaleGenMod");
}
void WorldMapPVEMod::BtnCivil_ClickFun(const std::any&, const std::string&) {
    OpenByName("CivilGenMod");
}

// Turns the list on or off. Its buttons are refreshed only on opening, once the list is visible.
void WorldMapPVEMod::BtnMore_ClickFun(const std::any&, const std::string&) {
    isShowMoreList = !isShowMoreList;
    SceneObject* list = GetObjByName("Canvas_MoreList");
    Show(list, isShowMoreList);
    if (isShowMoreList) WorldMapUI_MoreBtnListUIControl::RefBtns(list);
}

// The text must be a whole number: "3" gives 3, while an empty text or "3a" is refused, the latter
// because reading stops before the end. from_chars reports this without throwing.
void WorldMapPVEMod::GenHead_ClickFun(const std::any&, const std::string& teamIndex) {
    int index = 0;
    const auto [end, ec] = std::from_chars(teamIndex.data(), teamIndex.data() + teamIndex.size(), index);
    if (ec != std::errc() || end != teamIndex.data() + teamIndex.size()) {
        Logger::Warning("WorldMapPVEMod: a team head without a team index: " + teamIndex);
        return;
    }
    // Looked up at the first click and kept for later ones.
    if (textCanvasControl == nullptr) textCanvasControl = GetObjByName("Canvas_Team");
    TeamGroupControl::MiniHeadClick(textCanvasControl, index);
}

// The strings are separate from the C++ names, so renaming a method leaves its entry unchanged,
// and a new handler needs its own line here.
void WorldMapPVEMod::BindClickFuns(ClickFunBinder<WorldMapPVEMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("CityClick_ClickFun", &WorldMapPVEMod::CityClick_ClickFun)
        .Fun("CityClick_MouseDownFun", &WorldMapPVEMod::CityClick_MouseDownFun)
        .Fun("MiniMapCanvas_ClickFun", &WorldMapPVEMod::MiniMapCanvas_ClickFun)
        .Fun("BtnMail_ClickFun", &WorldMapPVEMod::BtnMail_ClickFun)
        .Fun("BtnAffairs_ClickFun", &WorldMapPVEMod::BtnAffairs_ClickFun)
        .Fun("BtnS_ClickFun", &WorldMapPVEMod::BtnS_ClickFun)
        .Fun("BtnMore_ClickFun", &WorldMapPVEMod::BtnMore_ClickFun)
        .Fun("BtnFirstCharge_ClickFun", &WorldMapPVEMod::BtnFirstCharge_ClickFun)
        .Fun("BtnFemale_ClickFun", &WorldMapPVEMod::BtnFemale_ClickFun)
        .Fun("BtnCivil_ClickFun", &WorldMapPVEMod::BtnCivil_ClickFun)
        .Fun("GenHead_ClickFun", &WorldMapPVEMod::GenHead_ClickFun);
}

// ---- operations with no caller

void WorldMapPVEMod::RePlay(const std::string& /*par*/) {
    RFighting::ShowBase64WarDataPreview(kSampleWarData);
}

void WorldMapPVEMod::Test() {
    auto par = std::make_shared<ModPar_MatchLookingMainGameMod>();
    par->difficultyLevel = 0;
    OpenByName("MatchLookingMainGameMod", std::move(par));
}

void WorldMapPVEMod::QualifyingMod() {
    OpenByName("QualifyingMod");
}

// Hides the first-charge button while its feature is closed and then closes the gap in the row. It
// does not show the button again. A configured id that is not a string becomes an empty one.
void WorldMapPVEMod::ShowBtns() {
    const JsonData id = BasicCFG::GetCfgJson("public", "firstPayManagerId", JsonData(nullptr));
    const std::string featureId = id.IsString() ? JsonReads::TextForm(id) : std::string();
    if (!ModOpen::CanModOpen(MODNAME, featureId, false, true)) Show(GetObjByName("BtnFirstCharge"), false);
    if (CanvasHContent != nullptr) CanvasHContent->ArrangeAdjust(true);
}

// Checks that the capital reaches each other city. Unreachable ones are logged singly; the rest
// form one listing with id, name and path length, so a path of three entries to "c5" ends its line
// with 3.
void WorldMapPVEMod::CaseCityPath() {
    const std::string capital = RCurMapInfo::GetCapital();
    std::string listing;
    for (const auto& [city, info] : WorldMapSupport::cityObjDic) {
        if (city == capital) continue;
        std::vector<std::string> path;
        if (!FightTeam::PathfindingRun(capital, city, path)) {
            Logger::Error("不通：" + city);
            continue;
        }
        listing += city + " " + RCurMapInfo::GetCityName(city) + " " + std::to_string(path.size()) + "\n";
    }
    Logger::Error(listing);
}

}  // namespace tez
