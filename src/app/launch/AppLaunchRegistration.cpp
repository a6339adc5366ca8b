#include "app/launch/AppLaunchRegistration.h"

#include "app/ApplicationEvent.h"
#include "app/BangsInfo.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "app/launch/OnlineUpdates.h"
#include "app/launch/RU3CommonFunc.h"
#include "app/launch/UpdateManager.h"
#include "config/LanguageCFG.h"
#include "login/base/SDKManager.h"
#include "net/requests/ReqGen.h"
#include "ui/framework/base/TezSceneBase.h"
#include "roledata/readers/RBasic.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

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
    SDKManager::confirmQuit.Install([](const std::string& textKey) {
        MessageManager::ShowConfirmMsg(RU3CommonFunc::NAME, LanguageCFG::GetText(textKey), &RU3CommonFunc::ConfirmQuit);
    });
}

void ResetAppLaunchForTests() {
    BangsInfo::translateCmToPx.ResetForTests();
    ReqGen::chkNetOkReConnect.ResetForTests();
    TezSceneBase::onlineUpdatesCancel.ResetForTests();
    GameInfo::ResetForTests();
    OnlineUpdates::ResetForTests();
    UpdateManager::ResetForTests();
    BridgingActual::ResetForTests();
    // the application events
    ApplicationEvent::isGameMaster.ResetForTests();
    // the shell commands: quitting
    ApplicationEvent::tryQuitToMini.ResetForTests();
    SDKManager::tryQuit.ResetForTests();
    SDKManager::confirmQuit.ResetForTests();
}

}  // namespace tez
