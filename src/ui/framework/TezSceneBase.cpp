/*
 * Runs the root object of a scene: it finds or makes the shared UI roots, fits the game canvas
 * between the device's insets and reacts to pause, focus, quit and low memory. Awake and Start
 * attach the engine listeners, Start also builds the UI, and OnDestroy detaches them. FixedUpdate
 * compares the screen with the last recorded one and, after two ticks without a change, lays
 * everything out again through ResolutionChangeRun. InitUI registers the roots with UIClass, and
 * the inset methods then find the top and game canvases there, so it has to run before they can do
 * their work.
 */
#include "ui/framework/base/TezSceneBase.h"

#include <cmath>
#include <memory>

#include "app/BangsInfo.h"
#include "app/GameInfoBase.h"
#include "app/TimeTaskManager.h"
#include "app/audio/ZRGameSetting.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "login/base/SDKManager.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::Engine;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

constexpr int kUILayer = 5;

// An object can be destroyed while handles to it still lock, so both are checked. The handle is
// released on return, so use the pointer at once and do not store it.
SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    auto object = handle.lock();
    return object != nullptr && !object->IsDestroyed() ? object.get() : nullptr;
}

// Pivot and anchors at the top-left corner, at (x, y), scale 1, of that size.
void TopLeft(SceneObject& object, Vector2 at, Vector2 size) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetPivot({0, 1});
    rect.SetAnchors({0, 1});
    rect.SetLocalPosition({at.x, at.y, 0});
    rect.SetLocalScale({1, 1, 1});
    // The anchors meet in one point, so the size delta is the whole size and not a difference to
    // the parent's.
    rect.SetSizeDelta(size);
}

// Reuses a component that is already there, so laying out again does not add a second one.
template <class T>
T* Need(SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? found : object.AddComponent<T>();
}

// Reads the bytes as red, green, blue, alpha from the highest down: 0xFF000080 gives red 1, green
// and blue 0, and alpha 128/255, about 0.5.
platform::Color ColorOf(uint32_t rgba) {
    const auto byte = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {byte(24), byte(16), byte(8), byte(0)};
}

platform::Color BangsColorOf(const GameInfoBase& info) {
    return {info.bangsColor.r, info.bangsColor.g, info.bangsColor.b, info.bangsColor.a};
}

// Takes null and passes it on, so callers can chain a lookup and test only the result.
CanvasControl* ElementOf(SceneObject* object) {
    return object != nullptr ? object->GetComponent<CanvasControl>() : nullptr;
}

SceneObject* GameCanvasObject() {
    RectTransform* rect = UIClass::gameCanvasRectTransform();
    return rect != nullptr ? rect->Object() : nullptr;
}

SceneObject* TopCanvasChild(std::string_view name) {
    SceneObject* top = UIClass::topCanvas();
    return top != nullptr ? top->FindChild(name) : nullptr;
}

void KeepAcrossLoads(SceneObject* object) {
    if (object != nullptr) SceneObject::DontDestroyOnLoad(object);
}

// The new root with that name under the parent, on the UI layer.
SceneObject* UIChild(const char* name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetLayer(kUILayer);
    return object;
}

}  // namespace

// Only the object is remembered, and weakly. Once it is destroyed this gives null, and the next
// InitUI sets up the image again.
platform::Image* TezSceneBase::BackImage() {
    SceneObject* holder = Alive(backImage_);
    return holder != nullptr ? holder->GetComponent<platform::Image>() : nullptr;
}

platform::RawImage* TezSceneBase::topMaskRawImage() {
    SceneObject* holder = Alive(topMask_);
    return holder != nullptr ? holder->GetComponent<platform::RawImage>() : nullptr;
}

// ---- the engine's hooks

void TezSceneBase::Awake() {
    GetScreenMinMaxSize();
    if (GameSceneManager* manager = GameSceneManager::instance()) manager->SetLoadedTezSceneBase(this);
    // The device tells only changes; a root made while the application is in front starts so.
    pauseStatus = Engine::ApplicationPaused();
    focusStatus = Engine::ApplicationFocused();
    // The listeners capture this, so the hooks are kept as members and must be let go before the
    // scene object is.
    pauseHook_ = Engine::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
    focusHook_ = Engine::AddFocusListener([this](bool focused) { OnApplicationFocus(focused); });
    quitHook_ = Engine::AddQuitListener([this] { OnApplicationQuit(); });
}

void TezSceneBase::Start() {
    // The flag guards only this call. OnReactivate and ResolutionChange call InitUI directly, so
    // InitUI itself has to stand being run again.
    if (!isInitUI) {
        InitUI();
        isInitUI = true;
    }
    lowMemoryHook_ = Engine::AddLowMemoryListener([this] { OnLowMemory(); });
}

void TezSceneBase::OnEnable() {
    // An enable that finds the flag set belongs to the creation and only clears it, leaving the UI
    // to Start. Later ones mean the scene has come back.
    if (isAwake) {
        isAwake = false;
        return;
    }
    OnReactivate();
}

void TezSceneBase::OnDisable() {
    OnDisactivate();
}

void TezSceneBase::Update() {
    // The press flag is shared by all UI, so a scene that is not the current one leaves it alone.
    // With no current scene registered the check goes ahead.
    if (UIClass::nowScene != nullptr && UIClass::nowScene->SCENENAME != SCENENAME) return;
    for (int button = 0; button < 3; ++button) {
        if (platform::Input::GetMouseButtonUp(button)) TezUIBase::isDown = false;
    }
}

void TezSceneBase::FixedUpdate() {
    bool changed = false;
    // Without game info, or with the switch off, no change is looked for, but a countdown already
    // under way still finishes below.
    if (GameInfoBase::gameInfo != nullptr && GameInfoBase::gameInfo->needCaseResolutionChange) {
        const platform::Rect safe = platform::Screen::SafeArea();
        // Cut to whole pixels in the same way as MarkScreenInfo stores them. A different rounding
        // here would report a change on every tick.
        const int xMin = static_cast<int>(safe.x);
        const int yMin = static_cast<int>(safe.y);
        const int xMax = static_cast<int>(safe.x + safe.width);
        const int yMax = static_cast<int>(safe.y + safe.height);
        changed = screenWidth != platform::Screen::width() || screenHeight != platform::Screen::height() ||
                  safeAreaMin.first != xMin || safeAreaMax.first != xMax || safeAreaMin.second != yMin ||
                  safeAreaMax.second != yMax;
        if (changed) {
            // Starts the countdown again on every change, so a rotation that passes through
            // several sizes leads to one layout at its end.
            needResolutionChange = 1;
            // Recorded at once, so the next tick compares with the new values and can find the
            // screen steady.
            MarkScreenInfo();
        }
    }
    if (!changed && needResolutionChange >= 0) {
        // After a change at 1, the first steady tick takes it to 0, and the second finds 0, runs
        // the layout and leaves -1. At -1 nothing is pending.
        const int before = needResolutionChange--;
        if (before == 0) ResolutionChangeRun();
    }
    TimeTaskManager::Tick();
}

void TezSceneBase::OnDestroy() {
    // Assigning an empty hook removes the listener, so none of the lambdas can be called on a
    // scene that is gone.
    lowMemoryHook_ = {};
    pauseHook_ = {};
    focusHook_ = {};
    quitHook_ = {};
    UIClass::ClearScene(this);
}

// ---- virtual operations

void TezSceneBase::OnApplicationQuit() {
    // Set before the teardown starts, since SetLHTopColor reads it and leaves the bars alone from
    // then on.
    isQuit = true;
    BridgingClass::Current().LaunchDispose();
    Logger::Release();
    onlineUpdatesCancel();
    SDKManager::OnExit(true);
}

void TezSceneBase::OnApplicationPause(bool paused) {
    // Stored before the event goes out, so listeners that read the status see the new one. They
    // also run before the time scale and audio change.
    pauseStatus = paused;
    Notice::DispatchEvent(APP_PAUSE, paused);
    if (paused) {
        StopRenderingAndLogic();
    } else {
        ResumeRenderingAndLogic();
    }
}

void TezSceneBase::OnApplicationFocus(bool focused) {
    focusStatus = focused;
}

void TezSceneBase::ResolutionChange() {
    MarkScreenInfo();
    for (const char* bar : {"topLH", "bottomLH"}) {
        // SetLH gives the top bar its size only when it makes it, so a bar kept from the old
        // screen would keep the old width.
        if (SceneObject* object = TopCanvasChild(bar)) SceneObject::Destroy(object);
    }
    InitUI();
    if (CanvasControl* top = ElementOf(UIClass::topCanvas())) top->AdjustInfoDelay(1, true, true);
    UIClass::ResetDeviceCutout();
}

platform::Routine TezSceneBase::ProcessPreLoadRes(std::function<void(float)> progress) {
    // Counts single loads: three assets and one instance entry with a count of 2 make 5, so each
    // finished load is worth 0.2.
    int total = static_cast<int>(preLoadAssetList.size());
    for (const auto& [path, count] : preLoadInstanceList) total += count;
    // Nothing to load still has to report completion, and the division below needs a total above
    // zero.
    if (total == 0) {
        progress(1);
        co_return;
    }
    const float slice = 1.0f / static_cast<float>(total);
    // Shared with the callbacks, which may come after this routine has gone.
    auto finished = std::make_shared<int>(0);
    // A failed load counts as finished too. Otherwise one missing asset would keep the loop below
    // waiting for ever.
    const auto done = [finished](bool /*success*/) { ++*finished; };
    BridgingClass& bridge = BridgingClass::Current();
    for (const std::string& path : preLoadAssetList) bridge.PreLoadAssetsAsync(path, done);
    for (const auto& [path, count] : preLoadInstanceList) {
        for (int i = 0; i < count; ++i) bridge.PreLoadInstantiateAsync(path, done);
    }
    progress(slice * static_cast<float>(*finished));
    co_await platform::NextFrame();
    while (*finished < total) {
        progress(slice * static_cast<float>(*finished));
        co_await platform::NextFrame();
    }
    // The loop ends without reporting the last loads, so completion is sent here, as an exact 1
    // and not a rounded product.
    progress(1);
}

// Finishes at once and reports no progress, so a scene with nothing of its own to load adds no
// wait.
platform::Routine TezSceneBase::OnLoadWhatYouWant(std::function<void(float)> /*progress*/) {
    co_return;
}

void TezSceneBase::OnLeave() {
    Notice::DispatchEvent(SCENE_ON_LEAVE, SCENENAME);
}

void TezSceneBase::OnReactivate() {
    // The roots survive scene loads, so this mostly finds them again. It also takes this object's
    // camera and repeats the registration with UIClass.
    InitUI();
}

// ---- the screen

void TezSceneBase::MarkScreenInfo() {
    nowOrientation = platform::Screen::Orientation();
    screenWidth = platform::Screen::width();
    screenHeight = platform::Screen::height();
    const platform::Rect safe = platform::Screen::SafeArea();
    safeAreaMin = {static_cast<int>(safe.x), static_cast<int>(safe.y)};
    safeAreaMax = {static_cast<int>(safe.x + safe.width), static_cast<int>(safe.y + safe.height)};
    GetScreenMinMaxSize();
}

void TezSceneBase::GetScreenMinMaxSize() {
    const int w = platform::Screen::SystemWidth();
    const int h = platform::Screen::SystemHeight();
    // Ordered by size and not by axis, so a rotation is no change: 1080 by 2400 and 2400 by 1080
    // both give 2400 and 1080.
    const int max = std::max(w, h);
    const int min = std::min(w, h);
    if (max == screenSizeMax && min == screenSizeMin) return;
    const int previousMax = screenSizeMax;
    screenSizeMax = max;
    screenSizeMin = min;
    // The first measurement only stores.
    if (previousMax != 0) ZRGameSetting::SetResolution(ZRGameSetting::GetRenderQuality());
}

void TezSceneBase::ResolutionChangeRun() {
    ResolutionChange();
    // Looked up after ResolutionChange, whose InitUI may have made and registered a new game
    // canvas.
    CanvasControl* game = ElementOf(GameCanvasObject());
    if (game != nullptr) game->AdjustInfo(true, false);
    Notice::DispatchEvent(RESOLUTION_CHANGE);
    // Fitted once before the event, so listeners find the new layout, and again after it, to take
    // in what they changed.
    if (game != nullptr) game->AdjustInfo(true, true);
    SDKManager::ResetDeviceCutout(false);
}

// ---- the UI roots

void TezSceneBase::InitUI() {
    // Roots are looked up by name before being made, so a repeated run reuses them. Canvas,
    // EventSystem and UICamera are only looked up, never made, and may be null from here on.
    SceneObject* canvas = SceneObject::Find("Canvas");
    SceneObject* eventSystem = SceneObject::Find("EventSystem");
    SceneObject* object3DRoot = SceneObject::Find("object3DRoot");
    if (object3DRoot == nullptr) object3DRoot = SceneObject::Create("object3DRoot");

    SceneObject* gameCanvas = SceneObject::Find("gameCanvas");
    if (gameCanvas == nullptr) {
        gameCanvas = SceneObject::Create("gameCanvas", canvas);
        gameCanvas->AddComponent<platform::Canvas>();
        gameCanvas->SetTag("gameCanvas");
        RectTransform& rect = RectTransform::Of(*gameCanvas);
        rect.SetPivot({0, 1});
        rect.SetAnchors({0, 1});
        // The layout fits the game canvas through its element.
        gameCanvas->AddComponent<CanvasControl>();
    }
    // Without a Canvas the game canvas has no parent, and the step is skipped. While the
    // remembered image is alive it is skipped as well, so a repeated run does not switch the image
    // off or reset its colour.
    if (BackImage() == nullptr && gameCanvas->Parent() != nullptr) {
        SceneObject* mainCanvas = gameCanvas->Parent();
        auto* image = Need<platform::Image>(*mainCanvas);
        image->SetEnabled(false);
        image->SetColor({0, 0, 0, 0.4f});
        backImage_ = mainCanvas->Handle();
    }
    KeepAcrossLoads(SceneObject::Find("CallFromJs"));
    KeepAcrossLoads(SceneObject::Find("SingletonComponent"));

    SceneObject* topCanvas = SceneObject::Find("topCanvas");
    if (topCanvas == nullptr) {
        topCanvas = SceneObject::Create("topCanvas", canvas);
        // A canvas nested in another follows its own sorting layer and order only with the
        // override switched on.
        auto* sorting = topCanvas->AddComponent<platform::Canvas>();
        topCanvas->AddComponent<CanvasControl>();
        topCanvas->SetTag("topCanvas");
        sorting->SetOverrideSorting(true);
        sorting->SetSortingLayerName("TopCanvasLayer");
        sorting->SetSortingOrder(32500);
        topCanvas->SetLayer(kUILayer);
        // Passes its own size back in, so only the pivot, anchors, position and scale change.
        TopLeft(*topCanvas, {0, 0}, RectTransform::Of(*topCanvas).SizeDelta());
    }
    if (CanvasControl* element = ElementOf(gameCanvas)) element->AdjustInfo(true);
    BridgingClass::Current().KeepAudioListenerAcrossScenes(gameCanvas);
    KeepAcrossLoads(canvas);
    KeepAcrossLoads(eventSystem);
    KeepAcrossLoads(object3DRoot);
    mainCamera = Object()->GetComponent<platform::Camera>();

    SceneObject* uiCameraObject = SceneObject::Find("UICamera");
    const platform::Canvas* main = canvas != nullptr ? canvas->GetComponent<platform::Canvas>() : nullptr;
    // An overlay canvas is drawn without a camera, so the UI camera is registered only for the
    // other render modes.
    if (uiCameraObject != nullptr && main != nullptr &&
        main->GetRenderMode() != platform::RenderMode::ScreenSpaceOverlay) {
        UIClass::SetCamera(uiCameraObject->GetComponent<platform::Camera>());
    }
    KeepAcrossLoads(uiCameraObject);
    SceneObject* uiCache = uiCameraObject != nullptr ? uiCameraObject->FindChild("UICache") : nullptr;
    if (uiCache == nullptr) {
        // Logged but not fatal: the null cache is handed on to the registration below.
        Logger::Error("UICamera物体节点下找不到UICache！！");
    } else {
        // Inactive, so nothing parked under it is drawn or updated.
        uiCache->SetActive(false);
    }
    // Comes last, when every root is known. TopCanvasChild, GameCanvasObject and SetLH get the
    // canvases from UIClass and not by name.
    UIClass::RegisterSceneOther(gameCanvas, object3DRoot, topCanvas, uiCache);
}

// ---- the insets

void TezSceneBase::SetLH(int top, int bottom, int left, int right) {
    const std::shared_ptr<GameInfoBase> info = GameInfoBase::gameInfo;
    // The insets become zero, not negative, so the bars are still made but have no height.
    if (info != nullptr && info->ignoreBangs) top = bottom = left = right = 0;
    topVal = top;
    bottomVal = bottom;
    leftVal = left;
    rightVal = right;
    screenLeft = left;
    screenRight = right;
    screenWidth = BangsInfo::SCREEN_WIDTH;
    screenHeight = BangsInfo::SCREEN_HEIGHT;
    const platform::Color bangs = info != nullptr ? BangsColorOf(*info) : platform::Color::Black();
    const Vector2 barSize{static_cast<float>(screenWidth), static_cast<float>(top)};
    SceneObject* topCanvas = UIClass::topCanvas();

    // A negative inset makes no bar. An existing top bar is left as it is, size included, whereas
    // the bottom bar is placed anew on each call.
    if (top >= 0 && SceneObject::Find("topLH") == nullptr && topCanvas != nullptr) {
        SceneObject* bar = UIChild("topLH", topCanvas);
        auto* image = bar->AddComponent<platform::Image>();
        // Fully transparent, yet it takes raycasts, so touches on the inset do not reach what lies
        // beneath. The visible colour comes from the mask.
        image->SetColor({0, 0, 0, 0});
        image->SetRaycastTarget(true);
        TopLeft(*bar, {0, 0}, barSize);
        // The mask goes with a bar just made.
        SceneObject* mask = topCanvas->FindChild("topMask");
        if (mask == nullptr) mask = UIChild("topMask", topCanvas);
        auto* raw = Need<platform::RawImage>(*mask);
        raw->SetColor(bangs);
        raw->SetRaycastTarget(false);
        auto* sorting = Need<platform::Canvas>(*mask);
        sorting->SetOverrideSorting(true);
        sorting->SetSortingLayerName("Default");
        // Order -1 on the default layer puts the colour behind canvases that sort there at 0,
        // although the mask is a child of the top canvas.
        sorting->SetSortingOrder(-1);
        TopLeft(*mask, {0, 0}, barSize);
        topMask_ = mask->Handle();
    }

    SceneObject* bottomBar = TopCanvasChild("bottomLH");
    if (bottom >= 0 && bottomBar == nullptr && topCanvas != nullptr) {
        bottomBar = UIChild("bottomLH", topCanvas);
        auto* image = bottomBar->AddComponent<platform::Image>();
        image->SetColor(bangs);
        image->SetRaycastTarget(true);
    }
    if (bottomBar != nullptr) {
        // y is measured downwards from the top-left corner as a negative value: with a height of
        // 2000 and an inset of 60 the bar starts at -1940 and ends at the lower edge, -2000.
        TopLeft(*bottomBar, {0, static_cast<float>(bottom - screenHeight)},
                {static_cast<float>(screenWidth), static_cast<float>(bottom)});
    }

    const float H = static_cast<float>(screenHeight - top - bottom);
    float W = static_cast<float>(screenWidth);
    const float maxAspect = info != nullptr ? info->MaxAspectRatio : 0.68f;
    isFullWidth = W / H <= maxAspect;
    // With a limit of 0.68, 1080 by 1880 has a ratio of about 0.57 and keeps its width. 1536 by
    // 2048 has 0.75, so the width becomes 1392 after truncation, and the canvas is centred with 72
    // pixels on the left.
    if (W / H > maxAspect) W = maxAspect * H;
    gameCanvasWidth = static_cast<int>(W);
    gameCanvasX = static_cast<int>(static_cast<float>(screenWidth - gameCanvasWidth) * 0.5f);
    gameCanvasY = -top;
    // As in the game, the flag ends true whatever the layout worked out.
    isFullWidth = true;

    if (CanvasControl* game = ElementOf(GameCanvasObject())) {
        game->X = ValType(static_cast<float>(gameCanvasX), SetType::Pixel);
        game->Y = ValType(static_cast<float>(-top), SetType::Pixel);
        game->Width = ValType(static_cast<float>(gameCanvasWidth), SetType::Pixel);
        game->Height = ValType(H, SetType::Pixel);
        // Values and units are separate fields, so both are set before AdjustInfo applies them.
        game->_xUnit = game->_yUnit = game->_widthUnit = game->_heightUnit = SetType::Pixel;
        game->AdjustInfo(true);
    }
    // Unlike the game canvas, the top canvas keeps the full screen, since the inset bars are its
    // children.
    if (CanvasControl* element = ElementOf(topCanvas)) {
        element->Width = ValType(100, SetType::Percent);
        element->Height = ValType(100, SetType::Percent);
        element->_widthUnit = element->_heightUnit = SetType::Percent;
        element->AdjustInfo(true);
    }
}

void TezSceneBase::SetLHHide(bool hide) {
    for (const char* name : {"topLH", "bottomLH"}) {
        SceneObject* bar = TopCanvasChild(name);
        if (platform::Image* image = bar != nullptr ? bar->GetComponent<platform::Image>() : nullptr) {
            // Only the images are switched off. The bars stay in place, so SetLH still finds them
            // and makes no new ones, and the mask is not touched.
            image->SetEnabled(!hide);
        }
    }
}

void TezSceneBase::SetLHTopColor(uint32_t color) {
    if (isQuit) return;
    const platform::Color c = ColorOf(color);
    SceneObject* bar = TopCanvasChild("topLH");
    if (platform::Image* image = bar != nullptr ? bar->GetComponent<platform::Image>() : nullptr) {
        image->SetColor(c);
        // Remembered so that bars and masks made later by SetLH take the same colour. Without a
        // top bar the colour is not stored.
        if (GameInfoBase::gameInfo != nullptr) GameInfoBase::gameInfo->bangsColor = {c.r, c.g, c.b, c.a};
    }
    // The lowest byte is the alpha: 0xFFFFFF00 switches the mask off, while 0x000000FF leaves it
    // on. The mask's own colour stays as it was.
    if (platform::RawImage* mask = topMaskRawImage()) mask->SetEnabled((color & 0xFFu) != 0);
}

void TezSceneBase::SetLHBottomColor(uint32_t color) {
    const platform::Color c = ColorOf(color);
    SceneObject* bar = TopCanvasChild("bottomLH");
    if (platform::Image* image = bar != nullptr ? bar->GetComponent<platform::Image>() : nullptr) {
        image->SetColor(c);
        // The same field the top colour is stored in, so whichever of the two was set last is used
        // for new bars.
        if (GameInfoBase::gameInfo != nullptr) GameInfoBase::gameInfo->bangsColor = {c.r, c.g, c.b, c.a};
    }
}

// ---- pause, low memory

void TezSceneBase::StopRenderingAndLogic() {
    // The loop is slowed to five frames a second and not halted, while a time scale of zero
    // freezes everything that runs on scaled time.
    Engine::SetTargetFrameRate(5);
    Engine::SetTimeScale(0);
    Engine::SetVSyncCount(0);
    platform::AudioListener::SetPause(true);
}

void TezSceneBase::ResumeRenderingAndLogic() {
    // Sets fixed values and not those from before the pause, so a frame rate or time scale chosen
    // elsewhere does not survive one. -1 lifts the cap set on pausing.
    Engine::SetTargetFrameRate(-1);
    Engine::SetTimeScale(1);
    Engine::SetVSyncCount(1);
    platform::AudioListener::SetPause(false);
}

void TezSceneBase::OnLowMemory() {
    // Real time, because scaled time stands still during a pause, when such warnings can also
    // arrive.
    const auto now = static_cast<float>(Engine::RealtimeSinceStartup());
    // At most one clean-up in 300 seconds: after one at 1000, a warning at 1200 is ignored and one
    // at 1300 is acted on.
    if (now - clearMemoryTime < 300) return;
    clearMemoryTime = now;
    Logger::Warning("OnLowMemory -- 开始清理内存");
    UIClass::ClearUiComBuffDic();
    // Unused engine assets and the garbage: the platform layer frees both as they go. No in-game
    // log viewer is attached under the UI camera.
}

}  // namespace tez
