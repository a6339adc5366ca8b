// The resource-point services over the sample chapter, tables and role, through the real
// registrations of the configuration and the world map: the city cache as the game link's pushes
// fill and change it, the counts, the attack checks, the commands each operation sends (or not)
// to the loopback peer, and the output and count texts over the role's points.
#include "worldmap/base/RCityResPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/ResPointCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/json/JsonMapper.h"
#include "net/requests/RequestTestFixture.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RwdPm.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/FileText.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/RResPoints.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// In seconds: SetUp multiplies it by 1000 for the game clock, while records and team times use it
// as it is.
constexpr int64_t kNow = 1'767'300'000;
constexpr const char* kWood0 = "rp_root0_c_zhuojun_wood_lv0_i0";

// Parses the file again on each call, so a test can alter its copy, as the output test does with
// "basic", without touching another's.
JsonData SampleTable(const std::string& name) {
    return JsonMapper::ToObject(test::ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json"));
}

// The envelope of a command of the sample role.
std::string Cmd(const std::string& cmd, const std::string& info) {
    // The info goes in unquoted, so callers pass a finished JSON object. The role id is the number
    // 1001, matching the current_role_id set in SetUp.
    return R"({"cmd":")" + cmd + R"(","role_id":1001,"info":)" + info + "}";
}

// Every test starts from the same sample state: SetUp clears the process-wide services, registers
// the handlers, loads tables and role, then starts the city cache. Tests then feed the services
// through Push and RoleRoot and read the results from the recorded boxes, the waiting notices and
// the heard list.
class ResPointsTest : public test::RequestLink {
  protected:
    // Taken before a SetUp raises creatTime, so that TearDown can put the original spacing back
    // for other tests in the process.
    static inline const float kNoticeSpacing = FlyUpText::creatTime;
    void SetUp() override {
        RequestLink::SetUp();
        // The services are singletons and statics, so whatever an earlier test left is cleared
        // before anything is registered or loaded.
        Reset();
        AccountCls::current_role_id = "1001";
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        // The clock is set in milliseconds. Garrison times such as kNow + 60 lie ahead of it and
        // record times such as kNow - 10 behind it.
        GameTime::ReTimeSyns(0, kNow * 1000);
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"allMapInfo", "mapListConfig", "basic", "postwar", "genCon"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
        GameCFG::SetConfigForTests("rwdListCon", SampleTable("rwdListCon_role"));
        GameCFG::SetConfigForTests("barriers", SampleTable("barriers_child_root0"));
        const JsonData role =
            JsonMapper::ToObject(test::ReadFileText(std::string(TEZ_SAMPLE_STANDIN) + "/role.json"));
        RoleDataClass::Instance().Init();
        // Only these three roots of the sample role are loaded. Others, such as "materials", stay
        // out until a test sets them, which is why the last test can begin without books.
        for (const char* root : {"map_info", "armys", "resPoints"})
            RoleDataClass::Instance().DoRootChildOverride(root, role["data"][root]);
        MessageManager::recordShown = true;
        // No notice template here: a notice put on screen would lose its text, so they all wait.
        FlyUpText::creatTime = 1e9f;
        // The cache must be listening before a test pushes anything; after Dispose the same pushes
        // leave it empty.
        RCityResPoints::instance().Start();
        // Subscribed for every test, so refresh events also pile up in heard where a test does not
        // look at them.
        refSub = Notice::AddListener(RCityResPoints::EVT_GetCity_Ref_K_Obj, onRef, 0);
    }
    void TearDown() override {
        FlyUpText::creatTime = kNoticeSpacing;
        Reset();
        RequestLink::TearDown();
    }
    // Runs at both ends of a test. It also empties the recorded boxes and waiting notices, so
    // counts such as shown.size() start from zero.
    static void Reset() {
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        FlyUpText::ResetForTests();
        MessageManager::ResetForTests();
        // The boxes the operations show are windows opening.
        UIClass::ResetForTests();
        RoleDataClass::ResetForTests();
        GameTime::ResetForTests();
        AccountCls::current_role_id.clear();
        GameInfoBase::gameInfo.reset();
    }
    static RCityResPoints& City() { return RCityResPoints::instance(); }
    // The role's own points, from the role data; City() answers from the pushed cache. The two can
    // disagree, and the cap test relies on that.
    static RResPoints& Own() { return RResPoints::instance(); }
    // A push of the game server with that value, through the game link's dispatch.
    static void Push(const std::string& cmd, const std::string& value) {
        // The value is inserted as raw JSON. Listeners have run by the time this returns, so tests
        // check the cache and the heard list straight after it.
        LongConnection::ReceiveCommand(test::PushText(cmd, R"([{"area":1,"key":"","value":)" + value + "}]"));
    }
    // Builds one point's record; owner 0 stands for a free point. The time lies ten seconds behind
    // the test clock, and the first test expects such an occupation to be complete.
    static std::string Record(const std::string& city, const std::string& id, int lv, int64_t owner) {
        return R"({"role_id":)" + std::to_string(owner) + R"(,"t":)" + std::to_string(kNow - 10) +
               R"(,"city":")" + city + R"(","id":")" + id + R"(","lv":)" + std::to_string(lv) + "}";
    }
    // The first city's points: two of the player, one of another lord, one free.
    static void CacheZhuojun() {
        // Four records, three of them owned and two of those the player's. Two wood points at
        // level 0 also put the player exactly at the city's limit of 2, which the attack tests
        // build on.
        Push("s2c_resPoint_get_info",
             R"({"city":"c_zhuojun","rps":{"rp_root0_c_zhuojun_wood_lv0_i0":)" +
                 Record("c_zhuojun", "wood", 0, 1001) + R"(,"rp_root0_c_zhuojun_wood_lv0_i1":)" +
                 Record("c_zhuojun", "wood", 0, 1001) + R"(,"rp_root0_c_zhuojun_iron_lv0_i0":)" +
                 Record("c_zhuojun", "iron", 0, 9001) + R"(,"rp_root0_c_zhuojun_copper_lv0_i0":)" +
                 Record("c_zhuojun", "copper", 0, 0) + "}}");
    }
    // Merges into the root instead of replacing it: new keys join the sample role's points, and a
    // null value removes its key. DoRootChildOverride is used where the old content has to go.
    static void RoleRoot(const std::string& key, const std::string& json) {
        RoleDataClass::Instance().DoRootChildUpdate(key, JsonMapper::ToObject(json));
    }
    // Team 0 garrisons the sample wood point until a minute from now.
    static void GarrisonWood() {
        // The team's state alone does not say which point it holds. That comes from the "strings"
        // root, whose stateObj value is itself JSON text, hence the escaped quotes; its "K" has to
        // equal the point's key.
        RoleRoot("armys", R"({"team0":{"state":3,"working_time":)" + std::to_string(kNow + 60) + "}}");
        RoleDataClass::Instance().DoRootChildOverride(
            "strings",
            JsonMapper::ToObject(
                R"({"ft_0_state_ext_stateObj":{"value":"{\"K\":\"rp_root0_c_zhuojun_wood_lv0_i0\"}"},
                "ft_0_state_ext_id":{"value":"wood"}})"));
    }
    // Copies the waiting notices in order without removing them, so a test calls FlyUpText::Clear
    // between two phases it wants to check apart.
    static std::vector<std::string> FlyUps() {
        std::vector<std::string> texts;
        for (const auto& info : FlyUpText::flyUpInfoList) texts.push_back(info.flyUpStr);
        return texts;
    }

    // Queries the cache while the event is still running, so the text noted shows what a listener
    // would find then. A removed point gives "<key> absent", a held one "<key> cached owned".
    void OnRef(const std::string&, const std::any& data) {
        const auto* record = std::any_cast<JsonData>(&data);
        ASSERT_NE(record, nullptr);
        const std::string key = (*record)["K"].ToText();
        heard.push_back(key + (City().GetRpObj(key) ? " cached" : " absent") +
                        (City().CaseRpHasOwner(key) ? " owned" : ""));
    }
    // Data of another type leaves answered null, which the test's ASSERT_TRUE(answered) then
    // catches.
    void OnCity(const std::string&, const std::any& data) {
        if (const auto* value = std::any_cast<JsonData>(&data)) answered = *value;
    }
    // Grows over the whole test; a check of one push's events needs it cleared or accounted for
    // first.
    std::vector<std::string> heard;
    JsonData answered{nullptr};
    NoticeCallback onCity = NoticeCallback::Of<&ResPointsTest::OnCity>(this);
    NoticeCallback onRef = NoticeCallback::Of<&ResPointsTest::OnRef>(this);
    // Declared after heard and onRef, so it is destroyed before them and the subscription ends
    // while its target still exists.
    NoticeSubscription refSub;
};

// Follows one cache through its life: filled by the city answer, then changed by refresh pushes
// that remove, ignore, replace and add records, and finally emptied by Dispose.
TEST_F(ResPointsTest, TheCacheFollowsTheCityAnswerAndTheRefreshPushes) {
    // Has to exist before the push, because the city event is raised while the answer is being
    // handled.
    NoticeSubscription citySub = Notice::AddListener(RCityResPoints::EVT_GetCityRpObjs, onCity, 0);
    CacheZhuojun();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered.ToJson(), R"({"city":"c_zhuojun","rps":null})") << "the records taken out";
    EXPECT_EQ(RCityResPoints::cacheCityRpDict.size(), 4u);
    const JsonData wood = City().GetRpObj(kWood0);
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood["K"].ToText(), kWood0);
    EXPECT_TRUE(City().CaseRpMy(kWood0));
    EXPECT_FALSE(City().CaseRpMy("rp_root0_c_zhuojun_iron_lv0_i0")) << "another lord's";
    EXPECT_FALSE(City().CaseRpHasOwner("rp_root0_c_zhuojun_copper_lv0_i0")) << "role id 0 is free";
    EXPECT_TRUE(City().CaseRpOccupyComplete(kWood0));
    // An unknown key answers 0 and does not fail.
    EXPECT_EQ(City().CaseRpOccupyEndT("rp_nowhere"), 0);

    // null for a cached key: absent while its event runs, with the old record, gone after.
    Push("s2c_resPoint_rf_info", R"({"rps":{"rp_root0_c_zhuojun_wood_lv0_i0":null}})");
    EXPECT_EQ(heard, std::vector<std::string>{std::string(kWood0) + " absent"});
    // Four records less the removed wood point leave the three counted below.
    EXPECT_FALSE(RCityResPoints::cacheCityRpDict.contains(kWood0));
    // null (or any non-object) for a key not cached: nothing.
    heard.clear();
    Push("s2c_resPoint_rf_info", R"({"rps":{"rp_root0_c_nowhere_wood_lv0_i0":null,"rp_x":7}})");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(RCityResPoints::cacheCityRpDict.size(), 3u);
    // A replaced record is emptied; a new key of another city is added.
    const JsonData iron = City().GetRpObj("rp_root0_c_zhuojun_iron_lv0_i0");
    Push("s2c_resPoint_rf_info",
         R"({"rps":{"rp_root0_c_zhuojun_iron_lv0_i0":)" + Record("c_zhuojun", "iron", 0, 1001) +
             R"(,"rp_root0_c_pingyuan_wood_lv0_i0":)" + Record("c_pingyuan", "wood", 0, 1001) + "}}");
    // One event per record, in the order of the push. The iron point was another lord's before and
    // stays owned; the other key is new.
    EXPECT_EQ(heard, (std::vector<std::string>{"rp_root0_c_zhuojun_iron_lv0_i0 cached owned",
                                               "rp_root0_c_pingyuan_wood_lv0_i0 cached owned"}));
    EXPECT_EQ(iron.Count(), 0) << "the old record released";
    // A record's "K" is always its key, whatever the server wrote there.
    Push("s2c_resPoint_rf_info",
         R"({"rps":{"rp_root0_c_beihai_wood_lv0_i0":{"role_id":9001,"K":"rp_else"}}})");
    EXPECT_EQ(City().GetRpObj("rp_root0_c_beihai_wood_lv0_i0")["K"].ToText(),
              "rp_root0_c_beihai_wood_lv0_i0");
    heard.pop_back();
    // Takes the other lord's point out again, so that it plays no part in the count below.
    Push("s2c_resPoint_rf_info", R"({"rps":{"rp_root0_c_beihai_wood_lv0_i0":null}})");
    heard.pop_back();
    EXPECT_TRUE(City().CaseRpMy("rp_root0_c_zhuojun_iron_lv0_i0"));
    int num = 0, mine = 0;
    // Empty city and type and level -1 mean no filter. The player's three are the remaining
    // Zhuojun wood point, the iron point just taken over and the Pingyuan wood point.
    City().CalcRpNumCityIDLv(num, mine, "", "", -1);
    EXPECT_EQ(mine, 3) << "the other city's point counts towards the total";

    // Logout stops listening and empties the cache.
    City().Dispose();
    EXPECT_TRUE(RCityResPoints::cacheCityRpDict.empty());
    // The same push that filled the cache at the start now has no effect, which shows the
    // listening has ended and not just the records gone.
    CacheZhuojun();
    EXPECT_TRUE(RCityResPoints::cacheCityRpDict.empty());
}

// Covers the lookups that send nothing: counts over the cache, limits from the tables, key
// building and the fight type.
TEST_F(ResPointsTest, CountsKeysAndPointsPerLevel) {
    CacheZhuojun();
    struct Count {
        const char* name;
        const char* city;
        const char* id;
        int lv;
        int num, mine;
    };
    // Only records with an owner count in num. Of the four cached, copper has role id 0, so the
    // unfiltered row gives 3, with 2 of them the player's.
    const Count counts[] = {
        {"everything: owned records only", "", "", -1, 3, 2},
        {"one type", "c_zhuojun", "wood", -1, 2, 2},
        {"another lord's type", "", "iron", 0, 1, 0},
        {"a free type never counts", "", "copper", -1, 0, 0},
        {"a level without records", "", "", 1, 0, 0},
        {"another city", "c_pingyuan", "", -1, 0, 0},
    };
    for (const Count& c : counts) {
        SCOPED_TRACE(c.name);
        // Starting from -1 shows that both results are written even when nothing matches.
        int num = -1, mine = -1;
        City().CalcRpNumCityIDLv(num, mine, c.city, c.id, c.lv);
        EXPECT_EQ(num, c.num);
        EXPECT_EQ(mine, c.mine);
    }
    // The maximum comes from the tables, not the cache: no Xuzhou record has been pushed, yet the
    // answer is 2.
    EXPECT_EQ(City().GetRpMaxNumCityIDLv("c_xuzhou", "wood", 0), 2);
    EXPECT_EQ(City().GetRpMaxNumCityIDLv("c_xuzhou", "iron", 1), 1);
    EXPECT_EQ(City().GetRpMaxNumCityIDLv("c_xuzhou", "wood", 2), 0) << "a level the city does not offer";
    EXPECT_EQ(City().GetRpMaxNumCityIDLv("c_youzhou", "wood", 0), 0) << "a city without points";
    EXPECT_TRUE(RCityResPoints::CaseCityResListExist("c_pingyuan"));
    EXPECT_FALSE(RCityResPoints::CaseCityResListExist("c_youzhou"));
    EXPECT_FALSE(RCityResPoints::CaseCityResListExist("c_nowhere"));

    // The key is made of map, city, type, level and index in that order, and has to match the
    // server's keys exactly for a cache lookup to succeed.
    EXPECT_EQ(RCityResPoints::GetRpK("c_xinye", "food", 1, 3, "root1"), "rp_root1_c_xinye_food_lv1_i3");
    EXPECT_EQ(RCityResPoints::GetRpK("c_xinye", "food", 1, 3), "rp_root0_c_xinye_food_lv1_i3")
        << "the current map";
    // Changes the current map in the role data directly. Only calls without a map argument follow
    // it, from root0 to root4.
    RoleDataClass::Instance().map_info->map_id = "root4";
    EXPECT_EQ(RCityResPoints::GetRpK("c_xinye", "food", 1, 3, "root1"), "rp_root1_c_xinye_food_lv1_i3")
        << "a given map whatever the current one";
    EXPECT_EQ(RCityResPoints::GetRpK("c_xinye", "food", 1, 3), "rp_root4_c_xinye_food_lv1_i3");
    // Drops the role data altogether; the key then falls back to root0 and not to the root4 set
    // above. Nothing later in this test needs the role.
    RoleDataClass::ResetForTests();
    EXPECT_EQ(RCityResPoints::GetRpK("c_xinye", "food", 0, 0), "rp_root0_c_xinye_food_lv0_i0")
        << "before the role data";

    struct Fight {
        const char* record;
        const char* type;
    };
    // A missing role_id counts like 0: both are a free point, "res1". An owner turns the fight
    // into "res2".
    const Fight fights[] = {{R"({"role_id":0})", "res1"}, {"{}", "res1"}, {R"({"role_id":9001})", "res2"}};
    for (const Fight& f : fights)
        EXPECT_EQ(RCityResPoints::GetFightType(JsonMapper::ToObject(f.record)), f.type) << f.record;
    EXPECT_EQ(RCityResPoints::GetFightType(JsonData(nullptr)), "res1") << "no record";
}

// Two limits apply, each reported its own way: the city's limit in a message box, the total cap as
// a fly-up notice. The total uses whichever of cache and role data holds more points.
TEST_F(ResPointsTest, AnAttackStopsAtThePerCityLimitAndTheTotalCap) {
    // Expected texts are built from the language table with the limit of 2 filled in, so a
    // reworded table does not break the test.
    const std::string cityLimit = LanguageCFG::GetText("resPoint_cityNumLmt", Rep::GetRep("num", 2));
    const std::string topLimit = LanguageCFG::GetText("resPoint_topNumLmt");
    // Exactly at the per-city limit (2), below the cap (5).
    CacheZhuojun();
    // The player already holds two level 0 points here, so a third is refused. The last argument
    // asks for the reason to be shown.
    EXPECT_FALSE(City().CanAtk("c_zhuojun", 0, true));
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].opener, "RCityResPoints");
    EXPECT_EQ(MessageManager::shown[0].msg, cityLimit);
    EXPECT_TRUE(FlyUps().empty());
    // Another city, one below its limit, with the player at the cap over the cache.
    City().ClearRpDict();
    // One point in each of five cities: Zhuojun stands at 1 of 2, while the total is exactly the
    // cap of 5. Only the cap can refuse the attack.
    for (const char* city : {"c_zhuojun", "c_guangzong", "c_beihai", "c_xuzhou", "c_xinye"})
        Push("s2c_resPoint_rf_info", std::string(R"({"rps":{"rp_root0_)") + city + R"(_wood_lv0_i0":)" +
                                         Record(city, "wood", 0, 1001) + "}}");
    MessageManager::ResetForTests();
    // The reset above also ends the recording, so it is switched on again; otherwise the empty
    // list below would prove nothing.
    MessageManager::recordShown = true;
    EXPECT_FALSE(City().CanAtk("c_zhuojun", 0, true));
    EXPECT_TRUE(MessageManager::shown.empty());
    EXPECT_EQ(FlyUps(), std::vector<std::string>{topLimit});
    // The role data's points count when the cache holds fewer (the other cities' points).
    City().ClearRpDict();
    FlyUpText::Clear();
    // Added to the sample role's two points this makes five, while the cache has just been
    // emptied.
    RoleRoot("resPoints", R"({"rp_a":{"id":"wood"},"rp_b":{"id":"wood"},"rp_c":{"id":"iron"}})");
    EXPECT_EQ(Own().GetResPointNum(), 5);
    EXPECT_FALSE(City().CanAtk("c_zhuojun", 0, false));
    EXPECT_TRUE(FlyUps().empty()) << "no texts unless asked";
    // Removing one point brings the total to 4, one below the cap, and the same attack is allowed.
    RoleRoot("resPoints", R"({"rp_a":null})");
    EXPECT_TRUE(City().CanAtk("c_zhuojun", 0, true)) << "team 0 stands idle in the city";
    EXPECT_TRUE(FlyUps().empty());
}

// Each row runs one operation and compares what reached the peer; an empty list means nothing may
// be sent. The rows share one state, so their order matters.
TEST_F(ResPointsTest, EachOperationSendsItsCommandOrOnlyShowsWhy) {
    CacheZhuojun();
    // Left without braces so that a row can put t_index in front of the fields.
    const std::string woodFields = R"("city":"c_zhuojun","id":"wood","lv":0,"i":0)";
    // The forced attack goes out although the player is at the city's limit; the unforced one on
    // copper stops there. The cancel sends nothing because no team garrisons yet.
    const test::Sent rows[] = {
        {"the city asked",
         [] { City().GetInfo("c_pingyuan"); },
         {Cmd("c2s_resPoint_get_info", R"({"city":"c_pingyuan"})")}},
        {"an attack, forced",
         [] { City().Atk("c_zhuojun", "wood", 0, 1, 1001, true, false); },
         {Cmd("c2s_resPoint_atk", R"({"city":"c_zhuojun","id":"wood","lv":0,"i":1,"t_index":0})")}},
        {"the next command carries its own fields only",
         [] { City().GetInfo("c_zhuojun"); },
         {Cmd("c2s_resPoint_get_info", R"({"city":"c_zhuojun"})")}},
        {"an attack over the per-city limit",
         [] { City().Atk("c_zhuojun", "copper", 0, 0, 0, false, false); },
         {}},
        {"a release without the question",
         [] { City().Del("c_zhuojun", "wood", 0, 0, false); },
         {Cmd("c2s_resPoint_del", "{" + woodFields + "}")}},
        {"a garrison, forced",
         [] { Own().TryTt("c_zhuojun", "wood", 0, 0, true); },
         {Cmd("c2s_resPoint_tT", R"({"t_index":0,)" + woodFields + "}")}},
        {"a cancel without a garrisoning team",
         [] { Own().TryTtCancel("c_zhuojun", "wood", 0, 0, false); },
         {}},
        {"a garrison on another lord's point", [] { Own().TryTt("c_zhuojun", "iron", 0, 0, false); }, {}},
    };
    ExpectSent(rows);
    // Exactly one notice, from the garrison tried on the other lord's iron point. The cancel
    // without a team stays silent.
    EXPECT_EQ(FlyUps(), std::vector<std::string>{LanguageCFG::GetText("resPoint_canNotDo_notMyRp")});
    ASSERT_EQ(MessageManager::shown.size(), 1u) << "the per-city limit";
    EXPECT_TRUE(MessageManager::shownConfirm.empty());

    // Garrisoned: the release shows the team's busy report and no box; the cancel sends.
    FlyUpText::Clear();
    // Done only now, since the cancel row above needs the point without a garrison.
    GarrisonWood();
    // The key built from city, type, level and index is found in the team's stored state.
    EXPECT_TRUE(Own().CaseTting("c_zhuojun", "wood", 0, 0));
    const test::Sent garrisoned[] = {
        {"a release asked of a garrisoned point", [] { City().Del("c_zhuojun", "wood", 0, 0, true); }, {}},
        {"a garrison of a busy team", [] { Own().TryTt("c_zhuojun", "wood", 0, 0, false); }, {}},
        {"the cancel",
         [] { Own().TryTtCancel("c_zhuojun", "wood", 0, 0, false); },
         {Cmd("c2s_resPoint_tT_cancel", R"({"t_index":0,)" + woodFields + "}")}},
    };
    ExpectSent(garrisoned);
    const std::string busy = "刘备队正在伐木，无法行动";
    // One text for the release and one for the garrison; the cancel goes through without any.
    EXPECT_EQ(FlyUps(), (std::vector<std::string>{busy, busy}));
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
}

// First raises each question and checks its text, then confirms them one by one and checks the
// command each sends.
TEST_F(ResPointsTest, QuestionsSendOnConfirmationOnly) {
    CacheZhuojun();
    // No Pingyuan point is cached, so the limits let the attack pass. Owner 0 makes it a fight for
    // a free point, and the last argument asks for the preview instead of sending at once.
    City().Atk("c_pingyuan", "wood", 0, 0, 0, false, true);
    // The preview window waits in this list, so its parameters can be read without a screen.
    ASSERT_EQ(UIClass::pendingModList.size(), 1u);
    const auto& pending = UIClass::pendingModList[0];
    EXPECT_EQ(pending->modName, FightPreviewMod::kModName);
    EXPECT_EQ(pending->opener, "RCityResPoints");
    const auto par = std::dynamic_pointer_cast<ModPar_FightPreviewMod>(pending->modPar);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->fightType, "res1");
    EXPECT_EQ(par->barrierID, "root0_resPoint_Lv0_0");
    EXPECT_EQ(par->city + "/" + par->id + "/" + std::to_string(par->lv) + "/" + std::to_string(par->index),
              "c_pingyuan/wood/0/0");

    City().Del("c_zhuojun", "wood", 0, 1, true);
    // Asked before GarrisonWood: a busy team would get the busy report and no question. The cancel
    // needs the opposite and comes after it.
    Own().TryTt("c_zhuojun", "wood", 0, 0, false);
    GarrisonWood();
    Own().TryTtCancel("c_zhuojun", "wood", 0, 0, true);
    // Boxes are recorded in the order asked: release, garrison, cancel. The indexes below depend
    // on it.
    ASSERT_EQ(MessageManager::shownConfirm.size(), 3u);
    EXPECT_EQ(MessageManager::shownConfirm[0].opener, "RCityResPoints");
    // Level 0 is shown to the player as level 1.
    EXPECT_EQ(MessageManager::shownConfirm[0].msg, "确定放弃涿郡的1级木材吗？");
    EXPECT_EQ(MessageManager::shownConfirm[1].opener, "RResPoints");
    // Cost and duration go through the same formatters as the service's text, so only the fixed
    // words are spelled out here.
    EXPECT_EQ(MessageManager::shownConfirm[1].msg,
              "派队伍在涿郡的1级木材伐木？\n消耗" +
                  RwdPm::GetRwdStringFromDataArr(ResPointCFG::GetTtCostArr("wood"), 2) + "，用时" +
                  TimeFormatUtils::GetDurFormat(1800, "time_dur_cchar_full_d1"));
    EXPECT_EQ(MessageManager::shownConfirm[2].msg, "确定停止伐木吗？");
    const std::string woodFields = R"("city":"c_zhuojun","id":"wood","lv":0,"i":0)";
    // The copy of par in the first row keeps the parameters alive for the confirmation.
    const test::Sent rows[] = {
        {"the preview confirmed",
         [par] { par->confirmCallFunc(JsonData(nullptr)); },
         {Cmd("c2s_resPoint_atk", R"({"city":"c_pingyuan","id":"wood","lv":0,"i":0,"t_index":0})")}},
        {"the release confirmed",
         [] { MessageManager::shownConfirm[0].confirmFun(); },
         {Cmd("c2s_resPoint_del", R"({"city":"c_zhuojun","id":"wood","lv":0,"i":1})")}},
        {"the garrison confirmed, the selected team read again",
         [] {
             // Team 0 was selected when the question was asked. The command carries 1, so the
             // selection is read at confirmation. The cancel still carries 0, the team that
             // garrisons the point.
             RFightTeams::SetCurSelectFtTeamIndex(1);
             MessageManager::shownConfirm[1].confirmFun();
         },
         {Cmd("c2s_resPoint_tT", R"({"t_index":1,)" + woodFields + "}")}},
        {"the cancel confirmed",
         [] { MessageManager::shownConfirm[2].confirmFun(); },
         {Cmd("c2s_resPoint_tT_cancel", R"({"t_index":0,)" + woodFields + "}")}},
    };
    ExpectSent(rows);
}

// The texts follow the role data's points. Points are added step by step from two to five, and
// later steps rely on the ones before.
TEST_F(ResPointsTest, OutputAndCountTextsOverTheRolesPoints) {
    // The sample role: one wood and one iron point at level 0.
    const auto& out = Own().GetOutputPerHour();
    // Types without a point are listed too, with output 0, so the list has five entries for two
    // points. Valid entries are counted by len.
    ASSERT_EQ(out.len, 5);
    std::vector<std::string> listed;
    for (int j = 0; j < out.len; ++j)
        listed.push_back(out.outpuList[static_cast<size_t>(j)].id + "=" +
                         std::to_string(out.outpuList[static_cast<size_t>(j)].num));
    EXPECT_EQ(listed, (std::vector<std::string>{"copper=0", "wood=10", "iron=5", "stone=0", "food=0"}));
    // The level 1 wood point brings 20 on top of the level 0 point's 10. The silver point has no
    // configured type and adds no output, yet still counts as a point below.
    RoleRoot("resPoints", R"({"rp_root0_c_beihai_wood_lv1_i0":{"city":"c_beihai","id":"wood","lv":1},
                             "rp_old":{"id":"silver","lv":0}})");
    EXPECT_EQ(Own().GetIDOutputPerHour("wood"), 30) << "two points of one type add up";
    EXPECT_EQ(Own().GetIDOutputPerHour("silver"), 0) << "a type not configured";
    EXPECT_EQ(City().GetOutputPerHour().outpuList[1].num, 30) << "the city service's own copy";

    struct Text {
        int style;
        std::string text;
    };
    // 4 points, cap 5
    const Text texts[] = {{0, "4"}, {1, "4"}, {11, "4/5"}, {12, LanguageCFG::Green0("4") + "/5"}, {7, "4"}};
    // Styles 11 and 12 add the cap, and 12 also colours the count. Style 7 falls back to the plain
    // number.
    for (const Text& t : texts) EXPECT_EQ(Own().GetResPointNumStr(t.style), t.text) << t.style;
    EXPECT_EQ(City().GetResPointNumStr(12), "4") << "the city service knows no list style";
    RoleRoot("resPoints", R"({"rp_e":{"id":"food"}})");
    // The fifth point reaches the cap of 5, and style 1, plain at four points, now colours the
    // number.
    EXPECT_EQ(Own().GetResPointNumStr(1), LanguageCFG::AddIndexColor("5", 0)) << "at the cap";
    JsonData pub = SampleTable("basic");
    // Works on a fresh copy of the table. A plus list of only 0 leaves no cap, so the same five
    // points are shown without colour.
    pub["public"].SetJsonData("vip_ResPointNumPlus", JsonMapper::ToObject("[0]"));
    GameCFG::SetConfigForTests("basic", pub);
    EXPECT_EQ(Own().GetResPointNumStr(1), "5") << "no cap: never coloured";

    EXPECT_FALSE(Own().CaseTopBarRpRedPoint()) << "no books";
    // With five points held, four books are enough to light the red point.
    RoleDataClass::Instance().DoRootChildOverride("materials", JsonMapper::ToObject(R"({"book":4})"));
    EXPECT_TRUE(Own().CaseTopBarRpRedPoint());
    // An override, not a merge: the five points are replaced by a single one, which puts the red
    // point out although the books remain.
    RoleDataClass::Instance().DoRootChildOverride("resPoints",
                                                  JsonMapper::ToObject(R"({"rp_a":{"id":"wood"}})"));
    EXPECT_FALSE(Own().CaseTopBarRpRedPoint()) << "one point, whatever the books";
    EXPECT_TRUE(Own().CaseMyResPoint("rp_a"));
    // An unknown key gives a null pointer, so callers have to check before using the result.
    EXPECT_EQ(Own().GetResPointDicCls("rp_b"), nullptr);
}

}  // namespace
}  // namespace tez
