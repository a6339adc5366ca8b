// Names and constants of the pushes that the client as a whole handles, kept with the
// connection so that a feature can listen for a handler's event without linking the handlers.
#pragma once

#include <string_view>

namespace tez {

class CmdCommon {
  public:
    // Events raised by the push handlers.
    static constexpr std::string_view RID_LOGIN_ANSWER = "RID_LOGIN_ANSWER";
    static constexpr std::string_view RID_LOGIN_ANSWER_ERROR = "RID_LOGIN_ANSWER_ERROR";
    static constexpr std::string_view RID_MAIN_DATA_GET_COMPLETE = "RID_MAIN_DATA_GET_COMPLETE";
    static constexpr std::string_view RID_MAIN_DATA_GET_ERROR = "RID_MAIN_DATA_GET_ERROR";
    static constexpr std::string_view RWD_LIST_SILENT_RUN = "RWD_LIST_SILENT_RUN";

    // "msgType" of "s2c_msg_box".
    static constexpr int MSG_TYPE_MSG_BOX = 0;
    static constexpr int MSG_TYPE_MSG_TIP = 1;
    static constexpr int MSG_TYPE_MSG_TIP_AND_CMD_INFO = 3;
    static constexpr int MSG_TYPE_CONFIRM_INFO = 4;
};

}  // namespace tez
