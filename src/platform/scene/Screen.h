// The screen's size in pixels, as the device reports it; settable by the program and by tests.
// Main thread only.
#pragma once

namespace tez::platform {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height);
    static void ResetForTests() { SetSize(kDefaultWidth, kDefaultHeight); }

  private:
    // A landscape phone screen until the device says otherwise.
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace tez::platform
