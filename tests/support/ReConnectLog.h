// The reconnection requests that reached the login manager during a test, read from its log
// line "LoginManager.ReConnect force=…": the `force` of each, in order.
#pragma once

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace tez::test {

inline std::vector<bool> ReConnectCalls(const LogCapture& log) {
    static const std::string kLine = "LoginManager.ReConnect force=";
    std::vector<bool> calls;
    for (const LoggedMessage& m : log.Messages()) {
        const auto at = m.message.find(kLine);
        if (at != std::string::npos) calls.push_back(m.message.compare(at + kLine.size(), 4, "true") == 0);
    }
    return calls;
}

}  // namespace tez::test
