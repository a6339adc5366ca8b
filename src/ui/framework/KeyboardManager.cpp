/*
 * Keeps key registrations in a list of slots and tests them against the input once per frame.
 * Adding one starts the frame hook if needed, then fills a free slot or appends one from the pool.
 * Removal, by id or by callback, only sets `active` to 0, so the list does not shrink while
 * CheckKeyboardEvt walks it. Dispose alone empties the list, handing each slot back to the pool.
 */
#include "ui/framework/KeyboardManager.h"

#include <algorithm>
#include <any>
#include <string>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"

namespace tez {

namespace {

bool KeyHolds(KeyboardType type, platform::KeyCode key) {
    switch (type) {
        case KeyboardType::DOWN:
            return platform::Input::GetKeyDown(key);
        case KeyboardType::UP:
            return platform::Input::GetKeyUp(key);
        case KeyboardType::KEY_AUTO_REPEAT:
            return platform::Input::GetKey(key);
    }
    // Reached only by a value outside the enumeration, which never fires.
    return false;
}

}  // namespace

platform::Hook KeyboardManager::AddKeyDown(const NoticeCallback& callback, platform::KeyCode keyCode,
                                           bool ctrl, bool shift, bool alt) {
    return AddKeyBoardEvent(KeyboardType::DOWN, callback, keyCode, ctrl, shift, alt);
}

platform::Hook KeyboardManager::AddKeyUp(const NoticeCallback& callback, platform::KeyCode keyCode, bool ctrl,
                                         bool shift, bool alt) {
    return AddKeyBoardEvent(KeyboardType::UP, callback, keyCode, ctrl, shift, alt);
}

platform::Hook KeyboardManager::AddKeyDowning(const NoticeCallback& callback, platform::KeyCode keyCode,
                                              bool ctrl, bool shift, bool alt) {
    return AddKeyBoardEvent(KeyboardType::KEY_AUTO_REPEAT, callback, keyCode, ctrl, shift, alt);
}

void KeyboardManager::DeleteKeyDown(const NoticeCallback& callback) {
    DeleteKeyboardEvent(KeyboardType::DOWN, callback);
}

void KeyboardManager::DeleteKeyUp(const NoticeCallback& callback) {
    DeleteKeyboardEvent(KeyboardType::UP, callback);
}

void KeyboardManager::DeleteKeyDowning(const NoticeCallback& callback) {
    DeleteKeyboardEvent(KeyboardType::KEY_AUTO_REPEAT, callback);
}

platform::Hook KeyboardManager::AddKeyBoardEvent(KeyboardType type, const NoticeCallback& callback,
                                                 platform::KeyCode keyCode, bool ctrl, bool shift, bool alt) {
    // Runs before the callback check, so even an empty callback starts the registry, though it
    // takes no slot and gets an empty Hook.
    Init();
    if (!callback) return {};
    auto freeSlot = std::find_if(evts_.begin(), evts_.end(), [](const auto& e) { return e->active == 0; });
    KeyboardEvt* evt = nullptr;
    if (freeSlot != evts_.end()) {
        evt = freeSlot->get();
    } else {
        evts_.push_back(KeyboardEvt::GetObj());
        evt = evts_.back().get();
    }
    evt->type = type;
    evt->callback = callback;
    evt->keyCode = keyCode;
    evt->Ctrl = ctrl;
    evt->Shift = shift;
    evt->Alt = alt;
    evt->active = 1;
    // A fresh id for each registration: a Hook left from the slot's earlier use no longer matches,
    // so it cannot remove the new one.
    evt->hookId = hooks_->NextId();
    return platform::Hook(hooks_, evt->hookId);
}

void KeyboardManager::RemoveById(uint64_t id) {
    for (auto& e : evts_) {
        if (e->active != 0 && e->hookId == id) e->active = 0;
    }
}

bool KeyboardManager::HasId(uint64_t id) {
    // A freed slot still carries its last hookId, so the id alone does not prove that the
    // registration lives.
    return std::any_of(evts_.begin(), evts_.end(),
                       [id](const auto& e) { return e->active != 0 && e->hookId == id; });
}

// Frees every registration of this type with this callback, whatever its key or modifiers; one
// callback added for two keys loses both.
void KeyboardManager::DeleteKeyboardEvent(KeyboardType type, const NoticeCallback& callback) {
    for (auto it = evts_.rbegin(); it != evts_.rend(); ++it) {
        KeyboardEvt& e = **it;
        if (e.active != 0 && e.type == type && e.callback == callback) e.active = 0;
    }
}

bool KeyboardManager::HasKeyDown(const NoticeCallback& callback) {
    return std::any_of(evts_.begin(), evts_.end(), [&](const auto& e) {
        return e->active != 0 && e->type == KeyboardType::DOWN && e->callback == callback;
    });
}

int KeyboardManager::KeyDownCount() {
    return static_cast<int>(std::count_if(evts_.begin(), evts_.end(), [](const auto& e) {
        return e->active != 0 && e->type == KeyboardType::DOWN;
    }));
}

void KeyboardManager::Init() {
    running_ = true;
    // The engine drops its hooks on a reset: the handle then reads inactive and is made again.
    if (!frameHook_.Active()) frameHook_ = platform::Engine::AddFrameHook([] { CheckKeyboardEvt(); });
}

// Does nothing unless Init has run since the last Dispose. The frame hook stays; its check returns
// at once while the list is empty, and the next Init reuses it if still active.
void KeyboardManager::Dispose() {
    if (!running_) return;
    running_ = false;
    while (!evts_.empty()) {
        KeyboardEvt::DisObj(std::move(evts_.back()));
        evts_.pop_back();
    }
}

void KeyboardManager::CheckKeyboardEvt() {
    if (evts_.empty()) return;
    // Read once, so the whole pass compares against the same modifiers.
    const platform::KeyModifiers held = platform::Input::HeldModifiers();
    // By index: a callback may add (append or fill a free slot) or delete (mark free); a Dispose
    // inside a callback empties the list, which the bound check stops at.
    for (size_t i = evts_.size(); i-- > 0;) {
        if (i >= evts_.size()) continue;
        KeyboardEvt& e = *evts_[i];
        if (e.active == 0 || !KeyHolds(e.type, e.keyCode)) continue;
        // The modifiers must match exactly: a registration for Ctrl alone stays silent while Ctrl
        // and Shift are both held, and one without modifiers while any of the three is down.
        if (held != platform::KeyModifiers{e.Ctrl, e.Shift, e.Alt}) continue;
        const NoticeCallback callback = e.callback;  // a copy: the callback may free its own slot
        callback(std::string(), std::any());
    }
}

}  // namespace tez
