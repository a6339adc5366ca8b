#include "ui/framework/UiFrameworkRegistration.h"

#include "ui/framework/MessageManager.h"

namespace tez {

void RegisterUiFramework() {}

void ResetUiFrameworkForTests() {
    MessageManager::ResetForTests();
}

}  // namespace tez
