#include "net/requests/ReqBasic.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqBasic::ModifyName(std::string_view newName, int32_t actType) {
    ReqInfo::Put("c2s_rid_basic", param, "actType", actType, "newName", newName);
}

void ReqBasic::ModifyHead(std::string_view iconId) {
    ReqInfo::Put("c2s_rid_basic", param, "actType", 3, "iconId", iconId);
}

void ReqBasic::GiftCode(std::string_view code) {
    ReqInfo::Put("c2s_use_gift_code", param, "code", code);
}

}  // namespace tez
