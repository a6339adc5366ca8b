#include "net/requests/ReqDicValue.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqDicValue::ReqSetDicValueInt(std::string_view keyName, int32_t value) {
    ReqInfo::Put("c2s_set_dic_value", paramJs, "keyName", keyName, "value", value);
}

}  // namespace tez
