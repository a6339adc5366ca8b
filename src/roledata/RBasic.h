// The role's basic facts as other subsystems read them. These readers do not read the role-data
// tree yet (that comes with the shared readers), so they give the answers of a role without a
// basic record, unless a test gives the role its facts.
#pragma once

#include <string>

namespace tez {

class RBasic {
  public:
    // The role's VIP level: 0 while the role data has no basic record.
    static int GetVip();
    // The player's nick (basic.nick): "" without a basic record.
    static std::string GetNick();
    // The player's icon id (basic.iconId): "" without a basic record.
    static std::string GetIcon();

    // The nick and icon id a test gives the role until role data can carry them.
    static void SetBasicForTests(std::string nick, std::string iconId);
    static void ResetForTests();
};

}  // namespace tez
