/*
 * Connects the login, network and game information layers to the app by installing functions into
 * their hooks, so those layers can ask for app facts without calling the app's classes directly.
 * The helpers build records from the launch configuration, the cookie settings and AppDevice at
 * the moment a hook is called, with defaults where the configuration is absent. RegisterApp
 * installs the hooks and registers two launch records for JSON; it has to run before a layer
 * depends on them.
 */
#include "app/AppRegistration.h"

#include <exception>

#include "app/AppDevice.h"
#include "app/ApplicationConfigure.h"
#include "app/ApplicationEvent.h"
#include "app/BangsInfo.h"
#include "app/ConfigPack.h"
#include "app/CookieUtils.h"
#include "app/CookieValueKey.h"
#include "app/FileDir.h"
#include "app/FileManager.h"
#include "app/FileReader.h"
#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "app/ResManager.h"
#include "app/SaveDataFields.h"
#include "app/TimeTaskManager.h"
#include "core/json/JsonFieldRegistry.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "login/base/ChannelSdkManager.h"
#include "login/base/LoginConfig.h"
#include "login/base/PrivacyAgreement.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "net/HttpNetworkManager.h"
#include "net/LongConnection.h"

namespace tez {

namespace {

// Holds its own shared pointer, so the record stays alive while it is read. The values are
// positional and must follow the member order of SdkLaunchFacts; the closing true is given only
// when a configuration exists.
SdkLaunchFacts SdkFacts() {
    const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config;
    if (!config) return SdkLaunchFacts{};
    return SdkLaunchFacts{config->sdkType,  config->sdkInitPre, config->appId,    config->appKey,
                          config->gameName, config->source,     config->hasXieyi, true};
}

int32_t ReadXieyi() {
    try {
        // A missing entry gives the default 0, the same answer as an entry of the wrong kind.
        return CookieUtils::GetBaseInt("xieyi", 0);
    } catch (const std::exception&) {
        // A value of another kind is no consent.
        return 0;
    }
}

// The consent must survive a crash right after the dialog: written at once.
void WriteXieyi(int32_t value) {
    CookieUtils::SetBaseVal("xieyi", TezJson::JsonData(value));
    CookieUtils::Flush(true);
}

// Without a launch configuration, source, sdkType and idCheck keep the defaults of
// LoginVerifyFacts; the other facts are filled in either way.
LoginVerifyFacts VerifyFacts() {
    LoginVerifyFacts facts;
    const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config;
    if (config) {
        facts.source = config->source;
        facts.sdkType = config->sdkType;
        facts.idCheck = config->idCheck;
    }
    facts.version = ApplicationConfigure::CLIENT_VER();
    facts.language = ApplicationConfigure::Language;
    // May make and measure the device on the spot. The record's fields are empty before that, so
    // they are read through Instance.
    const AppDevice& device = AppDevice::Instance();
    facts.deviceId = device.deviceId;
    facts.deviceType = device.deviceType;
    facts.os = device.os;
    // Width, an asterisk, height: an applied size of 2400 by 1080 gives "2400*1080".
    facts.resolution =
        std::to_string(AppDevice::ScreenWidth()) + "*" + std::to_string(AppDevice::ScreenHeight());
    facts.ip = AppDevice::GetIP();
    try {
        facts.loginTypeSetting = CookieUtils::GetBaseInt("loginType", 0);
    } catch (const std::exception&) {
        // A value of another kind names no login type.
        facts.loginTypeSetting = 0;
    }
    facts.realNameThreshold = GameTime::GetFormatStr_TimestampUTC("2025-02-18 00:00:00");
    return facts;
}

// The client version is set even without a configuration; the remaining settings then keep their
// defaults.
PublisherLaunchSettings PublisherSettings() {
    PublisherLaunchSettings settings;
    if (const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config) {
        settings.clientId = config->publisherClientId;
        settings.clientToken = config->publisherClientToken;
        settings.serverUrl = config->publisherServerUrl;
        settings.pageKey = config->publisherPageKey;
        settings.source = config->source;
    }
    settings.clientVersion = ApplicationConfigure::CLIENT_VER_show();
    return settings;
}

// A value of another kind counts as not copied.
int64_t ReadClientResCopy() {
    try {
        return CookieUtils::GetBaseInt("CLIENT_RES_COPY", 0);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void RegisterApp() {
    // Installs the function rather than the host text, so each call goes through HostOr and sees
    // the host of the latest reply.
    LoginConfig::loginSrvHost.Install(&ApplicationConfigure::LOGIN_SRV_HOST);
    // Reads the path when called: at registration it is not yet known, and ApplyReply fills it in
    // later.
    LoginConfig::roleLoginUrl.Install([] { return ApplicationConfigure::ROLE_LOGIN_URL.Get(); });
    LoginConfig::appPaths.Install([] {
        // Positional, so the order must match LoginAppPaths: create, token, phone code, register
        // code, phone bind. Swapping two would still compile, as they are alike in type.
        LoginAppPaths paths{ApplicationConfigure::ROLE_CREATE_URL, ApplicationConfigure::ROLE_GET_TOKEN_URL,
                            ApplicationConfigure::ROLE_PHONE_CODE,
                            ApplicationConfigure::ROLE_PHONE_CODE_REGISTER,
                            ApplicationConfigure::ROLE_PHONE_BIND};
        paths.idCheck = ApplicationConfigure::ACCOUNT_ID_CHECK;
        return paths;
    });
    SDKLoginCheck::verifyFacts.Install(&VerifyFacts);
    ChannelSdkManager::setFirst1.Install(
        [](int32_t value) { CookieUtils::SetBaseVal("first1", TezJson::JsonData(value)); });
    SDKLoginCheck::postJson.Install(
        [](const std::string& url, const std::string& body, SDKLoginCheck::PostCallback done) {
            // The callback is a by-value parameter and is moved on, which avoids a copy of what it
            // captured.
            HttpNetworkManager::Instance()->PostJson(url, body, std::move(done));
        });
    SDKManager::launchFacts.Install(&SdkFacts);
    PublisherSdkInfo::launchSettings.Install(&PublisherSettings);
    // The current time is read on each call, so the count of days moves on during a long run.
    SrvCls::daysSinceOpen.Install(
        [](int64_t openTime) { return GameTime::GetDaysBetweenTms(GameTime::GetTimestamp(), openTime); });
    PrivacyAgreement::readXieyi.Install(&ReadXieyi);
    PrivacyAgreement::writeXieyi.Install(&WriteXieyi);
    // Refresh and RawFacts belong together: Refresh runs Init, which takes the SDK record, and
    // RawFacts supplies the engine's values for such a record.
    SDKManager::refreshDevice.Install(&AppDevice::Refresh);
    SDKManager::rawDeviceFacts.Install(&AppDevice::RawFacts);
    SDKManager::clientResCopy.Install(&ReadClientResCopy);
    SDKManager::setClientResCopy.Install(
        [](int64_t v) { CookieUtils::SetBaseVal("CLIENT_RES_COPY", TezJson::JsonData(v)); });
    // These three give GameInfoBase its view of the screen: it compares the current orientation
    // with the chosen one and asks for a turn only if they differ.
    GameInfoBase::currentOrientation.Install(&AppDevice::CurrentOrientation);
    GameInfoBase::requestOrientation.Install(&AppDevice::RequestOrientation);
    GameInfoBase::stopAutoRotation.Install(&AppDevice::StopAutoRotation);
    LongConnection::reTimeSyns.Install([](int64_t ts, int64_t ms) { GameTime::ReTimeSyns(ts, ms); });
    // A free function, kept for the run.
    LongConnection::addFrameEvent.Install([](void (*fn)()) { TimeTaskManager::AddFrameEvent(fn).Release(); });
    TezJson::JsonFieldRegistry::Register<LaunchBaseConfig>("LaunchBaseConfig");
    TezJson::JsonFieldRegistry::Register<LaunchSwitchConfig>("LaunchSwitchConfig");
}

}  // namespace tez
