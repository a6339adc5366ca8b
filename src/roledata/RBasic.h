// The role's basic facts as other subsystems read them. The role-data tree is not built yet,
// so there is no basic record and the readers give the answers of a role without one.
#pragma once

namespace tez {

class RBasic {
  public:
    // The role's VIP level: 0 while the role data has no basic record.
    static int GetVip();
};

}  // namespace tez
