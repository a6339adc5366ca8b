// A failed mission term that the server reports, for the missions.
// Main thread only.
#pragma once

#include <string_view>

#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdMission final : public CmdBase {
  public:
    static CmdMission& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
