// The push handler of the names that CmdCommon keeps with the link: an interface sound the server asks
// for ("s2c_sou_play").
// Main thread only.
#pragma once

#include <string_view>

#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdCommonHandler final : public CmdBase {
  public:
    static CmdCommonHandler& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
