/*
 * Sends both ways of using a prop under one command, where "actType" tells them apart.
 */
#include "net/requests/ReqProp.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqProp::UseProp(std::string_view propKey, int32_t num) {
    ReqInfo::Put("c2s_rid_prop", Rf_rid_json, "propKey", propKey, "num", num, "actType", ACT_TYPE_USE);
}

// There is no "num" here: the counts are inside selectParam.
void ReqProp::UseSelectProp(std::string_view propKey, const TezJson::JsonData& selectParam) {
    ReqInfo::Put("c2s_rid_prop", Rf_rid_json, "propKey", propKey, "selectParam", selectParam, "actType",
                 ACT_TYPE_USE_SELECT1);
}

}  // namespace tez
