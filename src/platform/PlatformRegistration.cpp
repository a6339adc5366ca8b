#include "platform/PlatformRegistration.h"

#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/EngineRandom.h"
#include "platform/frame/FaultReport.h"
#include "platform/frame/Routine.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/SecureStore.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/SortingLayers.h"

namespace tez::platform {

void RegisterPlatform() {
    // Nothing to install: no library sits below the platform; no names to register yet.
}

void ResetPlatformForTests() {
    Engine::ResetForTests();
    EngineLog::ResetForTests();
    EngineRandom::ResetForTests();
    FaultReport::ResetForTests();
    RoutineRunner::ResetForTests();
    AtomicFile::ResetForTests();
    SecureStore::ResetForTests();
    SceneObject::ResetForTests();
    Screen::ResetForTests();
    Device::ResetForTests();
    SortingLayers::ResetForTests();
    Application::ResetForTests();
    NativeBridge::ResetForTests();
}

}  // namespace tez::platform
