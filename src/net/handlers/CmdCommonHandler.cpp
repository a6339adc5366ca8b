/*
 * Plays the interface sound named by the push's "souId".
 */
#include "net/handlers/CmdCommonHandler.h"

#include "app/audio/RU3Sou.h"
#include "core/json/JsonReads.h"

namespace tez {

CmdCommonHandler& CmdCommonHandler::Instance() {
    static CmdCommonHandler instance;  // kept: no state of its own
    return instance;
}

bool CmdCommonHandler::ExeCom(const std::string& cmd, const std::string& /*area*/, const std::string& /*key*/,
                              const TezJson::JsonData& value) {
    // Any other push name is left alone and still answers true, the same result as for a sound
    // request.
    if (cmd != "s2c_sou_play") return true;
    RU3Sou::PlayUI(TezJson::JsonReads::TextForm(value, "souId"));
    return true;
}

}  // namespace tez
