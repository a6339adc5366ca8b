/*
 * Drives the service and SrvWorld through real Notice events and checks the state they leave
 * behind. The login tests raise the push as the game link would, the override test records each
 * raised path, and the request test replaces the send hook to see the command text. The fixture
 * resets the clock around each test, and expected times are computed from two fixed server-local
 * moments.
 */
#include "roledata/SrvGameDtSystem.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/GameTime.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "net/LongCmdDispatchValue.h"
#include "roledata/SrvWorld.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// 2023-11-15 06:13:20 server-local (UTC+8), a Wednesday: the engine clock's start.
constexpr int64_t kNow = 1'700'000'000;
// Server-local midnight that starts 2023-11-16.
constexpr int64_t kNextMidnight = 1'700'064'000;

// The recorder is a plain function and cannot capture, so the paths live in a function-local
// static. It outlasts a test, which is why the test that uses it clears it first.
std::vector<std::vector<std::string>>& RaisedPaths() {
    static std::vector<std::vector<std::string>> paths;
    return paths;
}
void RecordPath(const std::string&, const std::any& data) {
    // The cast needs the exact type and throws std::bad_any_cast otherwise, so this also checks
    // that the event carries a vector of strings.
    RaisedPaths().push_back(std::any_cast<std::vector<std::string>>(data));
}

class SrvGameDtSystemTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() { GameTime::ResetForTests(); }
    // As the game link raises the push, which no handler takes: the value in its dispatch record.
    static void LoginExtra(const char* json) {
        Notice::DispatchEvent(SrvWorld::LOGIN_EXTRA_EVENT,
                              std::any(LongCmdDispatchValue{JsonMapper::ToObject(json), "", "",
                                                            std::string(SrvWorld::LOGIN_EXTRA_EVENT)}));
    }

    FreshEngine engine;
};

// Walks through the states in order: before the start a push changes nothing, while running each
// push replaces both times, and after Dispose the last values stay.
TEST_F(SrvGameDtSystemTest, TheWorldListensToLoginsOnlyWhileTheSystemRuns) {
    LoginExtra(R"({"open_time":5})");
    EXPECT_EQ(SrvWorld::GetOpenTime(), 0);  // not started

    SrvGameDtSystem::Start();
    LoginExtra(R"({"open_time":1700000000,"debug_srv":1})");
    EXPECT_EQ(SrvWorld::GetOpenTime(), 1'700'000'000);
    EXPECT_EQ(SrvWorld::GetOpenTimeReal(), kNow);  // without its twin: now
    LoginExtra(R"({"open_time":1690000000,"open_timeReal":1680000000})");
    EXPECT_EQ(SrvWorld::GetOpenTime(), 1'690'000'000);
    EXPECT_EQ(SrvWorld::GetOpenTimeReal(), 1'680'000'000);
    // The real time is given here, yet only the null open_time falls back to the clock: each field
    // is defaulted by itself.
    LoginExtra(R"({"open_time":null,"open_timeReal":1680000000})");
    EXPECT_EQ(SrvWorld::GetOpenTime(), kNow);  // a null is no time either
    // Puts back a value that differs from the clock, so the ignored events below would show if
    // they altered it.
    LoginExtra(R"({"open_time":1690000000,"open_timeReal":1680000000})");

    LogCapture log;
    Notice::DispatchEvent(SrvWorld::LOGIN_EXTRA_EVENT, std::string("not json"));
    // Bare JSON without the dispatch record is refused as well. Its open_time of 3 is readable, so
    // accepting it would break the next check.
    Notice::DispatchEvent(SrvWorld::LOGIN_EXTRA_EVENT, JsonMapper::ToObject(R"({"open_time":3})"));
    EXPECT_EQ(SrvWorld::GetOpenTime(), 1'690'000'000);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "carries no push value record"), 2);

    SrvGameDtSystem::Dispose();
    LoginExtra(R"({"open_time":7})");
    EXPECT_EQ(SrvWorld::GetOpenTime(), 1'690'000'000);  // kept after the logout
    // A second Dispose must do nothing, as the running flag is already down.
    SrvGameDtSystem::Dispose();
    EXPECT_FALSE(SrvGameDtSystem::running);
}

// The world opens on Wednesday 15 November at 06:13:20, so the first midnight comes 64,000 seconds
// later and the day index steps there, not after 24 hours. The real opening is two days earlier,
// Monday 13 November, which makes each real day index larger by 2. Four days after the midnight of
// Thursday 16 is Monday 20: day 5, real day 7, and week 1.
TEST_F(SrvGameDtSystemTest, DayAndWeekIndexesCountServerLocalBoundaries) {
    SrvWorld::openTime = kNow;
    SrvWorld::openTimeReal = kNow - 2 * GameTime::DAY_SECONDS;
    struct Case {
        const char* name;
        int64_t ts;
        int day, dayReal, week;
    } cases[] = {
        {"opening moment", kNow, 0, 2, 0},
        {"last second of the opening day", kNextMidnight - 1, 0, 2, 0},
        {"next midnight", kNextMidnight, 1, 3, 0},
        {"next Monday", kNextMidnight + 4 * GameTime::DAY_SECONDS, 5, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SrvWorld::GetDayIndex(c.ts), c.day);
        EXPECT_EQ(SrvWorld::GetDayIndexReal(c.ts), c.dayReal);
        EXPECT_EQ(SrvWorld::GetWeakIndex(c.ts), c.week);
    }
    EXPECT_EQ(SrvWorld::GetDayIndex(), 0);
    // The real opening on Monday the 13th lies in the same Monday-based week as the present
    // Wednesday, so this is 0 although two days have passed.
    EXPECT_EQ(SrvWorld::GetWeakIndexReal(), 0);
}

// The writes build on one another: a fresh path, a replacement at the same path, a path through a
// value that is not an object, and an empty path. Each tree text is therefore the result of all
// writes before it.
TEST_F(SrvGameDtSystemTest, OverrideStoresACopyUnderThePathAndRaisesTheEvent) {
    std::vector<std::vector<std::string>>& raised = RaisedPaths();
    raised.clear();
    NoticeSubscription overrideSub =
        Notice::AddListener(SrvGameDtSystem::SRV_MAIN_DATA_OVERRIDE, NoticeCallback::Of<&RecordPath>(), 0);

    JsonData first = JsonMapper::ToObject(R"({"n":1})");
    SrvGameDtSystem::OverrideSrvMainDt({"a", "b"}, first);
    first.SetInt("n", 9);  // a copy was stored
    EXPECT_EQ(SrvGameDtSystem::TotalSrvGameData().ToJson(), R"({"a":{"b":{"n":1}}})");

    // This handle shares the stored node, so it can show what happens to the old object once the
    // tree no longer holds it.
    const JsonData held = SrvGameDtSystem::TotalSrvGameData()["a"]["b"];
    SrvGameDtSystem::OverrideSrvMainDt({"a", "b"}, JsonMapper::ToObject(R"([2])"));
    EXPECT_EQ(SrvGameDtSystem::TotalSrvGameData().ToJson(), R"({"a":{"b":[2]}})");
    EXPECT_EQ(held.Count(), 0);  // the old value emptied

    SrvGameDtSystem::OverrideSrvMainDt({"a", "b", "c"}, JsonData(3));  // through a non-object
    EXPECT_EQ(SrvGameDtSystem::TotalSrvGameData().ToJson(), R"({"a":{"b":{"c":3}}})");
    SrvGameDtSystem::OverrideSrvMainDt({}, JsonData(4));
    EXPECT_EQ(SrvGameDtSystem::TotalSrvGameData().ToJson(), R"({"a":{"b":{"c":3}}})");

    // The last entry is the empty path: it stored nothing but was still announced.
    const std::vector<std::vector<std::string>> paths{{"a", "b"}, {"a", "b"}, {"a", "b", "c"}, {}};
    EXPECT_EQ(raised, paths);
}

// Checks the request text on its own with two keys, then a full exchange for each of the two
// answers.
TEST_F(SrvGameDtSystemTest, TheServerDataRequestAndItsAnswers) {
    std::vector<std::string> sent;
    SrvGameDtSystem::putCommand.Install([&](std::string_view cmd, const JsonData& info) {
        sent.push_back(std::string(cmd) + info.ToJson());
    });
    EXPECT_TRUE(SrvGameDataKey::SRV_GAME_DATA_LIST.empty());
    EXPECT_EQ(SrvGameDtSystem::SrvGameMainDtInfo({"k1", "k2"}, false).ToJson(),
              R"({"actType":0,"dataKeys":["k2","k1"],"loginGetData":0})");

    struct Case {
        std::string_view answer;
        bool complete;
    } cases[] = {{SrvGameDtSystem::SRV_GAME_MAIN_DATA_GET_ERROR, false},
                 {SrvGameDtSystem::SRV_GAME_MAIN_DATA_GET_COMPLETE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        sent.clear();
        // An error answer does not lower the flag, so each round must start from false for its
        // result to mean anything.
        SrvGameDtSystem::ForceSetSrvInitDataUnComplete();
        SrvGameDtSystem::PrepareSrvGameMainInitData();
        EXPECT_EQ(sent, std::vector<std::string>{
                            R"(c2s_srv_game_main_dt_get{"actType":0,"dataKeys":[],"loginGetData":1})"});
        Notice::DispatchEvent(c.answer);
        EXPECT_EQ(SrvGameDtSystem::CaseSrvInitDataGetComplete(), c.complete);
        // Listening has ended: a later answer changes nothing.
        Notice::DispatchEvent(SrvGameDtSystem::SRV_GAME_MAIN_DATA_GET_COMPLETE);
        // The error round is the telling one: were the success listener still attached, the late
        // success event would turn the flag from false to true.
        EXPECT_EQ(SrvGameDtSystem::CaseSrvInitDataGetComplete(), c.complete);
    }
}

}  // namespace
}  // namespace tez::test
