// The player's settings as the settings windows, the battle window and the world map read and
// change them: music and sound over AudioManager, battle speed with its unlocks, automatic battle,
// render quality and what applying it sets, low effects, orientation and the two skip options.
// Each is kept in one scope of the settings store. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"

namespace tez {

class ZRGameSetting {
  public:
    // An unlock by its mission (ModOpen.CanModOpen); default: unlocked, as before a game-server
    // login.
    static inline ServiceHook<bool(const std::string& modName, const std::string& actID, bool msgIfNot,
                                   bool a)>
        canModOpen{"ZRGameSetting.canModOpen",
                   [](const std::string&, const std::string&, bool, bool) { return true; }};
    // The window framework's frame-rate rule (TezModBase.SetFPS); default: nothing.
    static inline ServiceHook<void(int type)> setFPS{"ZRGameSetting.setFPS", [](int) {}};
    // The level in force for the window framework (TezModBase.renderQualityNow); default: nothing.
    static inline ServiceHook<void(int level)> setRenderQualityNow{"ZRGameSetting.setRenderQualityNow",
                                                                   [](int) {}};
    // The board's real shadows (MapLogic.showShadows, then MapLogic.SetLightShadows); default:
    // nothing, no board.
    static inline ServiceHook<void(bool on)> setShowShadows{"ZRGameSetting.setShowShadows", [](bool) {}};
    // The board's post-processing rule (MapLogic.SetPostProcess: on only in battle, above level
    // 2), after the level is in force; default: nothing, no board.
    static inline ServiceHook<void()> setPostProcess{"ZRGameSetting.setPostProcess", [] {}};
    // Whether the battle window is open (WarChessMod.warChessMod); default: no.
    static inline ServiceHook<bool()> battleWindowOpen{"ZRGameSetting.battleWindowOpen",
                                                       [] { return false; }};
    // For every general on the board with a scene object: the board's shaders (MapLogic.SetShader)
    // and its blob shadow (WarGenCon.CaseShadow); default: nothing, no board.
    static inline ServiceHook<void()> caseGenShadows{"ZRGameSetting.caseGenShadows", [] {}};

    static bool CaseBG();
    static bool CaseSound();
    // Switching on starts the music of the open screen.
    static void SetBGSwitch(bool bol);
    static void SetSoundSwitch(bool bol);
    static float GetBGVolume();
    static void SetBGVolume(float v);
    static float GetSoundVolume();
    static void SetSoundVolume(float v);

    static void SetPlaySpeedIndex(int val);
    // A stored index no longer unlocked falls back to 0, and 0 is stored.
    static int GetPlaySpeedIndex();
    static bool CanSetPlaySpeedIndex(int pIndex, bool msgIfNot);
    // The multiplier to show: cookieIndex + 1, or the stored index + 1 for -1.
    static int GetPlaySpeedShow(int cookieIndex);
    static bool CanWarChessAuto(bool msgIfNot);

    static int GetRenderQuality();
    // -1: the stored level.
    static void SetRenderQuality(int level);
    static bool CaseSECLow();
    static void SetSECLow(bool low);
    static void SetResolution(int level);
    // The main camera's rendering path: the project's default, or deferred shading.
    static void SetRenderingPath(bool val);

    static int GetRenderOri();
    static void SetRenderOri(int checkBoxOri);

    static bool GetSkipEnemyAnimator();
    static void SetSkipEnemyAnimator(bool skip);
    static bool GetSkipMasterAdvice();
    static void SetSkipMasterAdvice(bool skip);
};

}  // namespace tez
