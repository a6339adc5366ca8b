#include "login/LoginEnterBtnControl.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/CookieUtils.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "login/GameLoadingMod.h"
#include "login/LoginUiTestFixture.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

using Control = LoginEnterBtnControl;
using TezJson::JsonData;

// A server of the account record, with its status, tip and admission of new players.
std::string Server(int id, int status, const std::string& tip, bool newUsers) {
    return R"({"server_id":)" + std::to_string(id) + R"(,"server_name":"s)" + std::to_string(id) +
           R"(","ip":"h","port":9,"close_time":0,"open_time":100,"time_zone":8,"status":)" +
           std::to_string(status) + R"(,"tip":")" + tip + R"(","new_user_can_enter":)" +
           (newUsers ? "1" : "0") + "}";
}

class LoginEnterBtnControlTest : public test::LoginUiTest {
  protected:
    LoginEnterBtnControlTest() {
        Table("language", R"({"ver": 1, "srvList_get_srvList_info_error": "服务器信息出错",
            "srv_login_maintainace": "服务器维护中", "srv_login_permit_not": "服务器不再接纳新玩家"})");
        // Server 1 open, 2 in maintenance without a tip, 3 with one, 4 closed to new players; a
        // role on server 4.
        const std::string servers = Server(1, 1, "", true) + "," + Server(2, 4, "", true) + "," +
                                    Server(3, 4, "今晚八点开服", true) + "," + Server(4, 1, "", false);
        AccountCls::ResetData(TezJson::JsonMapper::ToObject(
                                  R"({"uid":"7","token":"1","server_list":{"servers":[)" + servers +
                                  R"(]},"role_list":{"roles":{"4004":{"role_id":4004,"server_id":4,)"
                                  R"("level":3,"role_name":"刘备军","icon":"","register_time":1}}}})"),
                              true);
        // Agreed on an earlier start.
        UserPrivacyControl::SetXieyi(true);
        object = platform::SceneObject::Create("entergameBtn");
        button = object->AddComponent<Control>();
    }
    ~LoginEnterBtnControlTest() override {
        button->StopLoginCor();
        if (GameLoadingMod::CaseLoading(Control::kKey)) GameLoadingMod::SetComplete(Control::kKey);
        platform::SceneObject::Destroy(object);
        AccountCls::Clear();
    }
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& shown : MessageManager::shown) texts.push_back(shown.msg);
        return texts;
    }

    platform::SceneObject* object = nullptr;
    Control* button = nullptr;
};

// The three checks of step 0, and an id the server map lacks, which is refused like none.
TEST_F(LoginEnterBtnControlTest, TheServerChecksRefuseWithTheirTextOrAdmit) {
    struct Case {
        const char* name;
        int server;
        const char* role;
        const char* box;  // empty: admitted
    };
    const Case cases[] = {
        {"no server", -1, "", "服务器信息出错"},
        {"a server the map lacks", 77, "", "服务器信息出错"},
        {"maintenance without a tip", 2, "", "服务器维护中"},
        {"maintenance with a tip", 3, "", "今晚八点开服"},
        {"closed to new players, no role", 4, "", "服务器不再接纳新玩家"},
        {"closed to new players, a role chosen", 4, "4004", ""},
        {"an open server", 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageManager::shown.clear();
        AccountCls::current_srv_index = c.server;
        AccountCls::current_role_id = c.role;
        button->TryLogin(false);
        if (*c.box != '\0') {
            ASSERT_EQ(Boxes(), std::vector<std::string>{c.box});
            EXPECT_EQ(MessageManager::shown[0].opener, Control::kKey);
            EXPECT_FALSE(button->IsRunning()) << "the sequence ends at the refusal";
            EXPECT_FALSE(GameLoadingMod::CaseLoading(Control::kKey)) << "no loading screen";
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_TRUE(button->IsRunning());
            EXPECT_EQ(button->nowStep, 0);
            EXPECT_EQ(button->currentSrvIndex, c.server);
            EXPECT_EQ(button->currentRoleID, c.role);
            EXPECT_TRUE(GameLoadingMod::CaseLoading(Control::kKey)) << "the loading screen under its key";
            button->StopLoginCor();
            GameLoadingMod::SetComplete(Control::kKey);
        }
    }
    // The first refusal's confirmation goes back to the account login; the others only tell.
    MessageManager::shown.clear();
    AccountCls::current_srv_index = -1;
    button->TryLogin(false);
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_TRUE(static_cast<bool>(MessageManager::shown[0].confirmFun));
}

// Step 1's short-scope values, and the role creation skipped for a chosen role.
TEST_F(LoginEnterBtnControlTest, AChosenRoleIsNotCreatedAndStepOneWritesTheShortValues) {
    AccountCls::current_srv_index = 4;
    AccountCls::current_role_id = "4004";
    EXPECT_FALSE(button->CreateNewRIDIfNull());
    EXPECT_TRUE(button->RIDCreateComplete);
    button->TryLogin(false);
    platform::Engine::Step();
    EXPECT_EQ(button->nowStep, 1);
    EXPECT_EQ(CookieUtils::GetShortString("last_login_accountId", std::string()).value_or(""), "7");
    EXPECT_EQ(CookieUtils::GetShortString("last_login_role_id", std::string()).value_or(""), "4004");
    EXPECT_EQ(CookieUtils::GetShortString("last_login_srv_id", std::string()).value_or(""), "4");
}

// A role created by the login manager comes as the event's text: a string as it is, JSON as its
// text, nothing as "null".
TEST_F(LoginEnterBtnControlTest, AnEventBodyIsTakenInItsTextForm) {
    struct Case {
        std::any body;
        const char* text;
    };
    const Case cases[] = {
        {std::any(std::string("5005")), "5005"}, {std::any(JsonData(6006)), "6006"}, {std::any(), "null"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        button->RIDCreateComplete = false;
        button->OnEvent("NEW_RID_CREATE_COMPLETE", c.body);
        EXPECT_TRUE(button->RIDCreateComplete);
        EXPECT_EQ(button->currentRoleID, c.text);
        EXPECT_EQ(AccountCls::current_role_id, c.text);
    }
}

// A failed role creation stores "null" as the last role and ends the attempt with its text.
TEST_F(LoginEnterBtnControlTest, AFailedRoleCreationStoresNullAndTellsItsText) {
    AccountCls::current_srv_index = 1;
    AccountCls::current_role_id.clear();
    button->TryLogin(false);
    button->AddCorEvt();
    MessageManager::shown.clear();
    button->OnEvent("NEW_RID_CREATE_ERROR", std::any(std::string("名字重复")));
    EXPECT_EQ(CookieUtils::GetLastLoginRoleID(), "null");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"名字重复"});
    EXPECT_FALSE(button->IsRunning());
    EXPECT_FALSE(button->corEvtExist);
    EXPECT_FALSE(GameLoadingMod::CaseLoading(Control::kKey));
}

// A button destroyed mid-way (its window closed by a logout) takes its attempt with it and leaves
// no loading screen up.
TEST_F(LoginEnterBtnControlTest, AButtonGoneMidWayEndsItsAttemptAndItsLoading) {
    AccountCls::current_srv_index = 1;
    AccountCls::current_role_id.clear();
    button->TryLogin(false);
    // Step 1: this fixture has no login server, so the role creation of step 2 would fail.
    platform::Engine::Step();
    ASSERT_EQ(button->nowStep, 1);
    ASSERT_TRUE(button->IsRunning());
    ASSERT_TRUE(GameLoadingMod::CaseLoading(Control::kKey));
    platform::SceneObject::Destroy(object);
    platform::Engine::Step();
    EXPECT_FALSE(GameLoadingMod::CaseLoading(Control::kKey));
    object = platform::SceneObject::Create("entergameBtn");
    button = object->AddComponent<Control>();
}

TEST_F(LoginEnterBtnControlTest, AWaitWithoutItsOwnLimitHasThirtySeconds) {
    const float now = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    EXPECT_FALSE(Control::CheckTimeOut(now - 29.5f, "test", 0));
    EXPECT_TRUE(Control::CheckTimeOut(now - 30.5f, "test", 0));
    EXPECT_FALSE(Control::CheckTimeOut(now - 9.5f, "test", 10));
    EXPECT_TRUE(Control::CheckTimeOut(now - 10.5f, "test", 10));
}

}  // namespace
}  // namespace tez
