// An update of a role-data root key, for the role-data system; another key changes nothing.
// Main thread only.
#pragma once

#include <string_view>

#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdRIDMainDtUpdate final : public CmdBase {
  public:
    static CmdRIDMainDtUpdate& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
