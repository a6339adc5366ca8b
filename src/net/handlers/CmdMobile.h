// Marquee lines ("s2c_mobile"): skipped for the roles the push names, shown after the push's
// delay; a "[JQ]" marker puts the line ahead of the waiting ones, a "[DELAY:seconds]" marker
// holds it back that long (one that does not read as seconds is logged and the line shown at
// once). Main thread only.
#pragma once

#include <cstdint>
#include <regex>
#include <string>

#include "core/ServiceHook.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdMobile final : public CmdBase {
  public:
    static inline const std::regex RegexMissVal{R"(\[DELAY:(.*?)\])"};
    static inline const std::regex RegexJqVal{R"(\[JQ\])"};

    // RBasic.role_id of the role data, the current role. Default: 0 (noted).
    static inline ServiceHook<int64_t()> roleId{"CmdMobile.roleId", [] {
                                                    NoteUnwired("CmdMobile.roleId", "RBasic.role_id");
                                                    return int64_t{0};
                                                }};

    static CmdMobile& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
