// libFuzzer target for the app-information reply: any bytes go through the reply's parse and
// completeness check; an accepted reply names only https (or loopback) hosts. Nothing may crash
// or throw.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ApplicationConfigure.h"
#include "platform/frame/EngineLog.h"
#include "platform/net/UrlPolicy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        tez::platform::EngineLog::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TezJson::JsonData reply = tez::ApplicationConfigure::HandleAppInfo(text);
    if (tez::ApplicationConfigure::IsCompleteReply(reply)) {
        const TezJson::JsonData info = reply["initInfo"];
        if (!tez::platform::UrlPolicy::IsSecureOrLoopback(info["cfg_srv_host"].ToString())) std::abort();
    }
    return 0;
}
