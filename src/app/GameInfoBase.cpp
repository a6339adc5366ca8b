/*
 * Keeps the screen orientation and top mode in stored settings and turns the stored orientation
 * number into a request to the platform.
 */
#include "app/GameInfoBase.h"

#include "app/CookieUtils.h"
#include "platform/scene/Screen.h"

namespace tez {

// Values other than 0 and 1 all end up as LandscapeRight.
ScreenOri GameInfoBase::OriOfStored(int32_t ori) {
    if (ori == 0) return ScreenOri::Portrait;
    if (ori == 1) return ScreenOri::LandscapeLeft;
    return ScreenOri::LandscapeRight;
}

int32_t GameInfoBase::GetScreenOri() {
    return platform::Screen::width() >= platform::Screen::height() ? 1 : 0;
}

int32_t GameInfoBase::GetCookieOri() const {
    const int32_t ori = CookieUtils::GetBaseInt("orientation", defOri);
    // From 100 up the screen decides: 1920 x 1080 gives 1, as does a square one.
    return ori >= 100 ? GetScreenOri() : ori;
}

void GameInfoBase::SetScreenOri(int32_t ori) {
    SetCookie(ori);
    requestOrientation(OriOfStored(ori));
}

void GameInfoBase::SetCookie(int32_t ori) {
    CookieUtils::SetBaseVal("orientation", TezJson::JsonData(ori));
}

void GameInfoBase::AdjustOri() {
    // With nothing stored, the default 100 fails the test below and the orientation is left alone.
    const int32_t ori = CookieUtils::GetBaseInt("orientation", 100);
    if (ori <= 99 && currentOrientation() != OriOfStored(ori)) SetScreenOri(ori);
}

int32_t GameInfoBase::GetCookieTopMode() {
    return CookieUtils::GetBaseInt("topMode", 0);
}

void GameInfoBase::SetCookieTopMode(int32_t topMode) {
    CookieUtils::SetBaseVal("topMode", TezJson::JsonData(topMode));
}

}  // namespace tez
