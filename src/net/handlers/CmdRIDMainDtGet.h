// The end of the login role-data fetch ("s2c_rid_main_dt_get_login"): success or failure as an event; the
// plain fetch answer is consumed.
// Main thread only.
#pragma once

#include <string_view>

#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdRIDMainDtGet final : public CmdBase {
  public:
    static constexpr std::string_view RID_MAIN_DATA_GET_COMPLETE = CmdCommon::RID_MAIN_DATA_GET_COMPLETE;
    static constexpr std::string_view RID_MAIN_DATA_GET_ERROR = CmdCommon::RID_MAIN_DATA_GET_ERROR;
    static CmdRIDMainDtGet& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
