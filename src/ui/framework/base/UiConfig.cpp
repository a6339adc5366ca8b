/*
 * Measures the stage for layout and works out card grids. ResetCustScreen drives the measuring: it
 * notes the stage size, has SetDpi and then SetDpc work out the density, picks the insets for the
 * orientation and stores the canvas rectangle. SetDpc divides what SetDpi left in _dpi, so that
 * order matters. GetColNumAndGap stands apart and works from its arguments alone.
 */
#include "ui/framework/base/UiConfig.h"

#include "app/AppDevice.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "platform/scene/Screen.h"

namespace tez {

using platform::Screen;
using platform::ScreenOrientation;

int UiConfig::ScreenWidth() {
    return AppDevice::ScreenWidth();
}

int UiConfig::ScreenHeight() {
    return AppDevice::ScreenHeight();
}

void UiConfig::SetDpi(float scale) {
    // Zero or a negative scale keeps the stored one. _dpi starts again from the raw reading, so
    // repeated calls do not compound: 254 at a scale of 1.5 gives 381 each time on a phone.
    if (scale > 0) nearDpiScale = scale;
    _dpi = GetDPI();
    Logger::Info("[UIConfig] GetDPI() _dpi = {0}", _dpi);
    if (AppDevice::CaseWindowSystem()) {
        _dpi *= 2;
        Logger::Info("[UIConfig] pc版本 dpi *= 2");
    }
    _dpi *= nearDpiScale;
}

float UiConfig::GetDPI() {
    Logger::Info("[UIConfig] GetDPI 000");
    Logger::Info("[UIConfig] GetDPI Android ");
    // The display reports one density for both axes.
    const float xdpi = Screen::Dpi(), ydpi = Screen::Dpi();
    Logger::Info("[UIConfig] xdpi = {0}", xdpi);
    Logger::Info("[UIConfig] ydpi = {0}", ydpi);
    return (xdpi + ydpi) / 2;
}

void UiConfig::SetDpc() {
    measuredDpc = _dpi / CPI;
    Logger::Info("[UIConfig] _dpc = {0}", measuredDpc);
}

void UiConfig::ResetCustScreen(float stageW, float stageH, bool force) {
    // The last size starts at -1, so a first real size gets through. Turning from one landscape to
    // the other keeps the size, so swapping the insets then needs force.
    if (!force && stageW == _lastStageWidth && stageH == _lastStageHeight) return;
    Init();
    _lastStageWidth = stageW;
    _lastStageHeight = stageH;
    _StageWidth = NumberUtils::TruncToInt(stageW);
    _StageHeight = NumberUtils::TruncToInt(stageH);
    SetDpi(nearDpiScale);
    SetDpc();
    // The device gives its insets for the screen held upright.
    float top = 0, bottom = 0, left = 0, right = 0;
    const ScreenOrientation orientation = Screen::Orientation();
    // The device's own size, not the stage passed in, decides which axis takes the insets; the
    // orientation only decides which end gets which. A square screen counts as horizontal.
    if (isScreenHorizontal()) {
        if (orientation == ScreenOrientation::LandscapeRight) {
            left = static_cast<float>(AppDevice::TOP_);
            right = static_cast<float>(AppDevice::BOTTOM_);
        } else {
            left = static_cast<float>(AppDevice::BOTTOM_);
            right = static_cast<float>(AppDevice::TOP_);
        }
    } else if (orientation == ScreenOrientation::PortraitUpsideDown) {
        top = static_cast<float>(AppDevice::BOTTOM_);
        bottom = static_cast<float>(AppDevice::TOP_);
    } else {
        top = static_cast<float>(AppDevice::TOP_);
        bottom = static_cast<float>(AppDevice::BOTTOM_);
    }
    // y is the top inset negated: a 500 x 1000 stage with top 40 and bottom 20 gives {0, -40, 500,
    // 940}.
    StandardCanvasRect = {left, -top, stageW - left - right, stageH - top - bottom};
    Logger::Info("[UIConfig] ScreenWidth = {0}", stageW);
    Logger::Info("[UIConfig] ScreenHeight = {0}", stageH);
    Logger::Info("[UIConfig] StandardCanvasRect.x = {0}", StandardCanvasRect.x);
    Logger::Info("[UIConfig] StandardCanvasRect.y = {0}", StandardCanvasRect.y);
    Logger::Info("[UIConfig] StandardCanvasRect.width = {0}", StandardCanvasRect.width);
    Logger::Info("[UIConfig] StandardCanvasRect.height = {0}", StandardCanvasRect.height);
}

bool UiConfig::isScreenHorizontal() {
    return ScreenWidth() >= ScreenHeight();
}

bool UiConfig::IsHorizontal() {
    // A screen not measured yet is not horizontal (and no division by 0).
    if (TezSceneBase::screenHeight == 0) return false;
    // Without the casts 1300 / 1000 would be 1 and miss the limit.
    return static_cast<float>(TezSceneBase::screenWidth) / static_cast<float>(TezSceneBase::screenHeight) >=
           1.3f;
}

platform::Vector2 UiConfig::GetStandardCanvasPosition() {
    // This copy is brought up to date here, not by ResetCustScreen.
    StandardCanvasPos = {StandardCanvasRect.x, StandardCanvasRect.y};
    return StandardCanvasPos;
}

platform::Vector2 UiConfig::GetStandardCanvasSizeDelta() {
    StandardCanvasSizeDelta = {StandardCanvasRect.width, StandardCanvasRect.height};
    return StandardCanvasSizeDelta;
}

ColNumAndGap UiConfig::GetColNumAndGap(float CenterW, float cardInitW, int InitRealColNum, int maxRow) {
    // Solves n cards plus the n - 1 gaps between them for n, so cardInitW must be above 0.
    const float x = (cardInitW / 16 + CenterW) / (cardInitW * 17 / 16);
    // The initial count is a floor: when fewer cards would fit, it stays and the cards shrink.
    // Twelve in 1000 become 1000 / 12.8125 = 78.05 wide.
    int columns = InitRealColNum;
    if (x >= static_cast<float>(InitRealColNum)) {
        columns = NumberUtils::TruncToInt(x);
        if (x - static_cast<float>(columns) > 0.8f) ++columns;
    }
    // maxRow limits the columns, even below the initial count; 0 or less means no limit.
    if (maxRow > 0 && maxRow < columns) columns = maxRow;
    const float n = static_cast<float>(columns);
    ColNumAndGap out;
    // Now a gap stands at both ends too, n + 1 in all: nine cards in 1000 are 1000 / 9.625 = 103.9
    // wide, with gaps of 6.5.
    out.itemWidth = CenterW / ((n + 1) / 16 + n);
    out.gap = (CenterW - out.itemWidth * n) / (n + 1);
    out.columns = columns < 2 ? 1 : columns;
    return out;
}

void UiConfig::ResetForTests() {
    running = false;
    deviceModel.clear();
    _dpi = 0.0f;
    measuredDpc = 0.0f;
    _lastStageWidth = -1.0f;
    _lastStageHeight = -1.0f;
    _StageWidth = 0;
    _StageHeight = 0;
    StandardCanvasRect = {};
    StandardCanvasPos = {};
    StandardCanvasSizeDelta = {};
    nearDpiScale = 1.0f;
}

}  // namespace tez
