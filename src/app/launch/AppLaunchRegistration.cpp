#include "app/launch/AppLaunchRegistration.h"

#include "app/BangsInfo.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "app/launch/OnlineUpdates.h"
#include "app/launch/RU3CommonFunc.h"
#include "app/launch/UpdateManager.h"
#include "net/requests/ReqGen.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

void RegisterAppLaunch() {
    BangsInfo::translateCmToPx.Install(&UiConfig::TranslateCmToPx);
    ReqGen::chkNetOkReConnect.Install(&RU3CommonFunc::ChkNetOkReConnect);
    // The scene root's quit stops a running self-update.
    TezSceneBase::onlineUpdatesCancel.Install(&OnlineUpdates::Cancel);
}

void ResetAppLaunchForTests() {
    BangsInfo::translateCmToPx.ResetForTests();
    ReqGen::chkNetOkReConnect.ResetForTests();
    TezSceneBase::onlineUpdatesCancel.ResetForTests();
    GameInfo::ResetForTests();
    OnlineUpdates::ResetForTests();
    UpdateManager::ResetForTests();
    BridgingActual::ResetForTests();
}

}  // namespace tez
