/*
 * Drives the static Configures store from both ends: cache files and scripted server replies go
 * in, and the tests check the request sent, the tables in memory, the files written and the events
 * raised. The usual path is WriteCache to lay out files, Ready, Script to set the replies, Sync,
 * then the checks. In events.seen, "E" is the error, "-" is a completion without a body, and other
 * entries are the JSON body of a completion, which names the changed tables. Store state is
 * static, so a test that loops over cases has to clear the recorders between them.
 */
#include "config/Configures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/FileWriter.h"
#include "config/ConfigTestFixture.h"
#include "core/GZlib.h"
#include "platform/io/AtomicFile.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using test::HttpAnswer;
using test::Js;
using TezJson::JsonData;

class ConfiguresTest : public test::ConfigTest {};

// Pastes its arguments in unescaped, so each must already be JSON text. The extra text lands after
// "returndata" has been closed, as its sibling, and so has to begin with a comma:
// `,"parInfo":{...}`. Ok("{}", "{}") gives
// {"result":1,"returndata":{"updateListCfgs":{},"overrideCfgs":{}}}.
std::string Ok(const std::string& updates, const std::string& overrides, const std::string& extra = "") {
    return R"({"result":1,"returndata":{"updateListCfgs":)" + updates + R"(,"overrideCfgs":)" + overrides +
           "}" + extra + "}";
}

TEST_F(ConfiguresTest, FirstStartSendsEmptyVersInTheRequestShape) {
    Ready();
    Script({Reply(Ok("{}", "{}"))});
    ASSERT_TRUE(Sync(0));
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Compared as text, so the order of the members counts as well as their values.
    EXPECT_EQ(requests[0].ToJson(),
              R"({"vers":{},"language":"simplified","version":"1.0.0","codeVersion":1,"cfgStyle":0})");
    const std::string target = server.Received()[0].target;
    // rfind with position 0 can match only at the start, which makes this a "starts with" check.
    // The size check after it requires something to follow the question mark.
    EXPECT_EQ(target.rfind("/req_get_all_cfg_to_client_v1.php?", 0), 0u) << target;
    EXPECT_GT(target.size(), std::string("/req_get_all_cfg_to_client_v1.php?").size());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"{}"}));
    EXPECT_TRUE(log.Contains("[Configure] get_all_cfg_to_client:"));
    EXPECT_TRUE(log.Contains("[Configure] 配置更新操作结束:"));
}

TEST_F(ConfiguresTest, ListedTablesWithoutAUsableFileAreSentWithMinusOne) {
    // The record claims a version for five tables, but only "good" has a file that can be used:
    // "gone" has none, "cut" stops inside an array, "junk" is empty, and "bad" has matching braces
    // around malformed content. A version is sent only if the table behind it can be read; -1
    // takes its place otherwise.
    WriteCache("___cfgVers", R"({"good":3,"gone":4,"cut":5,"junk":6,"bad":7})");
    WriteCache("good", R"({"ver":3,"a":1})");
    WriteCache("cut", R"({"ver":5,"a":[1,2)");
    WriteCache("junk", "");
    WriteCache("bad", R"({"ver":7,"a" 1 2 3})");
    Ready();
    // "bad" looks whole but fails when read, which marks it broken.
    EXPECT_TRUE(Configures::GetCfgFromTotal("bad").IsNull());
    Script({Reply(Ok("{}", "{}"))});
    ASSERT_TRUE(Sync());
    // The record read from disk gained "ver": 0, and "ver" has no file of its own.
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests()[0]["vers"].ToJson(), R"({"good":3,"gone":-1,"cut":-1,"junk":-1,"bad":-1,"ver":-1})");
}

TEST_F(ConfiguresTest, ReplyAppliesWholeTablesAndChangeListsInOrder) {
    WriteCache("___cfgVers", R"({"allCfgList":1,"upd":1,"both":1})");
    WriteCache("allCfgList", R"({"ver":1,"upd":{}})");
    WriteCache("upd", R"({"ver":1,"keep":"k","list":[1,2,3],"gone":1})");
    Ready();
    // Taken before the sync so that the check below can tell an update in place from a
    // replacement: code that holds a table across a sync must see the new values.
    JsonData before = Configures::GetCfgFromTotal("upd");
    // One reply covers the combinations: "upd" has two change steps, "both" comes whole and as
    // changes, "nullArr" has a null change list, and "genCon" and "allCfgList" come whole.
    Script({Reply(Ok(R"({"upd":{"ver":2,"changeArr":[{"gone":null,"list":[9]},{"added":"新"}]},)"
                     R"("both":{"ver":5,"changeArr":[{"extra":1}]},"nullArr":{"ver":8,"changeArr":null}})",
                     R"({"both":{"ver":4,"whole":true},"genCon":{"ver":9,"g":1},)"
                     R"("allCfgList":{"ver":2,"upd":{},"both":{}}})",
                     R"(,"parInfo":{"cfgStyle":0})"))});
    // Written after Ready, so the versions record is laid down again with "nullArr" in it. Both
    // writes have to precede Sync, which works from what is on disk here.
    WriteCache("nullArr", R"({"ver":1,"n":1})");
    WriteCache("___cfgVers", R"({"allCfgList":1,"upd":1,"both":1,"nullArr":1})");
    ASSERT_TRUE(Sync());

    // Updated in place: the same object, with the changes merged.
    JsonData upd = Configures::GetCfgFromTotal("upd");
    EXPECT_EQ(upd, before);
    // Traced from the cached file: the first step removes "gone" through its null and replaces
    // [1,2,3] with [9] rather than merging the arrays, the second step adds "added", and "ver"
    // goes from 1 to 2. Keys that no step names, such as "keep", stay.
    EXPECT_EQ(upd.ToJson(), R"({"ver":2,"keep":"k","list":[9],"added":"新"})");
    EXPECT_TRUE(upd.noClear());
    EXPECT_EQ(ReadCache("upd"), upd.ToJson());
    // In both lists: stored whole, then the changes on top.
    EXPECT_EQ(Configures::GetCfgFromTotal("both").ToJson(), R"({"ver":5,"whole":true,"extra":1})");
    // A null change list still moves the version, from 1 to 8, and leaves the content alone.
    EXPECT_EQ(Configures::GetCfgFromTotal("nullArr").ToJson(), R"({"ver":8,"n":1})");
    // "genCon" keeps no "ver", in memory or on disk.
    EXPECT_EQ(Configures::GetCfgFromTotal("genCon").ToJson(), R"({"g":1})");
    EXPECT_EQ(ReadCache("genCon"), R"({"g":1})");
    // The record is the one place that keeps genCon's version, 9, since the table itself has lost
    // its "ver". The entry "ver":0 is the one the record gained when it was read from disk.
    EXPECT_EQ(ReadCache("___cfgVers"), R"({"allCfgList":2,"upd":2,"both":5,"nullArr":8,"ver":0,"genCon":9})");
    // "allCfgList" moved to the front of the work list; the body names every table once.
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0], R"({"allCfgList":1,"both":1,"nullArr":1,"genCon":1,"upd":1})");
    // The set of changed names is empty again after the completion, so the next sync doesn't
    // report these tables a second time.
    EXPECT_EQ(Configures::rfChgBody.Count(), 0);
    // The reply's cfgStyle of 0 is logged, yet defaultCfgStyle reads 1 afterwards.
    EXPECT_EQ(Configures::defaultCfgStyle, 1);
    EXPECT_TRUE(log.Contains("[Configure] WebCfgsRequestComplete cfgStyle = 0"));
}

TEST_F(ConfiguresTest, FilesAreWrittenOneFrameAfterTheStoreChanged) {
    Ready();
    // With true as the last argument the table is also queued for disk. Memory has it at once,
    // while the file appears with the next Step.
    Configures::SetCfgToTotal("t", Js(R"({"ver":1})"), true);
    EXPECT_EQ(ReadCache("t"), "<missing>");
    platform::Engine::Step();
    EXPECT_EQ(ReadCache("t"), R"({"ver":1})");
    // The text is taken when stored, not when written.
    JsonData t = Configures::GetCfgFromTotal("t");
    Configures::SetCfgToTotal("t", t, true);
    // Changes the table between the store call and the frame that writes it. Text made at write
    // time would contain "late"; the file must not.
    t.SetInt("late", 1);
    platform::Engine::Step();
    EXPECT_EQ(ReadCache("t"), R"({"ver":1})");
}

TEST_F(ConfiguresTest, AFailedSyncRaisesTheErrorThenOneBodilessCompletion) {
    struct Case {
        const char* name;
        HttpAnswer answer;
        const char* logLine;
    };
    // Failures from the outside in: the HTTP status, the JSON syntax, the type of the root value,
    // a missing "result" and a negative one. Each has its own log line or shares the general one,
    // but the events raised are the same for all five.
    const Case cases[] = {
        {"http error", HttpAnswer{500, "{}"}, "加载配置失败，但是强行继续000！！！"},
        {"not json", Reply("<html>"), "加载配置失败，但是强行继续000！！！"},
        {"not an object", Reply("[1,2]"), "[Configure] WebCfgsRequestComplete result null"},
        {"no result", Reply(R"({"returndata":{}})"),
         "[Configure] WebCfgsRequestComplete result info 00err {"},
        {"negative result", Reply(R"({"result":-3})"),
         "[Configure] WebCfgsRequestComplete result info 11err{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so events, count and log are emptied first; otherwise a
        // line logged by an earlier case could satisfy a later one.
        events.seen.clear();
        events.completions = 0;
        log.Clear();
        Ready();
        Script({c.answer});
        ASSERT_TRUE(Sync());
        // Runs on for a while after the sync has ended, so that a second completion would show up
        // in the exact list below.
        test::PumpFramesFor(std::chrono::milliseconds(20));
        EXPECT_EQ(events.seen, (std::vector<std::string>{"E", "-"}));
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(ConfiguresTest, AServerThatNeverAnswersEndsTheSyncByTheTimeOut) {
    // The three times depend on each other: the client gives up at 300 ms, the wait below ends at
    // 700 ms, and the server answers at 800 ms. A completion seen within the wait can therefore
    // come only from the time-out, not from the late answer.
    HttpNetworkManager::totalTimeoutMs = 300;
    Ready();
    HttpAnswer slow = Reply(Ok("{}", "{}"));
    slow.delay = std::chrono::milliseconds(800);
    Script({slow});
    Configures::ReqCfgsFromPhpSrv(1);
    ASSERT_TRUE(
        test::PumpFramesUntil([&] { return events.completions > 0; }, std::chrono::milliseconds(700)));
    // Past the late answer: nothing more arrives (and the server's connection has ended).
    test::PumpFramesFor(std::chrono::milliseconds(700));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"E", "-"}));
}

TEST_F(ConfiguresTest, NoRequestWhenUpdatesAreOffOrTheStoreIsNotSetUp) {
    // Ready is left out on purpose in this test, so each missing set-up step can be met in turn:
    // first no settings, then no update address. Both calls log a hint and raise no event at all.
    Configures::ReqCfgsFromPhpSrv(1);
    EXPECT_TRUE(log.Contains("请在使用配置前调用 Configures.InitConfigSetting 方法"));
    Configures::InitConfigSetting(CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
    Configures::ReqCfgsFromPhpSrv(1);
    EXPECT_TRUE(log.Contains("请在更新配置前调用 Configures.SetWebPhpUpdate 方法"));
    EXPECT_TRUE(events.seen.empty());

    // Before the cache check a sync could only replace the versions record with a partial one.
    Configures::SetWebPhpUpdate(true, server.Url("/x"));
    Configures::ReqCfgsFromPhpSrv(1);
    // Settings and address are now present but the cache check has not completed. Unlike the two
    // refusals above, this one does raise the error and the completion, so a waiting caller gets
    // its end.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"E", "-"}));
    events.seen.clear();

    Configures::SetWebPhpUpdate(false, server.Url("/x"));
    // Set by hand in place of a real cache check, to get past the previous refusal and reach the
    // update switch.
    Configures::bufferInitComplete = true;
    Configures::ForceRefreshConfigures();
    EXPECT_TRUE(Configures::running);
    EXPECT_TRUE(log.Contains("[Configure] 此客户端不更新:cfgUpdateEnable = False "));
    // Updates being switched off is not an error: the completion comes alone, without "E".
    EXPECT_EQ(events.seen, (std::vector<std::string>{"-"}));
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(ConfiguresTest, AChangeListForATableTheDeviceLacksAsksForItWhole) {
    Ready();
    // "far" has changes but no base to put them on, while "near" arrives whole. The second
    // scripted reply answers the follow-up request that this must cause.
    Script({Reply(Ok(R"({"far":{"ver":3,"changeArr":[{"a":1}]}})", R"({"near":{"ver":1}})")),
            Reply(Ok("{}", R"({"far":{"ver":3,"a":1,"b":2}})"))});
    ASSERT_TRUE(Sync());
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["vers"]["far"].ToJson(), "-1");
    // One completion for the chain, naming the tables of both replies.
    EXPECT_EQ(events.seen, (std::vector<std::string>{R"({"near":1,"far":1})"}));
    EXPECT_EQ(Configures::GetCfgFromTotal("far").ToJson(), R"({"ver":3,"a":1,"b":2})");
}

TEST_F(ConfiguresTest, AServerThatNeverSendsAMissingTableStillEndsTheSync) {
    Ready();
    Script({Reply(Ok(R"({"far":{"ver":3,"changeArr":[]}})", "{}"))});
    ASSERT_TRUE(Sync());
    // The first request plus kMaxFollowUps repeats. Without that bound a server that keeps sending
    // changes for a table the device lacks would keep the sync going for ever.
    EXPECT_EQ(Requests().size(), static_cast<size_t>(Configures::kMaxFollowUps + 1));
    EXPECT_EQ(events.completions, 1);
    // An empty change list must not create the table either, or an empty one would pass for the
    // real content.
    EXPECT_TRUE(Configures::GetCfgFromTotal("far").IsNull());
}

TEST_F(ConfiguresTest, HostileTableNamesWriteNothing) {
    WriteCache("___cfgVers", R"({"../up":1,"ok":1})");
    WriteCache("ok", R"({"ver":1})");
    Ready();
    // Names that must not turn into file names: parent paths, separators, the empty name, a drive
    // path, 65 characters, non-ASCII letters and a line break.
    const std::string hostile[] = {"../../escape",       "a/b",  "..",  "", "C:\\x",
                                   std::string(65, 'n'), "名字", "x\ny"};
    // "fine" shows that refusing some names does not discard the rest of the reply.
    std::string overrides = R"({"fine":{"ver":2})";
    std::string updates = "{";
    for (const std::string& name : hostile) {
        // ToJson quotes and escapes the name, so the backslash and the line break still give valid
        // JSON and the name check is what gets tested, not the parser.
        overrides += "," + JsonData(name).ToJson() + R"(:{"ver":9})";
        updates += (updates.size() > 1 ? "," : "") + JsonData(name).ToJson() + R"(:{"ver":9,"changeArr":[]})";
    }
    overrides += "}";
    updates += "}";
    Script({Reply(Ok(updates, overrides))});
    ASSERT_TRUE(Sync());
    // A change list for an absent table normally leads to a second request. A refused name must
    // not, so one request is all there is.
    EXPECT_EQ(Requests().size(), 1u);
    // The versions record's hostile name is not asked for.
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests()[0]["vers"].ToJson(), R"({"ok":1,"ver":-1})");
    EXPECT_EQ(events.seen, (std::vector<std::string>{R"({"fine":1})"}));
    std::vector<std::string> files;
    // Walks from the root of the test folder, not just the language folder: "../../escape"
    // resolves to that root and would be found here.
    for (const auto& e : fs::recursive_directory_iterator(dir.Path())) {
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), dir.Path()).string());
    }
    // Directory iteration has no defined order, so the names are sorted before the comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{
                         "Cfgs_v123/simplified/___cfgChecks.bytes", "Cfgs_v123/simplified/___cfgVers.bytes",
                         "Cfgs_v123/simplified/fine.bytes", "Cfgs_v123/simplified/ok.bytes"}));
    // The old entry "../up" stays in the record as plain data; it is neither requested nor used as
    // a path.
    EXPECT_EQ(ReadCache("___cfgVers"), R"({"../up":1,"ok":1,"ver":0,"fine":2})");
    // Eight names from the reply and "../up" from the record make nine. It is a lower bound
    // because the eight stand in both lists and may be logged more than once.
    EXPECT_GE(log.Count(platform::LogType::Error, "[Configure] table name refused: "), 9);
}

TEST_F(ConfiguresTest, ACorruptedCacheFileIsFetchedAgain) {
    WriteCache("___cfgVers", R"({"t":3})");
    WriteCache("t", R"({"ver":3,"a":"cut)");
    Ready();
    EXPECT_TRUE(Configures::GetCfgFromTotal("t").IsNull());
    // The reply has the same version, 3, as the record. It must still be stored, since the local
    // content behind that version could not be read.
    Script({Reply(Ok("{}", R"({"t":{"ver":3,"a":"whole"}})"))});
    ASSERT_TRUE(Sync());
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests()[0]["vers"]["t"].ToJson(), "-1");
    EXPECT_EQ(Configures::GetCfgFromTotal("t").ToJson(), R"({"ver":3,"a":"whole"})");
    EXPECT_EQ(ReadCache("t"), R"({"ver":3,"a":"whole"})");
}

TEST_F(ConfiguresTest, TablesLoadLazilyAndReplacedDirectTablesAreEmptiedInPlace) {
    WriteCache("allCfgList", R"({"ver":1,"direct":{}})");
    WriteCache("direct", R"({"a":1})");
    WriteCache("other", R"({"ver":2,"b":1})");
    EXPECT_TRUE(Configures::GetCfgFromTotal("direct").IsNull());  // before the cache check
    Ready();
    JsonData direct = Configures::GetCfgFromTotal("direct");
    // The file has no "ver", so reading it adds 0 at the end.
    EXPECT_EQ(direct.ToJson(), R"({"a":1,"ver":0})");
    EXPECT_EQ(Configures::GetCfgFromTotal("direct"), direct);
    JsonData other = Configures::GetCfgFromTotal("other");
    EXPECT_TRUE(Configures::CaseDirectCFG("direct"));
    EXPECT_FALSE(Configures::CaseDirectCFG("other"));

    // Replaces both tables while the old handles are still held. The old "direct" object is
    // emptied, so its holders can't go on using outdated values, while the old "other" object
    // keeps its content.
    Configures::SetCfgToTotal("direct", Js(R"({"ver":5})"), false);
    Configures::SetCfgToTotal("other", Js(R"({"ver":6})"), false);
    EXPECT_EQ(direct.Count(), 0);
    EXPECT_EQ(other.ToJson(), R"({"ver":2,"b":1})");
    EXPECT_EQ(Configures::GetCfgFromTotal("direct").ToJson(), R"({"ver":5})");

    // The text form: read from the file once, then cached.
    EXPECT_EQ(Configures::GetCfgJsonStringFromLocal("other", false), std::nullopt);
    EXPECT_EQ(Configures::GetCfgJsonStringFromLocal("other", true), R"({"ver":2,"b":1})");
    // Changes the file behind the cache: the unchanged answers afterwards, as text and as bytes,
    // prove that the file is not read again.
    WriteCache("other", "{}");
    EXPECT_EQ(Configures::GetCfgJsonStringFromLocal("other", true), R"({"ver":2,"b":1})");
    auto bytes = Configures::GetCfgJsonByteStringFromLocal("other", true);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), R"({"ver":2,"b":1})");
}

TEST_F(ConfiguresTest, DebugOnlyTablesReadEmptyUnlessEnabledAndKeepTheirFile) {
    // Both tables carry "loginDms_w", one with an entry and one empty. The switch brings back
    // "dbg", whereas "never" reads as {"ver":0} even with the switch on.
    WriteCache("allCfgList", R"({"ver":1,"dbg":{"loginDms_w":[1]},"never":{"loginDms_w":[]}})");
    WriteCache("dbg", R"({"ver":1,"a":1})");
    WriteCache("never", R"({"ver":1,"n":1})");
    WriteCache("___cfgVers", R"({"dbg":1})");
    Ready();
    Configures::SetDebugCfgWorked(false);
    EXPECT_EQ(Configures::GetCfgFromTotal("dbg").ToJson(), R"({"ver":0})");
    EXPECT_EQ(Configures::GetCfgJsonStringFromLocal("dbg", true), R"({"ver":0})");
    Configures::SetDebugCfgWorked(true);
    EXPECT_EQ(Configures::GetCfgFromTotal("dbg").ToJson(), R"({"ver":1,"a":1})");
    EXPECT_EQ(Configures::GetCfgFromTotal("never").ToJson(), R"({"ver":0})");
    EXPECT_TRUE(log.Contains("never 是否生效 = False"));

    // A change list for a switched-off table goes to the table itself, never to the shared
    // empty table.
    Configures::SetDebugCfgWorked(false);
    Script({Reply(Ok(R"({"dbg":{"ver":2,"changeArr":[{"b":2}]}})", "{}"))});
    ASSERT_TRUE(Sync());
    // "a" comes from the file and "b" from the reply, so the changes were merged into the real
    // content although readers were being given the empty table. Merging into what readers see
    // would have lost "a" and altered the empty table for all its users.
    EXPECT_EQ(ReadCache("dbg"), R"({"ver":2,"a":1,"b":2})");
    EXPECT_EQ(Configures::RepEmptyCFG().ToJson(), R"({"ver":0})");
    EXPECT_EQ(Configures::GetCfgFromTotal("dbg").ToJson(), R"({"ver":0})");
}

TEST_F(ConfiguresTest, CacheCheckRebuildsFromThePackThenTheStoreReads) {
    int calls = 0;
    bool result = false;
    // Without settings the call logs a hint and drops the callback, so a caller must not wait for
    // it.
    Configures::InitBuffConfigures([&](bool) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("请在使用配置前调用 Configures.InitConfigSetting 方法"));

    auto z = [](const std::string& text) {
        return GZlib::CompressBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    };
    BytesDic pack{{"___cfgVers", z(R"({"basic":2})")}, {"basic", z(R"({"ver":2,"k":"v"})")}};
    // The loader holds the pack by reference and encodes it when called, so assigning to pack
    // later changes what the next load delivers. It calls done directly, which is why the results
    // can be checked right after init() without running frames.
    ConfigPack::SetResourceLoader(
        [&](const std::string&, auto done) { done(FileWriter::EncodeBytesDic(pack, "")); });
    auto init = [&] {
        Configures::InitConfigSetting(CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
        Configures::InitBuffConfigures([&](bool ok) {
            ++calls;
            result = ok;
        });
    };
    init();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(Configures::bufferInitComplete);
    EXPECT_EQ(Configures::GetCfgFromTotal("basic").ToJson(), R"({"ver":2,"k":"v"})");

    // A damaged pack: start-up is told, and the store stays unreadable.
    Configures::ResetForTests();
    // The first half left valid files on disk. They have to go, or the store could be served from
    // them and never need the damaged pack.
    fs::remove_all(dir.Path() + "/Cfgs_v123");
    // Three bytes that are no compressed stream, inside a pack that is itself encoded properly.
    pack = {{"basic", {1, 2, 3}}};
    init();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(result);
    EXPECT_FALSE(Configures::bufferInitComplete);
}

// Whole tables t0 .. t<count-1>, each {"ver":1,"i":n}.
std::string ManyTables(int count) {
    std::string overrides = "{";
    // A comma precedes each entry but the first: ManyTables(2) yields
    // {"t0":{"ver":1,"i":0},"t1":{"ver":1,"i":1}} as the whole tables, with no change lists.
    for (int i = 0; i < count; ++i)
        overrides +=
            (i ? "," : "") + ("\"t" + std::to_string(i) + "\":{\"ver\":1,\"i\":") + std::to_string(i) + "}";
    return Ok("{}", overrides + "}");
}

TEST_F(ConfiguresTest, HostileSyncAnswersAreRefusedWhole) {
    struct Case {
        const char* name;
        std::string body;
        const char* logged;
    } cases[] = {
        {"20,000 tables", ManyTables(20000), "the answer names 20000 tables, more than 2000"},
        {"an answer past its bound", std::string(Configures::kMaxSyncAnswerBytes + 1, ' '),
         "response body larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        events.seen.clear();
        events.completions = 0;
        log.Clear();
        Ready();
        Script({Reply(c.body)});
        ASSERT_TRUE(Sync());
        EXPECT_EQ(events.seen, (std::vector<std::string>{"E", "-"}));
        EXPECT_TRUE(log.Contains(c.logged));
        // "t0" is the first table of the large answer. Its absence shows that the count is checked
        // before anything is stored, rather than storing up to the limit and stopping there.
        EXPECT_TRUE(Configures::GetCfgFromTotal("t0").IsNull());
        EXPECT_EQ(Configures::PendingDiskWrites(), 0u);
        EXPECT_FALSE(fs::exists(LangDir() + "t0.bytes"));
    }
}

TEST_F(ConfiguresTest, ManyTablesAreWrittenAsGroupsAcrossFrames) {
    // Writes of the check record: linear work means one per group, not one per table.
    int checkWrites = 0;
    // Called for each atomic write with the final path, and counts those of the check record. It
    // refers to a local variable, so it has to be removed before the test ends.
    platform::AtomicFile::SetBeforeRenameHookForTests([&](const std::string&, const std::string& path) {
        if (path.ends_with(ConfigCacheFile::checksName + ".bytes")) ++checkWrites;
    });
    // Exactly the limit, which must still be accepted; only a larger number is refused.
    const int count = static_cast<int>(Configures::kMaxTablesPerAnswer);
    Ready();
    Script({Reply(ManyTables(count))});
    Configures::ReqCfgsFromPhpSrv(1);
    ASSERT_TRUE(test::PumpFramesUntil([&] { return events.completions == 1; }));
    // Stored at once, written from the next frame on, a bounded batch a frame.
    EXPECT_EQ(Configures::GetCfgFromTotal("t1999").ToJson(), R"({"ver":1,"i":1999})");
    // The extra one is the versions record, which goes through the same queue as the tables.
    EXPECT_EQ(Configures::PendingDiskWrites(), static_cast<size_t>(count) + 1);
    platform::Engine::Step();
    EXPECT_EQ(Configures::PendingDiskWrites(), count + 1 - Configures::kTablesWrittenPerFrame);
    ASSERT_TRUE(test::PumpFramesUntil([] { return Configures::PendingDiskWrites() == 0; }));
    platform::AtomicFile::SetBeforeRenameHookForTests(nullptr);
    // Division rounded up, so that a last, partly filled group counts too. With a batch of 100,
    // for example, 2001 files would give (2001 + 99) / 100 = 21 groups.
    const size_t groups =
        (count + 1 + Configures::kTablesWrittenPerFrame - 1) / Configures::kTablesWrittenPerFrame;
    EXPECT_EQ(checkWrites, static_cast<int>(groups));
    // Every file matches its check value; the versions record, stored last, lists them all.
    EXPECT_TRUE(ConfigCacheFile::Damaged(LangDir()).empty());
    EXPECT_EQ(ReadCache("t0"), R"({"ver":1,"i":0})");
    // Exactly one entry per table: no record was on disk to be read, so there is no added "ver"
    // entry here.
    EXPECT_EQ(Js(ReadCache("___cfgVers")).Count(), count);
}

TEST_F(ConfiguresTest, AFolderOrAHugeFileInPlaceOfATableFileIsReplaced) {
    WriteCache("___cfgVers", R"({"a":3,"b":3})");
    WriteCache("a", R"({"ver":3})");
    WriteCache("b", R"({"ver":3})");
    // A folder where a's file belongs, and a sparse 1 GB file as b's: neither is read.
    fs::remove(LangDir() + "a.bytes");
    fs::create_directories(LangDir() + "a.bytes/inner");
    fs::resize_file(LangDir() + "b.bytes", int64_t{1} << 30);
    Ready();
    EXPECT_TRUE(Configures::GetCfgFromTotal("a").IsNull());
    EXPECT_TRUE(Configures::GetCfgFromTotal("b").IsNull());
    // The size on disk, 1 << 30, is compared with the 9 bytes of {"ver":3}. The mismatch is enough
    // to reject the file without loading a gigabyte.
    EXPECT_TRUE(log.Contains("cache file of b is damaged (1073741824 bytes, 9 written)"));
    Script({Reply(Ok("{}", R"({"a":{"ver":4},"b":{"ver":4}})"))});
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Requests()[0]["vers"]["a"].ToJson(), "-1");
    EXPECT_EQ(Requests()[0]["vers"]["b"].ToJson(), "-1");
    EXPECT_EQ(ReadCache("a"), R"({"ver":4})");
    EXPECT_EQ(ReadCache("b"), R"({"ver":4})");
    EXPECT_TRUE(log.Contains("a folder stood where the file " + LangDir() + "a.bytes belongs: removed"));
    EXPECT_TRUE(ConfigCacheFile::Damaged(LangDir()).empty());
}

}  // namespace
}  // namespace tez
