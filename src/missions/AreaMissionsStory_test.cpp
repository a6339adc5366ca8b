/*
 * Checks the static queries of AreaMissions against small hand-written tables, then walks the
 * sample tables. The first fixture installs the tables, initialises the role data and seeds five
 * mission records; each test may then merge further record strings through Strings. Those merges
 * pile up within a test, so a later expectation can rest on a value stored several lines earlier.
 * Results are compared as JSON text or through value_or with a marker, which keeps an absent
 * answer apart from an empty one. The second fixture seeds no records and follows each reachable
 * story to its paragraphs and branches.
 */
#include "missions/AreaMissions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "missions/MissTermParam.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RwdPm.h"
#include "story/base/StoryParValue.h"

namespace tez {
namespace {

using TezJson::JsonData;
constexpr std::string_view A = "P_Nor_Miss";

// Fixture tables: missions of "P_Nor_Miss" (records under "nor_miss"), their stories in
// "storyList_normal" and two reward ids.
class AreaMissionsStoryTest : public test::MissionAndMapTablesTest {
  protected:
    // The tables go in first, then the role data is initialised, and only then are the records
    // merged into its instance. The rootKey "nor_miss" given here must match the child that
    // Records updates, or the queries would find no records.
    AreaMissionsStoryTest() {
        RegisterMissions();
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // Each mission carries one case. The part of "actionData" after the bar is the number of
        // random variants: "R|3" allows the indices 0 to 2, "R|-1" only 0. "rwd" uses the same id
        // for reward and cost, so both lists start out equal; "bare" has a list without ids; "stp"
        // keeps its reward ids per step instead of in one list.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "typed": {"type": 0, "name": "t", "actionType": 0, "actionData": "S"},
            "rnd": {"type": 0, "name": "r", "actionType": 0, "actionData": "R|3"},
            "late": {"type": 0, "name": "l", "actionType": 0, "actionData": "Q|3"},
            "fixed": {"type": 0, "name": "f", "actionType": 0, "actionData": "R|-1"},
            "badCount": {"type": 0, "name": "b", "actionType": 0, "actionData": "S|x"},
            "zeroCount": {"type": 0, "name": "z", "actionType": 0, "actionData": "S|0"},
            "emptyCount": {"type": 0, "name": "e", "actionType": 0, "actionData": "S|"},
            "noStory": {"type": 0, "name": "n", "actionType": 0, "actionData": "missing"},
            "noAction": {"type": 0, "name": "n", "actionType": 0},
            "battle": {"type": 0, "name": "b", "actionType": 0, "actionData": "F"},
            "rwd": {"type": 0, "name": "w", "actionType": 0, "rwdIDArr": ["r1"], "costIDArr": ["r1"]},
            "bare": {"type": 0, "name": "w", "actionType": 0, "rwdIDArr": []},
            "stp": {"type": 0, "name": "s", "actionType": 0, "ruleObj": {
                "stp_0_finish_0": {"handleMode": "x", "tRwdIDArr": ["r1"]},
                "stp_1_finish_0": {"handleMode": "x", "tRwdIDArr": ["r2"]}}}})"));
        // A key is the story name, an optional type tail ("__a" for type 0, "__b" for type 1) and
        // an optional "_rnd" index. The gaps are deliberate test data: R has a tail only at index
        // 1, and Q stops at index 1 although its mission counts three variants. In F__b two
        // paragraphs without a battle stand before the first one that names it.
        Install("storyList_normal", test::Js(R"({"ver": 1,
            "S__b": {"s0": {"type": 0}}, "S": {"s0": {"type": 0}},
            "R_rnd2": {"s0": {"type": 0}}, "R__a_rnd1": {"s0": {"type": 0}}, "R_rnd0": {"s0": {"type": 0}},
            "Q__a_rnd0": {"s0": {"type": 0}}, "Q__a_rnd1": {"s0": {"type": 0}},
            "F__a": {"s0": {"type": 19, "normalPar": {"batId": "b0"}}},
            "F__b": {"s0": {"type": 0, "Msg": "no battle here"},
                     "s1": {"type": 0, "normalPar": {"skipPreview": 1}},
                     "s2": {"type": 19, "normalPar": {"batId": "b7"}},
                     "s3": {"type": 19, "normalPar": {"batId": "b8"}}}})"));
        // numA equals numB in both packages, so the tests can expect one exact number: 10 for r1
        // and 2 for r2.
        Install("rwdListCon", test::Js(R"({
            "r1": {"package": {"packType": 1, "type": 9, "id": "gold", "numA": 10, "numB": 10}},
            "r2": {"package": {"packType": 1, "type": 3, "id": "p1", "numA": 2, "numB": 2}}})"));
        RoleDataClass::Instance().Init();
        // Only these five missions have a record; the others exist in the tables alone. The
        // stpIndex of 1 makes "stp" take its ids from "stp_1_finish_0".
        Records(R"({
            "typed": {"cfgMissId": "typed", "state": 1},
            "battle": {"cfgMissId": "battle", "state": 1},
            "rwd": {"cfgMissId": "rwd", "state": 1},
            "bare": {"cfgMissId": "bare", "state": 1},
            "stp": {"cfgMissId": "stp", "state": 1, "ints": {"stpIndex": {"value": 1}}}})");
    }
    ~AreaMissionsStoryTest() override {}

    // Merges instead of replacing: members the text does not name keep their values. The battle
    // test needs this when it falls back to a string stored by an earlier call.
    static void Records(const std::string& json) {
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(json));
    }
    // The record strings of mission id, as the server merges them.
    static void Strings(const std::string& id, const std::string& members) {
        // Strings("typed", X) sends {"typed": {"strings": {X}}}. Several members go into X joined
        // by commas, which the caller writes.
        Records(R"({")" + id + R"(": {"strings": {)" + members + "}}}");
    }
    // ToJson quotes and escapes the text, so a value that is JSON itself is stored as a string and
    // not as a nested list: ["r2"] becomes "[\"r2\"]".
    static std::string Str(const std::string& key, const std::string& text) {
        return "\"" + key + R"(": {"value": )" + JsonData(text).ToJson() + "}";
    }
    // A null result reads "none", which no list or object prints, so a single text comparison also
    // tells null from an empty list.
    static std::string Text(const JsonData& js) { return js.IsNull() ? "none" : js.ToJson(); }
};

// An index past the count is cut to the last one, not wrapped: with three variants 7 becomes 2,
// while 7 modulo 3 would be 1 and pick R__a_rnd1. For one index the tailed key is tried before the
// bare one, and index 0 is the last resort. For "late" with type 0, Q__a_rnd2 and Q_rnd2 are both
// absent, so Q__a_rnd0 is played.
TEST_F(AreaMissionsStoryTest, StoryVariantsByTypeAndRandomIndex) {
    struct Case {
        const char* missId;
        int storyType;
        int rndIndex;
        const char* story;  // "" for none
    };
    const Case cases[] = {
        {"typed", 1, -1, "S__b"},  // the type's tail first
        {"typed", 0, -1, "S"},     // no S__a: the bare story
        {"rnd", 0, 7, "R_rnd2"},   // 7 brought to 2, tried before index 1's R__a_rnd1
        {"rnd", 0, 1, "R__a_rnd1"},  {"rnd", 0, -5, "R_rnd0"},  // a negative index is 0
        {"late", 0, 7, "Q__a_rnd0"},                            // index 2 has no story: then 0
        {"late", 0, 1, "Q__a_rnd1"}, {"late", 1, 7, ""},        // no type-1 variant of Q at all
        {"fixed", 0, 2, "R_rnd0"},                              // a count of -1 always plays index 0
        {"noStory", 0, 0, ""},       {"noAction", 0, 0, ""},   {"unknown", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missId) + " " + std::to_string(c.storyType) + " " +
                     std::to_string(c.rndIndex));
        EXPECT_EQ(AreaMissions::GetMissStoryID(A, c.missId, c.storyType, c.rndIndex).value_or(""), c.story);
    }
    // None of the misses above counts as an error: a missing story, a mission without an action
    // and an unknown id all end without an error line.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    // Here the story name and the index are passed directly, without a mission's count. R__b_rnd2
    // does not exist, so the untailed R_rnd2 answers for type 1.
    EXPECT_EQ(AreaMissions::GetStoryRndIndex(A, "R", 1, 2).value_or(""), "R_rnd2");
}

// A count that is no number, zero or empty text is taken as 1. Index 5 then has no variant of its
// own and the type-1 story S__b still plays, so a faulty table entry costs one error line and not
// the story.
TEST_F(AreaMissionsStoryTest, ABrokenStoryCountCountsAsOneWithALine) {
    for (const char* id : {"badCount", "zeroCount", "emptyCount"}) {
        SCOPED_TRACE(id);
        log.Clear();
        EXPECT_EQ(AreaMissions::GetMissStoryID(A, id, 1, 5).value_or(""), "S__b");
        EXPECT_EQ(log.Count(platform::LogType::Error, std::string("P_Nor_Miss ") + id), 1);
    }
    // A story type without a tail: only the untailed variants, with a line.
    log.Clear();
    EXPECT_EQ(AreaMissions::GetStoryRndIndex(A, "S", 2, 0).value_or(""), "S");
    EXPECT_EQ(log.Count(platform::LogType::Error, "no story type 2"), 1);
}

// Type 1 leads to F__b, so F__a's "b0" is never the answer. Within F__b, s0 has no normalPar and
// s1 has one without a batId; s2 gives "b7", and s3's "b8" comes too late.
TEST_F(AreaMissionsStoryTest, BattleOfAMission) {
    // No "batId" in the record: the type-1 story's first battle, in key order.
    EXPECT_EQ(AreaMissions::GetMissBatID(A, "battle").value_or("none"), "b7");
    // From here on the record names a battle, and its value goes before the story's.
    Strings("battle", Str("batId", "b1"));
    EXPECT_EQ(AreaMissions::GetMissBatID(A, "battle").value_or("none"), "b1");
    // No story names a battle: the record's empty value.
    Strings("typed", Str("batId", ""));
    EXPECT_EQ(AreaMissions::GetMissBatID(A, "typed").value_or("none"), "");
    // No value at all, unlike "typed" just above, whose answer exists and is empty. The marker
    // "none" would hide this difference only if an id were spelled that way.
    EXPECT_FALSE(AreaMissions::GetMissBatID(A, "unknown").has_value());

    // Without a record there is no battle configuration, whatever the story names.
    EXPECT_TRUE(AreaMissions::GetMissBatCFG(A, "unknown").IsNull());
    // This record exists but holds neither of the two configuration strings yet, so the answer is
    // null even though the mission has a battle.
    EXPECT_TRUE(AreaMissions::GetMissBatCFG(A, "battle").IsNull());
    Strings("battle", Str("customBatCfg_show", R"({"sIcon": "g_show"})"));
    EXPECT_EQ(Text(AreaMissions::GetMissBatCFG(A, "battle")), R"({"sIcon":"g_show"})");
    // "customBatCfg" goes before "customBatCfg_show". Both are in the record after this merge,
    // which the next step depends on.
    Strings("battle", Str("customBatCfg", R"({"sIcon": "g_fight", "enemyName": "Lu Bu"})"));
    EXPECT_EQ(Text(AreaMissions::GetMissBatCFG(A, "battle")), R"({"sIcon":"g_fight","enemyName":"Lu Bu"})");
    // Text that does not parse counts as absent, so the "customBatCfg_show" stored two merges ago
    // answers again.
    Strings("battle", Str("customBatCfg", "{broken"));
    EXPECT_EQ(Text(AreaMissions::GetMissBatCFG(A, "battle")), R"({"sIcon":"g_show"})");
}

// Walks the sources from weakest to strongest: ids from the mission table, ids in the record, then
// ready entries in the record. Each merge adds a stronger source on top of the ones below, which
// stay in place as fallbacks.
TEST_F(AreaMissionsStoryTest, RewardAndCostListsBySource) {
    // Rolled entries hold their keys in the order "type", "num", "id".
    constexpr const char* gold = R"([{"type":9,"num":10,"id":"gold"}])";
    // Entries stored in the record keep the key order of their own text, here "type", "id", "num".
    // Comparing text therefore also shows whether a list was rolled from ids or read as it stands.
    constexpr const char* p1 = R"([{"type":3,"num":2,"id":"p1"}])";
    EXPECT_EQ(Text(AreaMissions::GetMissRwdDataArr(A, "rwd", false)), gold);  // configured ids
    EXPECT_EQ(Text(AreaMissions::GetMissCostDataArr(A, "rwd")), gold);
    Strings("rwd", Str("rwdIDArrJson", R"(["r2"])") + "," + Str("costIDArrJson", R"(["r2"])"));
    EXPECT_EQ(Text(AreaMissions::GetMissRwdDataArr(A, "rwd", false)), p1);  // record ids win
    EXPECT_EQ(Text(AreaMissions::GetMissCostDataArr(A, "rwd")), p1);
    EXPECT_EQ(AreaMissions::GetMissRwdIDArr(A, "rwd").value_or(std::vector<std::string>{}),
              std::vector<std::string>{"r2"});
    // The reward gets readable entries and the cost gets broken ones in the same merge. The reward
    // becomes p9, while the cost drops back to the record's id r2, which gives p1 with number 2.
    Strings("rwd", Str("rwdDataArrJson", R"([{"type":3,"id":"p9","num":1}])") + "," +
                       Str("costDataArrJson", "{broken"));
    EXPECT_EQ(Text(AreaMissions::GetMissRwdDataArr(A, "rwd", false)), R"([{"type":3,"id":"p9","num":1}])");
    EXPECT_EQ(Text(AreaMissions::GetMissCostDataArr(A, "rwd")), p1);  // broken text: next source

    // Nothing accumulated: the list itself at 0, built fresh each time.
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "rwd", "totalRwdDataArrJson", false)),
              R"([{"type":3,"id":"p9","num":0}])");
    // The cost total starts from the same list the cost query returns: p1 with 2 becomes p1 with
    // 0.
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "rwd", "totalCostDataArrJson", false)),
              R"([{"type":3,"num":0,"id":"p1"}])");
    // Still 1 after the total above was handed out with 0, so the zeroing must work on a copy and
    // not on the list itself.
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "rwd", "rwdArr", false)),
              R"([{"type":3,"id":"p9","num":1}])");
    // "own" is an ordinary string key without special treatment. Its value is a list of ids, so r1
    // is rolled into the gold entry.
    Strings("rwd",
            Str("totalRwdDataArrJson", R"([{"type":3,"id":"p9","num":6}])") + "," + Str("own", R"(["r1"])"));
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "rwd", "totalRwdDataArrJson", false)),
              R"([{"type":3,"id":"p9","num":6}])");
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "rwd", "own", false)), gold);
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "rwd", "absent", false)), "none");
    // "rwd" has no steps, so asking for the current step's rewards gives null and does not fall
    // back to the mission's own list.
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "rwd", "curStpRwdArr", false)), "none");
    EXPECT_EQ(Text(AreaMissions::GetMissRwdOrCostArr(A, "stp", "curStpRwdArr", false)), p1);  // step 1's ids

    const auto rec = AreaMissions::GetMissObj(A, "rwd");
    // ASSERT and not EXPECT, because rec is dereferenced in the next lines.
    ASSERT_TRUE(rec);
    EXPECT_EQ(Text(AreaMissions::GetRwdOrCostFromDataDictionary(rec->strings, "own")), gold);
    EXPECT_EQ(Text(AreaMissions::GetRwdOrCostFromDataDictionary(rec->strings, "absent")), "none");
    // A null dictionary is accepted and gives the same null answer as an absent key.
    EXPECT_EQ(Text(AreaMissions::GetRwdOrCostFromDataDictionary(nullptr, "own")), "none");

    struct Exist {
        const char* id;
        bool exists;
    };
    for (const Exist& e :
         {Exist{"rwd", true}, Exist{"bare", false}, Exist{"typed", false}, Exist{"unknown", false}}) {
        SCOPED_TRACE(e.id);
        // A list counts as existing only when it has something in it: "bare" configures an empty
        // one and gets the same false as "typed", which has none.
        EXPECT_EQ(AreaMissions::CaseRwdDataArrExist(A, e.id, false), e.exists);
    }
    EXPECT_FALSE(AreaMissions::GetMissRwdIDArr(A, "typed").has_value());
    EXPECT_TRUE(AreaMissions::GetMissRwdDataArr(A, "typed", false).IsNull());
}

// The values are kept per mission in missRepValDict between queries. The test reads them from one
// set of lists, replaces the lists to see the values follow, and ends with the two ways a disposal
// can go.
TEST_F(AreaMissionsStoryTest, NamedValuesForStoryTexts) {
    using R = AreaMissions::MissRepInfo;
    // Puts the values in use. Without this the first disposal below would leave the dictionary
    // filled, as the last one does.
    AreaMissions::Init_AreaMissionRepVals();
    Strings("rwd",
            Str("rwdDataArrJson", R"([{"type":3,"id":"p1","num":5},{"type":3,"id":"p2","num":9}])") + "," +
                Str("costDataArrJson", R"([{"type":9,"id":"gold","num":3},{"type":3,"id":"p1","num":4}])"));
    EXPECT_EQ(AreaMissions::GetMissRepInfoVal(A, "rwd", R::RWD_0_NUM).ToLong(), 9);  // the last entry
    EXPECT_EQ(AreaMissions::GetMissRepInfoVal(A, "rwd", R::RWD_0_NUM, "p1").ToLong(), 5);
    EXPECT_EQ(AreaMissions::GetMissRepInfoVal(A, "rwd", R::RWD_0_NUM, "p7").ToLong(), 0);
    // The short functions answer like the query without an id, from the last entry: 9 is the
    // number of p2, and the cost of 4 is that of p1.
    EXPECT_EQ(AreaMissions::getMissRwdNum_fun(A, "rwd"), 9);
    EXPECT_EQ(AreaMissions::getMissCostNum_fun(A, "rwd"), 4);
    // The total list exists but every number in it is 0, because the record has no accumulated
    // text.
    EXPECT_EQ(AreaMissions::getMissTotalRwdNum_fun(A, "rwd"), 0);  // nothing accumulated yet
    EXPECT_EQ(AreaMissions::getMissRwdIcon_fun(A, "rwd"), LanguageCFG::GetSpecialSignTxt("p2"));
    // No cost entry has the id p7, so the icon is the sign text of an empty id.
    EXPECT_EQ(AreaMissions::GetMissRepInfoVal(A, "rwd", R::COST_0_ICON, "p7").ToString(),
              LanguageCFG::GetSpecialSignTxt(""));
    // The expected names come from the same helper the code's answer is compared with, so the test
    // holds no display text of its own.
    EXPECT_EQ(AreaMissions::getMissRwdName_fun(A, "rwd"), RwdPm::GetTypeIDName(3, "p2", 0));
    EXPECT_EQ(AreaMissions::getMissCostName_fun(A, "rwd"), RwdPm::GetTypeIDName(3, "p1", 0));
    // All cost entries in list order, joined by "、", unlike the single-name functions that take
    // the last entry.
    EXPECT_EQ(AreaMissions::getMissCostListName_fun(A, "rwd"),
              RwdPm::GetTypeIDName(9, "gold", 0) + "、" + RwdPm::GetTypeIDName(3, "p1", 0));
    // Without a battle configuration in the record the answer is the fixed text of the value type,
    // not an empty string.
    EXPECT_EQ(AreaMissions::getMissBatGenId_fun(A, "rwd"), "BAT_GEN_ID");
    EXPECT_EQ(AreaMissions::getMissBatGenName_fun(A, "rwd"), "BAT_GEN_NAME");
    EXPECT_EQ(AreaMissions::GetMissRepInfoVal(A, "rwd", "NO_SUCH_TYPE").ToLong(), 0);
    EXPECT_EQ(AreaMissions::geMissNorAnyVal_fun(A, "rwd"), 0);

    // Without any list: numbers 0, texts empty.
    EXPECT_EQ(AreaMissions::getMissCostNum_fun(A, "typed"), 0);
    EXPECT_EQ(AreaMissions::getMissCostIcon_fun(A, "typed"), "");
    EXPECT_EQ(AreaMissions::getMissCostListName_fun(A, "typed"), "");

    // The server's merge moves the record's counter: the next query reads the new values.
    Strings("rwd", Str("rwdDataArrJson", R"([{"type":3,"id":"p1","num":12}])") + "," +
                       Str("customBatCfg", R"({"sIcon": "g_lb", "enemyName": "Lu Bu"})"));
    EXPECT_EQ(AreaMissions::getMissRwdNum_fun(A, "rwd"), 12);
    // The id comes from the configuration's "sIcon" and the name from "enemyName", both merged
    // just above.
    EXPECT_EQ(AreaMissions::getMissBatGenId_fun(A, "rwd"), "g_lb");
    EXPECT_EQ(AreaMissions::getMissBatGenName_fun(A, "rwd"), "Lu Bu");

    // The key is area, "^" and mission id.
    ASSERT_EQ(AreaMissions::missRepValDict.count("P_Nor_Miss^rwd"), 1u);
    AreaMissions::Dispose_AreaMissionRepVals();
    EXPECT_TRUE(AreaMissions::missRepValDict.empty());
    EXPECT_FALSE(AreaMissions::running_AreaMissionRepVals);
    // Not in use: a disposal leaves the values.
    AreaMissions::getMissRwdNum_fun(A, "rwd");
    AreaMissions::Dispose_AreaMissionRepVals();
    EXPECT_EQ(AreaMissions::missRepValDict.size(), 1u);
}

// The function hands out the one shared instance, so a result must be read before the next call.
// Setting 7 and "stale" first proves that each call resets both fields, even for an empty list or
// an unknown name.
TEST_F(AreaMissionsStoryTest, ValueRecordsOfParameterListsStayEmpty) {
    MissValDataCls& shared = MissValDataCls::Instance();
    for (const char* list :
         {R"(["get_miss_total_rwd", "p1"])", R"(["get_miss_total_cost"])", R"(["other"])", "[]"}) {
        SCOPED_TRACE(list);
        shared.num = 7;
        shared.name = "stale";
        MissValDataCls& got = AreaMissions::GetMissValDataClsFromParKeyID(A, "rwd", test::Js(list));
        EXPECT_EQ(&got, &shared);
        EXPECT_EQ(got.num, 0);
        EXPECT_EQ(got.name, "");
    }
    const JsonData pars = test::Js(R"(["a", 3])");
    // The element is the number 3 and comes back as the text "3". An index past the end, a
    // negative one and a null list all give no value.
    EXPECT_EQ(AreaMissions::GetParIndex0(1, pars).value_or("none"), "3");
    EXPECT_EQ(AreaMissions::GetParIndex0(2, pars).value_or("none"), "none");
    EXPECT_EQ(AreaMissions::GetIndexMissValPar(0, pars).value_or("none"), "a");
    EXPECT_EQ(AreaMissions::GetIndexMissValPar(-1, pars).value_or("none"), "none");
    EXPECT_EQ(AreaMissions::GetParIndex0(0, JsonData(nullptr)).value_or("none"), "none");
}

// The shipped sample missions: each story type finds a story, every paragraph of every story
// reads, names a type the sample needs, and branches to a paragraph of its story or to an end.
class SampleMissionStories : public test::MissionAndMapTablesTest {
  protected:
    // Installs nothing; the test reads the sample files and installs them itself.
    SampleMissionStories() {}
    ~SampleMissionStories() override {}
};

TEST_F(SampleMissionStories, EveryStoryResolvesAndEveryParagraphReads) {
    const auto table = [](const std::string& name) {
        std::ifstream in(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json", std::ios::binary);
        // The empty braces are the end-of-stream iterator, so the whole file is read, byte for
        // byte in binary mode.
        return test::Js(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    for (const char* name : {"missInfo", "P_Nor_Miss", "storyList_normal"}) Install(name, table(name));

    // The paragraph types the samples may use. A sample table that brings in another type needs
    // its number added here.
    const std::set<int> sampleTypes = {0, 1, 5, 7, 10, 19, 21, 22};
    const JsonData missions = table("P_Nor_Miss");
    std::set<std::string> played;
    for (const auto& m : missions.Members()) {
        const std::string missId(m.key.View());
        if (missId == "ver") continue;
        for (int storyType : {0, 1}) {
            // A negative index counts as 0, so -1 and 0 should meet the same story, and 1 reaches
            // a second variant where there is one.
            for (int rnd : {-1, 0, 1}) {
                SCOPED_TRACE(missId + " " + std::to_string(storyType) + " " + std::to_string(rnd));
                const std::optional<std::string> story =
                    AreaMissions::GetMissStoryID(A, missId, storyType, rnd);
                ASSERT_TRUE(story.has_value());
                played.insert(*story);
            }
        }
    }
    // An exact match in both directions: a story the sample missions newly reach, or no longer
    // reach, has to be changed here too.
    EXPECT_EQ(played, (std::set<std::string>{"story_taoyuan", "story_xinye_rnd0", "story_xinye_rnd1",
                                             "story_xinye__b", "story_defeatXZ", "story_first",
                                             "story_missList_first"}));
    // This test merges no record for the mission, so the id has to come from the tables.
    EXPECT_EQ(AreaMissions::GetMissBatID(A, "nor_xinye").value_or(""), "root0_s2");

    for (const std::string& storyId : played) {
        const JsonData story = StoryCFG::GetStoryCFG(A, storyId);
        ASSERT_FALSE(story.IsNull()) << storyId;
        for (const auto& p : story.Members()) {
            const int index = StoryParValue::GetParIndex(p.key.View());
            SCOPED_TRACE(storyId + " " + std::string(p.key.View()));
            StoryParValue* par = StoryParValue::GetJustValue(A, storyId, index);
            // A paragraph that does not read gives null; the ASSERT stops before par is used.
            ASSERT_NE(par, nullptr);
            EXPECT_TRUE(sampleTypes.contains(par->type)) << par->type;
            // -1 and -2 are the two ends. Any other value must be the index of a paragraph in this
            // same story, on the winning and the failing branch alike.
            for (int next : {par->GetNextWinIndex(), par->GetNextFailIndex()}) {
                EXPECT_TRUE(next == -1 || next == -2 || story.ContainsKey(StoryParValue::GetParKey(next)))
                    << next;
            }
        }
    }
    // Covers the whole walk: a story that resolves but logs an error on the way fails as well.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace tez
