// The server's custom data: consumed, nothing more.
// Main thread only.
#pragma once

#include <string_view>

#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdSrvCustomData final : public CmdBase {
  public:
    static CmdSrvCustomData& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
