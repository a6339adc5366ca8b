#include "net/requests/ReqAtv.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqAtv::GenTopProp(int32_t type, int32_t genType, const TezJson::JsonData& genList) {
    ReqInfo::Put("c2s_gen_to_prop", paramJson, "type", type, "genType", genType, "genList", genList);
}

}  // namespace tez
