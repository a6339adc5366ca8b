// Forced logout: the code goes to the logout, then listeners hear "s2c_logout_force" without data.
// Main thread only.
#pragma once

#include <string_view>

#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdLogout final : public CmdBase {
  public:
    static CmdLogout& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
