// The root of scene 1: turns a bare process into a running client and hands over to the login
// scene. Wake installs the bridge; the start routine fetches the app information (never giving
// up), plays the logo slideshow unless logoType is 1 or more, applies the package's channel, loads
// the settings store and rebuilds the configuration cache when needed; the second routine, on the
// window manager's host so that it outlives the scene, syncs the configuration, preloads the
// window templates, starts the HTTP layer, logging, the UI style and the application events, and
// loads "Login" once the slideshow has ended (no sooner than 2.4 s after it began), then the
// fonts. Every wait is a check once per frame, without time-out. It is a scene root
// (TezSceneBase): the base wakes at the end of Awake and starts (building the UI roots) once the
// settings' scene facts are known, in the start routine. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/internal/PlatformSceneLoad.h"
#include "core/ServiceHook.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::platform {
class RawImage;
}

namespace tez {

class UpdateLoadingMod;

class GameStart : public TezSceneBase {
  public:
    // The pictures of the slideshow, from the package's built-in resources, each 1.2 s.
    static constexpr std::string_view kLogoPictures[] = {"Logo/gamelogoing_1", "Logo/gamelogoing_4"};
    static constexpr double kLogoSeconds = 1.2;
    // A package's channel value that is the channel SDK's marker, not a channel.
    static constexpr std::string_view kQuickSdkSource = "quicksdk_source";
    // The loading window the login scene is loaded with.
    static constexpr std::string_view kLoadingMod = "GameLoadingMod";

    // The scene's update-loading window; destroyed when the second routine starts.
    UpdateLoadingMod* loading = nullptr;
    platform::RoutineHandle showLogoImgCor;
    platform::RawImage* logoImg = nullptr;
    bool logoShowComplete = false;
    // The slideshow's pictures that loaded and were shown, in order; what a report of the
    // slideshow counts.
    std::vector<std::string> logoPicturesShown;

    // Loads the scene with the loading window (GameSceneManager.LoadScene with the descriptor of
    // GameSceneManager.LoadingMod for "GameLoadingMod"). Default: the platform's scenes, see
    // PlatformSceneLoad.h.
    static inline ServiceHook<void(const std::string& sceneName, const std::string& loadingModName)>
        loadScene{"GameStart.loadScene", &internal::LoadSceneByPlatform};

    // "ResolutionChangeEvent": re-lays out the game canvas with its children.
    static void ResolutionChange(const std::string& eventType, const std::any& data);
    // The launch configuration's source after the package's channel: replaced unless the value
    // is empty or the channel SDK's marker.
    static void ApplyPackageSource(const std::string& packageSource);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Routine StartIE();
    platform::Routine ShowLogoImg();
    platform::RoutineHandle start_;
};

// The second routine, run on the window manager's host; it holds the root weakly.
platform::Routine GameStartInitEnterGamePreparing(std::weak_ptr<platform::SceneObject> root);

}  // namespace tez
