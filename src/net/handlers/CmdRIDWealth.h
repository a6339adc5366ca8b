// Rewards, costs and lacks the server reports: a reward list window (one frame later, or the
// silent event when the push asks for silence), a lack report, a city capture's reward list.
// Nothing at all while message boxes are silenced. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdRIDWealth final : public CmdBase {
  public:
    static constexpr std::string_view NAME = "CmdRIDWealth";
    static constexpr std::string_view RWD_LIST_SILENT_RUN = CmdCommon::RWD_LIST_SILENT_RUN;

    // RWealthLack.ReportLackJsonObj(value) of the wealth checks. Default: noted.
    static inline ServiceHook<void(const TezJson::JsonData& value)> reportLackJsonObj{
        "CmdRIDWealth.reportLackJsonObj", [](const TezJson::JsonData& value) {
            NoteUnwired("CmdRIDWealth.reportLackJsonObj", JsonText(value));
        }};

    static CmdRIDWealth& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
