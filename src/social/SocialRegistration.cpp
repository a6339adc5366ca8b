#include "social/SocialRegistration.h"

#include "app/launch/ApplicationLogout.h"
#include "battle/ui/SocialHooks.h"
#include "core/state/ProgramState.h"
#include "platform/assets/ComponentTypes.h"
#include "roledata/readers/RDataSystem.h"
#include "social/ChatRoomLongConnectionManager.h"
#include "social/RMails.h"
#include "social/RoleIconImageUIControl.h"
#include "social/RoleNickUIControl.h"

namespace tez {

using Step = RDataSystem::Step;

namespace {

// The slots RegisterSocial fills, emptied again so that the next registration starts afresh.
StateReset registered{"SocialRegistration.registered", [] {
                          RDataSystem::ClearSlotsForTests("RMails");
                          RDataSystem::ClearSlotsForTests("ChatRoomLongConnectionManager");
                      }};

}  // namespace

void RegisterSocial() {
    RDataSystem::FillSlot("RMails", Step::Init, &RMails::Init);
    RDataSystem::FillSlot("RMails", Step::Dispose, &RMails::Dispose);
    RDataSystem::FillSlot("ChatRoomLongConnectionManager", Step::Start, &ChatRoomLongConnectionManager::Init);
    // the chat at logout
    ApplicationLogout::clearChatRoom.Install(&ChatRoomLongConnectionManager::ClearChatRoom);
    // another player's head and nick in the templates
    platform::ComponentTypes::RegisterOnce<RoleIconImageUIControl>(RoleIconImageUIControl::NAME);
    platform::ComponentTypes::RegisterOnce<RoleNickUIControl>(RoleNickUIControl::NAME);
    // the fight preview's owner line names another lord through the nick widget
    SocialHooks::setRoleNick.Install(
        [](platform::SceneObject* nick, int64_t roleId, const std::string& defIfNull) {
            RoleNickUIControl::On(nick, roleId, defIfNull);
        });
}

}  // namespace tez
