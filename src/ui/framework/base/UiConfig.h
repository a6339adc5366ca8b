// Screen metrics for layout: the density in pixels per centimetre (120 while the screen size is
// still 0 or nothing was measured), the usable canvas rectangle inside the device's cut-outs and
// the grid-fitting calculator. The configuration tables read dpc and the conversions, so those
// stay header-only; ResetCustScreen re-measures. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

// What GetColNumAndGap answers.
struct ColNumAndGap {
    float itemWidth = 0;
    int columns = 0;
    float gap = 0;
};

class UiConfig {
  public:
    static constexpr float defaultDpc = 120.0f;
    // Centimetres per inch.
    static constexpr float CPI = 2.54f;

    static inline ProgramState<bool> running{"UiConfig.running", false};
    static inline ProgramState<std::string> deviceModel{"UiConfig.deviceModel"};
    static inline ProgramState<float> _dpi{"UiConfig._dpi", 0.0f};
    // Pixels per centimetre as measured from the device (its dots per inch ÷ 2.54); 0 until then.
    static inline ProgramState<float> measuredDpc{"UiConfig.measuredDpc", 0.0f};
    static inline ProgramState<float> _lastStageWidth{"UiConfig._lastStageWidth", -1.0f};
    static inline ProgramState<float> _lastStageHeight{"UiConfig._lastStageHeight", -1.0f};
    static inline ProgramState<int> _StageWidth{"UiConfig._StageWidth", 0};
    static inline ProgramState<int> _StageHeight{"UiConfig._StageHeight", 0};
    static inline ProgramState<platform::Rect> StandardCanvasRect{"UiConfig.StandardCanvasRect"};
    static inline ProgramState<platform::Vector2> StandardCanvasPos{"UiConfig.StandardCanvasPos"};
    static inline ProgramState<platform::Vector2> StandardCanvasSizeDelta{"UiConfig.StandardCanvasSizeDelta"};
    static inline ProgramState<float> nearDpiScale{"UiConfig.nearDpiScale", 1.0f};

    // Pixels per centimetre of the screen.
    static float dpc() {
        if (TezSceneBase::screenWidth == 0 || TezSceneBase::screenHeight == 0 || measuredDpc == 0.0f)
            return defaultDpc;
        return measuredDpc;
    }
    static float TranslatePxToCm(float px) { return px / dpc(); }
    static float TranslateCmToPx(float cm) { return cm * dpc(); }

    // The device's screen size (AppDevice).
    static int ScreenWidth();
    static int ScreenHeight();

    // Idempotent.
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    // A positive scale becomes nearDpiScale; then _dpi = the device's dots per inch (doubled on
    // a desktop window system) × nearDpiScale.
    static void SetDpi(float scale);
    static float GetDPI();
    static void SetDpc();
    // Re-measures for a stage size (unless it is the last one and not forced): density, and the
    // standard canvas rectangle inside the insets of the present orientation.
    static void ResetCustScreen(float stageW, float stageH, bool force);

    // The device screen is at least as wide as high; the opposite.
    static bool isScreenHorizontal();
    static bool isScreenVertical() { return !isScreenHorizontal(); }
    // The scene root's screen is at least 1.3 times as wide as high.
    static bool IsHorizontal();

    static platform::Vector2 GetStandardCanvasPosition();
    static platform::Vector2 GetStandardCanvasSizeDelta();

    // Cards of width w with gaps of w / 16 across CenterW; a count of 1 below two columns.
    static ColNumAndGap GetColNumAndGap(float CenterW, float cardInitW, int InitRealColNum, int maxRow);

    // Mid-test, back to the start (the reset after each test does this by itself).
    static void ResetForTests();
};

}  // namespace tez
