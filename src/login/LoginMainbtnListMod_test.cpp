// The login main screen from its sample template, through the login library's registration and
// the window manager's queue, over the shell's real settings store in a data folder of its own.
#include "login/LoginMainbtnListMod.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationState.h"
#include "app/GameTime.h"
#include "login/AccountMod.h"
#include "login/LoginUiTestFixture.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/ModManage.h"

namespace tez {
namespace {

using platform::SceneObject;
using TezJson::JsonData;

// 2026-12-29 00:00 in UTC+8, the sample servers' zone.
constexpr int64_t kMidnight = 1798473600;

std::string Server(int id, int status) {
    return R"({"server_id":)" + std::to_string(id) + R"(,"server_name":"s)" + std::to_string(id) +
           R"(","ip":"h","port":9,"close_time":0,"open_time":100,"time_zone":8,"status":)" +
           std::to_string(status) + "}";
}

std::string Role(const std::string& id, int server, const std::string& name) {
    return "\"" + id + R"(":{"role_id":)" + id + R"(,"server_id":)" + std::to_string(server) +
           R"(,"level":3,"role_name":")" + name + R"(","icon":"","register_time":1})";
}

class LoginMainbtnListModTest : public test::LoginUiTest {
  protected:
    LoginMainbtnListModTest() {
        Table("prefabInfo", R"({"ver": 1, "LoginMainbtnListMod": {"dir": "Prefab/Main/Login/"}})");
        Table("language", R"({"ver": 1, "ciri": "次日", "time_hhShimmFenssMiao": "[hh]:[mm]",
            "BanHao_onlyOnServer": "只有一个服", "del_account_hesitate": "犹豫期至[t0]，确认截止[t1]",
            "del_account_confirm": "确认注销？剩余[p0]", "del_account_info": "申请注销？",
            "del_account_ensure": "犹豫期至[t0]，确认截止[t1]"})");
        // Server 1 is the recommended one (status 3); 3 has no role.
        Account(R"("server_list":{"servers":[)" + Server(1, 3) + "," + Server(2, 1) + "," + Server(3, 1) +
                R"(]},"role_list":{"roles":{)" + Role("1001", 1, "刘备军") + "," + Role("2002", 2, "曹军") +
                "}}");
        LaunchManager::config->hasDelAccount = true;
    }
    ~LoginMainbtnListModTest() override {
        GameTime::srv_millisecond_timestamp_last = 0;
        AccountMod::autoClickLogin = false;
    }
    static void Account(const std::string& members) {
        AccountCls::ResetData(TezJson::JsonMapper::ToObject(R"({"uid":"7","token":"1",)" + members + "}"),
                              true);
        AccountCls::current_srv_index = 1;  // the sample zone for the clock's days
    }
    static LoginMainbtnListMod* Window() {
        return dynamic_cast<LoginMainbtnListMod*>(ModManage::GetModBaseByName(LoginMainbtnListMod::kModName));
    }
    LoginMainbtnListMod* Open() {
        UIClass::OpenUIMod(LoginMainbtnListMod::kModName, nullptr, "test");
        // Up to the boxes its opening asked for.
        StepUntil([] {
            return Window() != nullptr && Window()->Started() && !UIClass::ModOpening() &&
                   UIClass::GetPendingModCount() == 0;
        });
        return Window();
    }
    // The window and the boxes it opened closed.
    static void Close(LoginMainbtnListMod* mod) {
        const auto box = [] { return ModManage::GetModBaseByName(MessageManager::kModName); };
        for (int i = 0; i < 4 && box() != nullptr; ++i) {
            box()->ReleaseMe(true, true);
            StepUntil([&] { return !UIClass::ModOpening(); });
        }
        mod->ReleaseMe(true, true);
        StepUntil([] { return Window() == nullptr && !UIClass::ModOpening(); });
    }
    // The server clock at that instant.
    static void ServerTimeAt(int64_t seconds) {
        GameTime::srv_millisecond_timestamp_last = seconds * 1000;
        GameTime::realtimeSinceStartup_last = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    }
    static std::string Text(LoginMainbtnListMod* mod, const std::string& name) {
        SceneObject* o = mod->GetObjByName(name);
        auto* text = o != nullptr ? o->GetComponent<platform::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    static bool Shown(LoginMainbtnListMod* mod, const std::string& name) {
        SceneObject* o = mod->GetObjByName(name);
        return o != nullptr && o->ActiveSelf();
    }
    static void Click(LoginMainbtnListMod* mod, const std::string& objName) {
        ModManage::ObjClick(mod->MODID, objName, {}, nullptr);
    }
};

// Which server and role an opening preselects, from the settings of this run and of the account.
TEST_F(LoginMainbtnListModTest, ThePreselectionRestoresWhatWasEnteredLast) {
    struct Case {
        const char* what;
        const char* nearLogin;  // the account's last role
        const char* shortAccount;
        const char* shortRole;
        const char* shortServer;
        bool roles;
        int server;
        const char* role;
        const char* roleName;
    };
    const Case cases[] = {
        {"first start, empty short scope: the account's last role", "2002", "", "", "", true, 2, "2002",
         "曹军"},
        {"an account without that role: the recommended role", "9999", "", "", "", true, 2, "2002", "曹军"},
        {"no role at all: the recommended server", "9999", "", "", "", false, 1, "9999", ""},
        {"a short role the account does not know: the short server's first role", "1001", "8", "7777", "2",
         true, 2, "2002", "曹军"},
        {"a short server without roles keeps the unknown role", "1001", "8", "7777", "3", true, 3, "7777",
         ""},
        {"what this run entered last, when it is the account's", "1001", "7", "1001", "1", true, 1, "1001",
         "刘备军"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Account(R"("server_list":{"servers":[)" + Server(1, 3) + "," + Server(2, 1) + "," + Server(3, 1) +
                "]}" +
                (c.roles ? R"(,"role_list":{"roles":{)" + Role("1001", 1, "刘备军") + "," +
                               Role("2002", 2, "曹军") + "}}"
                         : std::string()));
        CookieUtils::SetLastLoginRoleID(std::string(c.nearLogin));
        CookieUtils::SetShortVal("last_login_accountId", JsonData(c.shortAccount));
        CookieUtils::SetShortVal("last_login_role_id", JsonData(c.shortRole));
        CookieUtils::SetShortVal("last_login_srv_id", JsonData(c.shortServer));
        LoginMainbtnListMod* mod = Open();
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(AccountCls::current_srv_index, c.server);
        EXPECT_EQ(AccountCls::current_role_id, c.role);
        EXPECT_EQ(Text(mod, "PreText_RoleName"), c.roleName);
        EXPECT_EQ(Shown(mod, "Text_Recommend"), c.server == 1);
        EXPECT_EQ(ApplicationState::state, ApplicationState::READY_TO_LOGIN);
        Close(mod);
    }
}

TEST_F(LoginMainbtnListModTest, WithoutAnyServerTheServerTextsHide) {
    AccountCls::ResetData(TezJson::JsonMapper::ToObject(R"({"uid":"7","token":"1"})"), true);
    LoginMainbtnListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(AccountCls::current_srv_index, -1);
    EXPECT_EQ(AccountCls::current_role_id, "");
    EXPECT_FALSE(Shown(mod, "PreText_SrvIDName"));
    EXPECT_FALSE(Shown(mod, "PreText_SrvName"));
    EXPECT_FALSE(Shown(mod, "Text_Recommend"));
    EXPECT_TRUE(Shown(mod, "entergameBtn"));
}

// The single-server build: server 66 whatever was entered, and the server button only says so.
TEST_F(LoginMainbtnListModTest, TheSingleServerBuildAlwaysShowsServer66) {
    LaunchManager::config->source = "and_banhao";
    Account(R"("server_list":{"servers":[)" + Server(1, 3) + "," + Server(66, 1) +
            R"(]},"role_list":{"roles":{)" + Role("1001", 1, "刘备军") + "}}");
    CookieUtils::SetLastLoginRoleID(std::string("1001"));
    LoginMainbtnListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(AccountCls::current_srv_index, 66);
    mod->SrvSelectCompleteEvent(1);
    EXPECT_EQ(AccountCls::current_srv_index, 66);
    Click(mod, "Btn_SelectServer");
    ASSERT_FALSE(FlyUpText::flyUpInfoList.empty());
    EXPECT_EQ(FlyUpText::flyUpInfoList.back().flyUpStr, "只有一个服");
    for (const auto& request : UIClass::pendingModList) EXPECT_NE(request->modName, "LoginServerListMod");
}

// The end text names the next day when the hesitation and the window end on different days.
TEST_F(LoginMainbtnListModTest, TheEndTextNamesTheNextDayAcrossMidnight) {
    LoginMainbtnListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    // 75 minutes before midnight: the hesitation ends at 23:45, the window at 00:15.
    EXPECT_EQ(mod->EndText(kMidnight - 75 * 60), "次日00:15");
    // At noon both end the same afternoon.
    EXPECT_EQ(mod->EndText(kMidnight + 12 * 3600), "13:30");
}

// The request: two confirmations, then the hesitation starts and the player is logged out.
TEST_F(LoginMainbtnListModTest, ADeletionRequestStartsTheHesitationAndLogsOut) {
    const int64_t requested = kMidnight + 12 * 3600;
    ServerTimeAt(requested);
    LoginMainbtnListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    MessageManager::shownConfirm.clear();
    Click(mod, "BtnDelAccount");
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    EXPECT_EQ(MessageManager::shownConfirm[0].msg, "申请注销？");
    MessageManager::shownConfirm[0].confirmFun();  // the first confirmation
    ASSERT_EQ(MessageManager::shownConfirm.size(), 2u);
    EXPECT_EQ(MessageManager::shownConfirm[1].msg, "犹豫期至13:00，确认截止13:30");
    MessageManager::shownConfirm[1].confirmFun();  // into the hesitation: logged out
    EXPECT_EQ(CookieUtils::GetAccountInt("logoutTime", 0), requested);
    EXPECT_FALSE(AccountMod::autoClickLogin);
    EXPECT_EQ(ApplicationState::state, ApplicationState::STATE_CHANGING) << "the logout to the account login";
}

// The pending request as later openings find it, by the seconds since it was made.
TEST_F(LoginMainbtnListModTest, ThePendingDeletionIsSentOnlyFromItsConfirmationWindow) {
    const int64_t requested = kMidnight + 12 * 3600;
    CookieUtils::SetAccountVal("logoutTime", JsonData(static_cast<int32_t>(requested)));
    LoginMainbtnListMod* mod = nullptr;
    // The hesitation's box, the confirmation window's box, and after the window nothing; a box
    // opened within the window still sends after it has ended.
    struct Step {
        const char* what;
        int64_t e;
        const char* box;  // the opening's box, empty for none
    };
    const Step steps[] = {
        {"hesitation", 600, "犹豫期至13:00，确认截止13:30"},
        {"the window", 3600, "确认注销？剩余30分钟"},
        {"the window's end: nothing", 5400, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ServerTimeAt(requested + s.e);
        MessageManager::shownConfirm.clear();
        mod = Open();
        ASSERT_NE(mod, nullptr);
        if (*s.box == '\0') {
            EXPECT_TRUE(MessageManager::shownConfirm.empty());
        } else {
            ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
            EXPECT_EQ(MessageManager::shownConfirm[0].type, MessageManager::WindowType::Strong);
            EXPECT_TRUE(MessageManager::shownConfirm[0].msg.starts_with(std::string(s.box).substr(0, 12)))
                << MessageManager::shownConfirm[0].msg;
        }
        Close(mod);
    }

    // The box shown a second before the end, confirmed at the end: the deletion goes out.
    ServerTimeAt(requested + 5399);
    MessageManager::shownConfirm.clear();
    mod = Open();
    ASSERT_NE(mod, nullptr);
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    ServerTimeAt(requested + 5400);
    EXPECT_EQ(MessageManager::shownConfirm[0].updateText(), "确认注销？剩余--");
    MessageManager::shownConfirm[0].confirmFun();
    EXPECT_EQ(log->Count(platform::LogType::Log, "---无sdk，直接注销----"), 1);
    EXPECT_EQ(log->Count(platform::LogType::Warning, "/user?del_openid"), 1);
}

// The handler of the login server's answer: a refusal shows its text and keeps the request; an
// answer that does not read, or a failed transport, shows the network box and changes nothing.
TEST_F(LoginMainbtnListModTest, TheDeletionAnswerDecidesWhatIsKept) {
    LoginMainbtnListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    CookieUtils::SetAccountVal("logoutTime", JsonData(1000));
    struct Case {
        const char* what;
        bool netError;
        const char* reply;
        const char* shown;
        int logoutTime;
    };
    const Case cases[] = {
        {"refused", false, R"({"err_code":3,"err_text":"签名错误"})", "签名错误", 1000},
        {"no JSON", false, "<html>", "net_error", 1000},
        {"transport failed", true, "", "net_error", 1000},
        {"deleted", false, R"({"err_code":0,"err_text":"账号已删除"})", "账号已删除", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageManager::shown.clear();
        LoginMainbtnListMod::DelAccountHandler(c.netError, c.reply);
        ASSERT_FALSE(MessageManager::shown.empty());
        EXPECT_EQ(MessageManager::shown.back().msg, c.shown);
        EXPECT_EQ(CookieUtils::GetAccountInt("logoutTime", 0), c.logoutTime);
    }
}

// Agreement links open https addresses (http only to this machine); an empty one opens nothing.
TEST_F(LoginMainbtnListModTest, AgreementLinksOpenOnlySafeAddresses) {
    LoginMainbtnListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {{"https://tez.example/user", true},        {"http://127.0.0.1:8000/policy", true},
                          {"http://tez.example/user", false},        {"file:///etc/passwd", false},
                          {"http://127.0.0.1.evil.example/", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const size_t before = platform::Application::OpenedUrls().size();
        mod->Text_Agree_ClickFun({}, c.link);
        EXPECT_EQ(platform::Application::OpenedUrls().size() - before, c.opens ? 1u : 0u);
    }
}

// A logout that asked for the server list opens it; the flags are consumed by that opening.
TEST_F(LoginMainbtnListModTest, ALogoutToTheServerListOpensItOnce) {
    CookieUtils::SetShortVal("ApplicationLogout_autoOpenServerList", JsonData(1));
    LoginMainbtnListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    int requests = 0;
    for (const auto& request : UIClass::pendingModList) requests += request->modName == "LoginServerListMod";
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(CookieUtils::GetShortInt("ApplicationLogout_autoOpenServerList", -1), 0);
    EXPECT_EQ(CookieUtils::GetShortInt("autoClickLogin", -1), 0);
    EXPECT_TRUE(mod->CanClose(2));
    EXPECT_FALSE(mod->CanClose(1));
    EXPECT_EQ(mod->TryEscapeAndStop(false), 2);
}

}  // namespace
}  // namespace tez
