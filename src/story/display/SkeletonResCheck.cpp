/*
 * Finds out which skeletal atlas a folder or an id has by probing for resource files. An id is
 * first turned into a folder, the player's or a general's, and the folder is then tested; only the
 * lookup by id is cached.
 */
#include "story/display/SkeletonResCheck.h"

#include "app/ResManager.h"
#include "config/tables/GenCFG.h"
#include "roledata/URLManager.h"

namespace tez {

int SkeletonResCheck::GetSkeletonResStyle(const std::string& checkSkeletonUrl) {
    if (checkSkeletonUrl.empty()) return -1;
    const std::size_t slash = checkSkeletonUrl.rfind('/');
    // The last part of the path names the atlas: "a/g1" is tested for "a/g1/g1.atlas.txt", then
    // "a/g1/default.atlas.txt". A path ending in "/" has no name and gives -1.
    const std::string name =
        slash == std::string::npos ? checkSkeletonUrl : checkSkeletonUrl.substr(slash + 1);
    if (name.empty()) return -1;
    if (ResManager::CaseResExist(checkSkeletonUrl + "/" + name + ".atlas.txt", platform::AssetType::Text))
        return 0;
    if (ResManager::CaseResExist(checkSkeletonUrl + "/default.atlas.txt", platform::AssetType::Text))
        return 1;
    return -1;
}

bool SkeletonResCheck::CasePlayerID(std::string_view iconID) {
    return iconID == MY_ICON_ID || iconID.starts_with("tx");
}

std::string SkeletonResCheck::GetSkeletonUrlOfID(const std::string& genID) {
    if (genID.empty()) return {};
    return CasePlayerID(genID) ? URLManager::GetPlayerBodySpineURL(genID) : GenCFG::GetGenSpineURL(genID);
}

int SkeletonResCheck::CaseIDSkeletonExist(const std::string& genID) {
    if (auto found = cacheSkeletonResStyles.find(genID); found != cacheSkeletonResStyles.end())
        return found->second;
    const int style = GetSkeletonResStyle(GetSkeletonUrlOfID(genID));
    // -1 is cached as well, so a folder that gains its atlas later is still reported as missing
    // here.
    cacheSkeletonResStyles.emplace(genID, style);
    return style;
}

}  // namespace tez
