/*
 * Checks the envelope layer without a socket, by handing push texts straight to ReceiveCommand.
 * The fixture's Handle registers a recording handler and Listen a recording listener, so a value
 * shows up in calls or in events depending on whether its push name is in the command table; clock
 * records each stamp pair passed on. PushText wraps a values list in an envelope, with stamps
 * 1700000000 and 1700000000123 unless others are given. The tests of held pushes step the engine
 * by hand, which makes the waiting times exact.
 */
#include "net/LongConnection.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/CoreExceptions.h"
#include "net/LinkTestFixture.h"
#include "platform/frame/Engine.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using test::LinkCall;
using test::LinkTest;

TEST_F(LinkTest, ValuesReachTheirHandlerOrTheirListeners) {
    // The role the roleId cases are measured against. A value without a roleId is meant for any
    // role and passes.
    AccountCls::current_role_id = "1001";
    Handle("s2c_handled");
    Listen("s2c_build_comple");
    struct Case {
        const char* name;
        std::string cmd;
        std::string value;
        bool reaches;
        LinkCall seen;
    };
    // Missing or null fields arrive as empty text and numbers as their text. roleId is compared in
    // the same way, so 1001 and "1001" both match the current role.
    const Case cases[] = {
        {"everything given",
         "s2c_handled",
         R"({"area":"a1","key":"gens","value":{"x":1}})",
         true,
         {"s2c_handled", "a1", "gens", R"({"x":1})"}},
        {"nothing given", "s2c_handled", "{}", true, {"s2c_handled", "", "", ""}},
        {"a number area is its text",
         "s2c_handled",
         R"({"area":7,"value":2})",
         true,
         {"s2c_handled", "7", "", "2"}},
        {"a number role id is its text",
         "s2c_handled",
         R"({"roleId":1001,"value":true})",
         true,
         {"s2c_handled", "", "", "true"}},
        {"the current role as text",
         "s2c_handled",
         R"({"roleId":"1001"})",
         true,
         {"s2c_handled", "", "", ""}},
        {"another role is skipped", "s2c_handled", R"({"roleId":"1002","value":1})", false, {}},
        {"another role as a number", "s2c_handled", R"({"roleId":1002})", false, {}},
        {"a null value is none", "s2c_handled", R"({"value":null})", true, {"s2c_handled", "", "", ""}},
        {"no handler: the push's event",
         "s2c_build_comple",
         R"({"area":3,"key":"k","value":[1]})",
         true,
         {"s2c_build_comple", "3", "k", "[1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        events.clear();
        LongConnection::ReceiveCommand(test::PushText(c.cmd, "[" + c.value + "]"));
        // A registered push is looked for among the handler calls, any other among the bus events.
        const auto& seen = c.cmd == "s2c_handled" ? calls : events;
        if (c.reaches) {
            // Compares the whole list, so a value delivered twice fails as well.
            EXPECT_EQ(seen, std::vector<LinkCall>{c.seen});
        } else {
            EXPECT_TRUE(seen.empty());
        }
    }
}

TEST_F(LinkTest, ValuesRunInOrderAndAnEmptyListOnlyAnchorsTheClock) {
    Handle("s2c_handled");
    LongConnection::ReceiveCommand(test::PushText("s2c_handled", "[]"));
    EXPECT_TRUE(calls.empty());
    // The clock is anchored once per push, not once per value, so an empty list still counts.
    ASSERT_EQ(clock.size(), 1u);
    EXPECT_EQ(clock[0], std::make_pair(int64_t{1700000000}, int64_t{1700000000123}));

    LongConnection::ReceiveCommand(test::PushText("s2c_handled", R"([{"key":"a"},{"key":"b"},{"key":"c"}])"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].key + calls[1].key + calls[2].key, "abc");
}

TEST_F(LinkTest, WhatIsNoPushIsLoggedAndDroppedAndTheLinkGoesOn) {
    Handle("s2c_handled");
    struct Case {
        const char* name;
        std::string text;
        bool anchors;  // the clock still hears of it
    };
    // All but the last case fail in the envelope, before the clock is touched. In the last one the
    // envelope is sound, so the clock is anchored and the three values are then refused one by
    // one.
    const Case cases[] = {
        {"not JSON", "{\"cmd\":", false},
        {"an array", "[1,2]", false},
        {"no cmd", R"({"timestamp":1,"millisecond_timestamp":2,"values":[{}]})", false},
        {"a number cmd", R"({"cmd":5,"timestamp":1,"millisecond_timestamp":2,"values":[{}]})", false},
        {"no timestamp", test::PushText("s2c_handled", "[{}]", R"("millisecond_timestamp":2)"), false},
        {"no millisecond timestamp", test::PushText("s2c_handled", "[{}]", R"("timestamp":1)"), false},
        {"a text timestamp",
         test::PushText("s2c_handled", "[{}]", R"("timestamp":"1","millisecond_timestamp":2)"), false},
        {"no values", R"({"cmd":"s2c_handled","timestamp":1,"millisecond_timestamp":2})", false},
        {"values not a list", test::PushText("s2c_handled", R"({"key":"a"})"), false},
        {"a value not an object", test::PushText("s2c_handled", R"([5,"x",null])"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        clock.clear();
        log.Clear();
        LongConnection::ReceiveCommand(c.text);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(clock.size(), c.anchors ? 1u : 0u);
        EXPECT_GE(log.Count(LogType::Error), 1);
        // A good push after each bad one shows that the bad text left nothing behind that blocks
        // the next.
        LongConnection::ReceiveCommand(test::PushText("s2c_handled", R"([{"key":"after"}])"));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].key, "after");
    }
    log.Clear();
    // Empty text is the exception: it is ignored without an error line.
    LongConnection::ReceiveCommand("");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(LinkTest, TheMissingStampLineNamesThePushWithItsTokenMasked) {
    // The seconds stamp is missing, so the whole push is quoted in the error line. The count
    // proves that the line was written, and the next check that the token in it was masked.
    LongConnection::ReceiveCommand(R"({"cmd":"s2c_x","millisecond_timestamp":2,"values":[{"token":"abc"}]})");
    EXPECT_EQ(log.Count(LogType::Error, "返回数据结构错误，必须要有 timestamp millisecond_timestamp  js = "),
              1);
    EXPECT_FALSE(log.Contains("abc"));
}

TEST_F(LinkTest, AFailingHandlerOrListenerCostsOnlyItsValue) {
    // Throws for the middle key of three, before anything is recorded. The keys "a" and "b" must
    // still arrive, which shows that the exception is caught per value and not per push.
    LongConnection::RegisterCmd("s2c_throws",
                                [this](const std::string&, const std::string&, const std::string& key,
                                       const TezJson::JsonData&) -> bool {
                                    if (key == "bad") throw std::runtime_error("handler fault");
                                    calls.push_back({"s2c_throws", "", key, ""});
                                    return true;
                                });
    LongConnection::ReceiveCommand(
        test::PushText("s2c_throws", R"([{"key":"a"},{"key":"bad"},{"key":"b"}])"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].key, "b");
    EXPECT_EQ(log.Count(LogType::Error, "handler fault"), 1);

    // A listener that reads the value as the wrong kind.
    struct Reader {
        void On(const std::string&, const std::any& data) {
            // GetInt throws on the text "two" before push_back runs, so that value leaves no entry
            // and the list ends as 1, 3.
            read.push_back(std::any_cast<LongCmdDispatchValue>(data).value.GetInt());
        }
        std::vector<int> read;
    } reader;
    NoticeSubscription readerSub =
        Notice::AddListener("s2c_numbers", NoticeCallback::Of<&Reader::On>(&reader), 0);
    LongConnection::ReceiveCommand(
        test::PushText("s2c_numbers", R"([{"value":1},{"value":"two"},{"value":3}])"));
    EXPECT_EQ(reader.read, (std::vector<int>{1, 3}));
    // The reader lives on this test's stack, so its listener must not outlast it.
    Notice::RemoveListener("s2c_numbers", NoticeCallback::Of<&Reader::On>(&reader));
}

TEST_F(LinkTest, HeldPushesReplayOnePerTickWithTheirWaitAdded) {
    Handle("s2c_held");
    Handle("s2c_role_id_login");
    // From here pushes are queued, except the login answers, which the login itself is waiting
    // for.
    LongConnection::busy = true;
    LongConnection::ReceiveCommand(test::PushText("s2c_held", R"([{"key":"first"}])"));
    LongConnection::ReceiveCommand(test::PushText("s2c_held", R"([{"key":"second"}])"));
    // The login answer passes the queue.
    LongConnection::ReceiveCommand(test::PushText("s2c_role_id_login", R"([{"key":"login"}])"));
    ASSERT_EQ(calls, (std::vector<LinkCall>{{"s2c_role_id_login", "", "login", ""}}));
    EXPECT_EQ(LongConnection::busyListLen, 2);

    Engine::StepSeconds(2.5);  // still busy: nothing replays
    EXPECT_EQ(calls.size(), 1u);
    LongConnection::busy = false;
    // Drops the login answer's stamp, so the single entry checked below is that of the first
    // replay.
    clock.clear();
    // Released, but held pushes remain: a new push waits behind them.
    LongConnection::ReceiveCommand(test::PushText("s2c_held", R"([{"key":"third"}])"));
    EXPECT_EQ(calls.size(), 1u);

    // One frame replays one push. The second and the third each need a frame of their own, in the
    // order of arrival, although the third came after busy was cleared.
    Engine::Step();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].key, "first");
    ASSERT_EQ(clock.size(), 1u);
    // Held 2.5 s and a frame (1/32 s): the seconds truncate, the milliseconds too.
    EXPECT_EQ(clock[0], std::make_pair(int64_t{1700000000 + 2}, int64_t{1700000000123 + 2531}));
    Engine::Step();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].key, "second");
    Engine::Step();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].key, "third");
    // A further frame with nothing left to replay, after which the queue must count as empty.
    Engine::Step();
    EXPECT_EQ(LongConnection::busyListLen, 0);
    EXPECT_FALSE(LongConnection::HasHeldPushes());
    // Nothing held: at once.
    LongConnection::ReceiveCommand(test::PushText("s2c_held", R"([{"key":"fourth"}])"));
    // No frame has run since the push came in, so it was handled directly and not queued.
    ASSERT_EQ(calls.size(), 5u);
    // The queue's slots are kept for reuse.
    EXPECT_EQ(LongConnection::busyList.size(), 3u);
}

TEST_F(LinkTest, AHeldPushReplayedTwoAndAHalfSecondsLaterGainsTwoSecondsAnd2500Ms) {
    Handle("s2c_held");
    LongConnection::Init();
    LongConnection::busy = true;
    // Queued between frames and replayed in the frame 2.5 s on: the wait is 2.5 s exactly.
    LongConnection::ReceiveCommand(test::PushText("s2c_held", "[{}]"));
    // Released before any frame has run, so the very next frame replays the push. In the test
    // above an extra frame ran after the release, which is where its additional 31 ms come from.
    LongConnection::busy = false;
    Engine::StepSeconds(2.5);
    ASSERT_EQ(clock.size(), 1u);
    // The half second is lost in the seconds, 1700000000 + 2, but kept in the milliseconds,
    // 1700000000123 + 2500.
    EXPECT_EQ(clock[0], std::make_pair(int64_t{1700000002}, int64_t{1700000002623}));
}

TEST_F(LinkTest, TheCommandTableIsStrict) {
    Handle("s2c_once");
    // A second registration throws instead of replacing the handler, so two handlers claiming one
    // push name are noticed at start-up.
    EXPECT_THROW(Handle("s2c_once"), InvalidOperationException);
    // An empty handler is refused on registration, so a pointer returned by GetCmd leads to
    // something callable.
    EXPECT_THROW(LongConnection::RegisterCmd("s2c_empty", nullptr), InvalidOperationException);
    EXPECT_NE(LongConnection::GetCmd("s2c_once"), nullptr);
    EXPECT_EQ(LongConnection::GetCmd("s2c_other"), nullptr);
    // The name need not be equal: a longer name that starts with a login answer's name also passes
    // the queue, while an ordinary data push does not.
    EXPECT_TRUE(LongConnection::CaseSuperCommand("s2c_role_id_login_extra"));
    EXPECT_FALSE(LongConnection::CaseSuperCommand("s2c_rid_main_dt_update"));
}

}  // namespace
}  // namespace tez
