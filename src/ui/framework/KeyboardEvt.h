// One key registration of the keyboard registry, and the pool the registry takes them from and
// gives them back to. A registration with `active` 0 is a free slot the registry fills again.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/input/KeyCode.h"

namespace tez {

// When a registration fires: the frame its key goes down, the frame it goes up, or every frame
// it is held.
enum class KeyboardType { DOWN, UP, KEY_AUTO_REPEAT };

class KeyboardEvt {
  public:
    KeyboardType type = KeyboardType::DOWN;
    NoticeCallback callback;
    platform::KeyCode keyCode = platform::KeyCode::None;
    bool Ctrl = false;
    bool Shift = false;
    bool Alt = false;
    int active = 1;
    // The registration the slot holds, for its Hook; never reused.
    uint64_t hookId = 0;

    // From the pool, else new; `active` 1.
    static std::unique_ptr<KeyboardEvt> GetObj();
    // Disposes the registration and keeps it for the next GetObj.
    static void DisObj(std::unique_ptr<KeyboardEvt> evt);
    static int PoolCount() { return static_cast<int>(pool_.size()); }

    void Reset() { active = 1; }
    // Callback, `active` and modifiers cleared.
    void Dispose();

  private:
    static inline ProgramState<std::vector<std::unique_ptr<KeyboardEvt>>> pool_{"KeyboardEvt.pool_"};
};

}  // namespace tez
