// Key bindings: an action runs in the frame its key goes down while exactly its modifiers are
// held (left or right alike). One binding per action: adding an action again moves it to the
// new key. Actions compare by object and function (NoticeCallback) and run with an empty event
// name and no data. The bindings are checked by a per-frame hook made with the first binding.
// Main thread only.
#pragma once

#include <vector>

#include "core/Notice.h"
#include "platform/frame/HookList.h"
#include "platform/input/KeyCode.h"

namespace tez {

class KeyboardManager {
  public:
    // A null action is ignored.
    static void AddKeyDown(const NoticeCallback& action, platform::KeyCode key, bool ctrl = false,
                           bool shift = false, bool alt = false);
    // Nothing when the action is not bound.
    static void DeleteKeyDown(const NoticeCallback& action);
    static bool HasKeyDown(const NoticeCallback& action);
    static int KeyDownCount() { return static_cast<int>(bindings_.size()); }

    // Runs the actions whose key went down this frame, in binding order.
    static void Update();
    static void ResetForTests();

  private:
    struct Binding {
        NoticeCallback action;
        platform::KeyCode key;
        bool ctrl;
        bool shift;
        bool alt;
    };
    static inline std::vector<Binding> bindings_;
    static inline platform::Hook frameHook_;
};

}  // namespace tez
