// The screen as measured for the layout: its size in pixels, the insets that a cut-out and
// rounded corners take from each edge (from the engine's safe area), the system type and the
// orientation. Every measurement overwrites the last; AppDevice applies one when the window
// framework or the SDK layer re-applies the cut-out, so the two may differ in between. Main
// thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"

namespace tez {

enum class SystemOSType {
    Windows = 0,
    Android = 1,
    iOS = 2,
    MacOS = 3,
    WebGL = 4,
    WXMiniGame = 5,
    HarmonyNext = 6
};
enum class ScreenOrientationType { HorizontalScreen = 0, VerticalScreen = 1 };

// "Android", "Windows", ... as the enumeration names them.
std::string_view SystemOSTypeName(SystemOSType type);

class BangsInfo {
  public:
    // Centimetres in screen pixels (UiConfig.TranslateCmToPx, window framework); default: 120
    // pixels per centimetre, the framework's density before it has measured.
    static inline ServiceHook<float(float cm)> translateCmToPx{"BangsInfo.translateCmToPx",
                                                               [](float cm) { return cm * 120.0f; }};

    // In physical pixels.
    static inline ProgramState<int32_t> SCREEN_WIDTH{"BangsInfo.SCREEN_WIDTH", 0};
    static inline ProgramState<int32_t> SCREEN_HEIGHT{"BangsInfo.SCREEN_HEIGHT", 0};
    static inline ProgramState<int32_t> TOP{"BangsInfo.TOP", 0};
    static inline ProgramState<int32_t> BOTTOM{"BangsInfo.BOTTOM", 0};
    static inline ProgramState<int32_t> LEFT{"BangsInfo.LEFT", 0};
    static inline ProgramState<int32_t> RIGHT{"BangsInfo.RIGHT", 0};
    static inline ProgramState<SystemOSType> systemOSType{"BangsInfo.systemOSType", SystemOSType::Windows};
    static inline ProgramState<ScreenOrientationType> screenOrientationType{
        "BangsInfo.screenOrientationType", ScreenOrientationType::HorizontalScreen};
    // The last measurement took the desktop path.
    static inline ProgramState<bool> caseDesktop{"BangsInfo.caseDesktop", false};

    // Measures everything; in portrait with the top mode on (GameInfoBase), the top inset is
    // 0.7 cm instead of the cut-out's.
    static void GetBangsInfo();
    static void GetBangsInfo_Run();
    static void GetBangs_Android();
    static void GetBangs_iOS();
    static void GetBangs_Desktop();
    static void GetBangs_SafeArea();
    static void CaseScreenOrientationType();

    static void ResetForTests();

  private:
    // The Android and iOS paths: the display's size, the orientation, the safe area.
    static void GetBangs_Phone(SystemOSType type);
};

}  // namespace tez
