// Shared set-up of the game-link tests: a stepped engine at 32 frames a second (frame times are
// exact in single precision, as the busy queue's delay sums need), fresh link and account state,
// and recorders of the clock re-anchoring, of events and of handler calls.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "net/ByteArray.h"
#include "net/Launch.h"
#include "net/LongCmdDispatchValue.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

// A push as the server sends it: the command, its two time stamps, then the values.
inline std::string PushText(
    const std::string& cmd, const std::string& values,
    const std::string& stamps = R"("timestamp":1700000000,"millisecond_timestamp":1700000000123)") {
    return R"({"cmd":")" + cmd + R"(",)" + stamps + R"(,"values":)" + values + "}";
}

// One call of a handler or one event, as the test saw it.
struct LinkCall {
    std::string name;  // the push or event name
    std::string area;
    std::string key;
    std::string value;  // the value's JSON text ("" for none)
};

class LinkTest : public ::testing::Test {
  protected:
    LinkTest() : engine(32) {
        Reset();
        LongConnection::reTimeSyns.Install([this](int64_t ts, int64_t ms) { clock.emplace_back(ts, ms); });
    }
    ~LinkTest() override { Reset(); }

    static void Reset() {
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        LongConnection::UnregisterCmdsForTests();
        Launch::ResetForTests();
        ByteArray::ResetForTests();
        AccountCls::ResetForTests();
        LoginManager::ResetForTests();
    }

    // Records every value of the push name as its handler.
    void Handle(const std::string& cmd) {
        LongConnection::RegisterCmd(cmd, [this](const std::string& c, const std::string& area,
                                                const std::string& key, const TezJson::JsonData& value) {
            calls.push_back({c, area, key, value ? value.ToJson() : ""});
            return true;
        });
    }
    // Records the event with its dispatch record (when it carries one).
    void Listen(const std::string& event) {
        listened.push_back(Notice::AddListener(event, NoticeCallback::Of<&LinkTest::OnEvent>(this), 0));
    }
    void OnEvent(const std::string& event, const std::any& data) {
        if (const auto* d = std::any_cast<LongCmdDispatchValue>(&data)) {
            events.push_back({event + (d->cmd == event ? "" : " cmd=" + d->cmd), d->area, d->key,
                              d->value ? d->value.ToJson() : ""});
        } else {
            events.push_back({event, "", "", data.has_value() ? "data" : ""});
        }
    }

    FreshEngine engine;
    LogCapture log;
    std::vector<std::pair<int64_t, int64_t>> clock;
    std::vector<LinkCall> calls;
    std::vector<LinkCall> events;
    std::vector<NoticeSubscription> listened;
};

inline bool operator==(const LinkCall& a, const LinkCall& b) {
    return a.name == b.name && a.area == b.area && a.key == b.key && a.value == b.value;
}
inline void PrintTo(const LinkCall& c, std::ostream* os) {
    *os << "{" << c.name << ", area=" << c.area << ", key=" << c.key << ", value=" << c.value << "}";
}

}  // namespace tez::test
