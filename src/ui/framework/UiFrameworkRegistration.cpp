#include "ui/framework/UiFrameworkRegistration.h"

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
}

void ResetUiFrameworkForTests() {
    MessageManager::ResetForTests();
    UIClass::ResetForTests();
    ItemSizeAndNum::ResetForTests();
    ModManage::ResetForTests();
    ModPar::ResetForTests();
    TezModBase::ResetForTests();
    WindowClasses::ResetForTests();
}

}  // namespace tez
