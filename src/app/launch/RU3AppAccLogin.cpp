/*
 * Chooses what the login scene opens first; each branch returns, so one call starts one window or
 * one story.
 */
#include "app/launch/RU3AppAccLogin.h"

#include "app/launch/ApplicationLogout.h"
#include "ui/framework/UIClass.h"

namespace tez {

void RU3AppAccLogin::TryPreActionAndAccLogin() {
    // Tested first, so a logout towards the server selection skips even a configured story.
    if (ApplicationLogout::AutoLogin) {
        UIClass::OpenUIMod("LoginMainbtnListMod", nullptr, std::string(NAME), true, false, 2);
        return;
    }
    if (!RU3LoginPreConf::accLoginPreMID.empty()) {
        tryRunMissionNormalDirect(std::string(NAME), "storyCfg_static", RU3LoginPreConf::accLoginPreMID);
        return;
    }
    OpenLoginStartMod();
}

void RU3AppAccLogin::OpenLoginStartMod() {
    UIClass::OpenUIMod("LoginStartMod", nullptr, std::string(NAME), true, false, 1);
}

}  // namespace tez
