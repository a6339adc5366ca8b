#include "ui/framework/base/UiFrameworkBaseRegistration.h"

#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

void RegisterUiFrameworkBase() {
    // Answers no hook of a lower library and registers no names yet.
}

}  // namespace tez
