// The chat connection's start at login, as the role-data system calls it, and its clearing at
// logout. Its least form records each call; the chat server link (world tab unlock, server and
// role ids, role token, rooms and messages, which the clearing resets) comes with the chat
// subsystem. Main thread only.
#pragma once

namespace tez {

class ChatRoomLongConnectionManager {
  public:
    static inline int initCalls = 0;
    static inline int clearChatRoomCalls = 0;

    static void Init() { ++initCalls; }
    static void ClearChatRoom() { ++clearChatRoomCalls; }
    static void ResetForTests() {
        initCalls = 0;
        clearChatRoomCalls = 0;
    }
};

}  // namespace tez
