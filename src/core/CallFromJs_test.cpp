/*
 * Sends JSON texts through the bridge component and checks what arrives on the event bus and in
 * the log. The fixture subscribes one recorder to both event names, so a test sees the event type
 * along with its payload. The parsed message is shared static state that outlives a test, so the
 * tests compare against it only after a call of their own.
 */
#include "core/CallFromJs.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Notice.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using platform::LogType;
using platform::SceneObject;
using TezJson::JsonData;

// Records events in order of arrival. The cast throws if a payload is anything but a JsonData, so
// the payload type is checked as well.
struct Received {
    std::vector<std::pair<std::string, JsonData>> events;
    void On(const std::string& eventType, const std::any& data) {
        events.emplace_back(eventType, std::any_cast<JsonData>(data));
    }
};

class CallFromJsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bridge = SceneObject::Create("CallFromJs")->AddComponent<CallFromJs>();
        for (auto name : {CallFromJs::HANDLER_DATA, CallFromJs::QUERY_VARIABLE}) {
            subs.push_back(Notice::AddListener(name, NoticeCallback::Of<&Received::On>(&received), 0));
        }
    }
    test::LogCapture capture;
    // Declared before the subscriptions, and therefore destroyed after them, because the callbacks
    // hold its address.
    Received received;
    std::vector<NoticeSubscription> subs;
    CallFromJs* bridge = nullptr;
};

TEST_F(CallFromJsTest, DispatchesByTypeName) {
    struct Case {
        const char* message;
        const char* event;  // nullptr: nothing dispatched
    };
    const Case cases[] = {
        {R"({"typeName":"queryVariable","name":"lang"})", "query_variable"},
        {R"({"typeName":"handlerData","v":[1,2]})", "handler_data"},
        {R"({"typeName":"somethingElse"})", nullptr},
        {R"({"name":"no type"})", nullptr},
        {R"({"typeName":5})", nullptr},
        {R"([1,2,3])", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The recorder gathers across calls, so each case starts from an empty list.
        received.events.clear();
        bridge->JSCallGame(c.message);
        if (c.event == nullptr) {
            EXPECT_TRUE(received.events.empty());
            continue;
        }
        ASSERT_EQ(received.events.size(), 1u);
        EXPECT_EQ(received.events[0].first, c.event);
        EXPECT_EQ(received.events[0].second, CallFromJs::handleData);  // the whole parsed message
        // Compared as text, which is why the messages are written without spaces.
        EXPECT_EQ(received.events[0].second.ToJson(), c.message);
    }
}

TEST_F(CallFromJsTest, BadMessagesAndLogging) {
    bridge->JSCallGame(R"({"typeName":"handlerData","token":"s3cr3t-value"})");
    // Taken after a good message, to show that the two bad calls below leave the stored one in
    // place.
    const JsonData kept = CallFromJs::handleData;
    received.events.clear();

    bridge->JSCallGame("");
    bridge->JSCallGame("{\"typeName\":");
    EXPECT_TRUE(received.events.empty());  // the previous message is not dispatched again
    EXPECT_EQ(CallFromJs::handleData, kept);
    // Only the truncated text is logged as an error; the empty one returns before parsing.
    EXPECT_EQ(capture.Count(LogType::Error, "JSCallGame: the message is not JSON"), 1);

    EXPECT_EQ(capture.Count(LogType::Log, "JSCallGame: typeName handlerData"), 1);
    for (const auto& m : capture.Messages())
        EXPECT_EQ(m.message.find("s3cr3t"), std::string::npos) << m.message;
}

}  // namespace
}  // namespace tez
