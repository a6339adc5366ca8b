#include "worldmap/WorldMapRegistration.h"

#include <memory>

#include "battle/board/MapLogic.h"
#include "worldmap/ItemObjDicInfo.h"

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
}

void ResetWorldMapForTests() {
    MapLogic::initFightTeamTip.ResetForTests();
    MapLogic::refWarChessClickRect.ResetForTests();
    MapLogic::disFightTeamTip.ResetForTests();
    MapLogic::setClickRectScale.ResetForTests();
    ItemObjDicInfo::ResetForTests();
}

}  // namespace tez
