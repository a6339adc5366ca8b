// libFuzzer target for the login-notice reply: any bytes go through the reply handler, which
// shows at most one message, and only for an object whose "result" is 0 and whose "msg" and
// "title" are texts when present. Nothing may crash or throw.
#include <cstdint>
#include <string>

#include "app/launch/RU3CommonFunc.h"
#include "fuzz/FuzzJsonInput.h"
#include "ui/framework/MessageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TezJson::JsonData reply{nullptr};
    const bool parsed = tez::fuzz::ParseInput(data, size, reply);
    tez::MessageManager::ResetForTests();
    tez::RU3CommonFunc::OnNoticeReply(false, std::string(reinterpret_cast<const char*>(data), size));
    const auto& shown = tez::MessageManager::shown;
    if (shown.size() > 1) tez::fuzz::Fail("more than one notice");
    if (shown.empty()) return 0;
    if (!parsed || !reply.IsObject() || !reply.ContainsKey("result") || reply["result"].ToDouble() != 0) {
        tez::fuzz::Fail("a notice for a reply without result 0");
    }
    if (reply.ContainsKey("msg") && shown[0].msg != reply["msg"].ToString())
        tez::fuzz::Fail("another text shown");
    return 0;
}
