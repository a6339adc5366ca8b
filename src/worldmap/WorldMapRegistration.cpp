/*
 * Connects the world map to the board, battle, story, team and launch code by filling hooks that
 * those modules own, mostly with short lambdas that check for a missing window or object and then
 * pass the call on. RegisterWorldMap is the one entry point; it calls InstallCurMapInfo for the
 * current map's tables, texts and listeners, and also registers the component and window classes
 * by name. The hooks read shared statics such as WorldMapPVEMod::instance, FightTeam::teamObjDic
 * and WorldMapSupport::mainCamera when they are called, not when they are installed, so they
 * follow whichever window and map are open.
 */
#include "worldmap/WorldMapRegistration.h"

#include <memory>

#include "app/launch/LaunchScenes.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/engine/BattleServices.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/RFighting.h"
#include "battle/ui/WarChessFtTeamTipControl.h"
#include "battle/ui/WarChessMod.h"
#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/IndexMapListCFG.h"
#include "config/tables/MissionCFG.h"
#include "core/Notice.h"
#include "core/json/StpKeys.h"
#include "core/state/ProgramState.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/ui/Image.h"
#include "roledata/listen/DataSyncListener.h"
#include "story/StoryPlayer.h"
#include "story/WorldCityDialogueMod.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/AnimationNumControl.h"
#include "worldmap/ButMissionUIControl.h"
#include "worldmap/CityDialogueBubbleControl.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/CityTipChildAtvCardListUIControl.h"
#include "worldmap/CityTipChildButRankControl.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/CityTipChildControlStylePVP.h"
#include "worldmap/CityTipChildGenIconListUIControl.h"
#include "worldmap/CityTipFlagNameLvControl.h"
#include "worldmap/CityTipMissBubbleBaseUIControl.h"
#include "worldmap/CityTipMissItemControl.h"
#include "worldmap/FightTeam.h"
#include "worldmap/GenCircleIconControl.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/ItemTipControl.h"
#include "worldmap/MGExtendAtvListUIControlStyle0.h"
#include "worldmap/MiniMapTexture.h"
#include "worldmap/ModPar_GenLifeMod.h"
#include "worldmap/NotBuiltYet.h"
#include "worldmap/ObjShowOrHideControl.h"
#include "worldmap/RCurMapInfoActions.h"
#include "worldmap/ResPointsActions.h"
#include "worldmap/SetFlag.h"
#include "worldmap/TeamControl.h"
#include "worldmap/TerrainChunkMeshExport.h"
#include "worldmap/WorldFtTeamTipControl.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapPVEScene.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/WorldMapUI_MoreBtnListUIControl.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBasicRes.h"
#include "worldmap/base/WorldMapPreload.h"

namespace tez {

namespace {

// The pointer must be one that the initFightTeamTip hook handed out, since the cast from void
// cannot check the type. Null stays null, so callers that may hold no info test for it first.
ItemObjDicInfo* Info(void* itemDicObj) {
    return static_cast<ItemObjDicInfo*>(itemDicObj);
}

// The current map's own answers to the tables, texts and listeners it cannot reach.
void InstallCurMapInfo() {
    using TezJson::StpKeys;
    RCurMapInfo::mapCFG.Install([](std::string_view mapID) { return IndexMapListCFG::GetMapCFG(mapID); });
    RCurMapInfo::indexMapCFG.Install(&IndexMapListCFG::GetIndexMapCFG);
    // The key becomes the middle step of a three-part path: key "7" reads custom_city_info, then
    // 7, then def_gen_id in the map list configuration.
    RCurMapInfo::customCityDefGenID.Install([](const std::string& key) {
        return CFGUtils::GetStpString(std::string(ExcelCfgInfo::mapListConfig),
                                      StpKeys::GetKeys("custom_city_info", key, "def_gen_id"), "");
    });
    RCurMapInfo::rebelKingID0.Install(&IndexMapListCFG::GetRebelKingID0);
    // A general counts as known exactly when the general table has a row for the ID.
    RCurMapInfo::genKnown.Install(
        [](const std::string& genID) { return GenCFG::GetGenCFG(genID) != nullptr; });
    RCurMapInfo::genName.Install([](const std::string& genID) { return GenCFG::GetGenName(genID); });
    RCurMapInfo::getText.Install([](const std::string& key) { return LanguageCFG::GetText(key); });
    RCurMapInfo::addIndexColor.Install(
        [](const std::string& text, int index) { return LanguageCFG::AddIndexColor(text, index); });
    RCurMapInfo::missCFG.Install(
        [](const std::string& area, const std::string& mid) { return MissionCFG::GetMissCFG(area, mid); });
    RCurMapInfo::backToMainMapMod.Install(&RFightTeams::BackToMainMapMod);

    // The class name registered here must equal the one given to each listener in
    // newDataSyncListener below, because a listener carries its handler only as a name. Both
    // handlers ignore the data value passed to them.
    DataSyncListener::RegisterClass(
        std::string(RCurMapInfo::NAME),
        {{"CurMapCityValueChangeEvt", [](const DataValue&) { RCurMapInfo::CurMapCityValueChangeEvt(); }},
         {"SetCityKingEvt", [](const DataValue&) { RCurMapInfo::SetCityKingEvt(); }}});
    // The caller owns the listener through the returned pointer, which hides the type. Letting the
    // last copy go ends the listening, so the caller has to keep it for as long as it wants
    // events.
    RCurMapInfo::newDataSyncListener.Install(
        [](const std::string& path, const std::string& fun, float rate) -> std::shared_ptr<void> {
            auto* listener = new DataSyncListener(path, fun, std::string(RCurMapInfo::NAME), rate);
            // A plain delete of the void pointer would not be possible, so the deleter casts back
            // to the real type. Dispose comes first because it needs the object still alive.
            return std::shared_ptr<void>(listener, [](void* p) {
                auto* l = static_cast<DataSyncListener*>(p);
                l->Dispose();
                delete l;
            });
        });
}

// What RegisterWorldMap registered taken out again, so that the next registration starts afresh.
StateReset registered{"WorldMapRegistration.registered",
                      [] { DataSyncListener::UnregisterClass(RCurMapInfo::NAME); }};

}  // namespace

// Component classes go through RegisterOnce, and the window and ModPar classes are looked up
// before they are added, so a repeated call does not add them twice. The data listener class has
// no such check; the `registered` reset above takes it out instead.
void RegisterWorldMap() {
    // the basic templates that the login main screen preloads
    WorldMapBasicRes::resPathListBasic.Install(&WorldMapSupport::GetResPathListBasic);
    // The tip's info is filled before it is returned, and the returned pointer is what keeps it
    // alive. Although the type is hidden as void, the shared pointer still runs the ItemObjDicInfo
    // destructor, because it was created from the real type.
    MapLogic::initFightTeamTip.Install([](const std::string& rectPath, const std::string& objName,
                                          platform::SceneObject* itemObj,
                                          GenData& gen) -> std::shared_ptr<void> {
        auto info = std::make_shared<ItemObjDicInfo>();
        info->InitFightTeamTip(rectPath, objName, itemObj, gen);
        return info;
    });
    // The hook takes the raw pointer of an info made by initFightTeamTip, and it must not be null.
    MapLogic::refWarChessClickRect.Install(
        [](void* info, int adapt) { Info(info)->RefWarChessClickRect(adapt); });
    // DisObj is called on the info but the info itself is not freed; that happens when the last
    // shared pointer to it goes.
    MapLogic::disFightTeamTip.Install([](void* info) { Info(info)->DisObj(); });
    // The scale is one static for every ItemObjDicInfo. WorldMapSupport::RefClickRect writes the
    // same field, so board and world map share it and the last writer wins.
    MapLogic::setClickRectScale.Install([](platform::Vector3 scale) { ItemObjDicInfo::scale = scale; });
    // the unit tips: refreshed by the board and the HUD, reached by the battle window's bubbles
    SkillShowGridFunction::refFightTeamTip.Install([](const GenData& gen, bool afterAct) {
        // A unit without a tip info is skipped, so a refresh may come before the tip is made or
        // after it is gone.
        if (gen.itemDicObj != nullptr) Info(gen.itemDicObj.get())->RefFightTeamTip(gen, afterAct);
    });
    // A tip object that lacks the battle tip control is left as it is.
    ItemObjDicInfo::setFtTeamTip.Install([](platform::SceneObject* tip, const GenData& gen, bool afterAct) {
        if (auto* ctrl = tip->GetComponent<WarChessFtTeamTipControl>()) ctrl->SetFtTeamTip(gen, afterAct);
    });
    // Gives the unit's tip object, or null when the unit has no info, the handle has expired or
    // the object is already destroyed. The lock ends on return, so the raw pointer gives no
    // ownership and should not be kept for later frames.
    WarChessMod::genTipObj.Install([](const GenData& gen) -> platform::SceneObject* {
        if (gen.itemDicObj == nullptr) return nullptr;
        const auto tip = Info(gen.itemDicObj.get())->tipObj.lock();
        return tip != nullptr && !tip->IsDestroyed() ? tip.get() : nullptr;
    });
    // Follows the same steps as genTipObj, for the base of the click rectangle, with the same
    // limit on keeping the pointer.
    WarChessMod::genClickRect.Install([](const GenData& gen) -> platform::SceneObject* {
        if (gen.itemDicObj == nullptr) return nullptr;
        const auto rect = Info(gen.itemDicObj.get())->clickRectUIBase.lock();
        return rect != nullptr && !rect->IsDestroyed() ? rect.get() : nullptr;
    });
    InstallCurMapInfo();
    // the battle window's handles of the map's camera and board root
    WarChessMod::worldMapCamera.Install([] { return WorldMapSupport::mainCamera.Get().Get(); });
    // Setter and getter work on the same WorldMapSupport::mainCamera, so the battle window reads
    // back the camera it has set.
    WarChessMod::setWorldMapCamera.Install([](platform::Camera* cam) { WorldMapSupport::mainCamera = cam; });
    WarChessMod::worldMapMaskBackup.Install([] { return WorldMapSupport::cullingMaskBackup.Get(); });
    WarChessMod::getResPathListBasic.Install(&WorldMapSupport::GetResPathListBasic);
    // A null root empties the handle instead of leaving the old root in it.
    // WorldMapSupport::InitMap writes the same static when it builds a map.
    WarChessMod::setMapRootTr.Install([](platform::SceneObject* root) {
        ItemObjDicInfo::mapRootTr = root != nullptr ? root->Handle() : std::weak_ptr<platform::SceneObject>();
    });
    // the map building: city widgets refreshed by the records, the terrain chunks of map templates
    ItemObjDicInfo::refshCityTipUI.Install([](const std::string& cityID, bool isMapMove) {
        WorldMapSupport::RefshCityTipUI(cityID, isMapMove);
    });
    // WorldMapSupport::SetMapVertexCount later searches the loaded map template for components of
    // this class.
    platform::ComponentTypes::RegisterOnce<TerrainChunkMeshExport>(TerrainChunkMeshExport::ClassName);
    // The choice is made at each call: the battle window's canvas while that window exists and has
    // one, otherwise the map's own. A caller that stored the result would miss the change when the
    // window opens or closes.
    ItemObjDicInfo::clickCanvas.Install([]() -> platform::SceneObject* {
        WarChessMod* mod = WarChessMod::warChessMod;
        return mod != nullptr && mod->cityClickCanvasTr != nullptr ? mod->cityClickCanvasTr
                                                                   : ItemObjDicInfo::OwnClickCanvas();
    });
    // the scene root of the main game scene, and what the others ask of it
    LaunchScenes::buildWorldMap.Install(&WorldMapPVEScene::BuildScene);
    platform::ComponentTypes::RegisterOnce<WorldMapPVEScene>(std::string(WorldMapPVEScene::ClassName));
    BattleServices::isTestDemo.Install([] { return WorldMapPVESceneBase::isTestDemo.Get(); });
    RunRwdListWindow::pushRecordMod.Install(&WorldMapPVEScene::PushRecordMod);
    // the enter-game sequence's preload of the role's chapter
    WorldMapPreload::pretreatmentWorldMap.Install(&WorldMapPVEScene::PretreatmentWorldMap);
    // The flag passed by the caller is dropped, since going back to the main map takes the same
    // way for both values.
    RFightTeams::backToMainMapMod.Install([](bool) { WorldMapPVEScene::GoNowMod(); });
    // The battle window goes back by way of RFightTeams and not straight to GoNowMod, so the steps
    // of BackToMainMapMod also run.
    WarChessMod::backToMainMap.Install([] { RFightTeams::BackToMainMapMod(true); });
    // the battle result window's replay and the replay's way back
    GameOverMod::rePlayFight.Install(&WorldMapPVEScene::RePlayFight);
    // The list of exceptions is passed on as a pointer to the caller's own vector, so it is valid
    // only during the call. The fight watcher's hook below passes null instead, having no
    // exceptions to give.
    GameOverMod::recordModState.Install(
        [](const std::vector<std::string>& except) { WorldMapPVEScene::RecordModState(&except); });
    GameOverMod::goNowMod.Install(&WorldMapPVEScene::GoNowMod);
    // the fight watcher's way into a battle and its replay of a stored one
    RFightTeams::recordModState.Install([] { WorldMapPVEScene::RecordModState(nullptr); });
    RFighting::rePlayFight.Install(&WorldMapPVEScene::RePlayFight);
    // the campaign map window, and what the others ask of it
    if (WindowClasses::Find(WorldMapPVEMod::kModName) == nullptr)
        WindowClasses::Register<WorldMapPVEMod>(WorldMapPVEMod::kModName);
    // The same name serves twice: above for the window class and here for the component class.
    // Each registry needs its own entry.
    platform::ComponentTypes::RegisterOnce<WorldMapPVEMod>(WorldMapPVEMod::kModName);
    // Without an open campaign window the map counts as not started. The null test must stay
    // first, as it guards the read of isStartDone.
    StoryPlayer::worldMapStartDone.Install(
        [] { return WorldMapPVEMod::instance != nullptr && WorldMapPVEMod::instance->isStartDone; });
    // the story's attacks, chapters, marches, city speeches and camera moves on this map
    StoryPlayer::tryAttackCity.Install([](const std::string& city) {
        // The story chooses only the city; the other arguments of the attack are fixed here, with
        // a null JSON value as the last one.
        return RCurMapInfo::TryAttackCity(city, false, true, 0, TezJson::JsonData(nullptr));
    });
    StoryPlayer::tryGoNextIndexMap.Install(&RCurMapInfo::TryGoNextIndexMapJsonObj);
    StoryPlayer::worldMapTeamMove.Install([](const StoryPlayer::TeamMovePm& pm) {
        // The speech is put into the cache before the march is started, so it is already there
        // when the moving team's tip appears.
        WorldFtTeamTipControl::AddDialogueCache(pm.genID, pm.msg, static_cast<float>(pm.dialogue_waitingSec),
                                                static_cast<float>(pm.dialogue_waitingSec_pre), pm.genName);
        FightTeam::ShowTeamMove(pm.genID, 0, pm.start, pm.end, WorldMapPVEMod::instance, -1, true, true,
                                pm.done, static_cast<float>(pm.waitingSec), true,
                                static_cast<float>(pm.moveDurScale));
    });
    // The result tells the story whether the speech was handed to the window; false means that no
    // campaign window is open.
    WorldCityDialogueMod::showCityBubbleDia.Install([](const TezJson::JsonData& diaJs) {
        if (WorldMapPVEMod::instance == nullptr) return false;
        WorldMapPVEMod::instance->ShowCityBubbleDia(diaJs, nullptr);
        return true;
    });
    WorldCityDialogueMod::hideCityDialogue.Install(&CityDialogueBubbleControl::HideDialogue);
    WorldCityDialogueMod::cameraMoveToCity.Install(
        [](const std::string& city, bool fast, std::function<void()> done) {
            // Both the window and the pan controller must exist, and both are tested before the
            // city's position is asked for. False tells the caller that the camera was not moved.
            MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get();
            if (WorldMapPVEMod::instance == nullptr || mover == nullptr) return false;
            const platform::Vector3 pos = FightTeam::GetCityPos(city);
            // The fast way sets the camera within the call and does not call `done`. Only the
            // gliding way passes `done` on to the mover, so a caller that asks for speed must go
            // on by itself.
            if (fast)
                mover->SetPosToCenterNow(pos);
            else
                mover->SetPosToCenter(pos, std::move(done));
            return true;
        });
    // With no campaign window open there is no selection to correct, and the call does nothing.
    RFightTeams::correntNowSelTeamCity.Install([] {
        if (WorldMapPVEMod::instance != nullptr) WorldMapPVEMod::instance->CorrectNowSelTeamCity();
    });
    // Answers whether the backing image is showing, not which image it is; a missing image counts
    // as not showing.
    WarChessMod::gameCanvasImage.Install([] {
        const platform::Image* backing = UIClass::gameCanvasImage();
        return backing != nullptr && backing->Enabled();
    });
    // Slots without a team object are skipped, so the callback can take a reference. It must not
    // add or remove teams, because the dictionary is being walked while it runs.
    WorldMapSupport::forEachTeamObj.Install([](const std::function<void(ItemObjDicInfo&)>& each) {
        for (const auto& [slot, team] : FightTeam::teamObjDic)
            if (team != nullptr) each(*team);
    });
    // the team movement, as the map building, the city clicks and the team records ask for it
    WorldMapSupport::setCityStayOffset.Install([](float x, float z) {
        // WorldMapSupport::InitMap sets both offsets for each map it builds, with 0 for a value
        // the configuration leaves out, so one map's offsets do not carry over to the next.
        FightTeam::cityStayOffsetX = x;
        FightTeam::cityStayOffsetZ = z;
    });
    WorldMapSupport::getNowSelStayCityID.Install(&FightTeam::GetNowSelStayCityID);
    // WorldMapSupport::CityClickIE asks this first and lets the answer decide between a march and
    // JoinCity.
    WorldMapSupport::isStayCity.Install(&FightTeam::IsStayCity);
    // The returned text is the city the team starts from. WorldMapSupport::StartMove takes an
    // empty one to mean that there is no such city to refresh.
    WorldMapSupport::goToCity.Install([](const std::string& cityID,
                                         const WorldMapSupport::JoinCityFun& JoinCity,
                                         const WorldMapSupport::MovingDoneFun& MovingDone) {
        return FightTeam::GoToCity(cityID, JoinCity, MovingDone);
    });
    // the team bar, its items and the animated number, which the templates name
    platform::ComponentTypes::RegisterOnce<TeamGroupControl>(TeamGroupControl::NAME);
    platform::ComponentTypes::RegisterOnce<TeamControl>(TeamControl::NAME);
    platform::ComponentTypes::RegisterOnce<AnimationNumControl>(AnimationNumControl::NAME);
    // The lookup keeps a second run of RegisterWorldMap from registering the class again under the
    // same name.
    if (ModPar::FindClass("ModPar_TeamMod") == nullptr) ModPar::Register<ModPar_TeamMod>("ModPar_TeamMod");
    if (ModPar::FindClass("ModPar_GenLifeMod") == nullptr)
        ModPar::Register<ModPar_GenLifeMod>("ModPar_GenLifeMod");
    // A team is moving while it has travel time left. An index without a team object counts as not
    // moving.
    RFightTeams::isTeamMoving.Install([](int index) {
        const ItemObjDicInfo* team = FightTeam::TeamObj(index);
        return team != nullptr && team->moveRemainingTime > 0;
    });
    // the city widgets: the item on each click area, the two tips and their parts
    using platform::ComponentTypes;
    // Each class is registered under its own NAME constant, so a renamed constant would no longer
    // match the name written in a template.
    ComponentTypes::RegisterOnce<CityItemUIControl>(CityItemUIControl::NAME);
    ComponentTypes::RegisterOnce<CityDialogueBubbleControl>(CityDialogueBubbleControl::NAME);
    ComponentTypes::RegisterOnce<CityTipChildControlStyle0>(CityTipChildControlStyle0::NAME);
    ComponentTypes::RegisterOnce<CityTipChildControlStylePVP>(CityTipChildControlStylePVP::NAME);
    ComponentTypes::RegisterOnce<CityTipFlagNameLvControl>(CityTipFlagNameLvControl::NAME);
    ComponentTypes::RegisterOnce<CityTipChildButRankControl>(CityTipChildButRankControl::NAME);
    ComponentTypes::RegisterOnce<CityTipMissBubbleBaseUIControl>(CityTipMissBubbleBaseUIControl::NAME);
    ComponentTypes::RegisterOnce<CityTipChildAtvCardListUIControl>(CityTipChildAtvCardListUIControl::NAME);
    ComponentTypes::RegisterOnce<CityTipMissItemControl>(CityTipMissItemControl::NAME);
    ComponentTypes::RegisterOnce<CityTipChildGenIconListUIControl>(CityTipChildGenIconListUIControl::NAME);
    ComponentTypes::RegisterOnce<GenCircleIconControl>(GenCircleIconControl::NAME);
    // the round head of the item cells below the map
    GridEquipBaseControl::setGenCircleIcon.Install(
        [](platform::SceneObject& head, const std::string& genID, bool autoMini) {
            // The round icon is tried first, and only it takes autoMini. A head with neither
            // control is left alone, and so is a plain picture when the general has no icon ID,
            // which means that it keeps the image it had.
            if (auto* icon = head.GetComponent<GenCircleIconControl>()) {
                icon->SetGenID(genID, autoMini);
            } else if (auto* picture = head.GetComponent<RawImageControl>()) {
                // A head without the round icon (the battle's unit tip) shows the plain picture.
                if (!GenCFG::GetGenIconID(genID).empty()) picture->SetImageName(GenCFG::GetGenIconURL(genID));
            }
        });
    // the mission button
    ComponentTypes::RegisterOnce<ButMissionUIControl>(ButMissionUIControl::NAME);
    ItemObjDicInfo::addCityItemUIControl.Install([](platform::SceneObject* rect, int playType,
                                                    const TezJson::JsonData& cityData,
                                                    bool isSelfCity) -> platform::Component* {
        // An existing control is reused, so asking twice for the same rectangle does not stack two
        // of them. The play type is set in both cases, which brings a reused control up to date.
        auto* item = rect->GetComponent<CityItemUIControl>();
        if (item == nullptr) item = rect->AddComponent<CityItemUIControl>();
        item->SetPlayType(playType, cityData, isSelfCity);
        return item;
    });
    // the minimap, the element visibility, the city flags and the small widgets
    ComponentTypes::RegisterOnce<MiniMapTexture>(MiniMapTexture::NAME);
    ComponentTypes::RegisterOnce<ObjShowOrHideControl>(ObjShowOrHideControl::NAME);
    ComponentTypes::RegisterOnce<SetFlag>(SetFlag::NAME);
    ComponentTypes::RegisterOnce<ItemTipControl>(ItemTipControl::NAME);
    ComponentTypes::RegisterOnce<MGExtendAtvListUIControlStyle0>(MGExtendAtvListUIControlStyle0::NAME);
    ItemObjDicInfo::setFlagTexture.Install([](platform::SceneObject* obj, const std::string& cityFlag) {
        // The flag control may sit on a child of the given object; an object without one is left
        // unchanged.
        if (auto* flag = obj->GetComponentInChildren<SetFlag>(true)) flag->SetFlagTexture(cityFlag);
    });
    ItemObjDicInfo::setCityItemUI.Install([](platform::Component* ctrl, const std::string& cityID) {
        // The records hold the widget as a plain component, so its type is checked here. A null or
        // a different kind of component is ignored.
        if (auto* item = platform::ComponentCast<CityItemUIControl>(ctrl)) item->SetCityItemUI(cityID);
    });
    // Only the style and the map-move flag come from the caller. WorldMapSupport::RefshCityTipUI
    // sends style 1 for the city where the selected team stays and 0 for the others.
    WorldMapSupport::showCityUI.Install([](platform::Component* ctrl, int style, bool isMapMove) {
        CityItemUIControl::ShowCityUI(ctrl, style, 0, false, false, isMapMove);
    });
    // the team tips over the armies, and the side buttons with their badges
    ComponentTypes::RegisterOnce<WorldFtTeamTipControl>(WorldFtTeamTipControl::NAME);
    ComponentTypes::RegisterOnce<WorldMapUI_MoreBtnListUIControl>(WorldMapUI_MoreBtnListUIControl::NAME);
    ComponentTypes::RegisterOnce<WorldMapUI_ButMiCaiSearchControl>(WorldMapUI_ButMiCaiSearchControl::NAME);
    ComponentTypes::RegisterOnce<WorldMapUI_ButMiCaiVisitControl>(WorldMapUI_ButMiCaiVisitControl::NAME);
    ItemObjDicInfo::refTeamTip.Install(
        [](platform::SceneObject* tip, int tIndex, const std::string& genID, int64_t rid) {
            // The third argument is the same fixed text for each team, so this refresh passes no
            // text of its own.
            if (auto* ctrl = tip->GetComponent<WorldFtTeamTipControl>())
                ctrl->SetFtTeamTip(tIndex, genID, "", rid);
        });
    // The map actions and the resource points make their own registrations, after the hooks above
    // are in place.
    RegisterMapActions();
    RegisterResPoints();
}

}  // namespace tez
