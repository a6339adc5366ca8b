// The scene root: the one root component of every scene. It builds, once per process, the UI roots
// that outlive scene loads, fits the game canvas between the screen's insets (no wider than
// MaxAspectRatio), watches the screen on every fixed step and lays the UI out again two fixed
// steps after a change, ticks the timer service at the end of every fixed step, and answers
// pause, focus, quit and low memory. Its screen facts, in pixels, are statics read across the UI
// (0 until the scene root first measures the screen, but for the canvas width and full-width
// flag, which start as a portrait phone's full-width canvas). Main thread only.
// The statics stay here, so the configuration tables can read them; the root's operations are
// defined by the window framework (ui/framework/TezSceneBase.cpp), which every scene root links.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace tez::platform {
class Camera;
class Image;
class RawImage;
}  // namespace tez::platform

namespace tez {

class TezSceneBase : public platform::Component {
  public:
    static inline ProgramState<std::string> SCENE_ON_LEAVE{"TezSceneBase.SCENE_ON_LEAVE", "SCENE_ON_LEAVE"};
    static constexpr const char* RESOLUTION_CHANGE = "ResolutionChangeEvent";
    static constexpr const char* APP_PAUSE = "ApplicationPause";

    static inline ProgramState<int> screenWidth{"TezSceneBase.screenWidth", 0};
    static inline ProgramState<int> screenHeight{"TezSceneBase.screenHeight", 0};
    // Until the first layout: a portrait phone's canvas, full width.
    static inline ProgramState<int> gameCanvasWidth{"TezSceneBase.gameCanvasWidth", 1080};
    static inline ProgramState<int> gameCanvasX{"TezSceneBase.gameCanvasX", 0};
    // Minus the top inset.
    static inline ProgramState<int> gameCanvasY{"TezSceneBase.gameCanvasY", 0};
    static inline ProgramState<int> screenLeft{"TezSceneBase.screenLeft", 0};
    static inline ProgramState<int> screenRight{"TezSceneBase.screenRight", 0};
    static inline ProgramState<int> topVal{"TezSceneBase.topVal", 0};
    static inline ProgramState<int> bottomVal{"TezSceneBase.bottomVal", 0};
    static inline ProgramState<int> leftVal{"TezSceneBase.leftVal", 0};
    static inline ProgramState<int> rightVal{"TezSceneBase.rightVal", 0};
    // The display's longer and shorter side in pixels; 0 until measured.
    static inline ProgramState<int> screenSizeMax{"TezSceneBase.screenSizeMax", 0};
    static inline ProgramState<int> screenSizeMin{"TezSceneBase.screenSizeMin", 0};
    // The game canvas spans the whole screen width; every layout leaves it true, as the game
    // does (its readers act on both values).
    static inline ProgramState<bool> isFullWidth{"TezSceneBase.isFullWidth", true};
    static inline ProgramState<platform::ScreenOrientation> nowOrientation{
        "TezSceneBase.nowOrientation", platform::ScreenOrientation::LandscapeLeft};
    // The UI roots have been built in this process.
    static inline ProgramState<bool> isInitUI{"TezSceneBase.isInitUI", false};
    // Never cleared once quitting has begun.
    static inline ProgramState<bool> isQuit{"TezSceneBase.isQuit", false};
    // Safe-area corners at the last check: (xMin, yMin) and (xMin + width, yMin + height).
    static inline ProgramState<std::pair<int, int>> safeAreaMin{"TezSceneBase.safeAreaMin",
                                                                std::pair<int, int>{0, 0}};
    static inline ProgramState<std::pair<int, int>> safeAreaMax{"TezSceneBase.safeAreaMax",
                                                                std::pair<int, int>{0, 0}};
    // Real seconds since start-up at the last low-memory clean.
    static inline ProgramState<float> clearMemoryTime{"TezSceneBase.clearMemoryTime", 0};

    // The dimming image on the main canvas, and the top mask's raw image; null while none.
    static platform::Image* BackImage();
    static platform::RawImage* topMaskRawImage();

    // OnlineUpdates.Cancel: stops a running self-update download. Default: nothing runs.
    static inline ServiceHook<void()> onlineUpdatesCancel{"OnlineUpdates.Cancel", [] {}};

    // --- instance fields
    platform::Camera* mainCamera = nullptr;
    std::string SCENENAME;
    bool isAwake = true;
    bool pauseStatus = false;
    bool focusStatus = false;
    // Fixed steps left before the re-layout; -1 idle.
    int needResolutionChange = -1;

    // --- virtual operations, in order
    virtual void OnApplicationQuit();
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationFocus(bool focused);
    virtual void ResolutionChange();
    // Preloads preLoadAssetList and preLoadInstanceList, reporting 0..1.
    virtual platform::Routine ProcessPreLoadRes(std::function<void(float)> progress);
    // The scene loader asks once per frame after OnCompleted until it is true.
    virtual bool CaseOnCompleted() { return true; }
    virtual platform::Routine OnLoadWhatYouWant(std::function<void(float)> progress);
    virtual void OnPrepare() {}
    virtual void OnCompleted() {}
    virtual void OnLeave();
    virtual void OnDisactivate() {}
    virtual void OnReactivate();
    virtual void CacheDisactivate() {}
    virtual void CacheActivate() {}

    // --- the insets and their bars (pixels)
    static void SetLH(int top, int bottom, int left, int right);
    static void SetLHHide(bool hide);
    // Colours are 0xRRGGBBAA.
    static void SetLHTopColor(uint32_t color);
    static void SetLHBottomColor(uint32_t color);
    static int GetTouchCount() { return platform::Input::TouchCount(); }
    static const platform::Touch& GetTouch(int index) { return platform::Input::GetTouch(index); }

    // --- used internally, open to the scene roots
    void InitUI();
    void GetScreenMinMaxSize();
    void MarkScreenInfo();
    void ResolutionChangeRun();
    void StopRenderingAndLogic();
    void ResumeRenderingAndLogic();
    void OnLowMemory();

    // Mid-test, back to the start (the reset after each test does this by itself).
    static void ResetForTests() {
        screenWidth = 0;
        screenHeight = 0;
        gameCanvasWidth = 1080;
        gameCanvasX = 0;
        gameCanvasY = 0;
        screenLeft = 0;
        screenRight = 0;
        topVal = 0;
        bottomVal = 0;
        leftVal = 0;
        rightVal = 0;
        screenSizeMax = 0;
        screenSizeMin = 0;
        isFullWidth = true;
        nowOrientation = platform::ScreenOrientation::LandscapeLeft;
        isInitUI = false;
        isQuit = false;
        safeAreaMin = {0, 0};
        safeAreaMax = {0, 0};
        clearMemoryTime = 0;
        backImage_.reset();
        topMask_.reset();
    }

  protected:
    // Path -> number of instances, and asset paths, filled by the scene roots for ProcessPreLoadRes.
    std::vector<std::pair<std::string, int>> preLoadInstanceList;
    std::vector<std::string> preLoadAssetList;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // A mouse button released anywhere ends the press that TezUIBase.isDown tells the map about.
    void Update() override;

  private:
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> backImage_{"TezSceneBase.backImage_"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> topMask_{"TezSceneBase.topMask_"};
    platform::Hook pauseHook_;
    platform::Hook focusHook_;
    platform::Hook quitHook_;
    platform::Hook lowMemoryHook_;
};

}  // namespace tez
