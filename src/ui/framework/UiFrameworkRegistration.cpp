#include "ui/framework/UiFrameworkRegistration.h"

#include "ui/framework/ItemSizeAndNum.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"

namespace tez {

void RegisterUiFramework() {}

void ResetUiFrameworkForTests() {
    MessageManager::ResetForTests();
    UIClass::ResetForTests();
    ItemSizeAndNum::ResetForTests();
}

}  // namespace tez
