// The per-city mission summaries from a fixture role and table: the regroup files each running
// mission under its city, the show and card lists follow, a city's lists report a change once,
// and the card list sorts by group rank and index.
#include "missions/MissCacheValue.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/Notice.h"
#include "missions/AreaMissions.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"

namespace tez {
namespace {

using Names = std::vector<std::string>;

class MissCacheValueTest : public test::MissionAndMapTablesTest {
  protected:
    MissCacheValueTest() {
        ResetMissionsForTests();
        RegisterMissions();
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "a": {"type": 0, "name": "a", "group": "g1", "city": "c1", "tipColor": 3, "genIcon": ["g_a"],
                  "genName": "A", "actionType": 0, "ruleObj": {}},
            "b": {"type": 0, "name": "b", "group": "g2", "city": "c1", "actionType": 0, "ruleObj": {}},
            "c": {"type": 0, "name": "c", "group": "g2", "city": "c2", "genIcon": ["g_c"], "genName": "C",
                  "actionType": 0, "ruleObj": {}},
            "d": {"type": 0, "name": "d", "group": "g1", "city": "c2", "genIcon": ["g_d"], "genName": "D",
                  "actionType": 0, "ruleObj": {}},
            "done": {"type": 0, "name": "e", "city": "c3", "genIcon": ["g_e"], "genName": "E",
                     "actionType": 0, "ruleObj": {}}})"));
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({
            "a": {"cfgMissId": "a", "state": 1}, "b": {"cfgMissId": "b", "state": 1},
            "c": {"cfgMissId": "c", "state": 1}, "d": {"cfgMissId": "d", "state": 1},
            "done": {"cfgMissId": "done", "state": 2, "finish_timestamp": 10}})"));
        Notice::AddListener(MissCacheEvent::MISS_VALUE_REFRESHED_TEXT, onText, 0);
        Notice::AddListener(MissCacheEvent::MISS_VALUE_REFRESHED, onAll, 0);
    }
    ~MissCacheValueTest() override {
        Notice::RemoveListener(MissCacheEvent::MISS_VALUE_REFRESHED_TEXT, onText);
        Notice::RemoveListener(MissCacheEvent::MISS_VALUE_REFRESHED, onAll);
        MissCacheValue::cacheSpExistDict.clear();
        ResetMissionsForTests();
    }
    void OnText(const std::string&, const std::any& city) { texts.push_back(std::any_cast<std::string>(city)); }
    void OnAll(const std::string&, const std::any&) { ++alls; }
    static Names Ids(const MissCacheMissListValue& list) { return {list.MIDs.begin(), list.MIDs.begin() + list.len}; }

    NoticeCallback onText = NoticeCallback::Of<&MissCacheValueTest::OnText>(this);
    NoticeCallback onAll = NoticeCallback::Of<&MissCacheValueTest::OnAll>(this);
    Names texts;
    int alls = 0;
};

TEST_F(MissCacheValueTest, TheRegroupFilesRunningMissionsUnderTheirCitiesAndReportsAChangeOnce) {
    AreaMissions::RefreshMissGroups(true);
    const auto c1 = AreaMissions::GetCacheMissValue("c1");
    const auto c2 = AreaMissions::GetCacheMissValue("c2");
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(AreaMissions::GetCacheMissValue("c3"), nullptr) << "no running mission there";
    EXPECT_EQ(Ids(*c1->showInfo), (Names{"a", "b"}));
    EXPECT_EQ(Ids(*c1->textInfo), (Names{"a"})) << "b has no general to show";
    EXPECT_EQ(Ids(*c2->textInfo), (Names{"c", "d"}));
    // No bubble image for colour 3 in the fixture's catalogue: colour 0.
    EXPECT_EQ(c1->textInfo->tipColor[0], 0);
    // One group order for all cities: g1 then g2, as first seen.
    EXPECT_EQ(c2->textInfo->gpDicIndex[0], 1);
    EXPECT_EQ(c2->textInfo->gpDicIndex[1], 0);
    EXPECT_EQ(texts, (Names{"c1", "c2"}));
    EXPECT_EQ(alls, 1);

    texts.clear();
    AreaMissions::RefreshMissGroups(false);
    EXPECT_TRUE(texts.empty()) << "nothing changed";
    EXPECT_EQ(alls, 1);
    c2->textInfo->Sort();
    EXPECT_EQ(Ids(*c2->textInfo), (Names{"d", "c"}));

    // "a" ends: c1's card list empties once and its summary stays.
    RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({"a": {"state": 2, "finish_timestamp": 20}})"));
    AreaMissions::RefreshMissGroups(false);
    EXPECT_EQ(texts, (Names{"c1"}));
    EXPECT_EQ(AreaMissions::GetCacheMissValue("c1"), c1);
    EXPECT_EQ(c1->textInfo->len, 0);
}

TEST_F(MissCacheValueTest, TheCardListSortsByGroupRankThenIndex) {
    MissCacheMissListValue list;
    const std::vector<std::pair<int, int>> entries = {{1, 0}, {0, 2}, {0, 1}};
    for (const auto& [rank, index] : entries) {
        list.Areas.push_back("A");
        list.MIDs.push_back(std::to_string(rank) + "_" + std::to_string(index));
        list.Cities.push_back("c");
        list.tipColor.push_back(0);
        list.gpDicIndex.push_back(rank);
        list.gpIndex.push_back(index);
        ++list.len;
    }
    list.Sort();
    EXPECT_EQ(Ids(list), (Names{"0_1", "0_2", "1_0"}));
    EXPECT_EQ(MissCacheValue::GetTopColorAtlas(3), "Image/UI/Public/Common[icon_tishi3]");
    EXPECT_EQ(MissCacheValue::GetTopColorAtlas(100), "") << "no \"basic\" table here";
}

}  // namespace
}  // namespace tez
