// Screen density for layout units. dpc is 120 pixels per centimetre while the screen size is
// still 0 or nothing was measured. Header-only, so the configuration tables can read it without
// depending on the window framework. Main thread only.
#pragma once

#include "ui/framework/base/TezSceneBase.h"

namespace tez {

class UiConfig {
  public:
    static constexpr float defaultDpc = 120.0f;
    // Pixels per centimetre as measured from the device (its dots per inch ÷ 2.54); 0 until then.
    static inline float measuredDpc = 0.0f;

    // Pixels per centimetre of the screen.
    static float dpc() {
        if (TezSceneBase::screenWidth == 0 || TezSceneBase::screenHeight == 0 || measuredDpc == 0.0f)
            return defaultDpc;
        return measuredDpc;
    }
    static float TranslatePxToCm(float px) { return px / dpc(); }
    static float TranslateCmToPx(float cm) { return cm * dpc(); }

    static void ResetForTests() { measuredDpc = 0.0f; }
};

}  // namespace tez
