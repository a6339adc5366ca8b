// The framework's per-frame input: the keyboard registry runs on its own frame hook
// (KeyboardManager); this manager samples swipes, drags a closable top window aside with the
// portrait back gesture (a touch going down at the screen's left edge; released past half the
// screen it closes the window, elsewhere the window slides back), and shows the long-press
// effect. While the gesture moves a window, disModClick holds: the window's elements do not
// click and the framework's scroll rects do not scroll. Created on first use under the shared
// singleton host. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/SingletonComponent.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Vector.h"

namespace tez::platform {
class CanvasGroup;
class RectTransform;
class SceneObject;
}  // namespace tez::platform

namespace tez {

class TezModBase;

class InputManager : public SingletonComponent<InputManager> {
  public:
    static constexpr std::string_view ClassName = "InputManager";
    static constexpr const char* kLongPressEffect = "Prefab/Control/CommonComp/eff_UI_dianji.prefab";

    // The effect's particles played at that time scale, or stopped (ParticleContainerControl).
    // Default: nothing.
    static inline ServiceHook<void(platform::SceneObject& effect, float timeScale)> playParticles{
        "InputManager.playParticles", [](platform::SceneObject&, float) {}};
    static inline ServiceHook<void(platform::SceneObject& effect)> stopParticles{
        "InputManager.stopParticles", [](platform::SceneObject&) {}};

    // A back-gesture drag is blocking the window's clicks.
    static inline ProgramState<bool> disModClick{"InputManager.disModClick", false};
    static void ReDisModClick() { disModClick = false; }

    void InitLongPressEffect();
    // At the first touch (or (0, 0)), on top of the top canvas, particles at 0.9 / duration.
    void ShowLongPressEffect(float duration);
    void HideLongPoressEffect();
    bool TopModMoveClose() { return false; }
    void ShowClickFx() {}

    // The tracked window follows the touch X; its alpha fades towards half the screen.
    void SetTopModXY(float x);
    // The drag ends: the click block lifted, the window forgotten; with `close` the window closes.
    void ResumeTopModMove(bool close);

    // -1 idle, 0 dragging, 1 sliding back.
    int leftBorderBackStart() const { return leftBorderBackStart_; }
    platform::SceneObject* LongPressEffect() const;
    // The manager when it exists; none is made.
    static InputManager* Existing();
    // Forgets the manager and the click block (the reset after each test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"InputManager.ResetForTests", &ResetForTests};

  protected:
    void BaseInit() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void CheckSwipe();
    void CheckBackGesture();
    // The window tracked since the down, while it exists.
    TezModBase* TrackedMod() const;
    void ForgetTracked();
    static platform::Routine SlideBackIE(std::weak_ptr<platform::SceneObject> manager, InputManager* self);

    int halfScreen_ = 0;
    // Swipe sampling: one touch sample per fixed step over 0.2 s.
    std::vector<platform::Vector2> casePointArr_;
    int casePointArrLen_ = 0;
    bool swipeTouching_ = false;

    int leftBorderBackDistance_ = -1;
    int leftBorderMoveDistance_ = -1;
    int leftBorderBackUpBackDistance_ = -1;
    int leftBorderBackStart_ = -1;
    float leftBorderBackDownX_ = 0;
    float leftBorderBackDownY_ = 0;
    std::weak_ptr<platform::SceneObject> tmpTopMod_;
    TezModBase* topModBase_ = nullptr;
    platform::RectTransform* topModRt_ = nullptr;
    platform::CanvasGroup* topModCanvasGroup_ = nullptr;
    platform::Vector2 topModDefXY_;
    platform::Vector2 topModNowXY_;
    float topModDefAlpha_ = 1;
    platform::RoutineHandle slideCor_;

    std::weak_ptr<platform::SceneObject> longPressEffect_;
};

}  // namespace tez
