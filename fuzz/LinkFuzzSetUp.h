// Shared by the game-link fuzz targets: the handlers and a listener of every catalogue name
// installed once, logging off, a manual clock; and the check that a good push still routes.
#pragma once

#include <any>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/LogLevel.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "login/base/AccountCls.h"
#include "net/CmdType.h"
#include "net/LongConnection.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "platform/frame/Engine.h"

namespace tez::fuzz {

inline int routed = 0;

inline void CountRouted(const std::string&, const std::any&) {
    ++routed;
}

inline void SetUpLink() {
    static bool done = false;
    if (done) return;
    done = true;
    Logger::currentLogLevels = LogLevel::NONE;
    platform::Engine::UseManualClock();
    AccountCls::current_role_id = "1001";
    RegisterNetHandlers();
    // Kept for the process: a subscription ends its listening when it goes.
    static std::vector<NoticeSubscription> listening;
    for (std::string_view name : CmdType::All()) {
        listening.push_back(Notice::AddListener(name, NoticeCallback::Of<&CountRouted>(), 0));
    }
    listening.push_back(Notice::AddListener("s2c_fuzz_check", NoticeCallback::Of<&CountRouted>(), 0));
}

inline void CheckLinkStillRoutes() {
    const int before = routed;
    LongConnection::ReceiveCommand(
        R"({"cmd":"s2c_fuzz_check","timestamp":1,"millisecond_timestamp":2,"values":[{"value":1}]})");
    platform::Engine::Step();
    if (routed == before && !LongConnection::HasHeldPushes()) std::abort();
}

}  // namespace tez::fuzz
