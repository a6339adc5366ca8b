// Chat lines that the game server relays to a cross-server room.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqChat {
  public:
    static inline ProgramState<TezJson::JsonData> param{"ReqChat.param", nullptr};

    static void SendMsgKuafu(std::string_view roomId, std::string_view msg, std::string_view userId);
};

}  // namespace tez
