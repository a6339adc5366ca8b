/*
 * Looks an id up in the cache first and stores the outcome under the original text, kept ids
 * included, so a repeated id skips the rewriting.
 */
#include "roledata/RwdIDResorted.h"

#include <utility>

#include "core/StringUtils.h"

namespace tez {

std::string RwdIDResorted::GetResortedID(std::string_view atvID, int) {
    const std::string key(atvID);
    if (auto it = cacheRepDict.find(key); it != cacheRepDict.end()) return it->second;
    std::string id = key;
    if (!CaseAtvRwdID(atvID)) {
        const std::pair<std::string, std::string> rp[] = {{std::string(ATV_RWD_SIGN), ""}};
        id = StringUtils::GetReplacedString(atvID, &rp);
    }
    cacheRepDict.emplace(key, id);
    return id;
}

std::vector<std::string> RwdIDResorted::GetResortedIDList(const std::vector<std::string>& RwdIDList,
                                                          int pmIndex) {
    std::vector<std::string> out;
    out.reserve(RwdIDList.size());
    for (const std::string& id : RwdIDList) out.push_back(GetResortedID(id, pmIndex));
    return out;
}

bool RwdIDResorted::CaseAtvRwdID(std::string_view atvID) {
    // The sign has 8 characters, so one more must follow: {atvRwd}5 is kept, while a bare {atvRwd}
    // fails the test and becomes empty.
    return atvID.size() >= 9 && atvID.starts_with(ATV_RWD_SIGN);
}

}  // namespace tez
