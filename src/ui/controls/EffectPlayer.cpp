/*
 * Both PlayEffect forms end in AddEffect, which returns the current number, then counts up; the
 * request itself is not read.
 */
#include "ui/controls/EffectPlayer.h"

namespace tez {

int EffectPlayer::PlayEffect(const std::string& effectId, platform::SceneObject* parent) {
    return PlayEffect(EffectPlayPm{effectId, parent});
}

int EffectPlayer::PlayEffect(const EffectPlayPm& pm) {
    running = true;
    return AddEffect(pm);
}

int EffectPlayer::AddEffect(const EffectPlayPm& /*pm*/) {
    return effectIndex++;
}

}  // namespace tez
