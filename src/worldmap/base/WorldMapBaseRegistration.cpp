#include "worldmap/base/WorldMapBaseRegistration.h"

#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVEMod.h"
#include "worldmap/base/WorldMapPVEScene.h"

namespace tez {

void RegisterWorldMapBase() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetWorldMapBaseForTests() {
    RCurMapInfo::ResetForTests();
    WorldMapPVEMod::ResetForTests();
    WorldMapPVEScene::ResetForTests();
}

}  // namespace tez
