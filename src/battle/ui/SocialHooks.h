// What the fight preview's panels ask of the chat and mail subsystem, which sits above the battle
// interface: a role's nick on a text, and the replay of a mailed or ranked battle. The defaults
// stand while the social widgets are not built: the role id as the nick, the replay played as
// the fight watcher's local replay. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/ServiceHook.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class SocialHooks {
  public:
    static void DefaultSetRoleNick(platform::SceneObject* nick, int64_t roleId, const std::string& defIfNull);
    static void DefaultGotoPlayWar(const std::string& warKey, const std::string& warData, bool cache);

    // RoleNickUIControl.SetRoleID(roleId, defIfNull, ...) on the nick element.
    static inline ServiceHook<void(platform::SceneObject* nick, int64_t roleId, const std::string& defIfNull)>
        setRoleNick{"SocialHooks.setRoleNick", &DefaultSetRoleNick};
    // MailWarData.GotoPlayWar(warKey, warData, cache): the stored battle as a local replay.
    static inline ServiceHook<void(const std::string& warKey, const std::string& warData, bool cache)>
        gotoPlayWar{"SocialHooks.gotoPlayWar", &DefaultGotoPlayWar};
};

}  // namespace tez
