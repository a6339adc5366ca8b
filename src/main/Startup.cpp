/*
 * Calls the libraries' registration functions in one fixed sequence at start-up, and puts the
 * program's states back so that a test can run that sequence again. Nothing is kept here: what a
 * registration installs lives in the program states and hooks, which is why the reset goes through
 * their common base and needs no list of libraries. A test that has registered must reset before
 * it registers again.
 */
#include "main/Startup.h"

#include "core/state/ProgramState.h"

#include "app/AppRegistration.h"
#include "app/audio/AppAudioRegistration.h"
#include "app/launch/AppLaunchRegistration.h"
#include "bag/base/BagBaseRegistration.h"
#include "battle/board/BattleBoardRegistration.h"
#include "battle/engine/BattleEngineRegistration.h"
#include "battle/engine/ai/BattleAIRegistration.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/ui/BattleUiRegistration.h"
#include "battle/ui/base/BattleUiBaseRegistration.h"
#include "city/CityRegistration.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/CoreRegistration.h"
#include "core/state/ProgramState.h"
#include "generals/growth/GeneralsGrowthRegistration.h"
#include "generals/roster/GeneralsRosterRegistration.h"
#include "generals/roster/base/GeneralsRosterBaseRegistration.h"
#include "login/LoginRegistration.h"
#include "login/base/LoginBaseRegistration.h"
#include "missions/MissionsRegistration.h"
#include "missions/base/MissionsBaseRegistration.h"
#include "net/NetRegistration.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "net/requests/NetRequestsRegistration.h"
#include "platform/PlatformRegistration.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "pvp/base/PvpBaseRegistration.h"
#include "roledata/RoleDataRegistration.h"
#include "roledata/listen/RoleDataListenRegistration.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "social/SocialRegistration.h"
#include "story/StoryRegistration.h"
#include "teams/base/TeamsBaseRegistration.h"
#include "tools/base/ToolsBaseRegistration.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/base/UiFrameworkBaseRegistration.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez {

// Nothing is caught here, so an exception from one registration skips all those after it and
// leaves the earlier ones installed. A library whose call is missing keeps its hooks on their
// defaults, which the start-up test reports unless they are listed there with a reason.
void RegisterSubsystems() {
    platform::RegisterPlatform();
    RegisterCore();
    platform::RegisterPlatformAssets();
    // A feature split into a base and an upper library has two calls far apart: login's base comes
    // fourth, its upper part second to last. Keep them apart, since libraries between them may
    // build on the base.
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
    RegisterBagBase();
    RegisterPvpBase();
    RegisterBattleUiBase();
    RegisterBattleEngine();
    RegisterAppLaunch();
    RegisterUiFramework();
    RegisterUiControls();
    RegisterBattleScene3d();
    RegisterRoleDataListen();
    RegisterBattleBoard();
    RegisterBattleAI();
    RegisterBattleUi();
    RegisterStory();
    RegisterWorldMap();
    RegisterSocial();
    RegisterCity();
    RegisterGeneralsRoster();
    RegisterGeneralsGrowth();
    RegisterMissions();
    RegisterLogin();
    // Registered last, long after RegisterNet and RegisterNetRequests, so the answers of the
    // feature libraries are already in place.
    RegisterNetHandlers();
}

// Leaves the hooks uninstalled and registers nothing itself. The configuration store is prepared
// second, on top of the states just reset.
void ResetSubsystemsForTests() {
    // Every program state and hook: each lists itself.
    ProgramStateBase::ResetAllForTests();
    // The configuration store as the subsystems' tests expect it.
    GameCFG::PrepareForTests();
}

}  // namespace tez
