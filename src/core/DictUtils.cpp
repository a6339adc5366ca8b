/*
 * Copies JSON keys into a rented or a given list; the renting overload delegates to the other.
 */
#include "core/DictUtils.h"

namespace tez {

DictUtils::StringList DictUtils::GetKeyListFromJsonData(const JsonData& jsonDict) {
    StringList list = ListUtils::GetStringList();
    GetKeyListFromJsonData(jsonDict, list);
    return list;
}

DictUtils::StringList& DictUtils::GetKeyListFromJsonData(const JsonData& jsonDict, StringList& rtnList) {
    KeyCopy copy(rtnList);
    for (const auto& key : jsonDict.Keys()) copy.Put(key.View());
    // Without this, old entries would remain after the new keys.
    copy.Finish();
    return rtnList;
}

}  // namespace tez
