// The keyboard registry: callbacks per key, each for exactly its modifiers (left or right
// alike), fired the frame the key goes down, goes up, or every frame it is held. Registrations
// made later run first. A registration lasts until its Hook goes or a delete by callback. Deleting
// only frees a registration (it stays in the list and the next add fills it again), so a callback
// may delete registrations while the registry dispatches.
// Callbacks run with an empty event name and no data. Dispatch runs on a per-frame hook made by
// Init. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/input/KeyCode.h"
#include "ui/framework/KeyboardEvt.h"

namespace tez {

class KeyboardManager {
  public:
    // A null callback is ignored (an empty Hook).
    static platform::Hook AddKeyDown(const NoticeCallback& callback, platform::KeyCode keyCode,
                                     bool ctrl = false, bool shift = false, bool alt = false);
    static platform::Hook AddKeyUp(const NoticeCallback& callback, platform::KeyCode keyCode,
                                   bool ctrl = false, bool shift = false, bool alt = false);
    static platform::Hook AddKeyDowning(const NoticeCallback& callback, platform::KeyCode keyCode,
                                        bool ctrl = false, bool shift = false, bool alt = false);
    // Frees every active registration of that kind with that callback.
    static void DeleteKeyDown(const NoticeCallback& callback);
    static void DeleteKeyUp(const NoticeCallback& callback);
    static void DeleteKeyDowning(const NoticeCallback& callback);
    static platform::Hook AddKeyBoardEvent(KeyboardType type, const NoticeCallback& callback,
                                           platform::KeyCode keyCode, bool ctrl, bool shift, bool alt);
    static void DeleteKeyboardEvent(KeyboardType type, const NoticeCallback& callback);

    static bool HasKeyDown(const NoticeCallback& callback);
    // Active key-down registrations.
    static int KeyDownCount();
    // Registrations in the list, free ones included.
    static int SlotCount() { return static_cast<int>(evts_.size()); }

    static void Init();
    // Every registration back to the pool (last first), the list empty.
    static void Dispose();
    static bool Running() { return running_; }
    // The per-frame dispatch, from the last registration to the first.
    static void CheckKeyboardEvt();
    static void Update() { CheckKeyboardEvt(); }

  private:
    static inline ProgramState<std::vector<std::unique_ptr<KeyboardEvt>>> evts_{"KeyboardManager.evts_"};
    static inline ProgramState<bool> running_{"KeyboardManager.running_", false};
    static inline ProgramState<platform::Hook> frameHook_{"KeyboardManager.frameHook_"};
    static void RemoveById(uint64_t id);
    static bool HasId(uint64_t id);
    static inline const std::shared_ptr<platform::HookIds> hooks_ =
        std::make_shared<platform::HookIds>(&RemoveById, &HasId);
};

}  // namespace tez
