#include "ui/framework/UiFrameworkRegistration.h"

#include "app/audio/RU3BG.h"
#include "app/audio/ZRGameSetting.h"
#include "ui/framework/ItemSizeAndNum.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/ModPar_ExtandJsonObj.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

void RegisterUiFramework() {
    ModPar::Register<ModPar>("ModPar");
    ModPar::Register<ModPar_ExtandJsonObj>("ModPar_ExtandJsonObj");
    ZRGameSetting::setFPS.Install(&TezModBase::SetFPS);
    ZRGameSetting::setRenderQualityNow.Install([](int level) { TezModBase::renderQualityNow = level; });
    RU3BG::isModOpen.Install(
        [](const std::string& modName) { return ModManage::GetModBaseByName(modName) != nullptr; });
}

void ResetUiFrameworkForTests() {
    MessageManager::ResetForTests();
    UIClass::ResetForTests();
    ItemSizeAndNum::ResetForTests();
    ModManage::ResetForTests();
    ModPar::ResetForTests();
    TezModBase::ResetForTests();
    WindowClasses::ResetForTests();
    ZRGameSetting::setFPS.ResetForTests();
    ZRGameSetting::setRenderQualityNow.ResetForTests();
    RU3BG::isModOpen.ResetForTests();
}

}  // namespace tez
