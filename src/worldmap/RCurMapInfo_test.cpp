// The current-map facade over the sample chapter of assets/tables and the role data, through the
// real registrations of the configuration and the world map.
#include "worldmap/base/RCurMapInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "roledata/CityRecordDicCls.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/FileText.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

// Counts the CITY_OWNNER_CHANGE notices. It sits at namespace scope because the callback is built
// from the plain function CountOwnerChange, which has no object to keep a count in. Reset() leaves
// it alone, so the listener test reads it as a running total: 0, then 1, then 2.
ProgramState<int> changes{"RCurMapInfo_test.changes", 0};
void CountOwnerChange(const std::string&, const std::any&) {
    ++changes;
}

using TezJson::JsonData;
using TezJson::JsonMapper;

// Frames of one second at 30 frames a second.
void StepOneSecond() {
    // Thirty steps make a second only under an engine made for 30 frames a second, so a test that
    // calls this creates FreshEngine engine(30) first.
    for (int i = 0; i < 30; ++i) platform::Engine::Step();
}

JsonData SampleTable(const std::string& name) {
    return JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json"));
}

class RCurMapInfoTest : public ::testing::Test {
  protected:
    // Leaves the role data unset on purpose: the first test checks the answers given without it,
    // and the others add it through SampleRoleMap, OverrideRoleMap or RoleRoot.
    RCurMapInfoTest() {
        Reset();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"allMapInfo", "mapListConfig", "genCon"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        // Outside the loop because the table's name and the sample file's name differ here.
        GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
    }
    // Clears on the way out as well, so the static tables and role data do not reach whatever test
    // runs next in the same process.
    ~RCurMapInfoTest() override { Reset(); }

    static void Reset() {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        RoleDataClass::ResetForTests();
        DataManage::gameData.reset();
        GameInfoBase::gameInfo.reset();
    }
    // A root of the role data as the server's sync sets it.
    static void RoleRoot(const std::string& key, const std::string& json) {
        // Takes only the root named by the key, so a test can set "strings", "ints" or "any"
        // beside the sample's map node.
        RoleDataClass::Instance().DoRootChildUpdate(key, JsonMapper::ToObject(json));
    }
    // The sample role's map node (assets/standin/role.json).
    static void SampleRoleMap() {
        const JsonData role =
            JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_STANDIN) + "/role.json"));
        RoleDataClass::Instance().Init();
        // Only "map_info" is taken from the sample role. Its other roots stay out, so titles,
        // kings and flags exist only where a test sets them.
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
    }

    // As a member it is built before the constructor's body runs, so warnings logged during
    // registration and table loading are captured too.
    LogCapture log;
};

// Without role data the map falls back to root0 with index and time 0, while names, levels and the
// capital still come from the tables. Ownership then rests on configuration alone: the capital and
// the "self" city are the player's, and the attacked count is 0 because it counts server records.
TEST_F(RCurMapInfoTest, BeforeTheRoleDataRunsEveryLookUpGoesToRoot0) {
    EXPECT_EQ(RCurMapInfo::GetMapID(), "root0");
    EXPECT_EQ(RCurMapInfo::GetMapIndex(), 0);
    EXPECT_EQ(RCurMapInfo::GetMapTime(), 0);
    EXPECT_EQ(RCurMapInfo::GetPveArea(), "storyCfg_root0");
    EXPECT_EQ(RCurMapInfo::GetCityName("c_xinye"), "新野");
    EXPECT_EQ(RCurMapInfo::GetCityLv("c_xuzhou"), 4);
    EXPECT_EQ(RCurMapInfo::GetCapital(), "c_zhuojun");
    EXPECT_EQ(RCurMapInfo::GetCanAttCityNum(), 9);
    EXPECT_TRUE(RCurMapInfo::CaseMyCity("c_zhuojun")) << "the capital";
    EXPECT_TRUE(RCurMapInfo::CaseMyCity("c_pingyuan")) << "a city that starts as the player's";
    EXPECT_FALSE(RCurMapInfo::CaseMyCity("c_xinye"));
    EXPECT_EQ(RCurMapInfo::GetCityData("c_guangzong"), nullptr);
    EXPECT_EQ(RCurMapInfo::GetPveCityNumAttacked(), 0);
}

TEST_F(RCurMapInfoTest, TheSampleRolesChapter) {
    SampleRoleMap();
    EXPECT_EQ(RCurMapInfo::GetMapID(), "root0");
    EXPECT_EQ(RCurMapInfo::GetMapTime(), 1767225600);
    EXPECT_EQ(RCurMapInfo::GetChapterName(), "第一章 桃园起兵");
    RoleRoot("strings", R"({"mapTitle":{"value":"涿郡起兵"}})");
    // The list's title is still there; the role string "mapTitle" merely wins over it while it is
    // set.
    EXPECT_EQ(RCurMapInfo::GetChapterName(), "涿郡起兵") << "the server's title comes first";
    EXPECT_EQ(RCurMapInfo::GetMapCardId(), "card_root0");
    EXPECT_EQ(RCurMapInfo::GetMapTopGenLv(), 30);
    EXPECT_EQ(RCurMapInfo::GetMapTopGenLv(7), 1) << "a chapter the list lacks";
    EXPECT_FALSE(RCurMapInfo::CaseMapFanWai());
    // Both keys carry the map id, "root0_fanwai" and "map_mx_root0_" plus the city, so a value
    // stored for one chapter is not read for another. A city without a key, such as c_xinye below,
    // reads 0.
    RoleRoot("ints", R"({"root0_fanwai":{"value":1},"map_mx_root0_c_julu":{"value":3}})");
    EXPECT_TRUE(RCurMapInfo::CaseMapFanWai());
    EXPECT_EQ(RCurMapInfo::GetDictCityMX("c_julu"), 3);
    EXPECT_EQ(RCurMapInfo::GetDictCityMX("c_xinye"), 0);

    // Held: the capital, the "self" city and the two the server marked; the type-2 city is not counted.
    int cur = 0, top = 0;
    RCurMapInfo::CalcCityNum(cur, top);
    EXPECT_EQ(cur, 4);
    EXPECT_EQ(top, 11);
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(11), "4/11");
    // Counts just the two cities the server marked; the capital and the "self" city have no part
    // in it, which is why it is 2 while the held count is 4.
    EXPECT_EQ(RCurMapInfo::GetPveCityNumAttacked(), 2);
    // The chapter's canAttCityNum less the cities attacked: 9 - 2 = 7.
    EXPECT_EQ(RCurMapInfo::GetPveCityNumLeftToWin(), 7);

    EXPECT_EQ(RCurMapInfo::GetCityRounds("c_guangzong"), 6);
    EXPECT_EQ(RCurMapInfo::GetCityLife("c_guangzong"), 820);
    EXPECT_EQ(RCurMapInfo::GetCityRecruitTime("c_guangzong"), 1767229200);
    EXPECT_EQ(RCurMapInfo::GetCityRounds("c_xinye"), 0);
    EXPECT_TRUE(RCurMapInfo::CaseCityLinkMyCity("c_beihai")) << "linked to c_pingyuan";
    EXPECT_FALSE(RCurMapInfo::CaseCityLinkMyCity("c_xinye"));
    EXPECT_FALSE(RCurMapInfo::CaseCityLinkMyCity("c_nowhere"));

    // Configuration reads and their defaults.
    EXPECT_EQ(RCurMapInfo::GetCityFightStageID("c_xuzhou"), "root0_s2");
    // A city without a stage gives an empty optional, not an empty string, so callers can tell the
    // two apart.
    EXPECT_EQ(RCurMapInfo::GetCityFightStageID("c_julu"), std::nullopt);
    EXPECT_EQ(RCurMapInfo::GetSpecitalCityKey("near1"), "c_pingyuan");
    // A key the chapter does not define comes back unchanged, so a plain city id can be passed
    // through as well.
    EXPECT_EQ(RCurMapInfo::GetSpecitalCityKey("nope"), "nope");
    EXPECT_TRUE(RCurMapInfo::CaseCityType2("c_youzhou"));
    EXPECT_FALSE(RCurMapInfo::CaseCanAtkType("c_youzhou"));
    EXPECT_TRUE(RCurMapInfo::CaseCanAtkType("c_julu"));
    EXPECT_EQ(RCurMapInfo::GetCityName("c_nowhere"), "");
    EXPECT_EQ(RCurMapInfo::GetCityType("c_nowhere"), -1);
    EXPECT_FALSE(RCurMapInfo::CaseCityType2("c_nowhere"));
    // An unknown city has type -1, which is neither type 2 nor attackable. CaseCanAtkType is
    // therefore not simply the opposite of CaseCityType2.
    EXPECT_FALSE(RCurMapInfo::CaseCanAtkType("c_nowhere"));
    EXPECT_EQ(log.Count(platform::LogType::Warning, "no configuration for the city c_nowhere"), 1)
        << "once per id";

    // The defending general: the chapter's custom general, which is the rebel king here, else the king.
    EXPECT_EQ(RCurMapInfo::GetCityFtTeamMainGenID("c_guangzong"), "g_caocao");
    // The id and the shown name are separate answers: the custom general keeps the id g_caocao but
    // has a name of its own, so the name must not be looked up from the id.
    EXPECT_EQ(RCurMapInfo::GetCityFtTeamMainGenName("c_guangzong"), "黄巾贼首");
    EXPECT_EQ(RCurMapInfo::GetCityFtTeamMainGenID("c_julu"), "g_xiahoudun");
    EXPECT_EQ(RCurMapInfo::GetCityFtTeamMainGenName("c_julu"), GenCFG::GetGenName("g_xiahoudun"));
    // Guards the line above, which would also hold if both names were empty.
    EXPECT_FALSE(RCurMapInfo::GetCityFtTeamMainGenName("c_julu").empty());
    EXPECT_EQ(RCurMapInfo::GetCityKingID("c_nowhere"), std::nullopt);
}

// A king set by the server and known to the general table decides first and takes the city from
// the player, even the capital or a held record. Otherwise the record's value decides, and without
// a record the capital and a city whose configured king is "self" are the player's. GetCityKingID
// returns the set king, else the configured one, so c_pingyuan answers "self".
TEST_F(RCurMapInfoTest, OwnershipFollowsTheThreeRulesInOrder) {
    struct Case {
        const char* name;
        const char* city;
        const char* records;  // the server's city records
        const char* king;     // role string "map_kingID_root0_<city>", "" for none
        bool mine;
        std::optional<std::string> kingID;
    } cases[] = {
        {"a held record", "c_julu", R"({"c_julu":{"value":1}})", "", true, "g_xiahoudun"},
        {"a record not held", "c_julu", R"({"c_julu":{"value":0}})", "", false, "g_xiahoudun"},
        {"held, but a king was set", "c_julu", R"({"c_julu":{"value":1}})", "g_guanyu", false, "g_guanyu"},
        {"a king the table does not know", "c_julu", R"({"c_julu":{"value":1}})", "g_nobody", true,
         "g_xiahoudun"},
        {"the capital without a record", "c_zhuojun", "{}", "", true, "g_liubei"},
        {"the capital with a king", "c_zhuojun", "{}", "g_caocao", false, "g_caocao"},
        {"a city that starts as the player's", "c_pingyuan", "{}", "", true, "self"},
        {"no record at all", "c_xinye", "{}", "", false, "g_caocao"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverrideRoleMap(0, "root0", c.records);
        // Removes the king left by the case before; cases with an empty king write no string and
        // would otherwise inherit it.
        RoleDataClass::Instance().DoRootChildReset("strings");
        if (*c.king != '\0')
            RoleRoot("strings",
                     std::string(R"({"map_kingID_root0_)") + c.city + R"(":{"value":")" + c.king + R"("}})");
        EXPECT_EQ(RCurMapInfo::CaseMyCity(c.city), c.mine);
        EXPECT_EQ(RCurMapInfo::GetCityKingID(c.city), c.kingID);
        // GetDictCityKingID answers for the server's string alone, so it is empty without one and
        // also for g_nobody, where GetCityKingID falls back to the configured g_xiahoudun.
        EXPECT_EQ(RCurMapInfo::GetDictCityKingID(c.city).has_value(),
                  *c.king != '\0' && std::string(c.king) != "g_nobody");
    }
}

// A chapter of ten counted cities (c0 the capital), a type-2 city "t" and a type-2 island "i0"-"i1".
JsonData TenCities() {
    std::string dict;
    for (int i = 0; i < 10; ++i) {
        // Types alternate between 0 and 1, so the total of ten shows that both are counted.
        dict += "\"c" + std::to_string(i) + R"(":{"cityType":)" + std::to_string(i % 2) +
                R"(,"kingID":"g_caocao","cityLinkIDArr":[)";
        // Each city links to its neighbours in both directions: c1 gets "c0","c2", while the ends
        // c0 and c9 have one link each. From c0 to c9 is thus nine hops with no shortcut.
        if (i > 0) dict += "\"c" + std::to_string(i - 1) + "\"";
        if (i < 9) dict += std::string(i > 0 ? "," : "") + "\"c" + std::to_string(i + 1) + "\"";
        dict += "]},";
    }
    // "t" links to c0 but nothing links to "t", and i0 and i1 link only to each other, so none of
    // the three can be reached from the chain.
    dict +=
        R"("t":{"cityType":2,"cityLinkIDArr":["c0"]},"i0":{"cityType":2,"cityLinkIDArr":["i1"]},"i1":{"cityType":2,"cityLinkIDArr":["i0"]})";
    return JsonMapper::ToObject(R"({"cityDict":{)" + dict + R"(},"capitalID":"c0","canAttCityNum":9})");
}

// Checks the held count, the total and the text made from them, first with part of the chapter
// held, then all of it, then on a map without configuration.
TEST_F(RCurMapInfoTest, CountsAndTheirText) {
    JsonData maps = SampleTable("allMapInfo");
    maps.SetJsonData("m10", TenCities());
    GameCFG::SetConfigForTests("allMapInfo", maps);

    OverrideRoleMap(0, "m10", R"({"c1":{"value":1},"c2":{"value":1},"t":{"value":1}})");
    int cur = 0, top = 0;
    RCurMapInfo::CalcCityNum(cur, top);
    EXPECT_EQ(top, 10) << "the type-2 city is not counted";
    EXPECT_EQ(cur, 3) << "the capital and two records; the type-2 record is not counted";
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(11), "3/10");
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(1), "3");
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(0), "3");
    // The same number as cur above but other cities: here c1, c2 and "t", there c0, c1 and c2.
    EXPECT_EQ(RCurMapInfo::GetPveCityNumAttacked(), 3) << "every held record, the type-2 one too";

    std::string all;
    // Starts at c1 because the capital is held without a record; nine records and the capital make
    // 10 of 10.
    for (int i = 1; i < 10; ++i)
        all += (i > 1 ? "," : "") + std::string("\"c") + std::to_string(i) + R"(":{"value":1})";
    OverrideRoleMap(0, "m10", "{" + all + "}");
    const std::string ten = LanguageCFG::AddIndexColor("10", 0);
    // If the colour call returned its text unchanged, the checks below could not tell coloured
    // from plain.
    EXPECT_NE(ten, "10");
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(11), ten + "/10");
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(1), ten);
    // The argument picks the form: 11 and 1 colour the count once it reaches the total, with and
    // without the total after it, while 2 leaves the full count plain.
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(2), "10");

    // A map without configuration: zero, and an empty capital logged once.
    OverrideRoleMap(0, "m_none");
    EXPECT_EQ(RCurMapInfo::GetCityNumStr(11), "0/0");
    EXPECT_EQ(RCurMapInfo::GetCapital(), "");
    EXPECT_EQ(RCurMapInfo::GetCapital(), "");
    EXPECT_EQ(log.Count(platform::LogType::Warning, "no configuration for the map m_none"), 1);
    // With no capital to start from, the distance is the same 100 that stands for "no path".
    EXPECT_EQ(RCurMapInfo::GetDisFromCapital("c1"), 100);
    EXPECT_EQ(RCurMapInfo::GetCanAttCityNum(), 0);
}

// A new table for the same map, of the same size, is read again: the count and the hops follow it.
TEST_F(RCurMapInfoTest, ANewTableOfTheSameMapIsReadAgain) {
    JsonData maps = SampleTable("allMapInfo");
    maps.SetJsonData("m10", TenCities());
    GameCFG::SetConfigForTests("allMapInfo", maps);
    OverrideRoleMap(0, "m10", R"({"c5":{"value":1}})");
    int cur = 0, top = 0;
    RCurMapInfo::CalcCityNum(cur, top);
    EXPECT_EQ(cur, 2);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(RCurMapInfo::GetPatchLenBetweenCity(RCurMapInfo::GetCurMapCFG(), "c0", "c9"), 9);

    JsonData changed = TenCities();
    // The held record of c5 stays; only its type changes. Held cities go from 2 (c0, c5) to 1 and
    // the total from 10 to 9, although cityDict still has as many entries.
    changed["cityDict"]["c5"].SetInt("cityType", 2);
    // One direction is enough, since the search below starts at c0: the path shrinks from nine
    // hops to one.
    changed["cityDict"]["c0"]["cityLinkIDArr"].AddString("c9");
    maps = SampleTable("allMapInfo");
    maps.SetJsonData("m10", changed);
    GameCFG::SetConfigForTests("allMapInfo", maps);
    RCurMapInfo::CalcCityNum(cur, top);
    EXPECT_EQ(cur, 1) << "c5 is no longer counted";
    EXPECT_EQ(top, 9);
    EXPECT_EQ(RCurMapInfo::GetPatchLenBetweenCity(RCurMapInfo::GetCurMapCFG(), "c0", "c9"), 1);
}

TEST_F(RCurMapInfoTest, HopCounts) {
    const JsonData ten = TenCities();
    // Here a and b link both ways, as do b and c, while d links to a with no link back. The city x
    // is named by c but has no record.
    JsonData oneWay = JsonMapper::ToObject(
        R"({"cityDict":{"a":{"cityLinkIDArr":["b"]},"b":{"cityLinkIDArr":["c","a"]},"c":{"cityLinkIDArr":["b","x"]},
                        "d":{"cityLinkIDArr":["a"]}}})");
    struct Case {
        const char* name;
        const JsonData& map;
        const char* a;
        const char* b;
        int hops;
    } cases[] = {
        {"the same city", ten, "c3", "c3", 0},
        {"a city not in cityDict", ten, "c0", "zz", 100},
        {"a city not in cityDict, to itself", ten, "zz", "zz", 0},
        {"neighbours", ten, "c0", "c1", 1},
        {"along the chain", ten, "c0", "c9", 9},
        {"backwards", ten, "c9", "c2", 7},
        {"separate parts of the graph", ten, "c0", "i1", 100},
        {"a one-way link is not walked back", oneWay, "a", "d", 100},
        {"a link to a city without a record ends the search", oneWay, "c", "d", 100},
        {"a cycle ends", oneWay, "a", "c", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The search follows links outward from the first city, so the order of the two ids
        // matters on a map with one-way links. From a to c it goes a, b, c for 2 hops, and b's
        // link back to a must not make it loop.
        EXPECT_EQ(RCurMapInfo::GetPatchLenBetweenCity(c.map, c.a, c.b), c.hops);
    }
    EXPECT_EQ(RCurMapInfo::GetPatchLenBetweenCity(JsonData(nullptr), "a", "b"), 100);

    // From the capital of the sample chapter, cached per map for the run.
    EXPECT_EQ(RCurMapInfo::GetDisFromCapital("c_guangzong"), 1);
    EXPECT_EQ(RCurMapInfo::GetDisFromCapital("c_xinye"), 6);
    EXPECT_EQ(RCurMapInfo::GetDisFromCapital("c_fancheng"), 7);
    EXPECT_EQ(RCurMapInfo::GetDisFromCapital("c_nowhere"), 100);
    JsonData maps = SampleTable("allMapInfo");
    // The capital moves in a new table for the same map id, yet the distance below stays 6. Unlike
    // GetPatchLenBetweenCity, which follows a new table, GetDisFromCapital keeps its first result
    // for the map.
    maps["root0"].SetString("capitalID", "c_fancheng");
    maps.SetJsonData("root1", TenCities());
    GameCFG::SetConfigForTests("allMapInfo", maps);
    EXPECT_EQ(RCurMapInfo::GetDisFromCapital("c_xinye"), 6) << "cached";
    OverrideRoleMap(1, "root1");
    EXPECT_EQ(RCurMapInfo::GetDisFromCapital("c4"), 4) << "another map, another cache";
}

TEST_F(RCurMapInfoTest, AttackTermsGoThroughTheMissionCheck) {
    std::vector<std::string> asked;
    // Records the question the facade asks: the missions library answers it in the program (its own
    // tests cover the answer), and this test binary does not link it.
    RCurMapInfo::canMissionCompleteRep.Install(
        [&asked](const std::string& area, const std::string& mid, bool msg, bool def) {
            // Writes the whole question as one string, with each flag added only when true, so the
            // final comparison checks area, mission and both flags together.
            asked.push_back(area + " " + mid + (msg ? " msg" : "") + (def ? " def" : ""));
            return false;
        });
    RCurMapInfo::missCFG.ResetForTests();
    RCurMapInfo::missCFG.Install([](const std::string& area, const std::string& mid) {
        // An empty object counts as an existing mission and null as none, so c_xuzhou alone has
        // attack terms.
        return area == "AREA_P_Pve" && mid == "canAtkCity_c_xuzhou" ? JsonMapper::ToObject("{}")
                                                                    : JsonData(nullptr);
    });
    EXPECT_TRUE(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_julu", true)) << "no such mission";
    EXPECT_FALSE(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_xuzhou", true));
    // The single entry shows that c_julu passed without the check being asked, and that the
    // caller's true arrived as the message flag while the default flag stayed false.
    EXPECT_EQ(asked, std::vector<std::string>{"AREA_P_Pve canAtkCity_c_xuzhou msg"});
}

TEST_F(RCurMapInfoTest, ListenersAreRegisteredOnceAndRaiseTheOwnerChange) {
    FreshEngine engine(30);
    RegisterUiFramework();
    RCurMapInfo::Dispose();
    EXPECT_FALSE(RCurMapInfo::EventsRegistered()) << "Dispose without Start does nothing";

    RoleDataClass::Instance().Init();
    DataManage::gameData = RoleDataClass::Instance().shared_from_this();
    // The sample's cities are in place before Start, and the first second after it raises no owner
    // change for them.
    SampleRoleMap();
    const auto count = NoticeCallback::Of<&CountOwnerChange>();
    NoticeSubscription countSub = Notice::AddListener(RCurMapInfo::CITY_OWNNER_CHANGE, count, 0);
    int levels = 0;
    RCurMapInfo::statSetLevel.Install([&levels] { ++levels; });  // counts the login library's level reports

    RCurMapInfo::Start();
    // The second Start must add nothing: doubled listeners would answer one change twice.
    RCurMapInfo::Start();
    EXPECT_TRUE(RCurMapInfo::EventsRegistered());
    int slots = 0;
    for (const NoticeHandler& h :
         Notice::Notices[std::string(RCurMapInfo::PVE_MAP_TO_NEXT_COMPLETE)].handlers)
        if (h.active && h.modKeyName == RCurMapInfo::NAME) ++slots;
    EXPECT_EQ(slots, 1);

    StepOneSecond();
    EXPECT_EQ(changes, 0) << "no change yet";
    RoleRoot("map_info", R"({"cityValues":{"c_beihai":{"value":1}}})");
    // Ownership is read straight from the role data and is right at once; the notice is checked
    // only after frames have run.
    EXPECT_TRUE(RCurMapInfo::CaseMyCity("c_beihai"));
    StepOneSecond();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(levels, 1);
    // A change of king is signalled through this counter, not through the city records. It raises
    // the same notice as a won city but leaves the level report alone.
    RoleRoot("any", R"({"set_city_king_times":{"value":1}})");
    StepOneSecond();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(levels, 1) << "a king change asks for no level report";

    RCurMapInfo::Dispose();
    EXPECT_FALSE(RCurMapInfo::EventsRegistered());
    // The value has to differ from the 1 set earlier; writing 1 again would be no change and would
    // prove nothing about Dispose.
    RoleRoot("any", R"({"set_city_king_times":{"value":2}})");
    StepOneSecond();
    EXPECT_EQ(changes, 2) << "the listeners are gone";
    Notice::RemoveListener(RCurMapInfo::CITY_OWNNER_CHANGE, count);
}

}  // namespace
}  // namespace tez::test
