// The city summaries of the running missions: regrouping, group ranks, tip colours, change
// tests and order, and the special city lists.
#include "missions/MissCacheValue.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/Notice.h"
#include "missions/AreaMissions.h"
#include "missions/MissionCity.h"
#include "missions/MissionsRegistration.h"
#include "platform/assets/AssetCatalogue.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

constexpr const char* A = "P_Nor_Miss";

// The events of the regroup, with the city each one names.
struct Heard {
    std::vector<std::string> events;
    std::vector<NoticeSubscription> subs;
    // The callbacks are bound to this object's address, so a Heard has to stay where it was made
    // while it listens.
    Heard() {
        for (std::string_view e :
             {MissCacheEvent::MISS_VALUE_REFRESHED, MissCacheEvent::MISS_VALUE_REFRESHED_TEXT,
              MissCacheEvent::MISS_VALUE_REFRESHED_SHOW})
            subs.push_back(Notice::AddListener(e, NoticeCallback::Of<&Heard::On>(this), 0));
    }
    void On(const std::string& name, const std::any& data) {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // an event without a city is noted by its name alone.
        const std::string* city = std::any_cast<std::string>(&data);
        events.push_back(city != nullptr ? name + " " + *city : name);
    }
    // Empties the record as it returns it, so each expectation covers just the events since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class MissCacheValueTest : public test::MissionAndMapTablesTest {
  protected:
    MissCacheValueTest() {
        RegisterMissions();
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // Both cities use g1 and g2, which lets the tests compare ranks across cities. Only a1 has
        // "genIcon" and "genName", so only city cA can get a text list. t3 and loose have no
        // group, and t3 alone has a tip colour.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "a1": {"type": 0, "name": "a1", "actionType": 0, "city": "cA", "group": "g1", "groupIndex": 2,
                   "genIcon": ["g_guan"], "genName": "关羽", "ruleObj": {}},
            "a2": {"type": 0, "name": "a2", "actionType": 0, "city": "cA", "group": "g2", "ruleObj": {}},
            "b1": {"type": 0, "name": "b1", "actionType": 0, "city": "cB", "group": "g1", "ruleObj": {}},
            "b2": {"type": 0, "name": "b2", "actionType": 0, "city": "cB", "group": "g2", "ruleObj": {}},
            "t3": {"type": 0, "name": "t3", "actionType": 0, "city": "cT", "tipColor": 3, "ruleObj": {}},
            "loose": {"type": 0, "name": "l", "actionType": 0, "city": "cT", "ruleObj": {}}})"));
        RoleDataClass::Instance().Init();
        // The two missions of cT get no record here, so that city has no part in a regroup until a
        // test adds one.
        Records(R"({
            "a1": {"cfgMissId": "a1", "state": 1}, "a2": {"cfgMissId": "a2", "state": 1},
            "b1": {"cfgMissId": "b1", "state": 1}, "b2": {"cfgMissId": "b2", "state": 1}})");
        AreaMissions::Init();
    }
    // The asset root is shared by the whole program, so it goes back to the value savedRoot took
    // before the test body could change it.
    ~MissCacheValueTest() override { platform::AssetCatalogue::SetRoot(savedRoot); }
    static void Records(const std::string& json) {
        // An update merges: ids that are not named keep their records, so a test passes only the
        // missions it wants to change.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(json));
    }
    static std::vector<std::string> Ids(const MissCacheMissListValue& list) {
        // Cuts the list at len, because the vector may be longer and hold stale ids behind it.
        return {list.MIDs.begin(), list.MIDs.begin() + list.len};
    }
    // An asset folder whose common atlas holds the sprites named.
    void AtlasWith(const std::string& sprites) {
        std::filesystem::create_directories(assets.Path() + "/Image/UI/Public");
        // Opening the stream truncates the file, so a second call replaces the sprites of the
        // first instead of adding to them.
        std::ofstream(assets.Path() + "/Image/UI/Public/Common") << "texture Common.png\n" << sprites;
        platform::AssetCatalogue::SetRoot(assets.Path());
    }

    std::string savedRoot = platform::AssetCatalogue::Root();
    test::TempDir assets;
};

TEST_F(MissCacheValueTest, EveryCityRanksTheGroupsInOneCommonOrder) {
    AreaMissions::RefreshMissGroupsForce();
    for (const char* city : {"cA", "cB"}) {
        SCOPED_TRACE(city);
        const MissCacheValue* value = AreaMissions::GetCacheMissValue(city);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->city, city);
        ASSERT_EQ(value->missInfo->len, 2);
        EXPECT_EQ(value->missInfo->gpDicIndex[0], 0) << "g1";
        EXPECT_EQ(value->missInfo->gpDicIndex[1], 1) << "g2";
    }
    // The index counts only inside a group: a1 has index 2 and a2 has 0, yet a1 comes first
    // because g1 ranks before g2.
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cA")->missInfo->gpIndex[0], 2);
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cA")->missInfo->gpIndex[1], 0) << "no groupIndex";
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cX"), nullptr);
    // Only a1 has a general's icon and name for a card.
    EXPECT_EQ(Ids(*AreaMissions::GetCacheMissValue("cA")->textInfo), std::vector<std::string>{"a1"});
    EXPECT_EQ(Ids(*AreaMissions::GetCacheMissValue("cA")->showInfo), (std::vector<std::string>{"a1", "a2"}));

    // A mission without a group ranks under "".
    Records(R"({"loose": {"cfgMissId": "loose", "state": 1}})");
    AreaMissions::RefreshMissGroupsForce();
    // g1 and g2 took ranks 0 and 1 in the cities before, since their records are still running, so
    // the empty group is the third one seen.
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cT")->missInfo->gpDicIndex[0], 2);
    EXPECT_EQ(MissCacheMissListValue::gpPows.count(""), 1u);
}

TEST_F(MissCacheValueTest, RegroupsReportOnlyWhatChanged) {
    Heard heard;
    AreaMissions::RefreshMissGroups(nullptr, false);
    // Both summaries start empty. City cA fills its text list with a1 and its show list with a1
    // and a2, hence two events, Text first. City cB has no mission with a general's card, so its
    // text list goes from nothing to nothing and stays silent.
    EXPECT_EQ(heard.Take(),
              (std::vector<std::string>{"MISS_VALUE_REFRESHED_Text cA", "MISS_VALUE_REFRESHED_Show cA",
                                        "MISS_VALUE_REFRESHED_Show cB"}));
    AreaMissions::RefreshMissGroups(nullptr, false);
    EXPECT_TRUE(heard.Take().empty()) << "the same missions again";
    AreaMissions::RefreshMissGroups(nullptr, true);
    // The lists are the same as before, so no city reports; what is heard is the general event,
    // which carries no city.
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"MISS_VALUE_REFRESHED"});
    AreaMissions::RefreshMissGroupsForce();
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"MISS_VALUE_REFRESHED"});

    // City B's missions stop: it keeps its summary, reports once, then stays empty.
    Records(R"({"b1": {"cfgMissId": "b1", "state": 2, "finish_timestamp": 5},
                "b2": {"cfgMissId": "b2", "state": 3, "close_timestamp": 5}})");
    AreaMissions::RefreshMissGroups(nullptr, false);
    // The prepared list has 0 entries against 2 in use, so the lengths alone make it a change. In
    // the next regroup it is 0 against 0, and nothing is reported.
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"MISS_VALUE_REFRESHED_Show cB"});
    ASSERT_NE(AreaMissions::GetCacheMissValue("cB"), nullptr);
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cB")->missInfo->len, 0);
    AreaMissions::RefreshMissGroups(nullptr, false);
    EXPECT_TRUE(heard.Take().empty());

    // Logout gives the summaries back to the pool; the next login takes the latest one first.
    MissCacheValue* last = AreaMissions::GetCacheMissValue("cB");
    AreaMissions::Dispose();
    EXPECT_TRUE(AreaMissions::cityMissNumDict.empty());
    EXPECT_EQ(MissCacheValue::objCacheLen, 2);
    // City cB's summary was the last one given back, so it lies at the end of the free ones and is
    // taken first.
    EXPECT_EQ(MissCacheValue::GetObj(), last);
}

// The show lists reuse the records the regroup read in the same pass. A listener of one city's
// change that replaces the records must be seen by the next city of that same regroup, and a
// record changed between two regroups by the next one.
struct ReplaceRecordsOnShowOf {
    std::string city, records;
    // Declared after the two strings, so it is destroyed before them; the callback reads both.
    NoticeSubscription sub;
    ReplaceRecordsOnShowOf(std::string c, std::string r) : city(std::move(c)), records(std::move(r)) {
        sub = Notice::AddListener(MissCacheEvent::MISS_VALUE_REFRESHED_SHOW,
                                  NoticeCallback::Of<&ReplaceRecordsOnShowOf::On>(this), 0);
    }
    void On(const std::string&, const std::any& data) {
        const std::string* shown = std::any_cast<std::string>(&data);
        // An override drops the records it does not name, unlike the update in Records. Later Show
        // events name other cities and leave the records alone.
        if (shown != nullptr && *shown == city)
            RoleDataClass::Instance().DoRootChildOverride("nor_miss", test::Js(records));
    }
};

TEST_F(MissCacheValueTest, ShowListsSeeRecordsChangedBeforeAndDuringTheRegroup) {
    AreaMissions::RefreshMissGroups(nullptr, false);
    const auto shownIn = [](const char* city) {
        return Ids(*AreaMissions::GetCacheMissValue(city)->showInfo);
    };
    EXPECT_EQ(shownIn("cB"), (std::vector<std::string>{"b1", "b2"}));

    // Between two regroups: b2 is not to be shown before a time far ahead.
    Records(R"({"b2": {"cfgMissId": "b2", "state": 1, "ints": {"show_start_ts": {"value": 99999999999}}}})");
    AreaMissions::RefreshMissGroups(nullptr, false);
    EXPECT_EQ(shownIn("cB"), std::vector<std::string>{"b1"});

    // During one: a2 stops, so city A's show list changes first and its listener replaces every
    // record, b1 now waiting too.
    Records(R"({"a2": {"cfgMissId": "a2", "state": 2, "finish_timestamp": 5}})");
    const ReplaceRecordsOnShowOf replace("cA", R"({
        "a1": {"cfgMissId": "a1", "state": 1},
        "b1": {"cfgMissId": "b1", "state": 1, "ints": {"show_start_ts": {"value": 99999999999}}},
        "b2": {"cfgMissId": "b2", "state": 1}})");
    AreaMissions::RefreshMissGroups(nullptr, false);
    EXPECT_EQ(shownIn("cA"), std::vector<std::string>{"a1"});
    // The old records would give b1 here, as in the regroup before. Only the records put in by the
    // listener, where b1 waits and b2 no longer does, give b2, so this fails if cB reuses reads
    // from before the event.
    EXPECT_EQ(shownIn("cB"), std::vector<std::string>{"b2"});
}

TEST_F(MissCacheValueTest, ATipColourNeedsItsBubbleImage) {
    Records(R"({"t3": {"cfgMissId": "t3", "state": 1}})");
    EXPECT_EQ(MissCacheValue::GetTopColorAtlas(3), "Image/UI/Public/Common[icon_tishi3]");
    // The atlas exists but holds only the sprite for colour 1, so the look-up fails on the sprite
    // and not on a missing file.
    AtlasWith("sprite icon_tishi1 0 0 8 8\n");
    AreaMissions::RefreshMissGroupsForce();
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cT")->missInfo->tipColor[0], 0) << "no sprite for colour 3";

    // The answer is kept per path: the image added later is not seen in this run.
    AtlasWith("sprite icon_tishi3 0 0 8 8\n");
    AreaMissions::RefreshMissGroupsForce();
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cT")->missInfo->tipColor[0], 0);
    // Dropping the kept answers makes the next regroup ask for the path again, and the sprite is
    // there by now.
    MissCacheValue::cacheSpExistDict.clear();
    AreaMissions::RefreshMissGroupsForce();
    EXPECT_EQ(AreaMissions::GetCacheMissValue("cT")->missInfo->tipColor[0], 3);

    // Colours from 100 come from the basic table; none configured, or a path the catalogue
    // refuses, is no image.
    Install("basic", test::Js(R"({"ver": 1, "cityBubble": {"101": {"itemPath": "../outside"}}})"));
    // 100 is the first colour that is looked up in the table instead of the atlas, and the table
    // has an entry for 101 only.
    EXPECT_EQ(MissCacheValue::GetTopColorAtlas(100), "");
    EXPECT_EQ(MissCacheValue::GetTopColorAtlas(101), "../outside");
    EXPECT_FALSE(MissCacheValue::CaseBubbleResExist("", 100));
    EXPECT_FALSE(MissCacheValue::CaseBubbleResExist("../outside", 101));
}

TEST_F(MissCacheValueTest, ListsSortByGroupRankThenIndexAndCompareByMembership) {
    MissCacheMissListValue list;
    for (const char* id : {"x", "y", "z"}) list.AddMID(A, id, "c");
    // The table has none of these ids, so AddMID gave them all the same rank and index. The values
    // set here are what the sort works on; each array must keep its three entries.
    list.gpDicIndex = {1, 0, 0};
    list.gpIndex = {0, 2, 1};
    list.Sort();
    // As rank and index, x is (1, 0), y is (0, 2) and z is (0, 1). The first round swaps x with y,
    // then y with z, giving z, x, y; the second swaps x with y.
    EXPECT_EQ(list.MIDs, (std::vector<std::string>{"z", "y", "x"}));
    EXPECT_EQ(list.gpDicIndex, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(list.gpIndex, (std::vector<int>{1, 2, 0}));

    struct Case {
        const char* name;
        std::vector<const char*> pre;
        bool changed;
        int len;
    } cases[] = {
        {"A, B, C to A, B", {"A", "B"}, true, 2},
        {"A, B to B, A", {"B", "A"}, false, 2},
        {"B, A to A, C while C is stored beyond len", {"A", "C"}, true, 2},
        {"A, C to nothing", {}, true, 0},
        {"nothing to nothing", {}, false, 0},
    };
    MissCacheMissListValue shown;
    for (const char* id : {"A", "B", "C"}) shown.AddMID(A, id, "c");
    // The cases share one list and build on each other, so their order matters: each starts from
    // what the one before left in use. In the third, C is still stored in slot 2, but only the two
    // entries in use are searched, so it counts as new.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.ClearPre();
        for (const char* id : c.pre) shown.PreAddMID(A, id, "c");
        EXPECT_EQ(shown.SetFromPre(), c.changed);
        EXPECT_EQ(shown.len, c.len);
    }
    // After the first three ids no case writes more than two entries, so the third slot is never
    // overwritten.
    EXPECT_EQ(shown.MIDs[2], "C") << "stale entries stay";
}

TEST_F(MissCacheValueTest, SpecialCityLists) {
    CityKeyList& list = MissionCity::GetSpeicalCityKeyList("capNearA", false);
    EXPECT_TRUE(list.Active());
    EXPECT_EQ(list.Len(), 1);
    EXPECT_EQ(list.IndexOf("capNearA"), 0);
    list.Push("c1");
    list.Push("c2");
    // The special city and the two pushed keys fill three slots. A length of 2 leaves c2 stored
    // but out of use, and the search must not find it.
    list.len = 2;
    EXPECT_EQ(list.IndexOf("c1"), 1);
    EXPECT_EQ(list.IndexOf("c2"), -1) << "stored at Len";
    MissionCity::ClearSpeicalCityKeyList();
    EXPECT_EQ(list.IndexOf("capNearA"), -1) << "invalid";
    // Clearing marks the list invalid but keeps the object, so the reference taken at the start
    // can still be used. The next request fills that same object again, without the pushed keys.
    EXPECT_EQ(&MissionCity::GetSpeicalCityKeyList("capNearA", false), &list);
    EXPECT_EQ(list.Len(), 1) << "rebuilt to the special city alone";
    EXPECT_EQ(MissionCity::GetSpeicalCityKeyList("capNearA", true).IndexOf("c1"), -1);
    EXPECT_TRUE(MissionCity::IsMissionCityEqual(A, "a1", "cA"));
    EXPECT_FALSE(MissionCity::IsMissionCityEqual(A, "a1", "cB"));
    EXPECT_EQ(MissionCity::GetMirrorCityForCityKey("cA"), "cA");
}

}  // namespace
}  // namespace tez
