// The scene root's screen size, in pixels: 0 until the scene root first measures the screen,
// then updated by it whenever the screen changes. Header-only, so the configuration tables can
// read it without depending on the window framework. Main thread only.
#pragma once

namespace tez {

class TezSceneBase {
  public:
    static inline int screenWidth = 0;
    static inline int screenHeight = 0;

    static void ResetForTests() {
        screenWidth = 0;
        screenHeight = 0;
    }
};

}  // namespace tez
