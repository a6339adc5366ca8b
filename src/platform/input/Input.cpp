#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/Device.h"

namespace tez::platform {

ProgramState<Input::State> Input::raw_{"Input.raw_"};
ProgramState<Input::Edges> Input::pending_{"Input.pending_"};
ProgramState<Input::State> Input::frame_{"Input.frame_"};
ProgramState<Input::Edges> Input::edges_{"Input.edges_"};

int Input::Slot(KeyCode key) {
    const int slot = static_cast<int>(key);
    return slot > 0 && slot < kKeySlots ? slot : 0;
}

bool Input::GetKey(KeyCode key) {
    return frame_.keys[Slot(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return edges_.keysDown[Slot(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return edges_.keysUp[Slot(key)];
}

KeyModifiers Input::HeldModifiers() {
    return {GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl),
            GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift),
            GetKey(KeyCode::LeftAlt) || GetKey(KeyCode::RightAlt)};
}

static bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtonCount;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && frame_.buttons[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && edges_.buttonsDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && edges_.buttonsUp[button];
}

const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("Index out of bounds.");
    return touches_[static_cast<size_t>(index)];
}

void Input::SetSoftKeyboard(bool visible, Rect area) {
    keyboardVisible_ = visible;
    keyboardArea_ = area;
}

void Input::SetKey(KeyCode key, bool held) {
    const int slot = Slot(key);
    if (slot == 0 || raw_.keys[slot] == held) return;
    raw_.keys[slot] = held;
    (held ? pending_.keysDown : pending_.keysUp)[slot] = true;
}

void Input::SetMouseButton(int button, bool held) {
    if (!ValidButton(button) || raw_.buttons[button] == held) return;
    raw_.buttons[button] = held;
    (held ? pending_.buttonsDown : pending_.buttonsUp)[button] = true;
}

void Input::AddMouseScroll(Vector2 delta) {
    raw_.wheel = raw_.wheel + delta;
}

void Input::TouchDown(int fingerId, Vector2 position) {
    auto found = std::find_if(rawTouches_.begin(), rawTouches_.end(),
                              [&](const RawTouch& t) { return t.fingerId == fingerId; });
    if (found == rawTouches_.end()) {
        rawTouches_.push_back({fingerId, position, true, false});
    } else {
        *found = {fingerId, position, true, false};
    }
}

void Input::TouchMove(int fingerId, Vector2 position) {
    for (RawTouch& t : rawTouches_) {
        if (t.fingerId == fingerId && t.down) t.position = position;
    }
}

void Input::TouchUp(int fingerId) {
    for (RawTouch& t : rawTouches_) {
        if (t.fingerId == fingerId) t.down = false;
    }
}

void Input::NewFrame() {
    frame_ = raw_.Get();
    edges_ = pending_.Get();
    pending_ = {};
    raw_.wheel = {};
    typed_ = std::move(rawTyped_.Get());
    rawTyped_.clear();

    std::vector<Touch> next;
    for (RawTouch& raw : rawTouches_) {
        auto previous = std::find_if(touches_.begin(), touches_.end(),
                                     [&](const Touch& t) { return t.fingerId == raw.fingerId; });
        Touch touch{raw.fingerId, raw.position, {}, TouchPhase::Began};
        if (raw.begun && previous != touches_.end()) {
            touch.deltaPosition = raw.position - previous->position;
            touch.phase = !raw.down                          ? TouchPhase::Ended
                          : touch.deltaPosition == Vector2{} ? TouchPhase::Stationary
                                                             : TouchPhase::Moved;
        }
        raw.begun = true;
        next.push_back(touch);
    }
    std::erase_if(rawTouches_, [&](const RawTouch& raw) {
        return !raw.down && std::any_of(next.begin(), next.end(), [&](const Touch& t) {
            return t.fingerId == raw.fingerId && t.phase == TouchPhase::Ended;
        });
    });
    touches_ = std::move(next);
}

bool Input::BackButtonQuits() {
    return backButtonLeavesApp && Device::Os() == OsKind::Android && BackKeyDown();
}

void Input::ResetForTests() {
    backButtonLeavesApp.ResetForTests();
    raw_.ResetForTests();
    pending_.ResetForTests();
    frame_.ResetForTests();
    edges_.ResetForTests();
    rawTouches_.ResetForTests();
    touches_.ResetForTests();
    rawTyped_.ResetForTests();
    typed_.ResetForTests();
    keyboardVisible_.ResetForTests();
    keyboardArea_.ResetForTests();
}

}  // namespace tez::platform
