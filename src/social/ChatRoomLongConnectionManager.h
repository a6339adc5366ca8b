// The chat connection's start at login, as the role-data system calls it, and its clearing at
// logout. Its least form records each call; the chat server link (world tab unlock, server and
// role ids, role token, rooms and messages, which the clearing resets) comes with the chat
// subsystem. Main thread only.
#pragma once

#include "core/state/ProgramState.h"

namespace tez {

class ChatRoomLongConnectionManager {
  public:
    static inline ProgramState<int> initCalls{"ChatRoomLongConnectionManager.initCalls", 0};
    static inline ProgramState<int> clearChatRoomCalls{"ChatRoomLongConnectionManager.clearChatRoomCalls", 0};

    static void Init() { ++initCalls; }
    static void ClearChatRoom() { ++clearChatRoomCalls; }
};

}  // namespace tez
