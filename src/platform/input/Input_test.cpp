/*
 * Drives the static Input state as a platform layer would: a test feeds raw events, calls
 * Engine::Step to begin a frame, then checks what the game can read in it. Key, mouse, text and
 * touch events wait for the next Step, and edges, wheel movement and typed text are expected to
 * vanish at the Step after that. The soft keyboard is the exception, since its state is read back
 * with no Step between. All this state is reached through static calls, so each test builds a
 * FreshEngine before feeding anything.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

// Bundles the three answers for one key so that a single comparison checks them together, and an
// edge that comes with the wrong held state cannot slip through.
struct KeyFrame {
    bool held, down, up;
    friend bool operator==(const KeyFrame&, const KeyFrame&) = default;
};

// The braces fill KeyFrame by position, so the calls must stay in the order held, down, up.
KeyFrame KeyState(KeyCode key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

TEST(Input, KeyEdgesLastExactlyOneFrame) {
    test::FreshEngine engine;
    Input::SetKey(KeyCode::R, true);
    EXPECT_EQ(KeyState(KeyCode::R), (KeyFrame{false, false, false})) << "seen only from the next frame";
    Engine::Step();
    EXPECT_EQ(KeyState(KeyCode::R), (KeyFrame{true, true, false}));
    Engine::Step();
    EXPECT_EQ(KeyState(KeyCode::R), (KeyFrame{true, false, false}));
    Input::SetKey(KeyCode::R, false);
    Engine::Step();
    // The up edge comes in the first frame in which the key no longer counts as held.
    EXPECT_EQ(KeyState(KeyCode::R), (KeyFrame{false, false, true}));
    Engine::Step();
    EXPECT_EQ(KeyState(KeyCode::R), (KeyFrame{false, false, false}));

    // A tap between two frames still goes down and up in the next one.
    Input::SetKey(KeyCode::Escape, true);
    Input::SetKey(KeyCode::Escape, false);
    Engine::Step();
    // Held is the state at the frame's start, already released here, while both edges are kept.
    // Code that waits for held to become true would miss such a tap.
    EXPECT_EQ(KeyState(KeyCode::Escape), (KeyFrame{false, true, true}));
    EXPECT_TRUE(Input::BackKeyDown());
    Engine::Step();
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST(Input, ModifiersCountLeftAndRightAlike) {
    test::FreshEngine engine;
    struct Case {
        const char* name;
        std::vector<KeyCode> held;
        KeyModifiers expected;
    };
    // The expected values are in the order ctrl, shift, alt.
    const Case cases[] = {
        {"none", {}, {}},
        {"left ctrl", {KeyCode::LeftControl}, {true, false, false}},
        {"right ctrl", {KeyCode::RightControl}, {true, false, false}},
        {"ctrl and right shift", {KeyCode::LeftControl, KeyCode::RightShift}, {true, true, false}},
        {"right alt", {KeyCode::RightAlt}, {false, false, true}},
        {"all", {KeyCode::RightControl, KeyCode::LeftShift, KeyCode::LeftAlt}, {true, true, true}},
    };
    const KeyModifiers ctrlOnly{true, false, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (KeyCode key : c.held) Input::SetKey(key, true);
        // R goes down in the same frame as its modifiers, so the down edge and the modifiers must
        // be readable together after one Step.
        Input::SetKey(KeyCode::R, true);
        Engine::Step();
        EXPECT_EQ(Input::HeldModifiers(), c.expected);
        // A Ctrl+R binding matches its modifiers exactly: not with Shift or Alt held as well.
        EXPECT_EQ(Input::GetKeyDown(KeyCode::R) && Input::HeldModifiers() == ctrlOnly,
                  c.expected.ctrl && !c.expected.shift && !c.expected.alt);
        // Everything pressed is released and a frame is run, so that the next case starts with no
        // modifier held and gets its own down edge for R.
        Input::SetKey(KeyCode::R, false);
        for (KeyCode key : c.held) Input::SetKey(key, false);
        Engine::Step();
    }
}

TEST(Input, MouseButtonsWheelAndTypingPerFrame) {
    test::FreshEngine engine;
    Input::SetMousePosition({30, 40});
    Input::SetMouseButton(1, true);
    // Two wheel events before one Step add up: 1 + 2 gives the 3 expected below.
    Input::AddMouseScroll({0, 1});
    Input::AddMouseScroll({0, 2});
    Engine::Step();
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 3}));
    Engine::Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{})) << "the wheel counts one frame's movement";
    // Text typed between two frames is joined in order, and the non-ASCII bytes must come through
    // unchanged.
    Input::TypeText("a");
    Input::TypeText("\xe5\x90\x8d");
    Engine::Step();
    EXPECT_EQ(Input::InputString(), "a\xe5\x90\x8d");
    Engine::Step();
    EXPECT_EQ(Input::InputString(), "");
    // Button numbers outside 0 to 2, the range kMouseButtonCount allows, are accepted without an
    // error and read as not held.
    Input::SetMouseButton(7, true);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

// Writes the current touches as text, each as finger id, phase letter and a space, in the order
// Input lists them. Finger 3 moving while finger 5 begins gives "3M 5B ".
std::string Phases() {
    std::string out;
    for (const Touch& t : Input::Touches()) {
        // Indexed by the numeric value of the phase, so the letters must follow the order of the
        // enum, and a phase added there needs a letter here.
        static const char* const names[] = {"B", "M", "S", "E", "C"};
        out += std::to_string(t.fingerId) + names[static_cast<int>(t.phase)] + " ";
    }
    return out;
}

TEST(Input, TouchesGoThroughTheirPhases) {
    test::FreshEngine engine;
    Input::TouchDown(3, {10, 10});
    Engine::Step();
    EXPECT_EQ(Phases(), "3B ");
    Input::TouchDown(5, {50, 50});
    Input::TouchMove(3, {14, 13});
    Engine::Step();
    EXPECT_EQ(Phases(), "3M 5B ");
    // GetTouch takes a position in the list, not a finger id: index 0 is finger 3. Its delta is
    // the move since the last frame, (14 - 10, 13 - 10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{4, 3}));
    Input::TouchUp(3);
    Engine::Step();
    // A lifted finger stays listed for one frame in its end phase and is gone in the next, while
    // finger 5, which did not move, reads as "S".
    EXPECT_EQ(Phases(), "3E 5S ");
    Engine::Step();
    EXPECT_EQ(Phases(), "5S ");
    EXPECT_EQ(Input::TouchCount(), 1);
    // One touch is left, so index 1 is just past the end.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);

    // A tap between two frames begins in one frame and ends in the next.
    Input::TouchDown(8, {1, 1});
    // A touch has one phase per frame, so the release is held over to the next one, unlike a key
    // tap, whose two edges share a frame.
    Input::TouchUp(8);
    Engine::Step();
    EXPECT_EQ(Phases(), "5S 8B ");
    Engine::Step();
    EXPECT_EQ(Phases(), "5S 8E ");
    Engine::Step();
    EXPECT_EQ(Phases(), "5S ");
}

TEST(Input, SoftKeyboardAreaOnlyWhileShown) {
    test::FreshEngine engine;
    Input::SetSoftKeyboard(true, {0, 0, 1080, 700});
    EXPECT_TRUE(Input::SoftKeyboardVisible());
    EXPECT_EQ(Input::SoftKeyboardArea(), (Rect{0, 0, 1080, 700}));
    // The same rectangle is passed again, yet the area must read as empty once the keyboard is
    // hidden.
    Input::SetSoftKeyboard(false, {0, 0, 1080, 700});
    EXPECT_EQ(Input::SoftKeyboardArea(), Rect{});
}

// The engine's rule: the back key leaves the application on Android while the rule is on; the
// game turns it off to handle the key itself.
TEST(Input, BackButtonLeavesOnlyOnAndroidWhileTheRuleIsOn) {
    struct Case {
        const char* name;
        OsKind os;
        bool rule;
        bool quits;
    };
    const Case cases[] = {
        {"android, rule on", OsKind::Android, true, true},
        {"android, rule off", OsKind::Android, false, false},
        {"ios, rule on", OsKind::IOS, true, false},
        {"windows, rule on", OsKind::Windows, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case: the first case ends with the engine quitting, and the next one
        // begins by expecting that it is not.
        test::FreshEngine engine;
        Device::SetOs(c.os);
        Input::backButtonLeavesApp = c.rule;
        Engine::Step();
        EXPECT_FALSE(Engine::IsQuitting()) << "no key, no quit";
        Input::SetKey(KeyCode::Escape, true);
        Engine::Step();
        // The quit must already show after the very Step that delivers the key.
        EXPECT_EQ(Engine::IsQuitting(), c.quits);
    }
    Input::ResetForTests();
    EXPECT_TRUE(Input::backButtonLeavesApp) << "on after a reset";
}

}  // namespace
}  // namespace tez::platform
