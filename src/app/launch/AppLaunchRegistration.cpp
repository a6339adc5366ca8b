#include "app/launch/AppLaunchRegistration.h"

#include "app/BangsInfo.h"
#include "app/launch/GameInfo.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

void RegisterAppLaunch() {
    BangsInfo::translateCmToPx.Install(&UiConfig::TranslateCmToPx);
}

void ResetAppLaunchForTests() {
    BangsInfo::translateCmToPx.ResetForTests();
    GameInfo::ResetForTests();
}

}  // namespace tez
