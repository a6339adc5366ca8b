// The role data's float dictionary (root "floats") as other subsystems read it. This reader does
// not read the role-data tree yet (that comes with the shared readers), so every key reads as
// absent.
#pragma once

#include <string_view>

namespace tez {

class RDicValues {
  public:
    // The value of the key, or defaultValue.
    static double GetDouble(std::string_view key, double defaultValue);
};

}  // namespace tez
