#include "app/AppRegistration.h"

#include "app/ApplicationConfigure.h"
#include "app/ConfigPack.h"
#include "app/CookieUtils.h"
#include "app/CookieValueKey.h"
#include "app/FileDir.h"
#include "app/FileManager.h"
#include "app/FileReader.h"
#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"

namespace tez {

void RegisterApp() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetAppForTests() {
    ApplicationConfigure::ResetForTests();
    ConfigPack::ResetForTests();
    CookieUtils::ResetForTests();
    CookieValueKey::ResetForTests();
    FileDir::ResetForTests();
    FileManager::ResetForTests();
    FileReader::ResetForTests();
    GameTime::ResetForTests();
    LaunchManager::ResetForTests();
    TimeTaskManager::ResetForTests();
}

}  // namespace tez
