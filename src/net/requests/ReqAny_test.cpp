#include "net/requests/ReqAny.h"

#include <gtest/gtest.h>

#include "app/FileDir.h"
#include "net/requests/RequestTestFixture.h"
#include "platform/io/AppPaths.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

// The settings store in a data folder of this test's own, so the marks start unset on every run.
class ReqAnyLink : public RequestLink {
  protected:
    ReqAnyLink() {
        platform::AppPaths::SetPersistentDataPath(data.Path());
        FileDir::ResetForTests();
    }
    ~ReqAnyLink() override {
        CookieUtils::ResetForTests();
        platform::AppPaths::SetPersistentDataPath(test::IsolatedFolders::DataPath());
        FileDir::ResetForTests();
    }
    test::TempDir data;
};

TEST_F(ReqAnyLink, ReqAnyReportsAnActionOncePerRoleUnlessDuplicate) {
    AccountCls::openid = "acc1";
    auto asRole = [](const char* roleId) { return [roleId] { AccountCls::current_role_id = roleId; }; };
    const Sent rows[] = {
        {"without a current server",
         [] { ReqAny::ReqAnyClientAction("guide_1", false); },
         {Env("c2s_any_client_action", R"({"actionKey":"guide_1","block":-1})")}},
        {"again for the same role", [] { ReqAny::ReqAnyClientAction("guide_1", false); }, {}},
        {"switch to role 1001", asRole("1001"), {}},
        {"for another role",
         [] { ReqAny::ReqAnyClientAction("guide_1", false); },
         {R"({"cmd":"c2s_any_client_action","role_id":1001,"info":{"actionKey":"guide_1","block":-1}})"}},
        {"with a current server",
         [] {
             AccountCls::servers[3] = SrvCls{.id = 3, .block = 2};
             AccountCls::current_srv_index = 3;
             ReqAny::ReqAnyClientAction("guide_2", false);
         },
         {R"({"cmd":"c2s_any_client_action","role_id":1001,"info":{"actionKey":"guide_2","block":2}})"}},
        // A duplicate neither reads the mark nor leaves one.
        {"duplicate of a reported action",
         [] { ReqAny::ReqAnyClientAction("guide_2", true); },
         {R"({"cmd":"c2s_any_client_action","role_id":1001,"info":{"actionKey":"guide_2","block":2}})"}},
        {"duplicate of a new action",
         [] { ReqAny::ReqAnyClientAction("guide_3", true); },
         {R"({"cmd":"c2s_any_client_action","role_id":1001,"info":{"actionKey":"guide_3","block":2}})"}},
        {"once after the duplicate",
         [] { ReqAny::ReqAnyClientAction("guide_3", false); },
         {R"({"cmd":"c2s_any_client_action","role_id":1001,"info":{"actionKey":"guide_3","block":2}})"}},
        {"ReqAnyGuideMod", [] { ReqAny::ReqAnyGuideMod("HireMod"); }, {}},
    };
    ExpectSent(rows);
    // The mark of a sent action is in the role's settings, under "actionKey" + the key.
    EXPECT_EQ(CookieUtils::GetRoleInt("actionKeyguide_3", 0), 1);
    AccountCls::current_role_id.clear();
    EXPECT_EQ(CookieUtils::GetRoleInt("actionKeyguide_1", 0), 1);
    EXPECT_EQ(CookieUtils::GetRoleInt("actionKeyguide_2", 0), 0);
}

}  // namespace
}  // namespace tez
