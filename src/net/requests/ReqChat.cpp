#include "net/requests/ReqChat.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqChat::SendMsgKuafu(std::string_view roomId, std::string_view msg, std::string_view userId) {
    ReqInfo::Put("c2s_chat_send", param, "roomId", roomId, "msg", msg, "userId", userId);
}

}  // namespace tez
