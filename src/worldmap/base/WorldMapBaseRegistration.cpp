#include "worldmap/base/WorldMapBaseRegistration.h"

#include "roledata/RwdList.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/RResPoints.h"
#include "worldmap/base/WorldMapPVEModBase.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

void RegisterWorldMapBase() {
    RwdList::curMapID.Install(&RCurMapInfo::GetMapID);
}

void ResetWorldMapBaseForTests() {
    RwdList::curMapID.ResetForTests();
    RCurMapInfo::ResetForTests();
    RCityResPoints::ResetForTests();
    RResPoints::ResetForTests();
    WorldMapPVEModBase::ResetForTests();
    WorldMapPVESceneBase::ResetForTests();
}

}  // namespace tez
