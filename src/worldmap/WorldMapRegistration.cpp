#include "worldmap/WorldMapRegistration.h"

#include <memory>

#include "battle/board/MapLogic.h"
#include "battle/ui/WarChessMod.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapSupport.h"

namespace tez {

namespace {

ItemObjDicInfo* Info(void* itemDicObj) {
    return static_cast<ItemObjDicInfo*>(itemDicObj);
}

}  // namespace

void RegisterWorldMap() {
    MapLogic::initFightTeamTip.Install([](const std::string& rectPath, const std::string& objName,
                                          platform::SceneObject* itemObj,
                                          GenData& gen) -> std::shared_ptr<void> {
        auto info = std::make_shared<ItemObjDicInfo>();
        info->InitFightTeamTip(rectPath, objName, itemObj, gen);
        return info;
    });
    MapLogic::refWarChessClickRect.Install(
        [](void* info, int adapt) { Info(info)->RefWarChessClickRect(adapt); });
    MapLogic::disFightTeamTip.Install([](void* info) { Info(info)->DisObj(); });
    MapLogic::setClickRectScale.Install([](platform::Vector3 scale) { ItemObjDicInfo::scale = scale; });
    // the battle window's handles of the map's camera and board root
    WarChessMod::worldMapCamera.Install([] { return WorldMapSupport::mainCamera.Get(); });
    WarChessMod::setWorldMapCamera.Install([](platform::Camera* cam) { WorldMapSupport::mainCamera = cam; });
    WarChessMod::worldMapMaskBackup.Install([] { return WorldMapSupport::cullingMaskBackup; });
    WarChessMod::getResPathListBasic.Install(&WorldMapSupport::GetResPathListBasic);
    WarChessMod::setMapRootTr.Install([](platform::SceneObject* root) {
        ItemObjDicInfo::mapRootTr = root != nullptr ? root->Handle() : std::weak_ptr<platform::SceneObject>();
    });
    ItemObjDicInfo::clickCanvas.Install([]() -> platform::SceneObject* {
        WarChessMod* mod = WarChessMod::warChessMod;
        return mod != nullptr && mod->cityClickCanvasTr != nullptr ? mod->cityClickCanvasTr
                                                                   : ItemObjDicInfo::OwnClickCanvas();
    });
}

void ResetWorldMapForTests() {
    MapLogic::initFightTeamTip.ResetForTests();
    MapLogic::refWarChessClickRect.ResetForTests();
    MapLogic::disFightTeamTip.ResetForTests();
    MapLogic::setClickRectScale.ResetForTests();
    WarChessMod::worldMapCamera.ResetForTests();
    WarChessMod::setWorldMapCamera.ResetForTests();
    WarChessMod::worldMapMaskBackup.ResetForTests();
    WarChessMod::getResPathListBasic.ResetForTests();
    WarChessMod::setMapRootTr.ResetForTests();
    ItemObjDicInfo::clickCanvas.ResetForTests();
    ItemObjDicInfo::ResetForTests();
    WorldMapSupport::ResetForTests();
}

}  // namespace tez
