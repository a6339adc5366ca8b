// The build-wide facts that the shell and the frameworks read (frame-rate and aspect limits,
// cut-out switches, save-data names, fonts, the game id and its language suffix), the player's
// screen-orientation choice and the top mode for phones with a cut-out, both kept in the device
// scope of the settings store. Exactly one instance (a GameInfo, app/launch) is stored in
// gameInfo; readers check it exists. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/scene/Screen.h"

namespace tez {

// The screen orientations the client asks the device for; upside down only as the screen shows it.
enum class ScreenOri { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown };

struct BangsColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

class GameInfoBase {
  public:
    // The device's orientation facts, answered by the device layer (AppDevice) once built.
    // The orientation the screen shows; default: portrait when taller than wide (platform Screen),
    // else landscape left.
    static inline ServiceHook<ScreenOri()> currentOrientation{
        "GameInfoBase.currentOrientation", [] {
            return platform::Screen::height() > platform::Screen::width() ? ScreenOri::Portrait
                                                                          : ScreenOri::LandscapeLeft;
        }};
    // Asks the device for an orientation; default: nothing (no device layer).
    static inline ServiceHook<void(ScreenOri)> requestOrientation{"GameInfoBase.requestOrientation",
                                                                  [](ScreenOri) {}};
    // Switches automatic rotation off towards all four orientations; default: nothing.
    static inline ServiceHook<void()> stopAutoRotation{"GameInfoBase.stopAutoRotation", [] {}};

    virtual ~GameInfoBase() = default;

    std::string appVersion = "1.0.0";
    int32_t maxRenderWidth = 1920;
    std::string extVersion = "1.0.0";
    int32_t FPS = 30;
    bool ignoreBangs = false;
    bool needCaseResolutionChange = false;
    float MaxAspectRatio = 0.68f;
    bool luaEnabled = false;
    std::string GameID;
    std::string LanguageSuffix;
    bool LanguageCFGSuffix = false;
    std::string mainSaveDataStr = "mainSaveData";
    std::string saveDataVersionStr = "save_data_version";
    BangsColor bangsColor;
    int32_t defOri = 0;
    // A configuration-source kind (Configures' CfgSourceStyle); -1 unset.
    int32_t cfgSourceStyle = -1;
    std::string cfgLanguage = "simplified";
    std::string cfgGetCfgListPhp;
    bool cfgUpdateEnable = true;
    std::vector<std::string> fontList;
    int32_t LoadSceneType = 0;

    // The one instance, once the framework's bridge made it.
    static inline ProgramState<std::shared_ptr<GameInfoBase>> gameInfo{"GameInfoBase.gameInfo"};

    // How a build adjusts a measured cut-out inset; the value unchanged here.
    virtual int32_t ReBangsTOP(int32_t val) { return val; }
    virtual int32_t ReBangsBOTTOM(int32_t val) { return val; }
    virtual int32_t ReBangsLEFT(int32_t val) { return val; }
    virtual int32_t ReBangsRIGHT(int32_t val) { return val; }

    // The stored value's orientation: 0 portrait, 1 landscape left, any other landscape right.
    static ScreenOri OriOfStored(int32_t ori);
    // 1 when the screen is at least as wide as high, else 0.
    static int32_t GetScreenOri();
    // The stored "orientation" (default defOri); 100 or more follows the screen.
    int32_t GetCookieOri() const;
    // Stores the choice and asks the device for it.
    static void SetScreenOri(int32_t ori);
    static void SetCookie(int32_t ori);
    // Repeats a stored choice (99 or less) that the screen does not show.
    static void AdjustOri();
    static int32_t GetCookieTopMode();
    static void SetCookieTopMode(int32_t topMode);

    static void ResetForTests() { gameInfo.reset(); }
};

}  // namespace tez
