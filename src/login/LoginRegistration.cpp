#include "login/LoginRegistration.h"

#include <string>

#include "app/launch/ApplicationLogout.h"
#include "app/launch/GameStart.h"
#include "app/launch/LaunchScenes.h"
#include "login/AccountMod.h"
#include "login/CountryConfig.h"
#include "login/CountryItemControl.h"
#include "login/CountryPaneControl.h"
#include "login/DropDownControl.h"
#include "login/DropDownItemControl.h"
#include "login/GameLoadingMod.h"
#include "login/GiftCodeMod.h"
#include "login/HeadIconItemControl.h"
#include "login/IDCheckMod.h"
#include "login/LoginBackAnimationMod.h"
#include "login/LoginBackGenAniControl.h"
#include "login/LoginEnterBtnControl.h"
#include "login/LoginMainbtnListMod.h"
#include "login/LoginMobileMod.h"
#include "login/LoginReConnect.h"
#include "login/LoginScene.h"
#include "login/LoginServerListMod.h"
#include "login/LoginStartMod.h"
#include "login/ModPar_LoginServerListMod.h"
#include "login/ModPar_QDSDKClientEditorLogin.h"
#include "login/ModifyHeadMod.h"
#include "login/ModifyNickNameMod.h"
#include "login/PhoneBindMod.h"
#include "login/PublisherCommunityCanvas.h"
#include "login/QDSDKClientEditorLoginMod.h"
#include "login/RoleInfoMod.h"
#include "login/RoleSettingMod.h"
#include "login/SrvListItems.h"
#include "login/SrvListPages.h"
#include "login/TezLoginModBase.h"
#include "login/UserPrivacyControl.h"
#include "login/base/ChannelSdkManager.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

// The start-up's and the logout's scene loads, through the scene manager's switch behind the
// loading screen, with a fresh record.
void LoadSceneBehindLoading(const std::string& sceneName, const std::string& loadingModName) {
    GameSceneManager::instance()->LoadScene(
        sceneName,
        GameSceneManager::LoadingMod(loadingModName, std::make_shared<ModPar_GameLoadingMod>(), false),
        false);
}

// A window class and its component type, each once (the framework's reset forgets the classes,
// the platform's the types).
template <class T>
void RegisterWindow(const char* name) {
    if (WindowClasses::Find(name) == nullptr) WindowClasses::Register<T>(name);
    platform::ComponentTypes::RegisterOnce<T>(name);
}

}  // namespace

void RegisterLogin() {
    LoginReConnect::Register();
    LaunchScenes::buildLogin.Install(&LoginScene::BuildScene);
    platform::ComponentTypes::RegisterOnce<LoginScene>(std::string(LoginScene::ClassName));
    platform::ComponentTypes::RegisterOnce<PublisherCommunityCanvas>(
        std::string(PublisherCommunityCanvas::ClassName));
    // the shared loading screen and the loaders' three calls
    // (the framework's reset forgets the window classes, not ours)
    if (WindowClasses::Find(GameLoadingMod::kModName) == nullptr)
        WindowClasses::Register<GameLoadingMod>(GameLoadingMod::kModName);
    platform::ComponentTypes::RegisterOnce<GameLoadingMod>(GameLoadingMod::kModName);
    GameSceneManager::showLoadingMod.Install(&GameLoadingMod::ShowLoadingMod);
    GameSceneManager::setLoadingProgress.Install(&GameLoadingMod::SetProgress);
    GameSceneManager::setLoadingComplete.Install(&GameLoadingMod::SetComplete);
    // the login scene's first screens, the test login and the web pages
    RegisterWindow<LoginBackAnimationMod>(LoginBackAnimationMod::kModName);
    RegisterWindow<LoginStartMod>(LoginStartMod::kModName);
    // the login main screen and the record of the server list it opens
    RegisterWindow<LoginMainbtnListMod>(LoginMainbtnListMod::kModName);
    // its enter button, which runs the enter-game sequence
    platform::ComponentTypes::RegisterOnce<LoginEnterBtnControl>(
        std::string(LoginEnterBtnControl::ClassName));
    LoginMainbtnListMod::enterBtnTryLogin.Install([](LoginMainbtnListMod& screen) {
        LoginEnterBtnControl* button =
            screen.Object() != nullptr ? screen.Object()->GetComponentInChildren<LoginEnterBtnControl>(true)
                                       : nullptr;
        if (button == nullptr) return false;
        button->TryLogin(false);
        return true;
    });
    if (ModPar::FindClass("ModPar_LoginServerListMod") == nullptr)
        ModPar::Register<ModPar_LoginServerListMod>("ModPar_LoginServerListMod");
    RegisterWindow<QDSDKClientEditorLoginMod>(QDSDKClientEditorLoginMod::kModName);
    RegisterWindow<LoginWebMod>(LoginWebMod::kModName);
    RegisterWindow<WebMod>(WebMod::kModName);
    // the phone-account window, its country-code picker and saved-account drop-down
    RegisterWindow<LoginMobileMod>(LoginMobileMod::kModName);
    platform::ComponentTypes::RegisterOnce<CountryPaneControl>(std::string(CountryPaneControl::ClassName));
    platform::ComponentTypes::RegisterOnce<DropDownControl>(std::string(DropDownControl::ClassName));
    // the account's phone binding and the real-name check
    RegisterWindow<PhoneBindMod>(PhoneBindMod::kModName);
    RegisterWindow<IDCheckMod>(IDCheckMod::kModName);
    // the role's profile window and its settings window
    RegisterWindow<RoleInfoMod>(RoleInfoMod::kModName);
    RegisterWindow<RoleSettingMod>(RoleSettingMod::kModName);
    // the role's head, nickname and gift-code windows, and the head grid's item
    RegisterWindow<ModifyHeadMod>(ModifyHeadMod::kModName);
    RegisterWindow<ModifyNickNameMod>(ModifyNickNameMod::kModName);
    RegisterWindow<GiftCodeMod>(GiftCodeMod::kModName);
    platform::ComponentTypes::RegisterOnce<HeadIconItemControl>(HeadIconItemControl::NAME);
    SDKLoginCheck::openWindow.Install(
        [](const std::string& modName) { UIClass::OpenUIMod(modName, nullptr, "SDKLoginCheck", true); });
    if (ModPar::FindClass("ModPar_QDSDKClientEditorLogin") == nullptr)
        ModPar::Register<ModPar_QDSDKClientEditorLogin>("ModPar_QDSDKClientEditorLogin");
    platform::ComponentTypes::RegisterOnce<UserPrivacyControl>(std::string(UserPrivacyControl::ClassName));
    platform::ComponentTypes::RegisterOnce<LoginBackGenAniControl>(
        std::string(LoginBackGenAniControl::ClassName));
    platform::ComponentTypes::RegisterOnce<LoginBtnLoadDebugCfgs>(LoginBtnLoadDebugCfgs::NAME);
    // the account window, the country-code picker and the saved-account drop-down
    RegisterWindow<AccountMod>(AccountMod::kModName);
    platform::ComponentTypes::RegisterOnce<CountryPaneControl>(std::string(CountryPaneControl::ClassName));
    platform::ComponentTypes::RegisterOnce<CountryItemControl>(std::string(CountryItemControl::ClassName));
    platform::ComponentTypes::RegisterOnce<DropDownControl>(std::string(DropDownControl::ClassName));
    platform::ComponentTypes::RegisterOnce<DropDownItemControl>(std::string(DropDownItemControl::ClassName));
    // the server list, its pages and items
    RegisterWindow<LoginServerListMod>(LoginServerListMod::kModName);
    platform::ComponentTypes::RegisterOnce<SrvListRoleListUIControl>(
        std::string(SrvListRoleListUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<SrvListReCmdSrvUIControl>(
        std::string(SrvListReCmdSrvUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<SrvListAllSrvUIControl>(
        std::string(SrvListAllSrvUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<SrvInfoItemUIControl>(
        std::string(SrvInfoItemUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<SrvRoleInfoItemControl>(
        std::string(SrvRoleInfoItemControl::ClassName));
    LoginScene::openFirstMod.Install([](const std::string& opener) {
        UIClass::OpenUIMod(LoginScene::kFirstMod, nullptr, opener, true, false, 0);
    });
    GameStart::loadScene.Install(&LoadSceneBehindLoading);
    ApplicationLogout::loadScene.Install(&LoadSceneBehindLoading);
    ApplicationLogout::isSceneLoading.Install(
        [] { return !GameSceneManager::instance()->loadingSceneName.empty(); });
    SDKLoginCheck::flyUpText.Install([](const std::string& text) { FlyUpText::AddFlyUpText(text); });
    ChannelSdkManager::showMsg.Install(
        [](const std::string& text) { MessageManager::ShowMsg(ChannelSdkManager::ClassName, text); });
    // the login manager's analytics, asked by the verification, the current map and the SDK reports
    SDKLoginCheck::statSetUser.Install(&LoginManager::StatSetUser);
    RCurMapInfo::statSetLevel.Install(&LoginManager::StatSetLevel);
    SDKManager::roleLevel.Install(&LoginManager::GetLevel);
}

}  // namespace tez
