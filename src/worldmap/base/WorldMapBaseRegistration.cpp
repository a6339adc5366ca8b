/*
 * Lets the reward tables' curMapID hook answer with RCurMapInfo::GetMapID.
 */
#include "worldmap/base/WorldMapBaseRegistration.h"

#include "roledata/RwdList.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

void RegisterWorldMapBase() {
    RwdList::curMapID.Install(&RCurMapInfo::GetMapID);
}

}  // namespace tez
