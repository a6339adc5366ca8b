/*
 * Exercises the configuration facade together with the store and the merge rules. Tables come in
 * through SetConfigForTests, through cache files, or straight into the store without an event, and
 * are then read back as JSON text or compared as objects. The difference between these routes
 * matters: only the refresh event makes merged tables stale, while replacing a stored table drops
 * its own facade entry at once.
 */
#include "config/GameCFG.h"

#include <gtest/gtest.h>

#include "config/CFGUtils.h"
#include "config/ConfigTestFixture.h"
#include "config/GameCFGCalcMerged.h"
#include "config/GameCFGSystem.h"
#include "config/tables/GenCFG.h"

namespace tez {
namespace {

using test::Js;
using TezJson::JsonData;

// Each test starts from the state that the fixture's Ready() sets up; the helpers raise refresh
// events and turn tables into comparable text.
class GameCFGTest : public test::ConfigTest {
  protected:
    void SetUp() override { Ready(); }
    // A null body sends an empty std::any, which makes the refresh handler forget merged names but
    // no individually changed tables.
    static void Refresh(const char* body) {
        Notice::DispatchEvent(Configures::GAME_CONFIGS_REFRESHED, body ? std::any(Js(body)) : std::any());
    }
    static std::string Text(const std::string& name) {
        JsonData t = GameCFG::GetConfig(name);
        return t.IsNull() ? "null" : t.ToJson();
    }
};

// "nope" is never installed, so r1 shows that an absent part is skipped and r6 that a rule may
// have no part at all. r4 and r5 share a name to test which one wins.
constexpr const char* kRules = R"({"ver":1,
    "r1":{"mergeName":"barriers","cfgs":["b0","b1","nope"],"blacks":[],"whites":[]},
    "r2":{"mergeName":"ability","cfgs":["b1"],"blacks":[3,7],"whites":[]},
    "r3":{"mergeName":"language","cfgs":["b0"],"blacks":[],"whites":[2]},
    "r4":{"mergeName":"buildInfo","cfgs":["b0"],"blacks":[],"whites":[]},
    "r5":{"mergeName":"buildInfo","cfgs":["b1"],"blacks":[],"whites":[]},
    "r6":{"mergeName":"rwdListCon","cfgs":["nope"],"blacks":[],"whites":[]}})";

TEST_F(GameCFGTest, MergeRulesFollowTheServerIndex) {
    struct Case {
        int32_t server;
        const char* ability;   // excluded on 3 and 7
        const char* language;  // only on 2
    };
    const Case cases[] = {{1, R"({"ver":20,"y":"b1"})", "null"},
                          {2, R"({"ver":20,"y":"b1"})", R"({"ver":10,"x":"b0","y":"b0"})"},
                          {3, "null", "null"},
                          {7, "null", "null"}};
    GameCFG::SetConfigForTests("b0", Js(R"({"ver":10,"x":"b0","y":"b0"})"));
    GameCFG::SetConfigForTests("b1", Js(R"({"y":"b1","ver":20})"));
    GameCFG::SetConfigForTests("mergeConfig", Js(kRules));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        AccountCls::current_srv_index = c.server;
        // The rules are filtered by server only when rebuilt, so without this event the new index
        // would have no effect on names already worked out.
        Refresh(nullptr);
        // On server 1, r2 passes because 1 is not in [3,7], and yields b1 alone; r3 fails because
        // 1 is not in [2], so "language" is neither merged nor stored and reads as null.
        EXPECT_EQ(Text("ability"), c.ability);
        EXPECT_EQ(Text("language"), c.language);
        // Both lists empty: every server; the later rule of a name wins; no part gives {"ver":0}.
        EXPECT_EQ(Text("buildInfo"), R"({"ver":20,"y":"b1"})");
        EXPECT_EQ(Text("rwdListCon"), R"({"ver":0})");
    }
}

TEST_F(GameCFGTest, AMergedTableSumsVersionsAndTheLaterPartWins) {
    GameCFG::SetConfigForTests("b0", Js(R"({"ver":10,"x":{"n":0},"y":"b0"})"));
    GameCFG::SetConfigForTests("b1", Js(R"({"y":"b1","z":[1],"ver":20})"));
    GameCFG::SetConfigForTests("mergeConfig", Js(kRules));
    JsonData merged = GameCFG::GetConfig("barriers");
    // "ver" is 10 + 20 = 30, and "y" comes from b1 because it follows b0 in the rule. "ver" stands
    // first although b1 has it last.
    EXPECT_EQ(merged.ToJson(), R"({"ver":30,"x":{"n":0},"y":"b1","z":[1]})");
    EXPECT_TRUE(merged.noClear());
    // The mark is set with depth 1, so it stops at the merged table and does not reach "x", which
    // belongs to b0.
    EXPECT_FALSE(merged["x"].noClear());
    // Values are the parts' own, not copies; the merged table is cached.
    EXPECT_EQ(merged["x"], Configures::GetCfgFromTotal("b0")["x"]);
    EXPECT_EQ(GameCFG::GetConfig("barriers"), merged);
    EXPECT_TRUE(GameCFGCalcMerged::IsMergedCFG("barriers"));
    EXPECT_FALSE(GameCFGCalcMerged::IsMergedCFG("b0"));
}

TEST_F(GameCFGTest, TheUncachedReadGivesMergedOrStoredTablesAndCachesNothing) {
    GameCFG::SetConfigForTests("b0", Js(R"({"ver":10,"x":1})"));
    GameCFG::SetConfigForTests("b1", Js(R"({"ver":20,"y":2})"));
    GameCFG::SetConfigForTests("mergeConfig", Js(kRules));
    struct Case {
        const char* name;
        const char* table;
    } cases[] = {
        {"b0", R"({"ver":10,"x":1})"},              // stored
        {"barriers", R"({"ver":30,"x":1,"y":2})"},  // merged from b0 and b1
        {"rwdListCon", R"({"ver":0})"},             // merged, no part exists
        {"nope", "null"},                           // neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonData table = GameCFG::GetConfig_NotNormalApi(c.name);
        EXPECT_EQ(table.IsNull() ? "null" : table.ToJson(), c.table);
        // The uncached read must leave configBuff untouched, even when it has just built a merged
        // table.
        EXPECT_EQ(GameCFG::configBuff.count(c.name), 0u);
    }
    // The same objects the cached read then hands out.
    EXPECT_EQ(GameCFG::GetConfig_NotNormalApi("b0"), Configures::GetCfgFromTotal("b0"));
    // Both reads agree because the merge step keeps its own finished table in mergedCFGObjs, apart
    // from configBuff.
    EXPECT_EQ(GameCFG::GetConfig("barriers"), GameCFG::GetConfig_NotNormalApi("barriers"));
}

TEST_F(GameCFGTest, ARefreshDropsChangedAndMergedEntries) {
    GameCFG::SetConfigForTests("b0", Js(R"({"ver":1,"x":1})"));
    GameCFG::SetConfigForTests("b1", Js(R"({"ver":2})"));
    GameCFG::SetConfigForTests("basic", Js(R"({"ver":1,"k":1})"));
    GameCFG::SetConfigForTests("mergeConfig", Js(kRules));
    JsonData basic = GameCFG::GetConfig("basic");
    JsonData merged = GameCFG::GetConfig("barriers");
    JsonData b0 = GameCFG::GetConfig("b0");

    // The store changes behind the facade; only a refresh naming the table shows it.
    Configures::SetCfgToTotal("basic", Js(R"({"ver":2,"k":2})"), false);
    // Changed without an event and not named in the refresh below, yet "barriers" must pick it up
    // because every refresh rebuilds merged tables: 1 + 3 gives "ver" 4.
    Configures::SetCfgToTotal("b1", Js(R"({"ver":3,"w":1})"), false);
    EXPECT_EQ(GameCFG::configBuff.count("basic"), 0u);  // replaced in the store: dropped at once
    Refresh(R"({"basic":1})");
    EXPECT_EQ(Text("basic"), R"({"ver":2,"k":2})");
    // b0 was not named in the event, so its cached object is still the one handed out before.
    EXPECT_EQ(GameCFG::GetConfig("b0"), b0);
    // Every merged name is rebuilt; the old merged object is emptied by the rebuild.
    EXPECT_EQ(Text("barriers"), R"({"ver":4,"x":1,"w":1})");
    EXPECT_EQ(merged.Count(), 0);
    // Emptying the old merged table removes only its own members; the part it was built from stays
    // whole.
    EXPECT_EQ(b0.ToJson(), R"({"ver":1,"x":1})");

    // A bodiless refresh (a failed sync) still rebuilds merged tables.
    JsonData merged2 = GameCFG::GetConfig("barriers");
    Refresh(nullptr);
    // No part has changed since merged2 was built, but a new table is still made.
    EXPECT_NE(GameCFG::GetConfig("barriers"), merged2);
}

TEST_F(GameCFGTest, BeforeTheCacheCheckNothingIsCachedAndRulesStayEmpty) {
    GameCFG::SetConfigForTests("b0", Js(R"({"ver":1})"));
    GameCFG::SetConfigForTests("mergeConfig", Js(kRules));
    // Raises the stale flags so that the rules are rebuilt while the store cannot be read yet.
    GameCFGCalcMerged::Do();
    Configures::bufferInitComplete = false;
    // This read also asks whether "b0" is a merged name, which rebuilds the rules from an
    // unreadable store and leaves them empty.
    EXPECT_TRUE(GameCFG::GetConfig("b0").IsNull());
    EXPECT_TRUE(GameCFG::GetConfig("barriers").IsNull());
    Configures::bufferInitComplete = true;
    // The earlier null was not cached, so the stored table is found now.
    EXPECT_EQ(Text("b0"), R"({"ver":1})");
    // The rules' stale flag is already down, so the empty set stays in use until a refresh raises
    // it again. After that only b0 exists among the parts, giving "ver" 1.
    EXPECT_EQ(Text("barriers"), "null");
    Refresh(nullptr);
    EXPECT_EQ(Text("barriers"), R"({"ver":1})");
}

TEST_F(GameCFGTest, NeverServesAReplacedTableAfterABodilessCompletion) {
    WriteCache("allCfgList", R"({"ver":1,"tbl":{}})");
    WriteCache("___cfgVers", R"({"allCfgList":1,"tbl":1})");
    WriteCache("tbl", R"({"ver":1,"old":1})");
    // Listeners must be in place before the sync, since its events drive the cache.
    GameCFGSystem::Init();
    JsonData old = GameCFG::GetConfig("tbl");
    // The first reply replaces the table and asks for a missing one; the follow-up fails.
    Script({Reply(R"({"result":1,"returndata":{"overrideCfgs":{"tbl":{"ver":2,"new":1}},)"
                  R"("updateListCfgs":{"gone":{"ver":1,"changeArr":[]}}}})"),
            test::HttpAnswer{500, ""}});
    ASSERT_TRUE(Sync());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"E", "-"}));
    EXPECT_EQ(old.Count(), 0);  // holders of the old object see it empty
    // An event without a body names no changed table, so the entry for "tbl" has to be dropped
    // when the store replaces it; otherwise this read would return the emptied old object.
    EXPECT_EQ(Text("tbl"), R"({"ver":2,"new":1})");
}

TEST_F(GameCFGTest, FreeMemoryKeepsOnlyTablesMarkedKeep) {
    WriteCache("allCfgList", R"({"ver":1,"kept":{"keep":1},"zero":{"keep":0},"plain":{}})");
    WriteCache("kept", R"({"ver":1})");
    WriteCache("zero", R"({"ver":1,"z":1})");
    WriteCache("plain", R"({"ver":1,"p":1})");
    JsonData kept = GameCFG::GetConfig("kept");
    JsonData zero = GameCFG::GetConfig("zero");
    // The result is not needed; the call only puts "plain" into configBuff so that its removal can
    // be seen.
    GameCFG::GetConfig("plain");
    GameCFG::FreeMemory();
    // "keep" 1 protects a table, while "keep" 0 and a missing "keep" both let it go.
    EXPECT_EQ(GameCFG::configBuff.count("kept"), 1u);
    EXPECT_EQ(GameCFG::configBuff.count("zero"), 0u);
    EXPECT_EQ(GameCFG::configBuff.count("plain"), 0u);
    // Direct tables are emptied in place and read again from their file on next use.
    EXPECT_EQ(zero.Count(), 0);
    EXPECT_EQ(Text("zero"), R"({"ver":1,"z":1})");
    EXPECT_EQ(GameCFG::GetConfig("kept"), kept);
}

TEST_F(GameCFGTest, ListenersAreRegisteredOnceAndTextAndPathReadsWork) {
    GameCFGSystem::Init();
    // The second call returns early on the running flag.
    GameCFGSystem::Init();
    EXPECT_TRUE(GameCFG::running);
    const auto listener = NoticeCallback::Of<&GameCFG::GameCFGCacheRefreshed>();
    EXPECT_TRUE(Notice::HasListener("GameCFG", Configures::GAME_CONFIGS_REFRESHED, listener));

    WriteCache("basic", R"({"ver":1,"gen":{"lv":7,"name":"关羽"}})");
    // The default 5 comes back both for a key absent from an existing table and, below, for a
    // table that does not exist.
    EXPECT_EQ(CFGUtils::GetStpInt("basic", "k", 5), 5);
    EXPECT_EQ(CFGUtils::GetStpInt("missing", "k", 5), 5);
    EXPECT_EQ(CFGUtils::GetStpInt("basic", TezJson::StpKeys::GetKeys("gen", "lv"), 0), 7);
    EXPECT_EQ(CFGUtils::GetStpString("basic", TezJson::StpKeys::GetKeys("gen", "name"), ""), "关羽");
    EXPECT_EQ(CFGUtils::GetStpChild("basic", "gen").ToJson(), R"({"lv":7,"name":"关羽"})");
    EXPECT_EQ(GameCFG::GetConfigJson("basic"), R"({"ver":1,"gen":{"lv":7,"name":"关羽"}})");

    GameCFGSystem::Dispose();
    EXPECT_FALSE(GameCFG::running);
    EXPECT_FALSE(Notice::HasListener("GameCFG", Configures::GAME_CONFIGS_REFRESHED, listener));
}

TEST_F(GameCFGTest, TestTablesShowInTextFormAndLoginDropsTheGeneralCache) {
    GameCFGSystem::Init();
    GameCFG::SetConfigForTests("genCon", Js(R"({"g1":{"name":"甲"}})"));
    EXPECT_EQ(GameCFG::GetConfigJson("genCon"), R"({"g1":{"name":"甲"}})");
    EXPECT_EQ(GenCFG::totalGenCFG().Count(), 1);
    GameCFG::SetConfigForTests("genCon", Js(R"({"g1":{"name":"甲"},"g2":{"name":"乙"}})"));
    // The refresh does not touch GenCFG's own cache, so the count stays at 1 until the login event
    // makes LoginEvent clear it and both entries are read.
    EXPECT_EQ(GenCFG::totalGenCFG().Count(), 1);
    Notice::DispatchEvent("ApplicationEvent_LOGIN");
    EXPECT_EQ(GenCFG::totalGenCFG().Count(), 2);
    GenCFG::ClearCache();
}

}  // namespace
}  // namespace tez
