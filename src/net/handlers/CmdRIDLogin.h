// The role login answer: on success the server game data it carries goes to the server-data
// system and "RID_LOGIN_ANSWER" is raised; on failure "RID_LOGIN_ANSWER_ERROR" with the
// value's "err_text". Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdRIDLogin final : public CmdBase {
  public:
    static constexpr std::string_view RID_LOGIN_ANSWER = CmdCommon::RID_LOGIN_ANSWER;
    static constexpr std::string_view RID_LOGIN_ANSWER_ERROR = CmdCommon::RID_LOGIN_ANSWER_ERROR;

    // SrvGameDataKey.SRV_GAME_DATA_LIST of the server-data system. Default: no names (noted).
    static inline ServiceHook<std::vector<std::string>()> srvGameDataList{
        "CmdRIDLogin.srvGameDataList", [] {
            NoteUnwired("CmdRIDLogin.srvGameDataList", "SrvGameDataKey.SRV_GAME_DATA_LIST");
            return std::vector<std::string>{};
        }};
    // SrvGameDtSystem.OverrideSrvMainDt(key path, value). Default: noted, nothing kept.
    static inline ServiceHook<void(const std::vector<std::string>&, const TezJson::JsonData&)>
        overrideSrvMainDt{"CmdRIDLogin.overrideSrvMainDt",
                          [](const std::vector<std::string>& keys, const TezJson::JsonData&) {
                              NoteUnwired("CmdRIDLogin.overrideSrvMainDt", keys.empty() ? "" : keys.front());
                          }};

    static CmdRIDLogin& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
