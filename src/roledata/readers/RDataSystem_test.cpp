/*
 * Drives RDataSystem through its life in stepped frames: build, login fetch, live pushes, dispose.
 * Most tests start with Build, which leaves the system done but not fetched, or with BuildLive,
 * which also completes the login fetch and empties the recorders. Pushes then go in through
 * Override and Update. Their return value, the key's cached JSON, its counter and the recorded
 * requests show what the system did with them. RDataSystem keeps its state in statics, so each
 * test relies on the fixture to start from a clean role. Queued requests leave only when the
 * engine steps, so the place of a Step call decides what a test sees.
 */
#include "roledata/readers/RDataSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "roledata/RoleDataKey.h"
#include "roledata/readers/RDataSystemTestFixture.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using test::SyncTest;

// The root keys that are not fetched after login when the basic table names none.
std::vector<std::string> LoginKeysWithoutTable() {
    // Six names are held back even with no table. A table that names more root keys shortens the
    // login set further, so this list fits only tests that set no "basic" config.
    std::vector<std::string> keys;
    for (const std::string& k : RoleDataKey::RID_ROOT_KEY_LIST)
        if (k != "equips" && k != "props" && k != "pays" && k != "skills" && k != "resPoints" &&
            k != "skill_shops")
            keys.push_back(k);
    return keys;
}

// The cached form of the props root holding stack "a" of prop 3001.
std::string PropA(int num) {
    // Compared as text, so field order matters. The pushes send only id and num; timestamp, ints
    // and strings are the defaults the node writes out itself.
    return R"({"a":{"id":"3001","num":)" + std::to_string(num) + R"(,"timestamp":0,"ints":{},"strings":{}}})";
}

// The counter -1 marks a key without data. The recorder reads the counters at the moment of
// sending, so the last check proves that nothing changed them between the build and the request.
TEST_F(SyncTest, AFreshInstallAsksForEveryLoginKeyAtMinusOne) {
    Build();
    EXPECT_TRUE(RDataSystem::GetDataKeys(1, false).empty()) << "no set before the login fetch";
    for (const std::string& key : RoleDataKey::RID_ROOT_KEY_LIST)
        EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal(key), -1) << key;
    EXPECT_TRUE(log.Contains(" RDataSystem done"));

    RDataSystem::PrepareRIDInitData();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].loginGetData);
    EXPECT_EQ(sent[0].keys, LoginKeysWithoutTable());
    EXPECT_EQ(sent[0].counters, std::vector<int64_t>(sent[0].keys.size(), -1));
}

// Table entries come first, in their order and with duplicates kept, and the number 7 is read as
// the text "7". The six fixed keys follow unless the table has already named them, which is why
// "props" appears only once.
TEST_F(SyncTest, KeySetsFollowTheBasicTable) {
    GameCFG::SetConfigForTests("basic", TezJson::JsonMapper::ToObject(
                                            R"({"public":{"datasAfterLogin":["gens",7,"gens","props"]}})"));
    // The true argument builds the sets. The later calls with false read what this call left,
    // including the login and total sets.
    const std::vector<std::string> after = RDataSystem::GetDataKeys(1, true);
    EXPECT_EQ(after, (std::vector<std::string>{"gens", "7", "gens", "props", "equips", "pays", "skills",
                                               "resPoints", "skill_shops"}));
    const auto& login = RDataSystem::GetDataKeys(0, false);
    // Seven root keys are missing: the six fixed ones and "gens". The repeated "gens" counts once
    // and "7" removes nothing.
    EXPECT_EQ(login.size(), RoleDataKey::RID_ROOT_KEY_LIST.size() - 7);
    EXPECT_EQ(std::count(login.begin(), login.end(), "gens"), 0);
    EXPECT_EQ(RDataSystem::GetDataKeys(2, false), RoleDataKey::RID_ROOT_KEY_LIST);

    Build();
    RDataSystem::PrepareRIDInitDataAfterLogin();
    RDataSystem::PrepareRIDInitDataTotal();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].keys, after);
    EXPECT_FALSE(sent[0].loginGetData);
    EXPECT_EQ(sent[1].keys, RoleDataKey::RID_ROOT_KEY_LIST);
    EXPECT_FALSE(sent[1].loginGetData);
}

// Between the login request and its completion, an update only puts its key in ReqMainDtKeys,
// since there is no fetched base to merge it into. The fetch may not end while such a key waits,
// or the role would start on old data.
TEST_F(SyncTest, UpdatesDuringTheFetchAreRecordedAndReRequested) {
    Build();
    RDataSystem::PrepareRIDInitData();
    sent.clear();
    // Recorded, not applied.
    EXPECT_EQ(Update("props", R"({"valCountStart":1,"valCount":5,"updateObj":{"a":{"id":"3001","num":1}}})"),
              0);
    EXPECT_EQ(KeyJson("props"), "{}");
    EXPECT_EQ(Update("gens", R"({"valCountStart":1,"updateObj":{}})"), 0) << "no valCount: nothing recorded";
    // Holds "props" alone: the "gens" update lacked valCount and left no trace.
    EXPECT_EQ(RDataSystem::ReqMainDtKeys, std::vector<std::string>{"props"});

    // The answer comes while the key still waits: asked again as part of the login fetch.
    Notice::DispatchEvent(RDataSystem::RID_MAIN_DATA_GET_COMPLETE);
    // No frame has been stepped since the key was queued, so this request comes from the
    // completion handler and not from the per-frame sending. That is also why it carries the login
    // flag.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys, std::vector<std::string>{"props"});
    EXPECT_TRUE(sent[0].loginGetData);
    EXPECT_FALSE(RDataSystem::initDataPrepareComplete);
    EXPECT_TRUE(events.empty());

    // The whole-key answer takes "props" off the waiting list, so the next completion finds
    // nothing left and ends the fetch without another request.
    EXPECT_EQ(Override("props", R"({"data":{"a":{"id":"3001","num":4}},"valCount":5})"), 1);
    Notice::DispatchEvent(RDataSystem::RID_MAIN_DATA_GET_COMPLETE);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(RDataSystem::initDataPrepareComplete);
    EXPECT_EQ(events, std::vector<std::string>{"RID_INIT_MAIN_DATA_COMPLETE"});
    // The listeners are gone.
    Notice::DispatchEvent(RDataSystem::RID_MAIN_DATA_GET_COMPLETE);
    // Still one event: a late or repeated completion must not announce the role data twice.
    EXPECT_EQ(events.size(), 1u);
}

// The other way out of the queue: stepping frames sends the waiting key as an ordinary request,
// without the login flag, even though the login fetch is still open.
TEST_F(SyncTest, AKeyQueuedDuringTheFetchIsAskedForWithinTwoFrames) {
    Build();
    RDataSystem::PrepareRIDInitData();
    sent.clear();
    Update("props", R"({"valCountStart":1,"valCount":5,"updateObj":{}})");
    Engine::Step(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys, std::vector<std::string>{"props"});
    EXPECT_FALSE(sent[0].loginGetData);
    // Nothing waits any more when the answer arrives: the fetch ends with the server's verdict.
    Notice::DispatchEvent(RDataSystem::RID_MAIN_DATA_GET_ERROR);
    EXPECT_EQ(events, std::vector<std::string>{"RID_INIT_MAIN_DATA_ERROR"});
    // An error ends the preparation as well. The flag is true in both outcomes, so only the event
    // tells them apart.
    EXPECT_TRUE(RDataSystem::initDataPrepareComplete);
}

// An update is a difference and fits only on the state it was made from, so its valCountStart must
// match the local counter. An override carries the whole key and sets the counter outright, even
// backwards, as the step from 8 to 6 shows.
TEST_F(SyncTest, LiveUpdatesFollowTheCounterRule) {
    BuildLive();
    ASSERT_EQ(Override("props", R"({"data":{"a":{"id":"3001","num":2}},"valCount":7})"), 1);
    // Start 7 meets local 7, so num becomes 3 while the unsent id stays, and the counter takes
    // valCount, 8.
    EXPECT_EQ(Update("props", R"({"valCountStart":7,"valCount":8,"updateObj":{"a":{"num":3}}})"), 1);
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), 8);
    EXPECT_EQ(KeyJson("props"), PropA(3));

    // Behind the server: dropped, logged, and the whole key asked for again.
    ASSERT_EQ(Override("props", R"({"data":{"a":{"id":"3001","num":2}},"valCount":6})"), 1);
    EXPECT_EQ(Update("props", R"({"valCountStart":7,"valCount":8,"updateObj":{"a":{"num":9}}})"), -1);
    // The srvCount in the text is the push's valCountStart, 7, and not its valCount, 8.
    EXPECT_EQ(
        log.Count(
            LogType::Log,
            "       更新出错了 UpdateAreaMainDt Error Reload ChildKey = props localCount = 6 srvCount = 7"),
        1);
    EXPECT_EQ(KeyJson("props"), PropA(2));
    // The counter stays at 6: taking 8 would hide the missed change from the next comparison.
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), 6);
    Engine::Step(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys, std::vector<std::string>{"props"});
    EXPECT_FALSE(sent[0].loginGetData);

    // A cleared key: empty map, default node; the counter moves on.
    EXPECT_EQ(Update("props", R"({"valCountStart":6,"valCount":9,"updateObj":null})"), 1);
    EXPECT_EQ(KeyJson("props"), "{}");
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), 9);
    ASSERT_EQ(Override("basic", R"({"data":{"nick":"n","sex":1},"valCount":2})"), 1);
    EXPECT_EQ(Update("basic", R"({"valCountStart":2,"valCount":3,"updateObj":null})"), 1);
    EXPECT_EQ(RoleDataClass::Instance().basic->nick, "");
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("basic"), 3);
}

// A bad envelope must change nothing: each case returns 0, logs one error and leaves data and
// counters of both roots as they were.
TEST_F(SyncTest, MalformedPushesAreLoggedAndDropped) {
    struct Case {
        const char* name;
        bool isUpdate;
        const char* key;
        const char* value;
    };
    // Null is judged by the kind of push: as the data of an override of "basic" it is malformed,
    // while a null updateObj in an update is a valid clear.
    const Case cases[] = {
        {"override without data", false, "props", R"({"valCount":9})"},
        {"override without valCount", false, "props", R"({"data":{}})"},
        {"override data no object", false, "props", R"({"data":[1],"valCount":9})"},
        {"override valCount text", false, "props", R"({"data":{},"valCount":"9"})"},
        {"override null data of a node", false, "basic", R"({"data":null,"valCount":9})"},
        {"override of no root key", false, "nope", R"({"data":{},"valCount":9})"},
        {"override no object", false, "props", "[]"},
        {"update without valCountStart", true, "props", R"({"valCount":9,"updateObj":{}})"},
        {"update without updateObj", true, "props", R"({"valCountStart":7,"valCount":9})"},
        {"update without valCount", true, "props", R"({"valCountStart":7,"updateObj":{}})"},
        {"update updateObj array", true, "props", R"({"valCountStart":7,"valCount":9,"updateObj":[]})"},
        {"update counter double", true, "props", R"({"valCountStart":7.5,"valCount":9,"updateObj":{}})"},
        {"update no object", true, "props", "5"},
    };
    BuildLive();
    ASSERT_EQ(Override("props", R"({"data":{"a":{"id":"3001","num":2}},"valCount":7})"), 1);
    // Gives "basic" a known nick and counter, so that the null-data case would show if it reset
    // the node.
    ASSERT_EQ(Override("basic", R"({"data":{"nick":"n"},"valCount":4})"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of 1 below belongs to this case alone.
        log.Clear();
        EXPECT_EQ(c.isUpdate ? Update(c.key, c.value) : Override(c.key, c.value), 0);
        EXPECT_EQ(log.Count(LogType::Error, "malformed value dropped"), 1);
        EXPECT_EQ(KeyJson("props"), PropA(2));
        EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), 7);
        EXPECT_EQ(RoleDataClass::Instance().basic->nick, "n");
        EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("basic"), 4);
    }
    // Two frames are enough to send a queued key, so an empty list shows that malformed pushes ask
    // for nothing again.
    Engine::Step(2);
    EXPECT_TRUE(sent.empty());
}

// Here the envelope is well formed but a node inside refuses its value, so the failure comes after
// the merge has begun. Both paths return 0 and differ in what they leave behind.
TEST_F(SyncTest, DataTheNodesRefuseLeavesNoHalfKey) {
    BuildLive();
    ASSERT_EQ(Override("props", R"({"data":{"a":{"id":"3001","num":2}},"valCount":7})"), 1);
    // A merge that fails part-way: the key is fetched whole again, its counter stays.
    EXPECT_EQ(Update("props", R"({"valCountStart":7,"valCount":8,"updateObj":{"b":{"num":"many"}}})"), 0);
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), 7);
    // Queued because the key may be partly merged; the kept counter 7 shows that the push was not
    // taken as applied.
    EXPECT_EQ(RDataSystem::ReqMainDtKeys, std::vector<std::string>{"props"});
    // An override that fails part-way: the key starts over without data.
    EXPECT_EQ(Override("props", R"({"data":{"b":{"num":"many"}},"valCount":9})"), 0);
    EXPECT_EQ(KeyJson("props"), "{}");
    // Back to -1, as on a fresh install, since the override had already replaced the old data when
    // it failed.
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), -1);
}

// No Build has run, so the system is stopped. The counter of -1 shows that the 7 was not taken
// over either.
TEST_F(SyncTest, PushesWhileStoppedAreIgnored) {
    EXPECT_EQ(Override("props", R"({"data":{},"valCount":7})"), 0);
    EXPECT_EQ(Update("props", R"({"valCountStart":7,"valCount":8,"updateObj":{}})"), 0);
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), -1);
}

// The expected lists fix the order of services for each step, and the three orders differ. The
// slots are filled before Build because the Init actions run inside it.
TEST_F(SyncTest, ServicesRunInTheirOrders) {
    using Step = RDataSystem::Step;
    std::vector<std::string> calls;
    for (Step step : {Step::Init, Step::Start, Step::Dispose}) {
        for (std::string_view name : RDataSystem::SlotOrder(step)) {
            if (name == "RTime") continue;  // left empty
            // The closure needs its own copy of the name, as it runs long after the loop.
            const std::string text(name);
            RDataSystem::FillSlot(name, step, [&calls, text] { calls.push_back(text); });
        }
    }
    Build();
    EXPECT_EQ(calls, (std::vector<std::string>{"AreaMissions", "RProps", "RCurMapInfo", "RMails", "RAtvMiCai",
                                               "RGenComboList", "ROthers", "RYwt", "RShopList"}));
    calls.clear();
    // The system is already running, so this runs the Start slots alone and repeats no Init
    // action.
    RDataSystem::Start();
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "RCurMapInfo", "AreaMissions", "RResPoints", "RTeamDataSimple", "RCityResPoints",
                         "ChatRoomLongConnectionManager", "MissionModRunStory", "RAtvMiCai", "RGenComboList",
                         "RConf", "RAtvWorldBoss", "RFighting", "RTrick", "RGM", "RGenAffairs"}));
    calls.clear();
    RDataSystem::Dispose();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"RShopList", "RYwt", "RFighting", "RTrick", "MissionModRunStory",
                                        "RAtvMiCai", "RGenComboList", "RConf", "RAtvWorldBoss", "ROthers",
                                        "RCurMapInfo", "RSkills", "RProps", "AreaMissions", "RResPoints",
                                        "RCityResPoints", "RTeamDataSimple", "RMails"}));
    // An empty slot is logged and passed over; the services after it still run.
    for (const char* step : {"Init", "Start", "Dispose"})
        EXPECT_EQ(log.Count(LogType::Log, std::string("RDataSystem: no service in the slot RTime.") + step),
                  1)
            << step;
    EXPECT_EQ(RoleDataClass::Instance().props, nullptr) << "the tree is disposed";
    calls.clear();
    RDataSystem::Dispose();
    EXPECT_TRUE(calls.empty()) << "a second Dispose does nothing";

    EXPECT_THROW(RDataSystem::FillSlot("RProps", Step::Init, [] {}), InvalidOperationException)
        << "filled twice";
    // "RGM" has a slot in the Start order but none in Dispose, so a name is valid only together
    // with its step.
    EXPECT_THROW(RDataSystem::FillSlot("RGM", Step::Dispose, [] {}), InvalidOperationException)
        << "no such slot";
    EXPECT_THROW(RDataSystem::FillSlot("RTime", Step::Init, nullptr), InvalidOperationException)
        << "no action";
}

// Start brings up a stopped system by itself but does not wait for it: running is set at once,
// done only after the build has had its frames.
TEST_F(SyncTest, StartBuildsTheSystemWhenItIsStopped) {
    RDataSystem::Start();
    EXPECT_TRUE(RDataSystem::running);
    EXPECT_FALSE(RDataSystem::done);
    for (int i = 0; i < 60 && !RDataSystem::done; ++i) Engine::Step();
    EXPECT_TRUE(RDataSystem::done);
}

// The first entry's key, "root0", becomes the map_id in place of the "x" inside the entry, while
// map_index is taken as it is. The counter stays -1 because no server data stands behind the node.
TEST_F(SyncTest, DebugModeGivesTheFirstMapAndNoOtherData) {
    GameCFG::SetConfigForTests("allMapInfo",
                               TezJson::JsonMapper::ToObject(R"({"root0":{"map_index":2,"map_id":"x"}})"));
    Build(true);
    EXPECT_EQ(RoleDataClass::Instance().map_info->map_id, "root0");
    EXPECT_EQ(RoleDataClass::Instance().map_info->map_index, 2);
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("map_info"), -1);
    // The replaced id must go into a copy, or the shared config would be altered for other
    // readers.
    EXPECT_EQ(GameCFG::GetConfig("allMapInfo")["root0"]["map_id"].ToText(), "x")
        << "the table is not changed";
}

// Three frames leave the build of 46 keys unfinished. The 60 frames after Dispose would be enough
// to finish it if it were still being stepped.
TEST_F(SyncTest, DisposeDuringTheBuildStopsIt) {
    RDataSystem::Init(false);
    Engine::Step(3);
    RDataSystem::Dispose();
    Engine::Step(60);
    EXPECT_FALSE(RDataSystem::done);
    EXPECT_FALSE(RDataSystem::running);
}

}  // namespace
}  // namespace tez
