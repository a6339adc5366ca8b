// The window manager: its routine host (routines that run for the whole run, across window and
// scene changes), the canvas orders of the windows on the game canvas and of their nested
// canvases and particles, and positions of elements on the screen. The window framework
// completes it. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"

#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {
class Camera;
class Image;
class TemplateAsset;
class Texture2D;
}  // namespace tez::platform

namespace TezJson {
class JsonData;
}  // namespace TezJson

namespace tez {

class ModPar;
class TezControlBase;
class TezModBase;
class TezSceneBase;
class TezUIBase;

class UIClass {
    // The hooks' defaults, declared first: a static member's initializer sees only what is above.
    static platform::Routine NoCapture(TezModBase& mod);
    static void ShownAtOnce(TezModBase& mod, int type);
    static void ClosedAtOnce(TezModBase& mod, int type);

  public:
    // An open request, as the queue keeps it.
    struct PendingMod {
        std::string modName;
        std::shared_ptr<ModPar> modPar;
        uint32_t index = 0;
        std::string opener;
        bool single = false;
        bool isTopCanvasMod = false;
        int layerIndex = -1;
        bool noAni = false;
        bool moveOpen = true;
        bool forceActivation = false;
    };

    // --- hooks into the animations (open, close, screen transitions) and the window cache
    // The screen capture before a window with a negative show type is placed. Default: none.
    static inline ServiceHook<platform::Routine(TezModBase& mod)> captureOpen{"UIClass.captureOpen",
                                                                              &NoCapture};
    // The screen capture of a close with a negative close type; the window's close animation of
    // that type follows it. Default: none.
    static inline ServiceHook<platform::Routine(TezModBase& mod)> captureClose{"UIClass.captureClose",
                                                                               &NoCapture};
    // A screen capture is running. Default: false.
    static inline ServiceHook<bool()> isCapturing{"UIClass.isCapturing", [] { return false; }};
    // The show animation of that type. Default: no animation, the window is shown (AfterShow).
    static inline ServiceHook<void(TezModBase& mod, int type)> startShowAni{"UIClass.startShowAni",
                                                                            &ShownAtOnce};
    // The close animation of that type (a negative one after the capture). Default: no
    // animation, disposed at once.
    static inline ServiceHook<void(TezModBase& mod, int type)> startCloseAni{"UIClass.startCloseAni",
                                                                             &ClosedAtOnce};
    // The window's special (slide-out) close. Default: disposed at once.
    static inline ServiceHook<void(TezModBase& mod)> startSpecialCloseAni{
        "UIClass.startSpecialCloseAni", [](TezModBase& mod) { ClosedAtOnce(mod, 0); }};
    // Takes a window of that name out of the window cache. Default: none cached.
    static inline ServiceHook<platform::SceneObject*(const std::string& modName)> takeCachedMod{
        "UIClass.takeCachedMod", [](const std::string&) -> platform::SceneObject* { return nullptr; }};

    // --- the queue and the stack (bottom first, the top window last)
    static inline ProgramState<float> nearOpenModTime{"UIClass.nearOpenModTime", 0};
    static inline ProgramState<std::vector<std::weak_ptr<platform::SceneObject>>> uiModList{
        "UIClass.uiModList"};
    static inline ProgramState<std::vector<std::shared_ptr<PendingMod>>> pendingModList{
        "UIClass.pendingModList"};
    static inline ProgramState<uint32_t> pendingIndex{"UIClass.pendingIndex", 0};
    static inline ProgramState<uint32_t> pendingIndexNow{"UIClass.pendingIndexNow", 0};
    static inline ProgramState<const TezSceneBase*> nowScene{"UIClass.nowScene", nullptr};
    static inline ProgramState<double> startOpenTime{"UIClass.startOpenTime", 0};
    // The running open or transition close; while it runs no request starts.
    static inline ProgramState<platform::RoutineHandle> openModCor{"UIClass.openModCor"};

    static void OpenUIMod(const std::string& modName, std::shared_ptr<ModPar> par, const std::string& opener,
                          bool single = true, bool isTopCanvasMod = false, int layerIndex = -1,
                          bool moveOpen = true, bool forceActivation = false);
    // One attempt to open the next request, strictly in queue order.
    static void RunMod();
    static void SetTopMod(TezModBase* forceActivation);
    static void Deactive(TezModBase& mod, const PendingMod& request, int showAniType);
    static platform::SceneObject* GetTopUIMod();
    static TezModBase* GetTopUIModBase();
    static bool IsSecondTopUIMod(const platform::SceneObject* object);
    static TezModBase* GetSecondUIModBase();
    // A live window registered under an id containing the name.
    static bool CaseModOpen(const std::string& modName);
    static int GetPendingModCount();
    static bool ModOpening();
    // The window the open procedure placed last; null once it is gone.
    static TezModBase* nearModBase();

    static bool CloseUIModByObj(const platform::SceneObject* object, int level, bool setTopMod);
    // Does not re-evaluate the top.
    static bool CloseUIModByIndex(int index, int level);
    static bool CloseTopMod(int level);
    static void CloseAllUIMod(int level);
    static void CloseUIModAboveMod(const platform::SceneObject* object);
    static void StopCloseAllUIModWaitingOtherModOpen();
    static void PositiveCloseUIMode(const std::string& modName, bool closeAll);
    static void PositiveCloseAllPendingUIMode();

    static void RegisterSceneOther(platform::SceneObject* gameCanvas, platform::SceneObject* object3DRoot,
                                   platform::SceneObject* topCanvas, platform::SceneObject* uiCache);
    static void ClearScene(const TezSceneBase* scene);
    static platform::SceneObject* object3DRoot();
    // The game canvas's full-screen backing image (enabled behind a blocking window), or null.
    static platform::Image* gameCanvasImage() { return gameCanvasImage_; }
    static platform::Camera* camera();
    static void SetCamera(platform::Camera* camera);
    static void VerticalU2D(platform::Vector3 start, platform::Vector3 end);
    static void VerticalD2U(platform::Vector3 start, platform::Vector3 end);
    static void HorizontalL2R(platform::Vector3 start, platform::Vector3 end);
    static void HorizontalR2L(platform::Vector3 start, platform::Vector3 end);

    // --- the swipe relay: the active windows' OnMouseMoveEvent, in subscription order
    // Adds the window unless it is there (the Hook then shares its place); it leaves with its
    // last Hook, which the window keeps.
    static platform::Hook AddMouseMoveEvent(TezModBase* mod);
    static bool HasMouseMoveEvent(const TezModBase* mod);
    // Forwards the swipe to every subscribed window.
    static void MouseMoveEvent(platform::Vector3 start, platform::Vector3 end);

    static constexpr const char* kSpecialSortingOrder = "SpecialSortingOrder";
    // Windows are this far apart; the shared transition object draws at kTransitionOrder.
    static constexpr int kModOrderGap = 600;
    static constexpr int kTransitionOrder = 30000;

    static platform::RoutineHandle StartRoutine(platform::Routine routine);
    // Ends the routine; nothing when it has ended.
    static void StopRoutine(platform::RoutineHandle& handle) { handle.Stop(); }

    // --- the canvases the windows live on; null while there is none
    static platform::RectTransform* gameCanvasRectTransform();
    static void SetGameCanvas(platform::SceneObject* canvas);
    static platform::SceneObject* topCanvas();
    static void SetTopCanvas(platform::SceneObject* canvas);

    // --- orders
    static inline ProgramState<int> sortIndex{"UIClass.sortIndex", 0};
    static inline ProgramState<std::vector<platform::ParticleSystemRenderer*>> renderers{"UIClass.renderers"};
    static inline ProgramState<bool> sortDeactiveParticle{"UIClass.sortDeactiveParticle", false};
    static constexpr float CMScaleDef = 96;
    // Pixels per centimetre (UiConfig.dpc).
    static float CMScale();

    // Window orders on the game canvas; without force a window keeps a higher order it has.
    static void SortMod(bool force);
    // Re-numbers the nested canvases and particles of one window from its own order.
    static void SortModUI(platform::SceneObject* mod);
    static void SortUI(platform::SceneObject* parent);
    static void SortParticle();
    // The designer orders of the particles back (kept in their local depth).
    static void ClearSortUIParticles(platform::SceneObject* object);

    // --- positions
    // The top-left corner in the parent's anchored space.
    static platform::Vector2 GetGameObjectLeftTopPoint(const platform::RectTransform& rect);
    // The screen point at (pivotX, pivotY) of the size, from the top-left corner, x right, y down.
    static platform::Vector2 GetGameObjectScreenPoint(const platform::RectTransform& rect, float pivotX,
                                                      float pivotY);
    // The product of the local scales of the ancestors up to (not including) the window root.
    static platform::Vector2 GetRealScale(const platform::SceneObject* object, platform::Vector2 scale,
                                          const std::string& stopParent);
    // The screen point lies in the rectangle, borders included.
    static bool CaseUIArea(const platform::RectTransform& rect, platform::Vector2 point);
    // Places an existing tip at a point of the anchor, or at a screen point, on the top canvas.
    static platform::SceneObject* CreatTopTip(const platform::SceneObject* anchor, platform::SceneObject* tip,
                                              float parentPivotX, float parentPivotY, float itemPivotX,
                                              float itemPivotY);
    static platform::SceneObject* CreatTopTip(platform::Vector2 screenPoint, platform::SceneObject* tip,
                                              float itemPivotX, float itemPivotY);
    // The same with a tip taken from the component pool under the top canvas; null without one.
    static platform::SceneObject* CreatTopTip(const platform::SceneObject* anchor, const std::string& path,
                                              float parentPivotX, float parentPivotY, float itemPivotX,
                                              float itemPivotY);
    static platform::SceneObject* CreatTopTip(platform::Vector2 screenPoint, const std::string& path,
                                              float itemPivotX, float itemPivotY);

    // Measures the cut-outs again and applies them.
    static void ResetDeviceCutout(bool force = false);
    static void ResetDeviceCutoutRun(bool force = false);

    // --- templates and the component pool. Window templates sit in modList under
    // name + "_" + the length of their path; every loaded template in uiPrefabList by path.
    using Template = std::shared_ptr<platform::TemplateAsset>;
    using Asset = std::shared_ptr<platform::AssetObject>;
    static inline ProgramState<std::unordered_map<std::string, Template>> modList{"UIClass.modList"};
    static inline ProgramState<std::unordered_map<std::string, Template>> comList{"UIClass.comList"};
    static inline ProgramState<std::unordered_map<std::string, Template>> uiPrefabList{
        "UIClass.uiPrefabList"};
    static inline ProgramState<std::unordered_map<std::string, Asset>> textureList{"UIClass.textureList"};
    // Per window template: the extra paths its class declared; none when it declared none.
    static inline ProgramState<std::unordered_map<std::string, std::optional<std::vector<std::string>>>>
        modResPathDic{"UIClass.modResPathDic"};
    // Every path requested and not released, loading or loaded.
    static inline ProgramState<std::vector<std::string>> resLoading{"UIClass.resLoading"};
    static inline ProgramState<int> loadPrefabNum{"UIClass.loadPrefabNum", 0};
    // Idle instances per template path, oldest returned first. Held weakly: one destroyed while
    // idle (with its parking place at a scene change) is skipped, never handed out.
    static inline ProgramState<
        std::unordered_map<std::string, std::deque<std::weak_ptr<platform::SceneObject>>>>
        UiComBuffDic{"UIClass.UiComBuffDic"};
    // Set by the start-up preload once its templates are in.
    static inline ProgramState<bool> preloadResDone{"UIClass.preloadResDone", false};
    // Set when the start-up preload gave up, so start-up can say so instead of waiting; with
    // preloadResError, why (the last load's error).
    static inline ProgramState<bool> preloadResFailed{"UIClass.preloadResFailed", false};
    static inline ProgramState<std::string> preloadResError{"UIClass.preloadResError"};

    // Where pooled components wait; null while there is none.
    static platform::SceneObject* uiCacheRoot();
    static void SetUiCacheRoot(platform::SceneObject* root);

    // Starts loading the window's template unless the window is ready.
    static void LoadModAsync(const std::string& modName);
    // The window's template and the paths its class declared are loaded.
    static bool CaseModDone(const std::string& modName);
    // `modName` names the window waiting for it: a failed load drops that window.
    static void LoadPrefabAsync(const std::string& path, const std::optional<std::string>& modName);
    static void PreloadPrefab(const std::vector<std::string>& paths);
    static bool PreloadPrefabDone(const std::vector<std::string>& paths);
    static bool CaseResDone(const std::string& path);
    static bool CaseResInList(const std::string& path);
    // A new window from its template under the parent; null, logged, when it cannot be made.
    static platform::SceneObject* GetUIMod(const std::string& modName, platform::SceneObject* parent,
                                           const std::shared_ptr<ModPar>& modPar);
    static void RemoveResPathListTag(const std::string& modName);
    static void ReleaseUIMod(const std::string& modName);
    static void ReleasePrefab(const std::string& path);

    static Template TryGetUICompAsset(const std::string& path);
    // A new instance of a loaded template under the parent; null (and a load started) when the
    // template is not loaded.
    static platform::SceneObject* GetUIComp(const std::string& path, platform::SceneObject* parent);
    static platform::SceneObject* GetUIComp_Buff(const std::string& path, platform::SceneObject* parent);
    // No call back for an empty path; null for a null parent or one destroyed meanwhile.
    static void GetUICompAsync(const std::string& path, platform::SceneObject* parent,
                               const std::function<void(platform::SceneObject*)>& callback);
    static void GetUICompAsync_Buff(const std::string& path, platform::SceneObject* parent,
                                    const std::function<void(platform::SceneObject*)>& callback);
    static void DisUIComp_Buff(platform::SceneObject* object);
    static TezControlBase* ControlBaseActivation(platform::SceneObject* object);
    // Destroys every idle instance; the pool keys stay.
    static void ClearUiComBuffDic();

    // Mid-test, back to the start (the reset after each test does this by itself).
    static void ResetForTests();

    // --- screen captures, the screen freeze and the shake (UIClassTransitions.cpp)
    static constexpr const char* keepScreenPath = "Prefab/Control/CommonComp/KeepScreen.prefab";
    // The last capture; a transition shows it.
    static inline ProgramState<std::shared_ptr<platform::Texture2D>> screenTexture2D{
        "UIClass.screenTexture2D"};
    // A capture routine is between its start and its end-of-frame step.
    static inline ProgramState<bool> saveScreenIng{"UIClass.saveScreenIng", false};
    static inline ProgramState<platform::RoutineHandle> openModShake{"UIClass.openModShake"};
    // The whole screen in RGB 5-6-5, applied. Call at the end of a frame.
    static std::shared_ptr<platform::Texture2D> GetScreenTex();
    static void DisScreenTexture2D();
    // The capture before a window with a negative show type is placed (captureOpen).
    static platform::Routine SaveScreen(TezModBase& mod);
    // The capture before a window with a negative close type blends away (captureClose).
    static platform::Routine SaveScreenCloseMod(TezModBase& mod);
    // The present screen frozen on top of everything for that long, from the end of the frame.
    static void KeepScreen(float seconds);
    // Shakes the object ("ShakeSecond", "ShakeAmout", "delay" of the JSON object); ignored while
    // a shake runs.
    static void ShakeUI(platform::SceneObject* object, const TezJson::JsonData& json,
                        std::function<void(const TezJson::JsonData&)> callback);
    // Answers the animation hooks above and the window base's with these routines.
    static void InstallTransitions();
    static void ResetTransitionsForTests();
    // --- auxiliary operations (UIClassAuxiliary.cpp): the second queue, the saved stack, the
    // cache of closed windows, hiding the whole UI, template and texture helpers, screen and
    // order helpers, the focus pulse and screenshots. None is callable from data.
    // Stops the running shake of the window animations (openModShake); the handle stays.
    // Default: nothing, as no shake runs without them.
    static inline ServiceHook<void()> stopShake{"UIClass.stopShake", [] {}};
    // Clears the scene manager's waitingLoadingModSignal (GameSceneManager). Default: nothing,
    // as no scene load waits without a scene manager.
    static inline ServiceHook<void()> clearWaitingLoadingModSignal{"UIClass.clearWaitingLoadingModSignal",
                                                                   [] {}};
    // Sets the element's pointer pass-through (clickThrough) and its down-position check
    // (SetCaseDownPos) of the element base's pointer side. Default: nothing.
    static inline ServiceHook<void(TezUIBase& ui, bool clickThrough, bool caseDownPos)> setPointerChecks{
        "UIClass.setPointerChecks", [](TezUIBase&, bool, bool) {}};

    // Filled and never opened.
    static inline ProgramState<std::vector<std::shared_ptr<PendingMod>>> pendingModListSecond{
        "UIClass.pendingModListSecond"};
    // Closed windows parked for reuse, by window name.
    static inline ProgramState<std::unordered_map<std::string, std::weak_ptr<platform::SceneObject>>>
        cacheModDic{"UIClass.cacheModDic"};
    static inline ProgramState<bool> nowUIHide{"UIClass.nowUIHide", false};
    // The request records of the stack, top first; none while nothing is saved.
    static inline ProgramState<std::optional<std::vector<std::shared_ptr<PendingMod>>>> saveModList{
        "UIClass.saveModList"};
    // Windows instantiated in advance under the cache root, by window name.
    static inline ProgramState<std::unordered_map<std::string, std::weak_ptr<platform::SceneObject>>>
        cacheInstantiateModDic{"UIClass.cacheInstantiateModDic"};

    static void OpenUIMod_Second(const std::string& modName, std::shared_ptr<ModPar> par,
                                 const std::string& opener, bool single = true, bool isTopCanvasMod = false,
                                 int layerIndex = -1, bool moveOpen = true, bool forceActivation = false);
    static void ShowPendingModListInfo();
    static platform::SceneObject* GetSecondUIMod();
    static void ActivationModBase(TezModBase* mod);
    static bool CaseBlockModExistExceptBottom();
    // The order just below the window above the highest blocking one; 32000 when that is the top.
    static int GetBlockModOrder();
    static void CloseAllUIModWaitingOtherModOpen();
    static void SaveModList();
    // Queues the saved requests bottom first, with fresh numbers and no animation; logs and does
    // nothing without a saved list.
    static void LoadModList();
    static void RegisterScene(const TezSceneBase* scene) { nowScene = scene; }
    static void OutputModList() {}
    static void AppQuit();

    // Parks a window of the stack off-screen under the top canvas; only its ModCacheIn runs for
    // one that is not on the stack.
    static void CacheMod(platform::SceneObject* object);
    static void ClearCacheMod();
    // Takes the parked window of that name out of the cache; null for none (the cache take hook).
    static platform::SceneObject* TakeCacheMod(const std::string& modName);
    static bool IsCachedMod(const platform::SceneObject& object);

    static void HideAllUI();
    static void ShowAllUI();
    // The scene manager's fixed step calls it after RunMod: while the UI is hidden, a held left
    // button or any touch shows it again.
    static void CaseShowAllUIByTouch();

    // The texture loaded under the path; null, logged, when it is not.
    static Asset GetTextureCache(const std::string& path);
    static void RemoveAllResPathListTag() { modResPathDic.clear(); }
    static void CacheInstantiateMod(const std::string& modName);
    static void ReleaseAllUIMod();
    static void ReleaseAllPrefab();
    static void SetUIComData(platform::SceneObject* object, const std::string& objName,
                             const std::string& objTag, bool isCaseDown);
    // The element of the component template found by TryGetUICompAsset, for reading its settings:
    // one inactive reference instance per path under the cache root, made on first use; null
    // when the template is not loaded or has no element.
    static TezUIBase* GetUICompTezUIBase(const std::string& path);
    static inline ProgramState<std::unordered_map<std::string, std::weak_ptr<platform::SceneObject>>>
        uiCompReferenceDic{"UIClass.uiCompReferenceDic"};
    // Loads the configured "LazyLoad" templates one by one, 5 s after its start and 0.5 s apart.
    static platform::Routine LazyLoadList();

    static float OffsetDpi();
    // The top-left corner in screen-centred coordinates and the size, with the world scale when
    // needScale.
    static void GetGameObjectPosition(const platform::SceneObject* object, platform::Vector3& position,
                                      platform::Vector2& size, bool needScale);
    // Channels of a packed 0xRRGGBBAA value: 1 for a byte of 255, else 0.
    static platform::Color GetColor(int32_t color);
    static float GetColorR(int32_t color);
    static float GetColorG(int32_t color);
    static float GetColorB(int32_t color);
    static float GetColorA(int32_t color);
    static void SortAllUI(bool sortDeactiveParticle);
    static void DisSortUI();

    // Five frames of a slight zoom of the top window about its centre; the queue waits for it.
    static void FocusTopMod();
    static void StopShakeUI() { stopShake(); }
    // The screen at the end of the frame, handed to the callback; the caller owns the texture.
    static void GetScreenShotAsync(std::function<void(std::shared_ptr<platform::Texture2D>)> callback);

  private:
    // An open request with those fields, for either queue.
    static std::shared_ptr<PendingMod> NewPendingMod(const std::string& modName, std::shared_ptr<ModPar> par,
                                                     uint32_t index, const std::string& opener, bool single,
                                                     bool isTopCanvasMod, int layerIndex, bool moveOpen,
                                                     bool forceActivation);
    static void ResetAuxiliaryForTests();
    static platform::Routine FocusIE(std::weak_ptr<platform::SceneObject> object);

  private:
    // Windows on the game canvas below the transition order at any count; the warning once.
    static int ModOrderGap(int sortable);
    static void SortModPass(bool force, bool again);
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> gameCanvas_{"UIClass.gameCanvas_"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> topCanvas_{"UIClass.topCanvas_"};
    static inline ProgramState<bool> crowdLogged_{"UIClass.crowdLogged_", false};
    struct MouseMoveEntry {
        uint64_t id;
        TezModBase* mod;
        int hooks;
    };
    static inline ProgramState<std::vector<MouseMoveEntry>> mouseMoveMods_{"UIClass.mouseMoveMods_"};
    static void RemoveMouseMove(uint64_t id);
    static bool HasMouseMove(uint64_t id);
    static inline const std::shared_ptr<platform::HookIds> mouseMoveHooks_ =
        std::make_shared<platform::HookIds>(&RemoveMouseMove, &HasMouseMove);
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> uiCacheRoot_{"UIClass.uiCacheRoot_"};
    static void ResetPoolForTests();
    static void ResetQueueForTests();
    static std::shared_ptr<PendingMod> SelectRequest();
    // Takes an open window of that name out of the stack (else out of the window cache).
    static platform::SceneObject* TakeOpenSingle(const std::string& modName);
    static platform::Routine OpenIE(std::weak_ptr<platform::SceneObject> previousTop,
                                    std::shared_ptr<PendingMod> request,
                                    std::weak_ptr<platform::SceneObject> object, int showType);
    static void HandleMod(const std::weak_ptr<platform::SceneObject>& previousTop,
                          const std::shared_ptr<PendingMod>& request, platform::SceneObject* object,
                          int showType);
    static platform::Routine CloseIE(std::weak_ptr<platform::SceneObject> object, int closeType);
    // Keeps the routine in openModCor.
    static void HoldQueue(platform::RoutineHandle routine);
    static int IndexOf(const platform::SceneObject* object);
    // The window at the index when the close check lets it close; null otherwise (logged).
    static TezModBase* CloseCheck(int index, int level);
    static std::vector<TezModBase*> ModsFromTop(int stopAt);
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> nearModBase_{"UIClass.nearModBase_"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> object3DRoot_{"UIClass.object3DRoot_"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> cameraObject_{"UIClass.cameraObject_"};
    static inline ProgramState<platform::Image*> gameCanvasImage_{"UIClass.gameCanvasImage_", nullptr};
    static std::string ModKey(const std::string& modName, const std::string& path);
    // The oldest idle instance of the path, moved under the parent and active; null when none.
    static platform::SceneObject* TakeIdle(const std::string& path, platform::SceneObject* parent);
};

// No screen opens a web view; these do nothing.
class WebView {
  public:
    static void CreatWebView(const std::string& /*url*/, int, int, int, int) {}
    static void OpenUrl(const std::string& /*url*/) {}
    static void Reload() {}
    static void DisWebView() {}
};

}  // namespace tez
