/*
 * Golden-table tests of the server-data requests, compared as exact text with what the loopback
 * peer received, key order included. The first table pins the reversed key list and how the login
 * flag is sent as a number; the second pins that the data system's own request needs
 * RegisterNetRequests first.
 */
#include "net/requests/ReqSrvGameMainDt.h"

#include <gtest/gtest.h>

#include "net/requests/NetRequestsRegistration.h"
#include "net/requests/RequestTestFixture.h"
#include "roledata/SrvGameDtSystem.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqSrvGameMainDtKeysInReverseOrder) {
    const Sent rows[] = {
        {"ReqSrvMainDataList",
         [] {
             // Given as world, boss, rank and expected as rank, boss, world; the false flag
             // arrives as 0.
             ReqSrvGameMainDt::ReqSrvMainDataList({"world", "boss", "rank"}, false);
         },
         {Env("c2s_srv_game_main_dt_get",
              R"({"actType":0,"dataKeys":["rank","boss","world"],"loginGetData":0})")}},
        {"ReqSrvMainData",
         [] { ReqSrvGameMainDt::ReqSrvMainData("boss"); },
         {Env("c2s_srv_game_main_dt_get", R"({"actType":0,"dataKeys":["boss"],"loginGetData":0})")}},
        // The login list of this client holds no key.
        {"ReqLoginSrvMainDataList",
         [] { ReqSrvGameMainDt::ReqLoginSrvMainDataList(); },
         {Env("c2s_srv_game_main_dt_get", R"({"actType":0,"dataKeys":[],"loginGetData":1})")}},
    };
    ExpectSent(rows);
}

// The server-data system sends through the request layer once it is registered.
TEST_F(RequestLink, TheServerDataRequestGoesOutOnceRegistered) {
    // Row order matters: the first row needs the registration still undone, and the second row's
    // call makes it.
    const Sent rows[] = {
        {"before the registration", [] { SrvGameDtSystem::PrepareSrvGameMainInitData(); }, {}},
        {"after it",
         [] {
             RegisterNetRequests();
             SrvGameDtSystem::PrepareSrvGameMainInitData();
         },
         {Env("c2s_srv_game_main_dt_get", R"({"actType":0,"dataKeys":[],"loginGetData":1})")}},
    };
    ExpectSent(rows);
    // One warning for both rows: the second call must not add another.
    EXPECT_EQ(log.Count(platform::LogType::Warning, "no game connection to send c2s_srv_game_main_dt_get"),
              1);
}

}  // namespace
}  // namespace tez
