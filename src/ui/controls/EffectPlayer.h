// A stand-in effect player: hands out effect numbers (100, 101, ...) and plays nothing, so that
// a real player can later be put behind the same calls. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"

namespace tez {

// A request to play an effect under an object.
struct EffectPlayPm {
    std::string id;
    platform::SceneObject* parentTf = nullptr;
    void Dispose() { parentTf = nullptr; }
};

class EffectPlayer {
  public:
    static inline ProgramState<bool> running{"EffectPlayer.running", false};
    // The next number handed out.
    static inline ProgramState<int> effectIndex{"EffectPlayer.effectIndex", 100};

    static int PlayEffect(const std::string& effectId, platform::SceneObject* parent);
    static int PlayEffect(const EffectPlayPm& pm);
    static void InitPlayer() { running = true; }
    static int AddEffect(const EffectPlayPm& pm);
    static void ClearEffect(int /*effectNum*/) {}
    static void DisposePlayer() { running = false; }
};

}  // namespace tez
