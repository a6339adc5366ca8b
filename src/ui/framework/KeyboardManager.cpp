#include "ui/framework/KeyboardManager.h"

#include <algorithm>
#include <any>
#include <string>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"

namespace tez {

void KeyboardManager::AddKeyDown(const NoticeCallback& action, platform::KeyCode key, bool ctrl, bool shift,
                                 bool alt) {
    if (!action) return;
    DeleteKeyDown(action);
    bindings_.push_back(Binding{action, key, ctrl, shift, alt});
    // The engine drops its hooks on a reset: the handle then reads inactive and is made again.
    if (!frameHook_.Active()) frameHook_ = platform::Engine::AddFrameHook([] { Update(); });
}

void KeyboardManager::DeleteKeyDown(const NoticeCallback& action) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.action == action; });
}

bool KeyboardManager::HasKeyDown(const NoticeCallback& action) {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.action == action; });
}

void KeyboardManager::Update() {
    const platform::KeyModifiers held = platform::Input::HeldModifiers();
    // A copy: an action may bind or unbind keys.
    const std::vector<Binding> bindings = bindings_;
    for (const Binding& b : bindings) {
        if (!platform::Input::GetKeyDown(b.key)) continue;
        if (held != platform::KeyModifiers{b.ctrl, b.shift, b.alt}) continue;
        if (!HasKeyDown(b.action)) continue;  // unbound by an earlier action of this frame
        b.action(std::string(), std::any());
    }
}

void KeyboardManager::ResetForTests() {
    bindings_.clear();
    frameHook_.Reset();
}

}  // namespace tez
