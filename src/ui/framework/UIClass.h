// The window manager: its routine host (routines that run for the whole run, across window and
// scene changes), the canvas orders of the windows on the game canvas and of their nested
// canvases and particles, and positions of elements on the screen. The window framework
// completes it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame/Routine.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace tez {

class ModPar;
class TezModBase;

class UIClass {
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

    // --- the swipe relay: the active windows' OnMouseMoveEvent, in subscription order
    // Adds the window unless it is there.
    static void AddMouseMoveEvent(TezModBase* mod);
    static void RemoveMouseMoveEvent(TezModBase* mod);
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
    static inline int sortIndex = 0;
    static inline std::vector<platform::ParticleSystemRenderer*> renderers;
    static inline bool sortDeactiveParticle = false;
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
    static platform::Vector2 GetGameObjectScreenPoint(const platform::RectTransform& rect, float pivotX, float pivotY);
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

    // Measures the cut-outs again and applies them.
    static void ResetDeviceCutout();
    static void ResetDeviceCutoutRun();

    static void ResetForTests();

  private:
    // Windows on the game canvas below the transition order at any count; the warning once.
    static int ModOrderGap(int sortable);
    static void SortModPass(bool force, bool again);
    static inline std::weak_ptr<platform::SceneObject> gameCanvas_;
    static inline std::weak_ptr<platform::SceneObject> topCanvas_;
    static inline bool crowdLogged_ = false;
    static inline std::vector<TezModBase*> mouseMoveMods_;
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
