// The scene root's screen facts, in pixels: the screen size, the centred game canvas (its width
// and left margin) and the notch insets; 0 until the scene root first measures the screen, then
// updated by it whenever the screen changes. Header-only, so the configuration tables can
// read it without depending on the window framework. Main thread only.
#pragma once

namespace tez {

class TezSceneBase {
  public:
    static inline int screenWidth = 0;
    static inline int screenHeight = 0;
    static inline int gameCanvasWidth = 0;
    static inline int gameCanvasX = 0;
    static inline int screenLeft = 0;
    static inline int screenRight = 0;
    static inline int topVal = 0;
    // The display's longer and shorter side in pixels; 0 until measured.
    static inline int screenSizeMax = 0;
    static inline int screenSizeMin = 0;
    // The game canvas spans the whole screen width.
    static inline bool isFullWidth = false;

    static void ResetForTests() {
        screenWidth = 0;
        screenHeight = 0;
        gameCanvasWidth = 0;
        gameCanvasX = 0;
        screenLeft = 0;
        screenRight = 0;
        topVal = 0;
        screenSizeMax = 0;
        screenSizeMin = 0;
        isFullWidth = false;
    }
};

}  // namespace tez
