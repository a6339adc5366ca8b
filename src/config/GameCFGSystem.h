// Starts and stops the configuration facade; start-up calls Init before the first sync.
#pragma once

namespace tez {

class GameCFGSystem {
  public:
    static inline bool running = false;
    static void Init();
    static void Dispose();
};

}  // namespace tez
