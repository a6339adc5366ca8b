#include "social/SocialRegistration.h"

#include "roledata/readers/RDataSystem.h"
#include "social/ChatRoomLongConnectionManager.h"
#include "social/RMails.h"

namespace tez {

using Step = RDataSystem::Step;

void RegisterSocial() {
    RDataSystem::FillSlot("RMails",                        Step::Init,    &RMails::Init);
    RDataSystem::FillSlot("RMails",                        Step::Dispose, &RMails::Dispose);
    RDataSystem::FillSlot("ChatRoomLongConnectionManager", Step::Start,   &ChatRoomLongConnectionManager::Init);
}

void ResetSocialForTests() {
    RMails::ResetForTests();
    ChatRoomLongConnectionManager::ResetForTests();
    RDataSystem::ClearSlotsForTests("RMails");
    RDataSystem::ClearSlotsForTests("ChatRoomLongConnectionManager");
}

}  // namespace tez
