/*
 * Static getters and setters that go straight to the store behind each setting: AudioManager for
 * sound, GameInfoBase for orientation, and CookieUtils in account or role scope for the rest. No
 * value is cached here, so a getter sees the last write. SetRenderQuality is the long path: it
 * stores the level, then applies it to the engine, the window framework and the board through the
 * header's hooks. SetSECLow runs that path again. The speed and automatic battle checks go through
 * canModOpen.
 */
#include "app/audio/ZRGameSetting.h"

#include <algorithm>

#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/audio/AudioManager.h"
#include "app/audio/RU3BG.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/TextFormat.h"
#include "platform/scene/Camera.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/Screen.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::Camera;
using platform::QualitySettings;
using platform::Screen;

namespace {

constexpr const char* kWindow = "ZRGameSetting";

AudioManager& Audio() {
    return *AudioManager::instance();
}

}  // namespace

bool ZRGameSetting::CaseBG() {
    return Audio().CaseBG();
}
bool ZRGameSetting::CaseSound() {
    return Audio().CaseSou();
}

// An unchanged switch returns early, so a repeated "on" does not pick and start a track again.
void ZRGameSetting::SetBGSwitch(bool bol) {
    if (bol == CaseBG()) return;
    Audio().SetBGSwitch(bol);
    if (bol) {
        RU3BG::PlayBGAuto();
    } else {
        RU3BG::StopBG();
    }
}

void ZRGameSetting::SetSoundSwitch(bool bol) {
    Audio().SetSouSwitch(bol);
}
float ZRGameSetting::GetBGVolume() {
    return Audio().GetBGVolume();
}
void ZRGameSetting::SetBGVolume(float v) {
    Audio().SetBGVolume(v);
}
float ZRGameSetting::GetSoundVolume() {
    return Audio().volumeUI;
}
void ZRGameSetting::SetSoundVolume(float v) {
    Audio().SetUIVolume(v);
}

void ZRGameSetting::SetPlaySpeedIndex(int val) {
    CookieUtils::SetAccountVal("playSpeedScaleIndex", val);
}

// The unlock check is silent here. As the fallback overwrites the store, a lost index 2 does not
// come back when speed_3x is unlocked later.
int ZRGameSetting::GetPlaySpeedIndex() {
    const int index = CookieUtils::GetAccountInt("playSpeedScaleIndex", 0);
    if (CanSetPlaySpeedIndex(index, false)) return index;
    SetPlaySpeedIndex(0);
    return 0;
}

// Indexes below 1 need no unlock and never reach the hook. Index 1 asks for speed_2x, and every
// higher one, 5 as well as 2, asks for speed_3x.
bool ZRGameSetting::CanSetPlaySpeedIndex(int pIndex, bool msgIfNot) {
    if (pIndex < 1) return true;
    return canModOpen(kWindow, pIndex == 1 ? "speed_2x" : "speed_3x", msgIfNot, false);
}

// The -1 path can reset a locked index in the store, since it reads through GetPlaySpeedIndex. Any
// other argument is shown without an unlock check.
int ZRGameSetting::GetPlaySpeedShow(int cookieIndex) {
    return (cookieIndex == -1 ? GetPlaySpeedIndex() : cookieIndex) + 1;
}

bool ZRGameSetting::CanWarChessAuto(bool msgIfNot) {
    return canModOpen(kWindow, "autoFight", msgIfNot, false);
}

int ZRGameSetting::GetRenderQuality() {
    return CookieUtils::GetAccountInt("RenderQuality", 3);
}

void ZRGameSetting::SetRenderQuality(int level) {
    if (level == -1) level = GetRenderQuality();
    CookieUtils::SetAccountVal("RenderQuality", level);
    setRenderQualityNow(level);
    QualitySettings::SetAntiAliasing(level == 3 ? 2 : 0);
    SetResolution(level);
    setFPS(1);
    setShowShadows(level > 1);
    // Level 0 gives 300 and level 3 gives 3300.
    QualitySettings::SetShadowDistance(static_cast<float>(level * 1000 + 300));
    // Reads back the anti-aliasing set above, so it has to come after that call; without a main
    // camera the step is skipped.
    if (Camera* camera = Camera::main()) camera->SetAllowMSAA(QualitySettings::antiAliasing() > 1);
    // The integer division comes first and rounds down to an even count: levels 0 and 1 give 0
    // cascades, 2 and 3 give 2.
    QualitySettings::SetShadowCascades(level / 2 * 2);
    const bool inBattle = battleWindowOpen();
    SetRenderingPath(!inBattle);
    if (inBattle) caseGenShadows();
    setPostProcess();
}

bool ZRGameSetting::CaseSECLow() {
    return CookieUtils::GetAccountInt("SEClevelv0", 0) == 1;
}

// The flag is stored before the level is applied again, so whatever reads it during that pass gets
// the new value.
void ZRGameSetting::SetSECLow(bool low) {
    CookieUtils::SetAccountVal("SEClevelv0", low ? 1 : 0);
    SetRenderQuality(-1);
}

// Scales the sides held by TezSceneBase, not the current size. While those sides hold, applying
// level 0 twice gives 1536 from 2400 both times instead of shrinking again.
void ZRGameSetting::SetResolution(int level) {
    const float factor = level == 0 ? 0.64f : level == 1 ? 0.82f : level == 2 ? 0.96f : 1.0f;
    int longer = TezSceneBase::screenSizeMax, shorter = TezSceneBase::screenSizeMin;
    // Before the scene root has measured the display, ask the display itself.
    if (longer <= 0 || shorter <= 0) {
        longer = std::max(Screen::SystemWidth(), Screen::SystemHeight());
        shorter = std::min(Screen::SystemWidth(), Screen::SystemHeight());
    }
    // The current size decides the orientation only; a square screen counts as portrait.
    const bool landscape = Screen::width() > Screen::height();
    int width = landscape ? longer : shorter;
    int height = landscape ? shorter : longer;
    if (factor < 1) {
        // The fraction is cut, not rounded: 1080 at 0.82 is 885.6 and becomes 885.
        width = NumberUtils::TruncToInt(static_cast<float>(width) * factor);
        height = NumberUtils::TruncToInt(static_cast<float>(height) * factor);
        Logger::Error("切换低画质啦: " + TextFormat::FloatToText(factor) + "w:" + std::to_string(width) +
                      ", h:" + std::to_string(height));
        Screen::SetResolution(width, height, true);
        UiConfig::SetDpi(factor);
    } else {
        UiConfig::SetDpi(0);
        Screen::SetResolution(width, height, true);
    }
    Screen::SetFullScreen(true);
    Screen::SetFullScreenMode(platform::FullScreenMode::FullScreenWindow);
    UiConfig::SetDpc();
}

void ZRGameSetting::SetRenderingPath(bool val) {
    if (Camera* camera = Camera::main())
        camera->SetRenderingPath(val ? platform::RenderingPath::UsePlayerSettings
                                     : platform::RenderingPath::DeferredShading);
}

// Before a shared gameInfo exists, a temporary GameInfoBase answers.
int ZRGameSetting::GetRenderOri() {
    if (GameInfoBase::gameInfo != nullptr) return GameInfoBase::gameInfo->GetCookieOri();
    return GameInfoBase().GetCookieOri();
}

void ZRGameSetting::SetRenderOri(int checkBoxOri) {
    GameInfoBase::SetScreenOri(checkBoxOri);
}

// Only a stored 1 means on; a stored 0 and the default -1 of a role that never chose both read as
// off. GetSkipMasterAdvice follows the same rule.
bool ZRGameSetting::GetSkipEnemyAnimator() {
    return CookieUtils::GetRoleInt("skipEnemyAnimator", -1) == 1;
}
void ZRGameSetting::SetSkipEnemyAnimator(bool skip) {
    CookieUtils::SetRoleVal("skipEnemyAnimator", skip ? 1 : 0);
}
bool ZRGameSetting::GetSkipMasterAdvice() {
    return CookieUtils::GetRoleInt("skipMasterAdvice", -1) == 1;
}
void ZRGameSetting::SetSkipMasterAdvice(bool skip) {
    CookieUtils::SetRoleVal("skipMasterAdvice", skip ? 1 : 0);
}

}  // namespace tez
