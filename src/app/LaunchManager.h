// The launch configuration the build ships (configok.json) and the local switch file
// (switch.json), each read once per process by the launch scene (or, for the configuration,
// earlier by IsBanhao), then read by the other subsystems. A file that is missing or does not
// parse gives the built-in defaults (configuration) or no record (switches). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

struct LaunchBaseConfig {
    std::string appVersion;
    std::string gameType;
    // Distribution channel; "and_banhao" is review mode.
    std::string source;
    // Addresses of the init-information server, tried with failover.
    std::string initPhp0;
    std::string initPhp1;
    std::string initPhp2;
    std::string sdkType;
    std::string appId;
    std::string appKey;
    std::string gameName;
    std::string language = "simplified";
    std::string sdkInitPre;
    int32_t debugCfg = 0;
    int32_t idCheck = 0;
    // The agreement text of the consent dialog; empty: no consent step.
    std::string userPrivicy;
    int32_t loginMode = 0;
    bool hasBind = false;
    int32_t logoType = 0;
    int32_t ageType = 0;
    bool hasXieyi = true;
    bool hasDelAccount = true;
    bool sdkPrivace = false;
    bool sdkPrivace1 = false;
    bool showUserPrivace = false;
    bool joinQQ = false;
    // Accepted and carried; the client acts on none of them.
    std::string qJoin;
    std::string packageName;
    std::string RepResPath;
    std::string isRemoteRes;
    std::string showPrivacy;
    bool iosTrack = false;
    // The publisher SDK's deployment: its client id, its client token (also the user store's
    // application key: a secret, never logged), its backend address (https, or a loopback
    // stand-in) and the community's page key.
    std::string publisherClientId;
    std::string publisherClientToken;
    std::string publisherServerUrl;
    std::string publisherPageKey;

    // One line per field, for reading and writing (JsonMapper).
    template <class Table>
    static void BindJsonFields(Table& t);
    // The record of an object's members; keys it lacks keep the defaults, a member of another
    // kind than its field keeps the default too. None for a value that is no object.
    static std::shared_ptr<LaunchBaseConfig> FromJson(const TezJson::JsonData& js);
};

// The local switch record; kept, no decision taken from it.
struct LaunchSwitchConfig {
    bool bugly = false;
    bool updateRes = false;
    bool reporter = false;
    std::string redirectServerPath;

    template <class Table>
    static void BindJsonFields(Table& t);
    static std::shared_ptr<LaunchSwitchConfig> FromJson(const TezJson::JsonData& js);
};

class LaunchManagerVal {
  public:
    // Absent when there is no switch file, or it does not parse.
    static inline ProgramState<std::shared_ptr<LaunchSwitchConfig>> switchConfig{
        "LaunchManagerVal.switchConfig"};
    static inline ProgramState<std::string> RepResPath{"LaunchManagerVal.RepResPath"};

    static void ResetForTests() {
        switchConfig.reset();
        RepResPath.clear();
    }
};

class LaunchManager {
  public:
    static constexpr std::string_view configFileName = "configok.json";
    static constexpr std::string_view switchFileName = "switch.json";
    // The built-in defaults' init address path.
    static constexpr std::string_view kInitInfoPath = "/client_api/req_get_game_init_info.php";

    // Unset until read; after the launch scene only its source changes, once.
    static inline ProgramState<std::shared_ptr<LaunchBaseConfig>> config{"LaunchManager.config"};
    // The folder of the launch configuration: the asset catalogue's runtime folder in the
    // package, joined with "Android"; set by InitLaunchConfig.
    static inline ProgramState<std::string> localLoadPath{"LaunchManager.localLoadPath"};
    // Start-up flags of the game-start scene.
    static inline ProgramState<bool> checkInitConfigDone{"LaunchManager.checkInitConfigDone", false};

    // A routine: reads the launch configuration from the package (across frames), then the
    // switch file, waits one frame and calls callBackResult(true).
    static platform::Routine InitLaunchConfig(std::function<void(bool)> callBackResult);
    // Review mode: config's source is "and_banhao". Before the configuration is read it is read
    // here, at once, without the built-in defaults (a missing file gives false).
    static bool IsBanhao();
    static std::string GetLocalLoadPath();
    // Without a leading UTF-8 byte-order mark.
    static std::string RemoveBOM(std::string text);
    static void InitLocalSwitchConfig();
    // A routine: the SDK's start (SDKManager::InitSDK) to its end, then one frame.
    static platform::Routine InitSDK();
    // The login screen lets the player pick a server.
    static bool CanSelectServer() { return true; }

    // The record used when the file gives none: defaults, a product code, the editor-debug
    // channel, the installed version and three init addresses.
    static std::shared_ptr<LaunchBaseConfig> BuiltInConfig();

    // --- the game-start scene's steps. Defined with the shell's start-up (app/launch/
    // LaunchManagerSteps.cpp), which links the configuration tables and the window framework.
    // A routine: the configuration cache check and rebuild (Configures.InitBuffConfigures) to
    // its call-back, then compCall when given.
    static platform::Routine CheckInitConfig(std::function<void()> compCall);
    // A routine: the configuration sync, to its "GAME_CONFIGS_REFRESHED" (which also follows a
    // failed sync); then checkInitConfigDone.
    static platform::Routine InitConfig();
    static void InitNet();
    static void InitLog();
    static void InitUISytle();
    // A routine, once per process: the game's fonts in one request, to the text styles.
    static platform::Routine InitFont();
    static inline ProgramState<bool> initFontRunning{"LaunchManager.initFontRunning", false};
    // The font load's outcome, for a report of start-up: set when the request is done, with the
    // load's error when it failed ("" when the fonts went to the text styles).
    static inline ProgramState<bool> initFontDone{"LaunchManager.initFontDone", false};
    static inline ProgramState<std::string> initFontError{"LaunchManager.initFontError"};

    // --- init servers named by the program
    // When not empty, InitLaunchConfig puts these (at most three, in order) in place of the
    // launch configuration's init addresses: the program's embedded stand-in, or servers named
    // on its command line. The app information's address rules still apply to them.
    static inline ProgramState<std::vector<std::string>> initAddressOverride{
        "LaunchManager.initAddressOverride"};
    // When not empty, InitLaunchConfig puts it in place of the publisher SDK's backend address:
    // the program's embedded stand-in.
    static inline ProgramState<std::string> publisherServerOverride{"LaunchManager.publisherServerOverride"};

    static void ResetForTests();

  private:
    static std::string ConfigPath();
};

template <class Table>
void LaunchBaseConfig::BindJsonFields(Table& t) {
    t.Field("appVersion", &LaunchBaseConfig::appVersion)
        .Field("gameType", &LaunchBaseConfig::gameType)
        .Field("source", &LaunchBaseConfig::source)
        .Field("initPhp0", &LaunchBaseConfig::initPhp0)
        .Field("initPhp1", &LaunchBaseConfig::initPhp1)
        .Field("initPhp2", &LaunchBaseConfig::initPhp2)
        .Field("sdkType", &LaunchBaseConfig::sdkType)
        .Field("appId", &LaunchBaseConfig::appId)
        .Field("appKey", &LaunchBaseConfig::appKey)
        .Field("gameName", &LaunchBaseConfig::gameName)
        .Field("language", &LaunchBaseConfig::language)
        .Field("sdkInitPre", &LaunchBaseConfig::sdkInitPre)
        .Field("debugCfg", &LaunchBaseConfig::debugCfg)
        .Field("idCheck", &LaunchBaseConfig::idCheck)
        .Field("userPrivicy", &LaunchBaseConfig::userPrivicy)
        .Field("loginMode", &LaunchBaseConfig::loginMode)
        .Field("hasBind", &LaunchBaseConfig::hasBind)
        .Field("logoType", &LaunchBaseConfig::logoType)
        .Field("ageType", &LaunchBaseConfig::ageType)
        .Field("hasXieyi", &LaunchBaseConfig::hasXieyi)
        .Field("hasDelAccount", &LaunchBaseConfig::hasDelAccount)
        .Field("sdkPrivace", &LaunchBaseConfig::sdkPrivace)
        .Field("sdkPrivace1", &LaunchBaseConfig::sdkPrivace1)
        .Field("showUserPrivace", &LaunchBaseConfig::showUserPrivace)
        .Field("joinQQ", &LaunchBaseConfig::joinQQ)
        .Field("qJoin", &LaunchBaseConfig::qJoin)
        .Field("packageName", &LaunchBaseConfig::packageName)
        .Field("RepResPath", &LaunchBaseConfig::RepResPath)
        .Field("isRemoteRes", &LaunchBaseConfig::isRemoteRes)
        .Field("showPrivacy", &LaunchBaseConfig::showPrivacy)
        .Field("iosTrack", &LaunchBaseConfig::iosTrack)
        .Field("publisherClientId", &LaunchBaseConfig::publisherClientId)
        .Field("publisherClientToken", &LaunchBaseConfig::publisherClientToken)
        .Field("publisherServerUrl", &LaunchBaseConfig::publisherServerUrl)
        .Field("publisherPageKey", &LaunchBaseConfig::publisherPageKey);
}

template <class Table>
void LaunchSwitchConfig::BindJsonFields(Table& t) {
    t.Field("bugly", &LaunchSwitchConfig::bugly)
        .Field("updateRes", &LaunchSwitchConfig::updateRes)
        .Field("reporter", &LaunchSwitchConfig::reporter)
        .Field("redirectServerPath", &LaunchSwitchConfig::redirectServerPath);
}

}  // namespace tez
