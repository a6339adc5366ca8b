// The phone-account window in the main job: a real start-up in the phone login mode against the
// stand-in in this process, the window driven through the event system, its requests answered
// by the stand-in's login server, a success carried on by the login manager and the verification.
#include <gtest/gtest.h>

#include "config/GameCFG.h"

#include <any>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/CountryConfig.h"
#include "login/CountryPaneControl.h"
#include "login/DropDownControl.h"
#include "login/LoginEvent.h"
#include "login/LoginMainbtnListMod.h"
#include "login/LoginMobileMod.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "main/ClientTestFixture.h"
#include "main/StartUpJob.h"
#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/HttpNetworkManager.h"
#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "platform/native/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/TextGraphic.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/MobileText.h"
#include "ui/controls/TextButton.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::AppPaths;
using platform::Engine;
using TezJson::JsonMapper;

// The sample phone account of the stand-in (a password of letters and digits, as the window
// takes them).
constexpr const char* kPhone = "13900000002";
constexpr const char* kPassword = "Shu2026han";

std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (const platform::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

// Counts the account logins that succeed while it lives.
struct LoginSuccesses {
    int n = 0;
    NoticeSubscription sub;
    LoginSuccesses() {
        sub = Notice::AddListener(LoginEvent::ACCOUNT_LOGIN_SUCCESS,
                                  NoticeCallback::Of<&LoginSuccesses::On>(this), 0);
    }
    LoginSuccesses(const LoginSuccesses&) = delete;
    LoginSuccesses& operator=(const LoginSuccesses&) = delete;
    void On(const std::string&, const std::any&) { ++n; }
};

class PhoneLogin : public ::testing::Test {
  protected:
    PhoneLogin() {
        savedData_ = AppPaths::PersistentDataPath();
        savedAssets_ = AppPaths::StreamingAssetsPath();
        AppPaths::SetPersistentDataPath(data.Path());
        AppPaths::SetStreamingAssetsPath(package.Path());
        fs::copy(TEZ_SAMPLE_ASSET_DIR, package.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The phone login mode of the launch configuration.
        const std::string launchFile = package / "aa/Android/configok.json";
        std::string launch = test::ReadFileText(launchFile);
        launch.insert(launch.rfind('}'), R"(,"loginMode":1)");
        test::WriteFileText(launchFile, launch);
        Engine::Quit();
        ResetAll();
        RegisterSubsystems();
        Engine::UseManualClock();
        MessageManager::recordShown = true;
        // After the reset, which drops the listeners of the log.
        log = std::make_unique<test::LogCapture>();
    }
    ~PhoneLogin() override {
        ResetAll();
        AppPaths::SetPersistentDataPath(savedData_);
        AppPaths::SetStreamingAssetsPath(savedAssets_);
    }
    static void ResetAll() { test::ResetClientForTests(); }
    // The start-up to the login scene, where the login manager opens the phone window; the
    // agreement given, so that the buttons go straight on.
    LoginMobileMod* Start() {
        std::ostringstream out;
        StartUpJob job(out);
        job.Begin({servers.InitUrl()});
        EXPECT_TRUE(test::PumpFramesUntil([&] { return job.Done(); })) << out.str();
        CookieUtils::SetBaseVal("xieyi", 1);
        EXPECT_TRUE(test::PumpFramesUntil([] {
            return Window() != nullptr && Window()->BtnAccount != nullptr && !UIClass::ModOpening() &&
                   UIClass::GetPendingModCount() == 0;
        })) << "the phone window";
        return Window();
    }

  public:
    LoginMobileMod* StartForLayout() { return Start(); }
    // The sample phone account typed and the login tapped, up to the login's success.
    void LogIn() {
        LoginSuccesses successes;
        Type("MobileInput_Phone", kPhone);
        Type("MobileInput_Pwd", kPassword);
        Click("BtnAccount");
        ASSERT_TRUE(Until([&] { return successes.n > 0; }));
    }

  protected:
    static LoginMobileMod* Window() {
        return dynamic_cast<LoginMobileMod*>(ModManage::GetModBaseByName(LoginMobileMod::kModName));
    }
    static std::string Path(const char* name) { return PathOf(*Window()->GetObjByName(name)); }
    static platform::InputField* Field(const char* name) {
        return Window()->GetComponentByObjName<platform::InputField>(name);
    }
    static void Type(const char* name, const std::string& text) { test::TypeInto(Path(name), text); }
    // A button takes no second click within its 0.2 s interval.
    static void Click(const char* name) {
        Engine::StepSeconds(0.25);
        test::Click(Path(name));
    }
    // Until the stand-in has answered and the reply has come back.
    static bool Until(const std::function<bool()>& done) {
        return test::PumpFramesUntil(done, std::chrono::seconds(20));
    }
    TezJson::JsonData LastBody() { return JsonMapper::ToObject(servers.LastLoginBody()); }
    static size_t Boxes() { return MessageManager::shown.size(); }
    // The box shown over the window closed, as the player's tap on it does.
    static void CloseBox() {
        ASSERT_TRUE(Until([] { return UIClass::GetTopUIModBase() != Window() && !UIClass::ModOpening(); }));
        UIClass::GetTopUIModBase()->ReleaseMe(true, true);
        ASSERT_TRUE(Until([] { return UIClass::GetTopUIModBase() == Window() && !UIClass::ModOpening(); }));
    }
    // The fly-up notices with the text, waiting or on screen.
    static int FlyUps(const std::string& text) {
        int n = 0;
        for (const FlyUpInfo& info : FlyUpText::flyUpInfoList) n += info.flyUpStr == text;
        for (const auto& shown : FlyUpText::flyUpRt) {
            const auto object = shown != nullptr ? shown->object.lock() : nullptr;
            if (object == nullptr) continue;
            for (const platform::TextGraphic* t :
                 object->GetComponentsInChildren<platform::TextGraphic>(true))
                n += t->text() == text;
        }
        return n;
    }
    static bool Active(const char* name) { return Window()->GetObjByName(name)->ActiveInHierarchy(); }

    test::TempDir data;
    test::TempDir package;
    std::unique_ptr<test::LogCapture> log;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};

  private:
    std::string savedData_;
    std::string savedAssets_;
};

// Typed phone and password (中国 selected: the number as typed), the request in the Part's key
// order, the login manager's verification to the account login; the account saved with its
// password in the protected storage only, and no log line with the password.
TEST_F(PhoneLogin, TheSamplePhoneAccountLogsInAndIsSavedWithItsPasswordProtected) {
    LoginSuccesses successes;
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->nowState, 1) << "no saved account on a fresh device";
    EXPECT_TRUE(Active("CanvasContent1"));
    EXPECT_FALSE(Active("CanvasContent0"));
    EXPECT_FALSE(Active("BtnReturn")) << "no saved account to go back to";
    EXPECT_EQ(CountryConfig::GetSelect()->countryName, "中国");
    EXPECT_TRUE(mod->BtnAccount->GetGrayTmp()) << "grey until both inputs do";
    // No error on the way, but those known before the window: the fixture's start-up reports the
    // tables and the loading screen before the sync is in, and the templates' rich texts carry no
    // font of their own (their style gives it later), which the text control reports on first use.
    for (const auto& m : log->Messages()) {
        const bool known = m.message.find("字体为空!") != std::string::npos ||
                           m.message.find("总表数据为空") != std::string::npos ||
                           m.message.find("_modName = GameLoadingMod") != std::string::npos;
        EXPECT_TRUE(m.type != platform::LogType::Error || known) << m.message;
    }

    Type("MobileInput_Phone", kPhone);
    Type("MobileInput_Pwd", kPassword);
    EXPECT_TRUE(mod->isLoginPhoneValid);
    EXPECT_TRUE(mod->isLoginPwdValid);
    EXPECT_FALSE(mod->BtnAccount->GetGrayTmp());
    Click("BtnAccount");
    ASSERT_TRUE(Until([&] { return successes.n > 0; }));
    EXPECT_EQ(Window(), nullptr) << "the window closed";
    EXPECT_EQ(AccountCls::uid, 100002);
    EXPECT_EQ(AccountCls::openid, "standin-100002");

    const TezJson::JsonData accounts = CookieUtils::GetAllAccounts();
    ASSERT_TRUE(accounts.ContainsKey(kPhone));
    EXPECT_EQ(accounts[kPhone]["account"].ToText(), kPhone);
    EXPECT_FALSE(accounts[kPhone].ContainsKey("pwd"));
    EXPECT_EQ(CookieUtils::GetAccountPwd(kPhone), kPassword);
    EXPECT_EQ(CookieUtils::GetBaseString(LoginMobileMod::kLastAccountKey), kPhone);
    CookieUtils::Flush(true);
    const std::string settings = test::ReadFileText(data / "ShareObject00/ShareObject_basic");
    EXPECT_NE(settings.find(kPhone), std::string::npos) << "the account is in the file";
    EXPECT_EQ(settings.find(kPassword), std::string::npos) << "its password is not";
    for (const auto& m : log->Messages()) {
        SCOPED_TRACE(m.message);
        EXPECT_EQ(m.message.find(kPassword), std::string::npos);
    }
}

// The phone window and, after the login, the main screen lie inside the screen of the phone the
// templates are drawn for and of one of half its size: they scale to fit.
void ExpectTheLoginWindowsInsideTheScreen(PhoneLogin& test, int w, int h) {
    // the screen's size put back for the tests after this one
    struct Size {
        int w = platform::Screen::width(), h = platform::Screen::height();
        ~Size() { platform::Screen::SetSize(w, h); }
    } kept;
    platform::Screen::SetSize(w, h);
    LoginMobileMod* mod = test.StartForLayout();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(test::OutsideTheScreen(*mod->Object()), std::vector<std::string>{}) << "the phone window";
    test.LogIn();
    const auto screen = [] {
        return dynamic_cast<LoginMainbtnListMod*>(ModManage::GetModBaseByName(LoginMainbtnListMod::kModName));
    };
    ASSERT_TRUE(test::PumpFramesUntil(
        [&] {
            return screen() != nullptr && screen()->Started() && !UIClass::ModOpening() &&
                   UIClass::GetPendingModCount() == 0;
        },
        std::chrono::seconds(20)));
    Engine::Step(3);
    EXPECT_EQ(test::OutsideTheScreen(*screen()->Object()), std::vector<std::string>{}) << "the main screen";
}

TEST_F(PhoneLogin, TheLoginWindowsLieInsideAPhoneScreen) {
    ExpectTheLoginWindowsInsideTheScreen(*this, 1080, 1920);
}

TEST_F(PhoneLogin, TheLoginWindowsLieInsideAScreenOfHalfTheSize) {
    ExpectTheLoginWindowsInsideTheScreen(*this, 540, 960);
}

TEST_F(PhoneLogin, TheLoginRequestCarriesItsKeysInOrderAndAWrongPasswordGoesBackToStateOne) {
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    Type("MobileInput_Phone", kPhone);
    Type("MobileInput_Pwd", "wrong1");
    Click("BtnAccount");
    ASSERT_TRUE(Until([] { return Boxes() > 0; }));
    const TezJson::JsonData body = LastBody();
    std::vector<std::string> keys;
    for (const auto& member : body.Members()) keys.emplace_back(member.key.View());
    EXPECT_EQ(keys, (std::vector<std::string>{"phone", "pwd", "status", "source", "channel"}));
    EXPECT_EQ(body["phone"].ToText(), kPhone);
    EXPECT_EQ(body["status"].ToInt(), 1);
    EXPECT_EQ(MessageManager::shown.back().msg, "密码错误");
    mod->PreTextRegister_ClickFun({}, "");
    ASSERT_EQ(mod->nowState, 2);
    // Confirmed by a tap on the box's button, as the player does.
    ASSERT_TRUE(Until([] { return UIClass::GetTopUIModBase() != Window() && !UIClass::ModOpening(); }));
    Engine::StepSeconds(0.25);
    test::Click(PathOf(*UIClass::GetTopUIModBase()->GetObjByName("Btn_Default")));
    ASSERT_TRUE(Until([] { return UIClass::GetTopUIModBase() == Window() && !UIClass::ModOpening(); }));
    EXPECT_EQ(mod->nowState, 1) << "err_code 2 confirmed";
    EXPECT_EQ(mod->lastState, 1);
    EXPECT_NE(Window(), nullptr);
}

// "BtnClose" shows only with another configured login kind to go back to, and closes the window.
TEST_F(PhoneLogin, TheOtherLoginKindsButtonNeedsTwoConfiguredButtons) {
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    mod->Btn_Close_ClickFun({}, "");
    ASSERT_TRUE(Until([] { return Window() == nullptr; }));
    // One configured login kind: the sample source's own list taken away, one in the basic table.
    GameCFG::SetConfigForTests("serverGroup", JsonMapper::ToObject(R"({"ver":1})"));
    BasicCFG::publicObj().SetJsonData("accountBtns", JsonMapper::ToObject(R"(["BtnAccount"])"));
    UIClass::OpenUIMod(LoginMobileMod::kModName, nullptr, "test");
    ASSERT_TRUE(Until(
        [] { return Window() != nullptr && Window()->BtnAccount != nullptr && !UIClass::ModOpening(); }));
    EXPECT_FALSE(Active("BtnClose")) << "one configured account button";
    Window()->Btn_Close_ClickFun({}, "");
    ASSERT_TRUE(Until([] { return Window() == nullptr; }));
    BasicCFG::publicObj().SetJsonData("accountBtns", JsonMapper::ToObject(R"(["BtnAccount","BtnAccount1"])"));
    UIClass::OpenUIMod(LoginMobileMod::kModName, nullptr, "test");
    ASSERT_TRUE(Until(
        [] { return Window() != nullptr && Window()->BtnAccount != nullptr && !UIClass::ModOpening(); }));
    EXPECT_TRUE(Active("BtnClose"));
    Click("BtnClose");
    EXPECT_TRUE(Until([] { return Window() == nullptr; }));
}

// The login-password filter keeps letters and digits only and is valid from four; the phone
// check takes digits, "+" and "-"; a click with bad input gives the fly-up text and no request.
TEST_F(PhoneLogin, TheInputRulesFilterThePasswordAndCheckThePhone) {
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    struct Case {
        const char* typed;
        const char* kept;
        bool valid;
    };
    for (const Case& c :
         {Case{"ab,c1", "abc1", true}, Case{"a.b1", "ab1", false}, Case{"Zz09", "Zz09", true}}) {
        SCOPED_TRACE(c.typed);
        Field("MobileInput_Pwd")->SetText("");
        Type("MobileInput_Pwd", c.typed);
        EXPECT_EQ(Field("MobileInput_Pwd")->Text(), c.kept);
        EXPECT_EQ(mod->isLoginPwdValid, c.valid);
    }
    for (const auto& [phone, valid] : std::vector<std::pair<std::string, bool>>{
             {"+852-6123", true}, {"1380a", false}, {"", false}, {"13800000001", true}}) {
        SCOPED_TRACE(phone);
        EXPECT_EQ(LoginMobileMod::IsPhone(phone), valid);
    }
    // Pasted letters reach the check: the click refuses them without a request.
    const int requests = servers.LoginRequests();
    Field("MobileInput_Phone")->SetText("1380a");
    Field("MobileInput_Pwd")->SetText("abcd");
    EXPECT_FALSE(mod->isLoginPhoneValid);
    EXPECT_TRUE(mod->BtnAccount->GetGrayTmp());
    Click("BtnAccount");
    EXPECT_EQ(FlyUps(LanguageCFG::GetText("invalid_phone")), 1);
    Field("MobileInput_Phone")->SetText(kPhone);
    Field("MobileInput_Pwd")->SetText("ab1");
    Click("BtnAccount");
    EXPECT_EQ(FlyUps(LanguageCFG::GetText("invalid_pwd")), 1);
    EXPECT_EQ(servers.LoginRequests(), requests);
    for (const auto& m : log->Messages()) EXPECT_EQ(m.message.find("abc1"), std::string::npos) << m.message;

    // The agreement checkbox of the state reaches its handler, which logs its name and stores the
    // opposite; the links open the operator's fixed pages.
    Click("CheckBox_Xieyi1");
    EXPECT_EQ(log->Count(platform::LogType::Warning, "CheckBox_Xieyi1_CheckboxClickFun"), 1);
    EXPECT_EQ(CookieUtils::GetBaseInt("xieyi", -1), UserPrivacyControl::GetXieyi() ? 1 : 0);
    mod->PreText_Yonghu_ClickFun({}, "");
    mod->PreText_Yinsi_ClickFun({}, "");
    const auto& opened = platform::Application::OpenedUrls();
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(opened[opened.size() - 2], UserPrivacyControl::operatorWebHost + "/zrv/user.htm");
    EXPECT_EQ(opened.back(), UserPrivacyControl::operatorWebHost + "/zrv/policy.htm");

    // The eye shows the password in clear with image 0, and hides it again with image 1.
    auto* eye = mod->GetComponentByObjName<ImageGroupBase>("ImG_EyeLogin");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(Field("MobileInput_Pwd")->GetContentType(), platform::InputField::ContentType::Password);
    EXPECT_EQ(Field("MobileInput_Phone")->GetContentType(), platform::InputField::ContentType::IntegerNumber);
    Click("ImG_EyeLogin");
    EXPECT_TRUE(mod->isShowPwdLogin);
    EXPECT_EQ(Field("MobileInput_Pwd")->GetContentType(), platform::InputField::ContentType::Standard);
    EXPECT_EQ(eye->imageIndex, 0);
    Click("ImG_EyeLogin");
    EXPECT_EQ(Field("MobileInput_Pwd")->GetContentType(), platform::InputField::ContentType::Password);
    EXPECT_EQ(eye->imageIndex, 1);
}

// Two saved accounts (one of an earlier version with its password in the file): the newer is the
// caption and logs in with its password from the file, which moved to the protected storage;
// deleting both lands in state 1 without the return button.
TEST_F(PhoneLogin, SavedAccountsNewestFirstAndDeletingBothLandsInStateOne) {
    fs::create_directories(data / "ShareObject00");
    test::WriteFileText(data / "ShareObject00/ShareObject_basic",
                        std::string(R"({"cookie_data_ver":2,"xieyi":1,"accounts":{)") +
                            R"("13800000001":{"account":"13800000001","time":1700000000},)" + R"(")" +
                            kPhone + R"(":{"account":")" + kPhone + R"(","pwd":")" + kPassword +
                            R"(","time":1700000500}}})");
    LoginSuccesses successes;
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->nowState, 0);
    ASSERT_EQ(mod->accountJsonList.size(), 2u);
    EXPECT_EQ(mod->accountJsonList[0]["account"].ToText(), kPhone);
    ASSERT_NE(mod->Dropdown, nullptr);
    EXPECT_EQ(mod->Dropdown->captionText, kPhone) << "the newer one";
    EXPECT_TRUE(Active("CanvasContent0"));
    EXPECT_FALSE(Active("BtnReturn"));
    EXPECT_EQ(CookieUtils::GetAccountPwd(kPhone), kPassword) << "moved to the protected storage";
    EXPECT_FALSE(CookieUtils::GetAllAccounts()[kPhone].ContainsKey("pwd"));

    // State 1 from the link, and back with the return button that saved accounts show.
    Click("PreTextOtherAccount");
    EXPECT_EQ(mod->nowState, 1);
    EXPECT_TRUE(Active("BtnReturn"));
    Click("BtnReturn");
    EXPECT_EQ(mod->nowState, 0);

    // The drop-down's delete button (its items are not built here): the account goes, the event.
    CookieUtils::DelAccount(kPhone);
    Notice::DispatchEvent(LoginMobileMod::DEL_ACCOUNT_COOKIE);
    EXPECT_EQ(mod->nowState, 0);
    EXPECT_EQ(mod->Dropdown->captionText, "13800000001");
    CookieUtils::DelAccount("13800000001");
    Notice::DispatchEvent(LoginMobileMod::DEL_ACCOUNT_COOKIE);
    EXPECT_EQ(mod->nowState, 1);
    EXPECT_FALSE(mod->hasAccountCookie);
    EXPECT_TRUE(Active("CanvasContent1"));
    EXPECT_FALSE(Active("BtnReturn"));
}

TEST_F(PhoneLogin, ASavedAccountLogsInWithItsProtectedPasswordOrAsksForItWhenItIsGone) {
    fs::create_directories(data / "ShareObject00");
    test::WriteFileText(data / "ShareObject00/ShareObject_basic",
                        std::string(R"({"cookie_data_ver":2,"xieyi":1,"accounts":{")") + kPhone +
                            R"(":{"account":")" + kPhone + R"(","time":1700000500}}})");
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    ASSERT_EQ(mod->nowState, 0);
    // No password in the protected storage (the platform cleared it): state 1, phone filled.
    const int requests = servers.LoginRequests();
    Click("BtnAccount0");
    EXPECT_EQ(servers.LoginRequests(), requests) << "no login with an empty password";
    EXPECT_EQ(mod->nowState, 1);
    EXPECT_EQ(Field("MobileInput_Phone")->Text(), kPhone);

    LoginSuccesses successes;
    CookieUtils::SaveAccount(kPhone, kPassword);
    mod->BtnReturn_ClickFun({}, "");
    ASSERT_EQ(mod->nowState, 0);
    Click("BtnAccount0");
    ASSERT_TRUE(Until([&] { return successes.n > 0; }));
    EXPECT_EQ(log->Count(platform::LogType::Log, R"("status":0)"), 1) << "the saved account's login";
}

// Registration under 中国香港: the code asked for with "+852-" in front, the sent-to text, the
// fourth code character sends the registration once, a deleted and retyped one again; the account
// the stand-in makes logs in and is saved under that form.
TEST_F(PhoneLogin, TheFourthCodeCharacterRegistersAndTheSavedNameCarriesTheCountryCode) {
    LoginSuccesses successes;
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    Click("BtnInternational");
    ASSERT_NE(mod->CanvasCountryList, nullptr);
    EXPECT_TRUE(mod->CanvasCountryList->Object()->ActiveSelf());
    mod->CanvasCountryList->CountryItem_ClickFun({}, "2");
    EXPECT_FALSE(mod->CanvasCountryList->Object()->ActiveSelf()) << "the callback hides the picker";
    EXPECT_EQ(CountryConfig::GetSelect()->countryName, "中国香港");
    EXPECT_EQ(CookieUtils::GetBaseString(CountryConfig::kCookieKey), "中国香港");
    int labels = 0;
    for (platform::SceneObject* o : std::vector<platform::SceneObject*>{mod->Object()}) {
        std::function<void(platform::SceneObject*)> walk = [&](platform::SceneObject* s) {
            if (s->CompareTag(LoginMobileMod::kPhoneCodeTag)) {
                ++labels;
                EXPECT_EQ(s->GetComponent<TextButton>()->textKey,
                          "+852<color=#999999><size=-30>∨</size></color>");
            }
            for (const auto& child : s->Children()) walk(child.get());
        };
        walk(o);
    }
    EXPECT_EQ(labels, 4) << "the code labels of states 1, 2, 3 and 5";

    const std::string typed = "13700000003";
    const std::string sent = "+852-" + typed;
    Click("PreTextRegister");
    ASSERT_EQ(mod->nowState, 2);
    Type("MobileInputRegister_Phone", typed);
    Type("MobileInputRegister_Pwd", "New-pass9");
    EXPECT_EQ(Field("MobileInputRegister_Pwd")->Text(), "Newpass9") << "filtered";
    Click("BtnNext");
    ASSERT_TRUE(Until([&] { return mod->nowState == 4; }));
    EXPECT_EQ(LastBody().ToJson(), R"({"phone":")" + sent + R"(","status":2})");
    EXPECT_EQ(mod->phone, typed);
    const std::string code = servers.PhoneCode(sent);
    ASSERT_EQ(code.size(), 4u);
    EXPECT_TRUE(Active("BtnReturn"));
    const auto* sendText = mod->GetObjByName("PreText_SendPhone");
    ASSERT_NE(sendText, nullptr);

    const auto registrations = [&] {
        return log->Count(platform::LogType::Log, "LoginMobileMod.RegisterPhonePwdCode request:");
    };
    const char wrong = code[3] == '9' ? '0' : static_cast<char>(code[3] + 1);
    Type("MobieInput_Code", code.substr(0, 3));
    EXPECT_EQ(registrations(), 0);
    Type("MobieInput_Code", std::string(1, wrong));
    EXPECT_EQ(registrations(), 1);
    ASSERT_TRUE(Until([] { return Boxes() > 0; }));
    EXPECT_EQ(MessageManager::shown.back().msg, "验证码错误");
    EXPECT_EQ(mod->nowState, 4) << "a refused code stays in state 4";
    CloseBox();
    Type("MobieInput_Code", "\b");
    EXPECT_EQ(registrations(), 1) << "three characters";
    Type("MobieInput_Code", std::string(1, code[3]));
    EXPECT_EQ(registrations(), 2);
    const TezJson::JsonData body = LastBody();
    std::vector<std::string> keys;
    for (const auto& member : body.Members()) keys.emplace_back(member.key.View());
    EXPECT_EQ(keys, (std::vector<std::string>{"phone", "pwd", "code", "source", "platform", "channel"}));
    EXPECT_EQ(body["platform"].ToText(), std::string(platform::Device::PlatformName()));
    ASSERT_TRUE(Until([&] { return successes.n > 0; }));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(CookieUtils::GetAllAccounts().ContainsKey(sent)) << "saved under the sent form";
    EXPECT_EQ(CookieUtils::GetAccountPwd(sent), "Newpass9");
    EXPECT_EQ(LoginMobileMod::codeTime, 0);
    for (const auto& m : log->Messages())
        EXPECT_EQ(m.message.find("Newpass9"), std::string::npos) << m.message;
}

// The resend by the server clock: the countdown shows the seconds left and goes at 120 s; a
// click at 120 s is ignored, at 121 s it sends with status 4.
TEST_F(PhoneLogin, TheResendWaitsOutTheDelayByTheServerClock) {
    constexpr int64_t kT = 1800000000;
    servers.SetPhoneClock(kT);
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    Click("PreTextForget");
    ASSERT_EQ(mod->nowState, 3);
    Type("MobileInputReset_Phone", kPhone);
    Type("MobileInputReset_Pwd", "Reset123");
    Click("BtnNext");
    ASSERT_TRUE(Until([&] { return mod->nowState == 4; }));
    EXPECT_EQ(LoginMobileMod::codeTime, kT);
    EXPECT_EQ(LastBody()["status"].ToInt(), 3);
    // The server clock at the code's time, then stepped.
    GameTime::srv_millisecond_timestamp_last = kT * 1000;
    GameTime::realtimeSinceStartup_last = static_cast<float>(Engine::RealtimeSinceStartup());
    const auto reGet = [&] {
        const auto* text = mod->GetObjByName("PreText_ReGet")->GetComponentInChildren<platform::Text>(true);
        return text != nullptr ? text->text() : std::string("<no text>");
    };
    const auto at = [&](int64_t seconds) {
        Engine::StepSeconds(
            static_cast<double>(seconds * 1000 - (GameTime::GetMilliTimestamp() - kT * 1000)) / 1000.0);
        Engine::Step();
        ASSERT_EQ(GameTime::GetTimestamp(), kT + seconds);
    };
    at(30);
    const std::string resend = LanguageCFG::GetText("chongxinhuoqu");
    EXPECT_EQ(reGet(), LanguageCFG::AddColorStr(resend, "6C6C6C") + "(90)");
    const auto codes = [&] {
        return log->Count(platform::LogType::Log, "LoginMobileMod.SendPhoneCode request:");
    };
    const int sentBefore = codes();
    mod->PreText_ReGet_ClickFun({}, "");
    at(120);
    EXPECT_EQ(reGet(), LanguageCFG::AddColorStr(resend, "2C2C2C")) << "the countdown goes at 120 s";
    Click("PreText_ReGet");
    EXPECT_EQ(codes(), sentBefore) << "ignored up to 120 s";
    at(121);
    servers.SetPhoneClock(kT + 121);
    Click("PreText_ReGet");
    EXPECT_EQ(codes(), sentBefore + 1);
    ASSERT_TRUE(Until([&] { return LoginMobileMod::codeTime == kT + 121; }));
    EXPECT_EQ(LastBody()["status"].ToInt(), 4);
    EXPECT_EQ(mod->nowState, 4);

    // A reopened window starts in state 0 or 1, and the shared code time still holds.
    mod->Btn_Close_ClickFun({}, "");
    ASSERT_TRUE(Until([] { return Window() == nullptr; }));
    UIClass::OpenUIMod(LoginMobileMod::kModName, nullptr, "test");
    ASSERT_TRUE(Until(
        [] { return Window() != nullptr && Window()->BtnAccount != nullptr && !UIClass::ModOpening(); }));
    EXPECT_EQ(Window()->nowState, 1);
    EXPECT_EQ(LoginMobileMod::codeTime, kT + 121);
    // A new code within 120 s is refused with a language key, whose confirmation goes to state 1.
    Window()->PreTextForget_ClickFun({}, "");
    Field("MobileInputReset_Phone")->SetText(kPhone);
    Field("MobileInputReset_Pwd")->SetText("Reset123");
    const size_t boxes = Boxes();
    Click("BtnNext");
    ASSERT_TRUE(Until([&] { return Boxes() > boxes; }));
    EXPECT_EQ(MessageManager::shown.back().msg, LanguageCFG::GetText("phone_code_too_often"));
    MessageManager::shown.back().confirmFun();
    EXPECT_EQ(Window()->nowState, 1);
}

// A reset with the code replaces the account's password: the verification takes the new one,
// the login server then refuses the old one.
TEST_F(PhoneLogin, AResetWithTheCodeLogsInWithTheNewPassword) {
    LoginSuccesses successes;
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    Click("PreTextForget");
    Type("MobileInputReset_Phone", kPhone);
    Type("MobileInputReset_Pwd", "Reset123");
    Click("BtnNext");
    ASSERT_TRUE(Until([&] { return mod->nowState == 4; }));
    Type("MobieInput_Code", servers.PhoneCode(kPhone));
    ASSERT_TRUE(Until([&] { return successes.n > 0; }));
    EXPECT_EQ(AccountCls::uid, 100002) << "the same account";
    EXPECT_EQ(CookieUtils::GetAccountPwd(kPhone), "Reset123");

    // The old password, as the window would post it.
    std::string reply;
    HttpNetworkManager::Instance()->PostJson(
        LoginConfig::loginPhoneVerify(),
        std::string(R"({"phone":")") + kPhone + R"(","pwd":")" + kPassword + R"(","status":1})",
        [&reply](bool, const std::string& text) { reply = text; });
    ASSERT_TRUE(Until([&] { return !reply.empty(); }));
    EXPECT_EQ(JsonMapper::ToObject(reply)["err_code"].ToInt(), 2) << reply;
}

// The password change: "msg" in every case, a success prefills state 1; no log line shows either
// password. A refused change stays where it is.
TEST_F(PhoneLogin, AChangedPasswordPrefillsTheLoginAndLogsNeitherPassword) {
    LoginMobileMod* mod = Start();
    ASSERT_NE(mod, nullptr);
    Click("PreTextForgetByPwd");
    ASSERT_EQ(mod->nowState, 5);
    Type("MobileInputReset_Phone1", kPhone);
    Type("MobileInputReset_PwdOld", "nope");
    Type("MobileInputReset_PwdNew", "Fresh2027");
    Click("BtnSureChange");
    ASSERT_TRUE(Until([] { return Boxes() > 0; }));
    EXPECT_EQ(MessageManager::shown.back().msg, "手机号或密码错误");
    EXPECT_EQ(mod->nowState, 5);
    CloseBox();
    Field("MobileInputReset_PwdOld")->SetText(kPassword);
    Click("BtnSureChange");
    ASSERT_TRUE(Until([] { return Boxes() > 1; }));
    EXPECT_EQ(MessageManager::shown.back().msg, "密码修改成功");
    EXPECT_EQ(mod->nowState, 1);
    EXPECT_EQ(Field("MobileInput_Phone")->Text(), kPhone);
    EXPECT_EQ(Field("MobileInput_Pwd")->Text(), "Fresh2027");
    EXPECT_EQ(LastBody()["newPwd"].ToText(), "Fresh2027");
    for (const auto& m : log->Messages()) {
        SCOPED_TRACE(m.message);
        EXPECT_EQ(m.message.find("Fresh2027"), std::string::npos);
        EXPECT_EQ(m.message.find(kPassword), std::string::npos);
    }
    // The transport failure: the "net_error" box, nothing else.
    CloseBox();
    servers.SetLoginDown(true);
    Click("PreTextForgetByPwd");
    Click("BtnSureChange");
    ASSERT_TRUE(Until([] { return Boxes() > 2; }));
    EXPECT_EQ(MessageManager::shown.back().msg, LanguageCFG::GetText("net_error"));
    EXPECT_EQ(mod->nowState, 5);
}

}  // namespace
}  // namespace tez
