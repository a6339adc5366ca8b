/*
 * Checks the info object of each mail operation against the literal text expected on the wire. The
 * command is the same in all rows, so "cmdType" and the argument keys are what tell them apart.
 */
#include "net/requests/ReqMail.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

// The spellings are mixed on purpose: the last three rows expect "MAILCMD_" and the others
// "MAIL_CMD_". The "MailGet since" row uses 1700000000123, which is beyond the 32-bit limit of
// 2147483647 and so shows that the time is sent as a 64-bit integer.
TEST_F(RequestLink, ReqMailCommandTypesAsTheServerSpellsThem) {
    const Sent rows[] = {
        {"MailGet", [] { ReqMail::MailGet(); }, {Env("c2s_mail_cmd", R"({"cmdType":"MAIL_CMD_GET"})")}},
        {"MailGet since",
         [] { ReqMail::MailGet(int64_t{1700000000123}); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAIL_CMD_GET_LAST","lastSysTime":1700000000123})")}},
        {"MailRead",
         [] { ReqMail::MailRead("mk1", 0); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAIL_CMD_READ","mailKey":"mk1","clearTime":0})")}},
        {"MailReward",
         [] { ReqMail::MailReward("mk2"); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAIL_CMD_REWARD","mailKey":"mk2"})")}},
        {"MailDelete",
         [] { ReqMail::MailDelete("mk3"); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAIL_CMD_DELETE","mailKey":"mk3"})")}},
        {"MailReadOneKey",
         [] { ReqMail::MailReadOneKey(0); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAIL_CMD_ONEKEY_READ_TYPE","clientType":0})")}},
        {"MailRewardOneKey",
         [] { ReqMail::MailRewardOneKey(2); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAIL_CMD_ONEKEY_REWARD_TYPE","clientType":2})")}},
        {"MailReadDel",
         [] { ReqMail::MailReadDel(1); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAILCMD_ONEKEY_READ_DEL","clientType":1})")}},
        {"MailWarData",
         [] { ReqMail::MailWarData("war_9"); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAILCMD_WARDATA","mailWarKey":"war_9"})")}},
        {"MailWarDataWrold",
         [] { ReqMail::MailWarDataWrold("mk4"); },
         {Env("c2s_mail_cmd", R"({"cmdType":"MAILCMD_WARDATA_WORLD","mailKey":"mk4"})")}},
    };
    // Neighbouring rows carry different keys, so one left from the row before would show.
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
