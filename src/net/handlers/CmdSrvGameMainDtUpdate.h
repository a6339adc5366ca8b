// The gift-code answer, for its listeners with the bare value.
// Main thread only.
#pragma once

#include <string_view>

#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdSrvGameMainDtUpdate final : public CmdBase {
  public:
    static CmdSrvGameMainDtUpdate& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
