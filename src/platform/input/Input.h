// The input state that the game reads each frame: keys, mouse buttons, mouse position and wheel,
// touches, the soft keyboard. Tests (and a device backend) inject raw state between frames; the
// frame driver calls NewFrame at the start of each frame, which turns the raw state into this
// frame's state once, so every reader within one frame sees the same edges: a key or button that
// went down since the last frame is "down" for exactly this frame, and one released is "up" for
// exactly this frame, even when it was pressed and released between two frames. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The modifier keys held, left or right alike.
struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

class Input {
  public:
    // --- this frame's state
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static KeyModifiers HeldModifiers();
    // The back key (Escape on desktops) went down this frame.
    static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // The engine's rule that the Android back button leaves the application; on until turned
    // off (the game turns it off to handle the key itself).
    static inline ProgramState<bool> backButtonLeavesApp{"Input.backButtonLeavesApp", true};
    // This frame's back key leaves the application under that rule (Android only).
    static bool BackButtonQuits();
    // Buttons outside 0 to 2 are never held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom-left corner.
    static Vector2 MousePosition() { return frame_.mouse; }
    // The wheel's movement during the last frame (y: away from the player is positive).
    static Vector2 MouseScrollDelta() { return frame_.wheel; }
    // Touches in the order their fingers went down; an ended touch is listed in the frame it ended.
    static int TouchCount() { return static_cast<int>(touches_.size()); }
    // Raises std::out_of_range outside [0, TouchCount()).
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches() { return touches_; }

    // The characters typed during the last frame, UTF-8 ("\b" a backspace, "\n" the return key).
    static const std::string& InputString() { return typed_; }

    // --- the soft keyboard
    static bool SoftKeyboardVisible() { return keyboardVisible_; }
    // Its on-screen area in screen pixels; empty while hidden.
    static Rect SoftKeyboardArea() { return keyboardVisible_ ? keyboardArea_ : Rect{}; }
    static void SetSoftKeyboard(bool visible, Rect area = {});

    // --- injection, seen from the next frame
    static void SetKey(KeyCode key, bool held);
    static void SetMouseButton(int button, bool held);
    static void SetMousePosition(Vector2 position) { raw_.mouse = position; }
    static void AddMouseScroll(Vector2 delta);
    static void TypeText(std::string_view utf8) { rawTyped_ += utf8; }
    // A finger goes down, moves or lifts; a finger down again before the next frame restarts.
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId);

    // For the frame driver: takes the injected state as this frame's.
    static void NewFrame();
    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    static constexpr int kKeySlots = 512;
    struct State {
        bool keys[kKeySlots] = {};
        bool buttons[kMouseButtonCount] = {};
        Vector2 mouse;
        Vector2 wheel;
    };
    struct RawTouch {
        int fingerId = 0;
        Vector2 position;
        bool down = true;
        // Reported as begun: a finger that lifts before that still begins, and ends a frame later.
        bool begun = false;
    };
    // Presses and releases since the last frame, so a tap between two frames still shows.
    struct Edges {
        bool keysDown[kKeySlots] = {};
        bool keysUp[kKeySlots] = {};
        bool buttonsDown[kMouseButtonCount] = {};
        bool buttonsUp[kMouseButtonCount] = {};
    };
    static int Slot(KeyCode key);

    // Defined in the source: the structs' member initializers are not usable inside the class.
    static ProgramState<State> raw_;
    static ProgramState<Edges> pending_;
    static ProgramState<State> frame_;
    static ProgramState<Edges> edges_;
    static inline ProgramState<std::vector<RawTouch>> rawTouches_{"Input.rawTouches_"};
    static inline ProgramState<std::vector<Touch>> touches_{"Input.touches_"};
    static inline ProgramState<std::string> rawTyped_{"Input.rawTyped_"};
    static inline ProgramState<std::string> typed_{"Input.typed_"};
    static inline ProgramState<bool> keyboardVisible_{"Input.keyboardVisible_", false};
    static inline ProgramState<Rect> keyboardArea_{"Input.keyboardArea_"};
};

}  // namespace tez::platform
