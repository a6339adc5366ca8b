#include "worldmap/base/WorldMapBaseRegistration.h"

#include "roledata/RwdList.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVEMod.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

void RegisterWorldMapBase() {
    RwdList::curMapID.Install(&RCurMapInfo::GetMapID);
}

void ResetWorldMapBaseForTests() {
    RwdList::curMapID.ResetForTests();
    RCurMapInfo::ResetForTests();
    WorldMapPVEMod::ResetForTests();
    WorldMapPVESceneBase::ResetForTests();
}

}  // namespace tez
