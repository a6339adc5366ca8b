/*
 * Routes the wealth pushes by name to a reward window, an event or the lack hook. ExeCom looks at
 * the shared MessageManager::silent before anything else; a name without a branch, such as
 * s2c_wealth_cost_remove, is simply consumed.
 */
#include "net/handlers/CmdRIDWealth.h"

#include <any>

#include "core/Notice.h"
#include "platform/frame/Routine.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/framework/MessageManager.h"

namespace tez {

using TezJson::JsonData;

namespace {

// pm is taken by value so that it lives in the routine's frame until the next frame comes.
platform::Routine ShowRwdListIE(RwdShowPm pm) {
    co_await platform::NextFrame();
    RunRwdListWindow::Show(std::string(CmdRIDWealth::NAME), pm);
}

bool SilentAsked(const JsonData& value) {
    if (!value.ContainsKey("pmObj")) return false;
    const JsonData pmObj = value["pmObj"];
    if (!pmObj || !pmObj.IsObject() || !pmObj.ContainsKey("silent")) return false;
    const JsonData silent = pmObj["silent"];
    // Only the integer 1 asks for silence; true or the text "1" does not.
    return silent && silent.IsInt() && silent.GetInt() == 1;
}

}  // namespace

CmdRIDWealth& CmdRIDWealth::Instance() {
    static CmdRIDWealth instance;  // kept: no state of its own
    return instance;
}

bool CmdRIDWealth::ExeCom(const std::string& cmd, const std::string& /*area*/, const std::string& /*key*/,
                          const JsonData& value) {
    // Tested once, on arrival: a window already scheduled by ShowRwdListIE still goes on to Show
    // if silence is switched on meanwhile.
    if (MessageManager::silent) return true;
    if (cmd == "s2c_wealth_rwd_get") {
        if (!value || !value.IsObject() || !value.ContainsKey("rwdArr")) return true;
        // SilentAsked looks up keys in value without testing it, so it has to follow the object
        // check above.
        if (SilentAsked(value)) {
            Notice::DispatchEvent(RWD_LIST_SILENT_RUN, std::any(value));
            return true;
        }
        RwdShowPm pm;
        pm.pmObj = value.ContainsKey("pmObj") ? value["pmObj"] : JsonData(nullptr);
        pm.rwdDataArr = value["rwdArr"];
        platform::RoutineHost::Persistent().Start(ShowRwdListIE(pm)).Detach();
    } else if (cmd == "s2c_wealth_report_lack") {
        reportLackJsonObj(value);
    } else if (cmd == "s2c_wealth_city_get_rwd_get") {
        RunRwdListWindow::ShowCityGetRwdList(std::string(NAME), value);
    }
    return true;
}

}  // namespace tez
