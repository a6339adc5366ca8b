#include "net/requests/ReqChat.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqChatRelaysALine) {
    const Sent rows[] = {
        {"SendMsgKuafu",
         [] { ReqChat::SendMsgKuafu("flag_99", "天下\n\"大乱\"", "1001"); },
         {Env("c2s_chat_send", R"({"roomId":"flag_99","msg":"天下\n\"大乱\"","userId":"1001"})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
