// Who the player is: the current role of the account (id, token, server), and from the role
// data the nick, the icon, the game-master mark and the VIP level, read at the call; a missing
// node gives the default. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tez {

class RBasic {
  public:
    static std::string role_id_str();
    // 0 when the id is empty or not a number.
    static int64_t role_id();
    static std::string GetNick();
    static std::string GetIcon();
    static std::string GetIconURL();
    // False for 0, whatever the current id.
    static bool CaseSelf(int64_t roleID);
    static std::string token();
    static int GetLevel() { return 1; }
    static int32_t GetServerID();
    static bool CaseGameMaster();
    // 0 without a basic node; else the level the basic table gives for materials.vips (which can
    // be -1 below the first threshold).
    static int GetVip();
};

}  // namespace tez
