#include "main/Startup.h"

#include "app/AppRegistration.h"
#include "app/audio/AppAudioRegistration.h"
#include "app/launch/AppLaunchRegistration.h"
#include "battle/board/BattleBoardRegistration.h"
#include "battle/engine/BattleEngineRegistration.h"
#include "battle/engine/ai/BattleAIRegistration.h"
#include "config/ConfigRegistration.h"
#include "core/CoreRegistration.h"
#include "generals/roster/base/GeneralsRosterBaseRegistration.h"
#include "login/base/LoginBaseRegistration.h"
#include "net/NetRegistration.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "net/requests/NetRequestsRegistration.h"
#include "platform/PlatformRegistration.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "roledata/RoleDataRegistration.h"
#include "roledata/listen/RoleDataListenRegistration.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "story/StoryRegistration.h"
#include "teams/base/TeamsBaseRegistration.h"
#include "tools/base/ToolsBaseRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/base/UiFrameworkBaseRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"
#include "missions/base/MissionsBaseRegistration.h"

namespace tez {

void RegisterSubsystems() {
    platform::RegisterPlatform();
    RegisterCore();
    platform::RegisterPlatformAssets();
    RegisterLoginBase();
    RegisterApp();
    RegisterNet();
    RegisterRoleData();
    RegisterWorldMapBase();
    RegisterMissionsBase();
    RegisterToolsBase();
    RegisterUiFrameworkBase();
    RegisterNetRequests();
    RegisterConfig();
    RegisterGeneralsRosterBase();
    RegisterTeamsBase();
    RegisterAppAudio();
    RegisterRoleDataReaders();
    RegisterBattleEngine();
    RegisterAppLaunch();
    RegisterUiFramework();
    RegisterRoleDataListen();
    RegisterBattleBoard();
    RegisterBattleAI();
    RegisterStory();
    RegisterNetHandlers();
}

void ResetSubsystemsForTests() {
    ResetNetHandlersForTests();
    ResetStoryForTests();
    ResetBattleAIForTests();
    ResetBattleBoardForTests();
    ResetRoleDataListenForTests();
    ResetUiFrameworkForTests();
    ResetAppLaunchForTests();
    ResetBattleEngineForTests();
    ResetRoleDataReadersForTests();
    ResetAppAudioForTests();
    ResetTeamsBaseForTests();
    ResetGeneralsRosterBaseForTests();
    ResetConfigForTests();
    ResetNetRequestsForTests();
    ResetUiFrameworkBaseForTests();
    ResetToolsBaseForTests();
    ResetWorldMapBaseForTests();
    ResetMissionsBaseForTests();
    ResetRoleDataForTests();
    ResetNetForTests();
    ResetAppForTests();
    ResetLoginBaseForTests();
    platform::ResetPlatformAssetsForTests();
    ResetCoreForTests();
    platform::ResetPlatformForTests();
}

}  // namespace tez
