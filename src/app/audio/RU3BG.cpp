/*
 * Picks the background track for the named or currently open module and hands its id to the audio
 * manager, which does the playing.
 */
#include "app/audio/RU3BG.h"

#include <array>

#include "app/audio/AudioManager.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"

namespace tez {

namespace {

constexpr const char* kFight = "WarChessMod";
constexpr const char* kMap = "WorldMapPVEMod";
constexpr const char* kLogin = "LoginMainbtnListMod";

// The whole part of a uniform number in [0, 1) times `count`.
int Pick(int count) {
    // With count 4, a random 0.74 gives 2.96 and so 2. The clamp below keeps even a random 1 in
    // range: 4 becomes 3.
    const int i = NumberUtils::TruncToInt(MathUtils::GetRandomFloat() * static_cast<float>(count));
    return i < 0 ? 0 : (i >= count ? count - 1 : i);
}

}  // namespace

void RU3BG::PlayBGAuto(std::string modName) {
    if (modName.empty()) {
        // The first open module wins, so the order here is the priority.
        for (const char* name : std::array{kFight, kMap, kLogin}) {
            if (isModOpen(name)) {
                modName = name;
                break;
            }
        }
    }
    // With no match nothing is called, and the current music plays on.
    if (modName == kFight) {
        PlayFightBG();
    } else if (modName == kMap) {
        PlayMapBG();
    } else if (modName == kLogin) {
        AudioManager::instance()->PlayBG("login");
    }
}

void RU3BG::PlayFightBG() {
    AudioManager::instance()->PlayBG("fight" + std::to_string(Pick(4)));
}

void RU3BG::PlayMapBG() {
    AudioManager::instance()->PlayBG("map" + std::to_string(Pick(3)));
}

void RU3BG::StopBG() {
    AudioManager::instance()->StopBG();
}

}  // namespace tez
