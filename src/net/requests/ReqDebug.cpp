#include "net/requests/ReqDebug.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqDebug::DoDebug() {
    auto& info = ReqInfo::Made(debugPmJs);
    info.SetInt("actType", -100);
    ReqInfo::Send("c2s_debug", info);
}

}  // namespace tez
