#include "platform/PlatformRegistration.h"

#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/EngineRandom.h"
#include "platform/frame/FaultReport.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/ScreenCapture.h"
#include "platform/graphics/Shader.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/SecureStore.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/native/AppInstaller.h"
#include "platform/native/Application.h"
#include "platform/native/Clipboard.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/Light.h"
#include "platform/scene/Physics.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/sdk/ChannelLoginSdk.h"
#include "platform/sdk/DesktopStoreClient.h"
#include "platform/sdk/PhoneOsSide.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/terrain/TerrainMeshKit.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SortingLayers.h"

namespace tez::platform {

void RegisterPlatform() {
    // Nothing to install: no library sits below the platform.
    GameShaders::Register();
    TerrainMeshKit::RegisterShaders();
}

void ResetPlatformForTests() {
    ChannelLoginSdk::ResetForTests();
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
    Graphic::ResetForTests();
    Application::ResetForTests();
    Clipboard::ResetForTests();
    NativeBridge::ResetForTests();
    DesktopStoreClient::ResetForTests();
    PhoneOsSide::ResetForTests();
    PublisherSdk::ResetForTests();
    AppInstaller::ResetForTests();
    ImageCodec::ResetForTests();
    RenderTarget::ResetForTests();
    ScreenCapture::ResetForTests();
    Shader::ResetForTests();
    VideoPlayer::ResetForTests();
    AudioSource::ResetForTests();
    AudioListener::ResetForTests();
    RenderSettings::ResetForTests();
    QualitySettings::ResetForTests();
    Physics::ResetForTests();
    TerrainMeshKit::ResetForTests();
}

}  // namespace tez::platform
