// The account window from its sample template, through the login library's registration, the
// window manager's queue and the shell's real settings store in a data folder of the test's own.
// The launch is a generic Android SDK build: the native bridge's record of "SDKLogin" shows that
// the SDK login started.
#include "login/AccountMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "login/LoginEvent.h"
#include "login/LoginUiTestFixture.h"
#include "login/TezLoginModBase.h"
#include "login/base/PrivacyAgreement.h"
#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/Text.h"
#include "tests/support/UiInput.h"
#include "ui/framework/ModManage.h"

namespace tez {
namespace {

using platform::SceneObject;
using TezJson::JsonData;

class AccountModTest : public test::LoginUiTest {
  protected:
    AccountModTest() {
        LaunchManager::config->sdkType = "android_common";
        platform::Device::SetOs(platform::OsKind::Android);
        platform::NativeBridge::Script(std::string(platform::NativeBridge::kActivity), "CallSDKFunc",
                                       [](const std::vector<std::string>&) { return std::string(); });
        LaunchManager::config->hasXieyi = false;
        Table("prefabInfo", R"({"ver": 1, "AccountMod": {"dir": "Prefab/Main/Login/"},
                                "LoginWebMod": {"dir": "Prefab/Main/Login/"}})");
        Table("language",
              R"({"ver": 1, "BanHao_kefu": "客服邮箱", "readAndagreeToContinue": "读后同意方可继续"})");
        Buttons(R"(["BtnAccount", "BtnAccount1"])");
        // A screen-sized canvas that the event system casts its taps on.
        platform::RectTransform& rect = platform::RectTransform::Of(*canvas);
        rect.SetAnchors({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({1080, 1920});
        canvas->AddComponent<platform::Canvas>();
        // A tap greys its button for the click interval.
        if (platform::Shader::Find("UI/Gray") == nullptr) platform::GameShaders::Register();
    }
    // The sample source's own list in "serverGroup".
    static void Buttons(const std::string& list) {
        Table("serverGroup",
              R"({"ver": 1, "sourceServer": {"config_channel": {"accountBtns": )" + list + "}}}");
    }
    static AccountMod* Window() {
        return dynamic_cast<AccountMod*>(ModManage::GetModBaseByName(AccountMod::kModName));
    }
    static int Requests(const std::string& modName, const std::string& opener) {
        int n = 0;
        for (const auto& request : UIClass::pendingModList)
            n += request->modName == modName && request->opener == opener ? 1 : 0;
        return n;
    }
    // Opens the window and lets it start; the requests it queued stay in the queue for the test.
    AccountMod* Open() {
        UIClass::OpenUIMod(AccountMod::kModName, nullptr, "test");
        StepUntil([] { return Window() != nullptr && Window()->Started() && !UIClass::ModOpening(); });
        return Window();
    }
    // Closed and its template released: the next opening is a new window.
    static void Close(AccountMod* mod) {
        mod->ReleaseMe(true, true);
        StepUntil([] { return Window() == nullptr && !UIClass::ModOpening(); });
        UIClass::ReleaseUIMod(AccountMod::kModName);
    }
    static int SdkLogins() {
        int n = 0;
        for (const auto& call :
             platform::NativeBridge::CallsOf(platform::NativeBridge::kActivity, "CallSDKFunc"))
            n += !call.args.empty() && call.args[0] == "SDKLogin" ? 1 : 0;
        return n;
    }
    static bool Shown(AccountMod* mod, const std::string& name) {
        SceneObject* o = mod->GetObjByName(name);
        return o != nullptr && o->ActiveSelf();
    }
    static void Click(AccountMod* mod, const std::string& objName) {
        ModManage::ObjClick(mod->MODID, objName, {}, nullptr);
    }
    // A tap on the element through the event system, as the player's.
    static void Tap(const TezModBase& mod, const std::string& objName) {
        const SceneObject* o = mod.GetObjByName(objName);
        ASSERT_NE(o, nullptr) << objName;
        // A button takes no click within its 0.2 s interval.
        platform::Engine::StepSeconds(0.25);
        test::ClickAt(test::ScreenCentre(*o));
        platform::Engine::Step();
    }
};

// The three steps of the lookup, each falling through to the next when it has no array.
TEST_F(AccountModTest, TheButtonListComesFromTheSourceItsVersionOrTheBasicTable) {
    struct Case {
        const char* what;
        const char* source;
        const char* basic;
        const char* expected;
    };
    const Case cases[] = {
        {"the version's list",
         R"({"accountBtns": ["A"], "accountBtnObj": {"1.0.0": ["V"], "default": ["D"]}})", "{}", R"(["V"])"},
        {"the default list", R"({"accountBtns": ["A"], "accountBtnObj": {"0.9": ["V"], "default": ["D"]}})",
         "{}", R"(["D"])"},
        {"neither version nor default: the source's own",
         R"({"accountBtns": ["A"], "accountBtnObj": {"0.9": ["V"]}})",
         R"({"accountBtns_config_channel": ["S"], "accountBtns": ["B"]})", R"(["A"])"},
        {"without the source's own: the basic table by source", R"({"accountBtnObj": {"0.9": ["V"]}})",
         R"({"accountBtns_config_channel": ["S"], "accountBtns": ["B"]})", R"(["S"])"},
        {"the basic table's own", R"({"accountBtnObj": {"0.9": ["V"]}})", R"({"accountBtns": ["B"]})",
         R"(["B"])"},
        {"no source entry", "null", R"({"accountBtns": ["B"]})", R"(["B"])"},
        {"a list that is no array counts as none",
         R"({"accountBtns": "BtnAccount", "accountBtnObj": {"1.0.0": 3}})",
         R"({"accountBtns_config_channel": {"a": 1}, "accountBtns": ["B"]})", R"(["B"])"},
        {"nothing anywhere", "null", "{}", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table("serverGroup",
              std::string(R"({"ver": 1, "sourceServer": {"config_channel": )") + c.source + "}}");
        Table("basic", std::string(R"({"ver": 1, "public": )") + c.basic + "}");
        const JsonData list = AccountMod::GetAccountBtns();
        EXPECT_EQ(list.IsNull() ? std::string("null") : list.ToJson(), c.expected);
    }
}

// A configured name that the template lacks still counts: with one of two names missing the
// window repeats the last kind (the SDK login) at its first opening, and never again in the run.
TEST_F(AccountModTest, TheLastSdkLoginRepeatsAtTheFirstOpeningOnlyAndAMissingButtonStillCounts) {
    Buttons(R"(["BtnAccount2", "BtnNotInTheTemplate"])");
    CookieUtils::SetBaseVal(AccountMod::kLoginTypeKey, JsonData(2));
    AccountMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->btnCount, 2);
    EXPECT_TRUE(Shown(mod, "BtnAccount2"));
    for (const char* hidden : {"BtnAccount", "BtnAccount1", "BtnAccount3"})
        EXPECT_FALSE(Shown(mod, hidden)) << hidden;
    EXPECT_EQ(SdkLogins(), 1) << "the SDK login started by itself";
    EXPECT_TRUE(mod->IsLockLoading());
    EXPECT_FALSE(AccountMod::isFir);
    UIClass::PositiveCloseAllPendingUIMode();
    // The login ends: the veil goes and the window closes.
    Notice::DispatchEvent(LoginEvent::ACCOUNT_LOGIN_SUCCESS);
    // The window may be gone already: only one still open is asked.
    if (AccountMod* still = Window()) EXPECT_FALSE(still->IsLockLoading());
    StepUntil([] { return Window() == nullptr && !UIClass::ModOpening(); });
    ASSERT_EQ(Window(), nullptr);
    UIClass::ReleaseUIMod(AccountMod::kModName);

    // The second opening in the run waits for a click.
    mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(SdkLogins(), 1) << "no second start";
    EXPECT_FALSE(mod->IsLockLoading());
    Click(mod, "BtnAccount2");
    EXPECT_EQ(SdkLogins(), 2);
    EXPECT_TRUE(mod->IsLockLoading());
    // A failed login only takes the veil away.
    Notice::DispatchEvent(LoginEvent::ACCOUNT_LOGIN_FAILED);
    EXPECT_FALSE(mod->IsLockLoading());
    EXPECT_EQ(Window(), mod);
    EXPECT_EQ(log->Count(platform::LogType::Error), 0);
}

// The phone kind opens the phone-account window with this window as opener; a single configured
// button repeats nothing; a damaged device value counts as no kind.
TEST_F(AccountModTest, TheRepeatTakesTheStoredKindOnlyWithMoreThanOneButton) {
    struct Case {
        const char* what;
        const char* buttons;
        JsonData loginType;
        int mobile, web;
    };
    const Case cases[] = {
        {"phone, two buttons", R"(["BtnAccount", "BtnAccount1"])", JsonData(1), 1, 0},
        {"SDK, one button", R"(["BtnAccount"])", JsonData(2), 0, 0},
        {"no kind yet", R"(["BtnAccount", "BtnAccount1"])", JsonData(0), 0, 0},
        {"a text in the settings file", R"(["BtnAccount", "BtnAccount1"])", JsonData("2"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccountMod::ResetForTests();
        Buttons(c.buttons);
        CookieUtils::SetBaseVal(AccountMod::kLoginTypeKey, c.loginType);
        const int before = SdkLogins();
        AccountMod* mod = Open();
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(Requests(AccountMod::kMobileMod, AccountMod::kModName), c.mobile);
        EXPECT_EQ(SdkLogins() - before, c.web);
        UIClass::PositiveCloseAllPendingUIMode();
        Close(mod);
    }
}

// The phone button opens the phone-account window and stores kind 1, an SDK button kind 2;
// deactivation hides every button and activation shows the configured ones again.
TEST_F(AccountModTest, TheButtonsStoreTheirKindAndHideWhileCovered) {
    AccountMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(Shown(mod, "BtnAccount"));
    EXPECT_TRUE(Shown(mod, "BtnAccount1"));
    EXPECT_FALSE(Shown(mod, "BtnAccount2"));
    Click(mod, "BtnAccount1");
    EXPECT_EQ(Requests(AccountMod::kMobileMod, AccountMod::kModName), 1);
    EXPECT_EQ(CookieUtils::GetBaseInt(AccountMod::kLoginTypeKey, 0), 1);
    UIClass::PositiveCloseAllPendingUIMode();
    Click(mod, "BtnAccount");
    EXPECT_EQ(SdkLogins(), 1);
    EXPECT_EQ(CookieUtils::GetBaseInt(AccountMod::kLoginTypeKey, 0), 2);
    UIClass::PositiveCloseAllPendingUIMode();

    mod->Deactive("LoginMobileMod", AccountMod::kModName);
    for (const std::string& name : AccountMod::btnNamesArr) EXPECT_FALSE(Shown(mod, name)) << name;
    mod->Activation();
    EXPECT_TRUE(Shown(mod, "BtnAccount"));
    EXPECT_TRUE(Shown(mod, "BtnAccount1"));
    EXPECT_EQ(mod->btnCount, 2);
}

// With an agreement to give, an SDK button waits for the gate's box; its confirmation logs in.
TEST_F(AccountModTest, AnAgreementNotYetGivenHoldsTheSdkLoginUntilTheBoxIsConfirmed) {
    LaunchManager::config->hasXieyi = true;
    AccountMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(mod->GetObjByName("CanvasPolicy")->ActiveSelf());
    Click(mod, "BtnAccount");
    EXPECT_EQ(SdkLogins(), 0);
    EXPECT_FALSE(mod->IsLockLoading());
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    MessageManager::shownConfirm[0].confirmFun();
    EXPECT_TRUE(PrivacyAgreement::GetXieyi());
    EXPECT_EQ(SdkLogins(), 1);
    EXPECT_TRUE(mod->IsLockLoading());
}

TEST_F(AccountModTest, TheLinksOpenTheOperatorsHttpsPagesAndTheServiceButtonItsBox) {
    AccountMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_FALSE(mod->GetObjByName("CanvasPolicy")->ActiveSelf()) << "no agreement in this launch";
    for (const char* link : {"Text_Policy|user", "Text_Policy|policy", "Text_Policy|other"}) Click(mod, link);
    EXPECT_EQ(platform::Application::OpenedUrls(),
              (std::vector<std::string>{"https://www.tez-client.example/zrv/user.htm",
                                        "https://www.tez-client.example/zrv/policy.htm"}));
    EXPECT_EQ(log->Count(platform::LogType::Error, "Text_Policy_ClickFun:user"), 1);
    EXPECT_EQ(log->Count(platform::LogType::Error, "Text_Policy_ClickFun:other"), 1);
    Click(mod, "BtnKefu");
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, "客服邮箱");
}

// An automatic click at the start runs as the first SDK button does.
TEST_F(AccountModTest, AutoClickLoginStartsTheSdkLoginAtTheStart) {
    AccountMod::autoClickLogin = true;
    AccountMod::isFir = false;
    AccountMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(SdkLogins(), 1);
    EXPECT_EQ(CookieUtils::GetBaseInt(AccountMod::kLoginTypeKey, 0), 2);
}

// A build without the configured SDK's login: the tap shows the box and locks nothing, with the
// agreement still to give too; the kind is not stored for the next start's repeat.
TEST_F(AccountModTest, AnSdkButtonWithoutThatSdkOnTheBuildSaysSoAndLocksNothing) {
    struct Case {
        const char* sdkType;
        bool hasXieyi;
    };
    AccountMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    ASSERT_TRUE(Shown(mod, "BtnAccount"));
    // "HarmonyNext" and "quicksdk" with their SDK object and glue not started.
    for (const Case& c : {Case{"", false}, Case{"", true}, Case{"pc_q", false}, Case{"HarmonyNext", false},
                          Case{"quicksdk", false}}) {
        SCOPED_TRACE(std::string("sdkType \"") + c.sdkType + (c.hasXieyi ? "\", agreement to give" : "\""));
        MessageManager::ResetForTests();
        LaunchManager::config->sdkType = c.sdkType;
        LaunchManager::config->hasXieyi = c.hasXieyi;
        Tap(*mod, "BtnAccount");
        EXPECT_FALSE(mod->IsLockLoading());
        ASSERT_EQ(MessageManager::shown.size(), 1u);
        EXPECT_EQ(MessageManager::shown[0].msg, AccountMod::kNoSdkLoginText);
        EXPECT_TRUE(MessageManager::shownConfirm.empty()) << "no agreement box for a login that cannot run";
        EXPECT_EQ(SdkLogins(), 0);
        EXPECT_EQ(CookieUtils::GetBaseInt(AccountMod::kLoginTypeKey, 0), 0);
        EXPECT_EQ(Window(), mod);
        // The box closed, as the player's tap on it does.
        UIClass::PositiveCloseAllPendingUIMode();
        if (TezModBase* box = UIClass::GetTopUIModBase(); box != nullptr && box != mod)
            box->ReleaseMe(true, true);
        ASSERT_TRUE(StepUntil([&] { return UIClass::GetTopUIModBase() == mod && !UIClass::ModOpening(); }));
    }
}

// "pc_wb": the web login window says this build cannot log in through the web, the account
// window's veil is gone at once, and the window's button closes it back to the account window.
TEST_F(AccountModTest, TheWebLoginWindowSaysItCannotLogInAndLiftsTheVeil) {
    LaunchManager::config->sdkType = "pc_wb";
    AccountMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    Tap(*mod, "BtnAccount");
    const auto web = [] {
        return dynamic_cast<LoginWebMod*>(ModManage::GetModBaseByName(LoginWebMod::kModName));
    };
    ASSERT_TRUE(StepUntil([&] { return web() != nullptr && web()->Started() && !UIClass::ModOpening(); }));
    EXPECT_FALSE(mod->IsLockLoading()) << "the account login ended";
    EXPECT_EQ(CookieUtils::GetBaseInt(AccountMod::kLoginTypeKey, 0), 2);
    const SceneObject* info = web()->GetObjByName("Text_Info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComponent<platform::Text>()->text(), "此版本不支持网页登录");
    EXPECT_EQ(UIClass::GetTopUIModBase(), web());
    Tap(*web(), "BtnClose");
    ASSERT_TRUE(StepUntil([&] { return web() == nullptr && !UIClass::ModOpening(); }));
    EXPECT_EQ(UIClass::GetTopUIModBase(), mod);
    EXPECT_FALSE(mod->IsLockLoading());
    EXPECT_TRUE(Shown(mod, "BtnAccount")) << "the buttons back for another try";
}

}  // namespace
}  // namespace tez
