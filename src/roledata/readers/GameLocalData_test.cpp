/*
 * Checks that the cache survives restarts, damaged files, failed writes and killed processes
 * without a counter that is ahead of its data. The tests feed data through Override, let the queue
 * drain by frames, by force or through Dispose, then build the state again to see what a new start
 * reads. A hook before the atomic rename records or breaks single writes. In the two kill tests
 * the number inside the data equals its counter, so older data shows up as a smaller number.
 */
#include "roledata/readers/GameLocalData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/FileManager.h"
#include "roledata/RoleDataKey.h"
#include "roledata/readers/RDataSystemTestFixture.h"
#include "tests/support/CurrentRole.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::AtomicFile;
using platform::Engine;
using platform::LogType;
using test::SyncTest;

// One entry and counter 7, so a restored tree differs from an empty one, which has no entry and
// counter -1.
const char* kProps = R"({"data":{"a":{"id":"3001","num":2}},"valCount":7})";

std::string FileName(const std::string& path) {
    return fs::path(path).filename().string();
}

// What the cache folder holds: the counter of a key and the file of a key.
int64_t CachedCounter(const std::string& dir, const std::string& key) {
    const TezJson::JsonData counts = FileManager::ReadJson(dir, "changeTimesVal", nullptr);
    // A missing file or key gives -2, which keeps it apart from the -1 that the cache stores for a
    // key whose write failed.
    return counts.IsNull() || !counts.ContainsKey(key) ? -2 : counts[key].ToLong();
}

TEST_F(SyncTest, ARestartReadsTheTreeFromTheCache) {
    BuildLive();
    ASSERT_EQ(Override("props", kProps), 1);
    ASSERT_EQ(Override("basic", R"({"data":{"nick":"n","sex":1},"valCount":3})"), 1);
    // The drain writes one record a frame.
    Engine::Step(2);
    // The key changed last is written first, so two frames are enough for "basic", while other
    // files may still be pending.
    EXPECT_TRUE(fs::exists(CacheDir() + "basic"));
    RDataSystem::Dispose();  // writes what is left
    for (const char* f : {"changeTimesVal", "props", "basic"}) EXPECT_TRUE(fs::exists(CacheDir() + f)) << f;
    EXPECT_EQ(CachedCounter(CacheDir(), "props"), 7);
    // The counter file also carries the format mark that the next start compares.
    EXPECT_EQ(CachedCounter(CacheDir(), "localDataVer"), RoleDataKey::localDataVer);

    Build();
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), 7);
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("basic"), 3);
    // No data ever came for "gens", so it has no counter to restore.
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("gens"), -1);
    EXPECT_EQ(RoleDataClass::Instance().basic->nick, "n");
    EXPECT_EQ(RoleDataClass::Instance().props->Count(), 1);
    RDataSystem::PrepareRIDInitData();
    ASSERT_EQ(sent.size(), 1u);
    // Keys and counters run in parallel, so the position of "basic" in one list finds its counter
    // in the other. The first request after the restart must send the cached 3.
    const auto& keys = sent[0].keys;
    const auto basic = std::find(keys.begin(), keys.end(), "basic") - keys.begin();
    EXPECT_EQ(sent[0].counters.at(basic), 3);
}

TEST_F(SyncTest, ACacheOfAnotherFormatIsNotUsed) {
    BuildLive();
    ASSERT_EQ(Override("props", kProps), 1);
    RDataSystem::Dispose();
    TezJson::JsonData counts = FileManager::ReadJson(CacheDir(), "changeTimesVal", nullptr);
    // Only the format mark changes; the data file and its counter stay intact, so the mark alone
    // must make the start ignore them.
    counts.SetInt64("localDataVer", 1754986041);
    FileManager::WriteJson(CacheDir(), "changeTimesVal", counts);

    Build();
    EXPECT_FALSE(RDataSystem::localDataValid);
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("props"), -1);
    EXPECT_EQ(RoleDataClass::Instance().props->Count(), 0);
}

TEST_F(SyncTest, ACacheFileThatDoesNotReadStartsItsKeyWithoutData) {
    BuildLive();
    ASSERT_EQ(Override("props", kProps), 1);
    ASSERT_EQ(Override("basic", R"({"data":{"nick":"n"},"valCount":3})"), 1);
    ASSERT_EQ(Override("gens", R"({"data":{},"valCount":4})"), 1);
    RDataSystem::Dispose();
    FileManager::WriteJsonString(CacheDir(), "props", "{\"a\":");                    // cut
    FileManager::WriteJsonString(CacheDir(), "basic", R"({"nick":{"no":"text"}})");  // refused by the node
    FileManager::WriteJsonString(CacheDir(), "gens", "[1,2]");                       // no object

    Build();
    // The counter file still holds 7, 3 and 4. Each must fall back to -1, or a key would claim
    // data that was not loaded.
    for (const char* key : {"props", "basic", "gens"})
        EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal(key), -1) << key;
    EXPECT_EQ(RoleDataClass::Instance().basic->nick, "");
    // At least one error for each of the three damaged files.
    EXPECT_GE(log.Count(LogType::Error), 3);
}

TEST_F(SyncTest, ARoleIdThatIsNoNumberHasNoCache) {
    // Path steps, separators, an empty id, a space, an exponent and a sign: each has a character
    // other than a digit or has none at all.
    for (const char* role : {"../../x", "1001/..", "", "12 3", "1e3", "-5"}) {
        SCOPED_TRACE(role);
        test::SetCurrentRole(3, role, "tok");
        // Clears earlier errors, so the count below belongs to this id.
        log.Clear();
        BuildLive();
        EXPECT_EQ(Override("props", kProps), 1) << "the tree still takes the data";
        RDataSystem::Dispose();
        EXPECT_FALSE(fs::exists(FileDir::PERSISTENT_DATA_PATH_DIR() + "GameData")) << "nothing written";
        // Appended unchecked to "GameData/srv3/", the id "../../x" would lead to "x" right below
        // the persistent folder.
        EXPECT_FALSE(fs::exists(FileDir::PERSISTENT_DATA_PATH_DIR() + "x"));
        EXPECT_GE(log.Count(LogType::Error, "no decimal number"), 1);
        RDataSystem::ResetForTests();
        // The next round and the later code start again from a role that has a cache folder.
        test::SetCurrentRole(3, "1001", "tok");
        RDataSystem::reqRIDMainDtList.Install([](const std::vector<std::string>&, bool) {});
    }
}

TEST_F(SyncTest, TheWriteQueueKeepsOneRecordPerFileAndWritesKeysBeforeTheCounter) {
    BuildLive();
    std::vector<std::string> renamed;
    // Records the file names in the order in which they reach the disk.
    AtomicFile::SetBeforeRenameHookForTests(
        [&](const std::string&, const std::string& path) { renamed.push_back(FileName(path)); });
    GameLocalData::SetRIDChildFlush("props");
    GameLocalData::SetRIDValCountFlush();
    GameLocalData::SetRIDValCountFlush();
    // The repeated counter flush adds nothing: props and the counter file are pending.
    EXPECT_EQ(GameLocalData::WaitWrLen, 2);
    GameLocalData::SetRIDChildFlush("basic");
    GameLocalData::SetRIDChildFlush("props");
    // Only "basic" is new; "props" is pending already and keeps its earlier place.
    EXPECT_EQ(GameLocalData::WaitWrLen, 3);
    GameLocalData::ForceWriteLocalFileList();
    // "basic" was queued after "props" and goes first; the counter file comes last although it was
    // queued before "basic".
    EXPECT_EQ(renamed, (std::vector<std::string>{"basic", "props", "changeTimesVal"}));
    EXPECT_EQ(GameLocalData::WaitWrLen, 0);
    EXPECT_EQ(GameLocalData::WaitWrVec.size(), 3u) << "records are reused";
}

TEST_F(SyncTest, AKeyFileThatFailsIsNotClaimedByTheCounterFile) {
    BuildLive();
    bool fail = true;
    // Throwing before the rename leaves the target file as it was, like a write that fails at its
    // last step.
    AtomicFile::SetBeforeRenameHookForTests([&](const std::string&, const std::string& path) {
        if (fail && FileName(path) == "props") throw std::runtime_error("disk full");
    });
    ASSERT_EQ(Override("props", kProps), 1);
    GameLocalData::ForceWriteLocalFileList();
    // The counter in memory is 7, but the file on disk must not claim it while the data is
    // missing.
    EXPECT_EQ(CachedCounter(CacheDir(), "props"), -1);
    EXPECT_EQ(log.Count(LogType::Error, "cache file not written"), 1);
    fail = false;
    // New data queues the key again; this time the write succeeds, the mark is lifted and the real
    // counter 8 is stored.
    ASSERT_EQ(Override("props", R"({"data":{},"valCount":8})"), 1);
    GameLocalData::ForceWriteLocalFileList();
    EXPECT_EQ(CachedCounter(CacheDir(), "props"), 8);
}

// The process dies before the k-th rename of a stretch of writes (every later write is lost
// with it), for every k: the next start always reads the cache, and never pairs a key's
// counter with data older than it.
TEST_F(SyncTest, KilledDuringCacheWritesTheCacheStillLoads) {
    // With kill 0 nothing reaches the disk. Four rounds of two key files and a counter file make
    // about a dozen renames, so the higher values also cover runs that are not cut short.
    for (int kill = 0; kill < 24; ++kill) {
        SCOPED_TRACE(kill);
        fs::remove_all(FileDir::PERSISTENT_DATA_PATH_DIR() + "GameData");
        BuildLive();
        int renames = 0;
        AtomicFile::SetBeforeRenameHookForTests([&](const std::string&, const std::string&) {
            // From this rename on every one fails. WriteRecord catches the exception, so the loop
            // runs on, but the disk stays as it was at the moment of the kill.
            if (renames++ >= kill) throw std::runtime_error("killed");
        });
        for (int v = 1; v <= 4; ++v) {
            const std::string n = std::to_string(v);
            Override("props", R"({"data":{"a":{"id":"3001","num":)" + n + R"(}},"valCount":)" + n + "}");
            Override("basic", R"({"data":{"sex":)" + n + R"(},"valCount":)" + n + "}");
            Engine::Step();  // the drain's one record
            GameLocalData::ForceWriteLocalFileList();
        }
        GameLocalData::ForceWriteLocalFileList();
        // The next start of the process.
        RDataSystem::ResetForTests();
        // The next start must be able to write again.
        AtomicFile::SetBeforeRenameHookForTests(nullptr);
        RDataSystem::reqRIDMainDtList.Install([](const std::vector<std::string>&, bool) {});
        Build();
        const int64_t props = RDataSystem::GetMainDtTimeChangeVal("props");
        const int64_t basic = RDataSystem::GetMainDtTimeChangeVal("basic");
        // Without a usable counter there is no pair to check.
        if (props > 0) {
            const auto stack = RoleDataClass::Instance().props->Get<PropDicCls>("a");
            ASSERT_NE(stack, nullptr);
            // Newer data under an older counter is allowed: if "props" 2 was written and the
            // counter file was not, the data says 2 and the counter 1. The reverse must not
            // happen.
            EXPECT_GE(stack->num, props);
        }
        if (basic > 0) EXPECT_GE(RoleDataClass::Instance().basic->sex, basic);
        RDataSystem::ResetForTests();
        // Puts the recording request hook back after the reset, for the next round.
        RDataSystem::reqRIDMainDtList.Install([this](const std::vector<std::string>& k, bool l) {
            sent.push_back({k, l, {}});
        });
    }
}

// A writer process killed outright at a random moment of its cache writes, ten times: the next
// start reads every file, pairs no counter with older data and leaves no temporary file.
TEST_F(SyncTest, AWriterKilledOutrightLeavesACacheThatLoads) {
    // The folder is kept between rounds, so each writer starts from what the killed one left.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            BuildLive();
            // The server's counters only grow: on from what the last writer left.
            const int64_t from = std::max(RDataSystem::GetMainDtTimeChangeVal("props"),
                                          RDataSystem::GetMainDtTimeChangeVal("gens"));
            // The child never leaves this loop and so never runs the checks below; only the signal
            // ends it.
            for (int64_t v = std::max<int64_t>(from, 0) + 1;; ++v) {
                const std::string n = std::to_string(v);
                Override("props", R"({"data":{"a":{"id":"3001","num":)" + n + R"(}},"valCount":)" + n + "}");
                Override("gens", R"({"data":{"g":{"id":"g","lv":)" + n + R"(}},"valCount":)" + n + "}");
                GameLocalData::ForceWriteLocalFileList();
            }
        }
        // Once the writer is under way, at a moment that differs from round to round.
        const auto started = std::chrono::steady_clock::now();
        const int64_t before = CachedCounter(CacheDir(), "props");
        // Waits until the counter on disk has moved on by 3, which shows that the writer is busy.
        // In a first round without a file, -2 + 3 = 1 means waiting for the first counter. The
        // time limit keeps a stuck child from hanging the test.
        while (CachedCounter(CacheDir(), "props") < before + 3 &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
            usleep(1000);
        // Shifts the kill by 0, 2919 and 838 microseconds in the first three rounds, so that it
        // hits different steps of a write.
        usleep(static_cast<useconds_t>(7919 * round % 5000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that had ended by itself would not have been interrupted, and the round would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status));

        Build();
        const int64_t props = RDataSystem::GetMainDtTimeChangeVal("props");
        const int64_t gens = RDataSystem::GetMainDtTimeChangeVal("gens");
        if (props > 0) {
            const auto stack = RoleDataClass::Instance().props->Get<PropDicCls>("a");
            ASSERT_NE(stack, nullptr);
            EXPECT_GE(stack->num, props);
        }
        if (gens > 0) {
            const auto gen = RoleDataClass::Instance().gens->Get<GenDicCls>("g");
            ASSERT_NE(gen, nullptr);
            EXPECT_GE(gen->lv, gens);
        }
        // Temporary files of the interrupted write must be gone after the new start, which clears
        // them in GameLocalData::Init.
        for (const auto& entry : fs::directory_iterator(CacheDir()))
            EXPECT_TRUE(entry.path().filename().string().find(".tmp") == std::string::npos) << entry.path();
        // The child of the next round inherits this process's memory, so the tree and the queue
        // are emptied before the fork.
        RDataSystem::ResetForTests();
        RDataSystem::reqRIDMainDtList.Install([](const std::vector<std::string>&, bool) {});
    }
}

}  // namespace
}  // namespace tez
