// Facts about the device the game runs on, as the engine reports them: the operating system,
// whether the game runs in a window of a desktop system, and the system memory. Settable by the
// program and by tests (the screen's facts are in scene/Screen.h). Main thread only.
#pragma once

namespace tez::platform {

enum class OsKind { Android, IOS, Windows, MacOS, Linux, Web, Harmony };

class Device {
  public:
    // Android until set: the game's first platform.
    static OsKind Os() { return os_; }
    static void SetOs(OsKind os) { os_ = os; }
    // The game runs in a window of a desktop system (a desktop store build), not full screen on a
    // phone; false until set.
    static bool DesktopWindow() { return desktopWindow_; }
    static void SetDesktopWindow(bool desktop) { desktopWindow_ = desktop; }
    // Megabytes of system memory; 4096 until set, never below 0.
    static int SystemMemoryMB() { return systemMemoryMB_; }
    static void SetSystemMemoryMB(int megabytes) { systemMemoryMB_ = megabytes < 0 ? 0 : megabytes; }

    static void ResetForTests() {
        os_ = OsKind::Android;
        desktopWindow_ = false;
        systemMemoryMB_ = kDefaultMemoryMB;
    }

  private:
    static constexpr int kDefaultMemoryMB = 4096;
    static inline OsKind os_ = OsKind::Android;
    static inline bool desktopWindow_ = false;
    static inline int systemMemoryMB_ = kDefaultMemoryMB;
};

}  // namespace tez::platform
