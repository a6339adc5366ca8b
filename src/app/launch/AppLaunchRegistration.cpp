/*
 * Connects hooks owned by other classes to the functions that serve them: quitting, reconnecting,
 * logout, messages, windows and the role's values. RegisterAppLaunch installs them in one pass,
 * and the work happens later, when an owner calls its hook. The callables are plain functions and
 * lambdas without captures, so no object has to be kept alive for them.
 */
#include "app/launch/AppLaunchRegistration.h"

#include "app/ApplicationEvent.h"
#include "app/BangsInfo.h"
#include "app/GameTime.h"
#include "app/launch/ApplicationLogout.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "app/launch/OnlineUpdates.h"
#include "app/launch/RU3CommonFunc.h"
#include "app/launch/UpdateManager.h"
#include "config/LanguageCFG.h"
#include "login/base/SDKManager.h"
#include "net/requests/ReqGen.h"
#include "roledata/RDicValues.h"
#include "roledata/RLogin.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/RWealthExt.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

namespace {

// Gathers the values anew at every call, so the SDK gets the role as it is then, not as it was at
// start-up. The values are matched by position, so their order must follow that of SdkRoleFacts. A
// role without allPower reports 0.
SdkRoleFacts SdkRoleFactsNow() {
    return SdkRoleFacts{RLogin::reg_timestamp(),
                        RBasic::GetNick(),
                        RDicValues::GetInt("allPower", 0),
                        RMaterials::GetGold(),
                        RWealthExt::GetTypeIDNum(9, "gold"),
                        GameTime::GetTimestamp()};
}

}  // namespace

void RegisterAppLaunch() {
    BangsInfo::translateCmToPx.Install(&UiConfig::TranslateCmToPx);
    ReqGen::chkNetOkReConnect.Install(&RU3CommonFunc::ChkNetOkReConnect);
    // The scene root's quit stops a running self-update.
    TezSceneBase::onlineUpdatesCancel.Install(&OnlineUpdates::Cancel);
    // the application events
    ApplicationEvent::isGameMaster.Install(&RBasic::CaseGameMaster);
    // the shell commands: quitting
    ApplicationEvent::tryQuitToMini.Install(&RU3CommonFunc::TryQuitToMini);
    SDKManager::tryQuit.Install(&RU3CommonFunc::TryQuit);
    // The caller passes a text key, not a text; it is looked up when the window is asked for, so
    // the language tables need not be loaded at registration.
    SDKManager::confirmQuit.Install([](const std::string& textKey, std::function<void()> onConfirm) {
        MessageManager::ShowConfirmMsg(RU3CommonFunc::NAME, LanguageCFG::GetText(textKey),
                                       std::move(onConfirm));
    });
    // the SDK switch: messages, the logout, the role's values, windows by name
    SDKManager::showMsg.Install(
        [](const std::string& text) { MessageManager::ShowMsg(RU3CommonFunc::NAME, text); });
    SDKManager::logoutToUidLogin.Install(&ApplicationLogout::LogoutToUIDLogin);
    SDKManager::roleFacts.Install(&SdkRoleFactsNow);
    SDKManager::openMod.Install(
        [](const std::string& modName) { UIClass::OpenUIMod(modName, nullptr, "SDKManager"); });
}

}  // namespace tez
