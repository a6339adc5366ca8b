/*
 * Fallbacks for the two social hooks: role id 0 shows the caller's substitute text, and the replay
 * uses the battle data alone, ignoring key and cache flag.
 */
#include "battle/ui/SocialHooks.h"

#include "battle/ui/RFighting.h"
#include "ui/framework/TezModBase.h"

namespace tez {

void SocialHooks::DefaultSetRoleNick(platform::SceneObject* nick, int64_t roleId,
                                     const std::string& defIfNull) {
    if (nick == nullptr) return;
    TezModBase::SetText(nick, roleId == 0 ? defIfNull : std::to_string(roleId));
}

void SocialHooks::DefaultGotoPlayWar(const std::string&, const std::string& warData, bool) {
    RFighting::ShowBase64WarDataPreview(warData);
}

}  // namespace tez
