// The screen and the main display as the device reports them: size in pixels, the safe area
// (what no cut-out or rounded corner covers), orientation, density, the display's system size
// and the last resolution the program asked for. Settable by the program and by tests; readers
// take the values live, so a change is seen by everything that reads in the next frame
// (the canvas update re-lays out the screen canvases then). Orientation requests turn the
// screen as a device would, and which orientations the device may turn to by itself is kept.
// Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/Rect.h"

namespace tez::platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

// What SetResolution asked for.
struct ResolutionRequest {
    int width = 0;
    int height = 0;
    bool fullScreen = true;
    friend bool operator==(const ResolutionRequest&, const ResolutionRequest&) = default;
};

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Negative sizes count as 0.
    static void SetSize(int width, int height);

    // In pixels from the bottom-left corner, always inside the screen: the whole screen until
    // set; a set area is clipped to the present size, one with an edge that is not a finite
    // number counts as not set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static void ClearSafeArea() { safeArea_.reset(); }

    // Landscape-left for a screen at least as wide as it is high, else portrait, until set.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    // The program asks for an orientation: the screen turns to it at once, its width and height
    // (and the display's system size) swapping between a portrait and a landscape one, and the
    // safe area cleared for the device to report again. Every request is kept, in order.
    static void RequestOrientation(ScreenOrientation orientation);
    static const std::vector<ScreenOrientation>& OrientationRequests() { return orientationRequests_; }

    // Whether the device may turn to that orientation by itself; all four until set.
    static bool AutoRotateTo(ScreenOrientation orientation) { return autoRotate_[Index(orientation)]; }
    static void SetAutoRotateTo(ScreenOrientation orientation, bool allowed) {
        autoRotate_[Index(orientation)] = allowed;
    }

    // Dots per inch; the default is 120 dots per centimetre. Values of 0 or less, or not a
    // number, read 0 (unknown), as a device that cannot tell.
    static float Dpi() { return dpi_; }
    static void SetDpi(float dpi);

    // The main display's own size in pixels, whatever resolution the game renders at: the
    // screen size until set.
    static int SystemWidth() { return systemWidth_.value_or(width_); }
    static int SystemHeight() { return systemHeight_.value_or(height_); }
    static void SetSystemSize(int width, int height);

    // Renders at that size from now on (the screen size follows) and keeps the request.
    static void SetResolution(int width, int height, bool fullScreen);
    static std::optional<ResolutionRequest> LastResolutionRequest() { return lastRequest_; }
    static bool FullScreen() { return fullScreen_; }
    static void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    // How full screen is shown; a borderless full-screen window until set.
    static FullScreenMode fullScreenMode() { return fullScreenMode_; }
    static void SetFullScreenMode(FullScreenMode mode) { fullScreenMode_ = mode; }

  private:
    static std::size_t Index(ScreenOrientation orientation) { return static_cast<std::size_t>(orientation); }

    // A landscape phone screen until the device says otherwise.
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 120.0f * 2.54f;
    static inline ProgramState<int> width_{"Screen.width_", kDefaultWidth};
    static inline ProgramState<int> height_{"Screen.height_", kDefaultHeight};
    static inline ProgramState<std::optional<Rect>> safeArea_{"Screen.safeArea_"};
    static inline ProgramState<std::optional<ScreenOrientation>> orientation_{"Screen.orientation_"};
    static inline ProgramState<float> dpi_{"Screen.dpi_", kDefaultDpi};
    static inline ProgramState<std::optional<int>> systemWidth_{"Screen.systemWidth_"};
    static inline ProgramState<std::optional<int>> systemHeight_{"Screen.systemHeight_"};
    static inline ProgramState<std::optional<ResolutionRequest>> lastRequest_{"Screen.lastRequest_"};
    static inline ProgramState<bool> fullScreen_{"Screen.fullScreen_", true};
    static inline ProgramState<FullScreenMode> fullScreenMode_{"Screen.fullScreenMode_",
                                                               FullScreenMode::FullScreenWindow};
    static inline ProgramState<std::vector<ScreenOrientation>> orientationRequests_{
        "Screen.orientationRequests_"};
    static inline ProgramState<std::array<bool, 4>> autoRotate_{"Screen.autoRotate_",
                                                                {true, true, true, true}};
};

}  // namespace tez::platform
