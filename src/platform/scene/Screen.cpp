/*
 * Keeps the screen facts as they were set and works out the rest on each read, so a new size
 * reaches the safe area, an unset orientation and an unset system size by itself. Sizes and
 * density are brought into range before they are stored. A turn is different: RequestOrientation
 * swaps the sides itself and drops the safe area of the old shape.
 */
#include "platform/scene/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tez::platform {

void Screen::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

Rect Screen::SafeArea() {
    const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    // The stored area stays uncut: {100, 0, 1820, 1080} reads 1180 by 720 at 1280x720, and in full
    // again at 1920x1080.
    return safeArea_ ? safeArea_->ClippedTo(whole) : whole;
}

void Screen::SetSafeArea(Rect area) {
    // A non-finite edge would clip to nonsense: such an area counts as the whole screen.
    const bool finite = std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
                        std::isfinite(area.height);
    if (finite) {
        safeArea_ = area;
    } else {
        safeArea_.reset();
    }
}

ScreenOrientation Screen::Orientation() {
    if (orientation_) return *orientation_;
    return width_ >= height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::RequestOrientation(ScreenOrientation orientation) {
    orientationRequests_.push_back(orientation);
    const bool portrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    // A turn between the two shapes swaps the sides; one within a shape keeps them.
    if (portrait == (width_ > height_)) {
        std::swap(width_.Get(), height_.Get());
        // Both are set together; while unset they already follow the sides swapped above.
        if (systemWidth_ && systemHeight_) std::swap(*systemWidth_, *systemHeight_);
        safeArea_.reset();
    }
    orientation_ = orientation;
}

void Screen::SetDpi(float dpi) {
    dpi_ = std::isfinite(dpi) && dpi > 0 ? dpi : 0.0f;
}

void Screen::SetSystemSize(int width, int height) {
    systemWidth_ = std::max(0, width);
    systemHeight_ = std::max(0, height);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Kept as asked, even where SetSize raises a negative side to 0.
    lastRequest_ = ResolutionRequest{width, height, fullScreen};
    fullScreen_ = fullScreen;
    SetSize(width, height);
}

}  // namespace tez::platform
