#include "app/launch/AppLaunchRegistration.h"

#include "app/launch/GameInfo.h"

namespace tez {

void RegisterAppLaunch() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetAppLaunchForTests() { GameInfo::ResetForTests(); }

}  // namespace tez
