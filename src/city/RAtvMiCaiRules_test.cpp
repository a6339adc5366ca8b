// The talent search's questions over the sample tables, as the world map's side buttons ask
// them through the inner city's registration: may the player search now (the search hours, the
// daily limit of the VIP level, the cooldown, each refusal with its notice), and the seconds of
// cooldown left.
#include "city/RAtvMiCaiRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "city/CityRegistration.h"
#include "city/base/RAtvMiCai.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/FlyUpText.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// Parses one sample table from the folder given by TEZ_SAMPLE_TABLES. Each call builds a new tree,
// so a test can edit its copy without changing what a later call returns.
JsonData SampleTable(const std::string& name) {
    std::ifstream in(std::string(TEZ_SAMPLE_TABLES) + "/" + name + ".json", std::ios::binary);
    return JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The rules read static stores, so the constructor fills the tables, role data and clock, and the
// destructor resets them to keep one test's state out of the next.
class RAtvMiCaiRulesTest : public ::testing::Test {
  protected:
    RAtvMiCaiRulesTest() {
        // the table store set up as the launcher does
        GameCFG::ResetForTests();
        for (const char* table : {"micai", "basic"}) GameCFG::SetConfigForTests(table, SampleTable(table));
        // The table name and the file name differ here: the texts are looked up under "language"
        // but come from language_ui.
        GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RoleDataClass::Instance().Init();
        // the server clock anchored now
        GameTime::srv_millisecond_timestamp_last = int64_t{1'800'000'000} * 1000;
        GameTime::realtimeSinceStartup_last = static_cast<float>(platform::Engine::RealtimeSinceStartup());
        // Read only after the clock is anchored, because the tests build their stamps and search
        // hours relative to this value.
        now = GameTime::GetTimestamp();
        RegisterCity();
    }
    ~RAtvMiCaiRulesTest() override {
        FlyUpText::ResetForTests();
        RoleDataClass::ResetForTests();
        LanguageCFG::ResetForTests();
        GameCFG::ResetForTests();
        GameTime::srv_millisecond_timestamp_last = 0;
        GameInfoBase::gameInfo.reset();
    }
    // Replaces role data under one root with parsed JSON, which lets a case set its counters and
    // stamps without a server message.
    static void Role(const std::string& root, const std::string& json) {
        RoleDataClass::Instance().DoRootChildOverride(root, JsonMapper::ToObject(json));
    }
    // The search hours as seconds after midnight.
    static void SearchHours(int64_t from, int64_t to) {
        // Starts from the sample file again, so only the hours differ from it and the cooldown and
        // daily limits stay as configured.
        JsonData micai = SampleTable("micai");
        micai["search"].SetJsonData("availableTime", JsonMapper::ToObject("[" + std::to_string(from) + "," +
                                                                          std::to_string(to) + "]"));
        GameCFG::SetConfigForTests("micai", micai);
    }
    int64_t now = 0;
};

// Runs each case against freshly set hours, counter and stamp, and asks through RAtvMiCai so that
// the installed hook is covered as well as the rule.
TEST_F(RAtvMiCaiRulesTest, ASearchIsRefusedOutsideItsHoursAtTheDailyLimitAndInTheCooldownWithItsNotice) {
    const int64_t sinceMidnight = now - GameTime::GetMidNightTimestamp();
    struct Case {
        const char* name;
        bool inHours;
        int searchesToday;
        int64_t lastSearchAgo;  // -1: never
        bool gold;
        bool allowed;
        std::string notice;  // the start of the refusal's notice; empty: none
    };
    // Each refused case fails one check alone, so its notice can only come from that check. The
    // search 31 minutes ago is 1860 seconds old, past the 1800 second cooldown; the one 60 seconds
    // ago still has 1740 to go.
    const Case cases[] = {
        {"nothing in the way", true, 0, -1, false, true, ""},
        {"a search long ago", true, 2, 31 * 60, false, true, ""},
        {"outside the search hours", false, 0, -1, false, false, "现在不是寻访的时间"},
        {"the VIP 0 limit of 3 reached", true, 3, -1, false, false, "今日寻访已达上限（3次）"},
        {"a minute into the 30 minutes' cooldown", true, 1, 60, false, false, "寻访冷却中，还需"},
        {"the guaranteed search, not built", true, 0, -1, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0 to 86399 covers every second of a day, so the case passes at any time of day. The
        // closed window opens 600 seconds after now, which puts the current second below its first
        // bound.
        if (c.inHours)
            SearchHours(0, 86399);
        else
            SearchHours(sinceMidnight + 600, sinceMidnight + 1200);
        Role("day_any", R"({"mc_search_times": {"value": )" + std::to_string(c.searchesToday) + "}}");
        // The day counter is stamped with now so that its searches count for the current day.
        Role("timestamps", R"({"day_any_timestamp": {"value": )" + std::to_string(now) + "}}");
        // Without a stamp GetSearchCD falls back to 0 as the last search time, which leaves no
        // cooldown.
        Role("ints", c.lastSearchAgo < 0 ? "{}"
                                         : R"({"mc_search_ts_v0": {"value": )" +
                                               std::to_string(now - c.lastSearchAgo) + "}}");
        // The notice list is static; entries left by the previous case would break the emptiness
        // and size checks below.
        FlyUpText::flyUpInfoList.clear();
        // Asked twice, first silently and then with notices: the flag may change what is shown but
        // not the answer.
        EXPECT_EQ(RAtvMiCai::CanSearch("", c.gold, false), c.allowed);
        EXPECT_TRUE(FlyUpText::flyUpInfoList.empty()) << "no notice without msgIfNot";
        EXPECT_EQ(RAtvMiCai::CanSearch("", c.gold, true), c.allowed);
        if (c.notice.empty()) {
            EXPECT_TRUE(FlyUpText::flyUpInfoList.empty());
        } else {
            // ASSERT stops here on a wrong size, before element 0 is read.
            ASSERT_EQ(FlyUpText::flyUpInfoList.size(), 1u);
            // Only the start is compared, since the cooldown notice goes on with the remaining
            // time.
            EXPECT_TRUE(FlyUpText::flyUpInfoList[0].flyUpStr.starts_with(c.notice))
                << FlyUpText::flyUpInfoList[0].flyUpStr;
        }
    }
}

TEST_F(RAtvMiCaiRulesTest, TheCooldownIsTheLastSearchPlusTheConfiguredMinutesMinusNow) {
    // The missing stamp counts as 0, so the sum is 1800 minus the present timestamp, far below 1.
    EXPECT_LT(RAtvMiCai::GetSearchCD(), 1) << "never searched";
    Role("ints", R"({"mc_search_ts_v0": {"value": )" + std::to_string(now - 60) + "}}");
    EXPECT_EQ(RAtvMiCai::GetSearchCD(), 30 * 60 - 60);
    // a table without a cooldown
    JsonData micai = SampleTable("micai");
    // With the key gone the cooldown length is 0, and the search 60 seconds ago yields about -60
    // instead of 1740.
    micai["search"].Remove("cd_minutes");
    GameCFG::SetConfigForTests("micai", micai);
    EXPECT_LT(RAtvMiCai::GetSearchCD(), 1);
    EXPECT_EQ(RAtvMiCai::GetVisitShowingCD(), 0) << "no visit waits";
}

}  // namespace
}  // namespace tez::test
