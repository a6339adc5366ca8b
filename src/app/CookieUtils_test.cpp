#include "app/CookieUtils.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/CookieValueKey.h"
#include "app/FileDir.h"
#include "app/TimeTaskManager.h"
#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/SecureStore.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using TezJson::JsonData;
using TezJson::StpKeys;

// A settings store over a fresh data folder, with passwords kept in memory.
struct Store {
    Store() {
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        Reset();
        platform::SecureStore::SetCurrent(secrets);
    }
    ~Store() { Reset(); }
    static void Reset() {
        CookieUtils::ResetForTests();
        TimeTaskManager::ResetForTests();
        FileDir::ResetForTests();
        CookieValueKey::ResetForTests();
        AccountCls::ResetForTests();
        platform::Engine::ResetForTests();
    }
    std::string Folder() const { return dir.Path() + "/ShareObject00/"; }
    std::string Read(const std::string& name) const { return test::ReadFileText(Folder() + name); }
    bool Exists(const std::string& name) const { return fs::exists(Folder() + name); }
    void Write(const std::string& name, const std::string& text) const {
        test::WriteFileText(Folder() + name, text);
    }
    static void Tick() { TimeTaskManager::Tick(); }

    test::TempDir dir;
    test::LogCapture log;
    std::shared_ptr<platform::MemorySecureStore> secrets = std::make_shared<platform::MemorySecureStore>();
};

TEST(CookieUtils, FirstStartWritesDeviceFileAtNextTick) {
    Store s;
    CookieUtils::ForceInitDataList(nullptr);
    s.Tick();
    EXPECT_FALSE(s.Exists("ShareObject_basic"));  // marked only: no pass requested yet
    CookieUtils::SetBaseVal("AudioBGVolume", 0.5);
    CookieUtils::SetBaseVal("xieyi", 1);
    EXPECT_FALSE(s.Exists("ShareObject_basic"));
    s.Tick();
    EXPECT_EQ(s.Read("ShareObject_basic"), R"({"cookie_data_ver":2,"AudioBGVolume":0.5,"xieyi":1})");
}

TEST(CookieUtils, DeviceFileOfAnotherVersionIsDiscarded) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {{"version 1", R"({"cookie_data_ver":1,"x":3})"},
                 {"no version", R"({"x":3})"},
                 {"not json", "{\"x\":"},
                 {"not an object", "[1,2]"},
                 {"empty", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        s.Write("ShareObject_basic", c.text);
        EXPECT_EQ(CookieUtils::GetBaseInt("x", 7), 7);
        EXPECT_EQ(CookieUtils::basicObj().ToJson(), R"({"cookie_data_ver":2})");
    }
}

TEST(CookieUtils, OlderSharedFileIsMigrated) {
    Store s;
    s.Write("ShareObject", R"({"basic":{"Audio_caseBG":0}})");
    EXPECT_EQ(CookieUtils::basicObj().ToJson(), R"({"Audio_caseBG":0,"cookie_data_ver":2})");
    s.Tick();
    EXPECT_FALSE(s.Exists("ShareObject_basic"));  // written only with the next change
    CookieUtils::SetBaseVal("orientation", 1);
    s.Tick();
    EXPECT_EQ(s.Read("ShareObject_basic"), R"({"Audio_caseBG":0,"cookie_data_ver":2,"orientation":1})");
    EXPECT_EQ(s.Read("ShareObject"), R"({"basic":{"Audio_caseBG":0}})");
}

TEST(CookieUtils, TypedGettersConvertOrThrow) {
    Store s;
    CookieUtils::SetBaseVal("n", 5);
    CookieUtils::SetBaseVal("d", 2.9);
    CookieUtils::SetBaseVal("t", "2.5");
    CookieUtils::SetBaseVal("w", "word");
    CookieUtils::SetRoleVal("n", 5);
    CookieUtils::SetShortVal("n", 5);
    EXPECT_EQ(CookieUtils::GetBaseInt("d", 0), 2);
    EXPECT_EQ(CookieUtils::GetBaseDouble("t", 0), 2.5);
    EXPECT_EQ(CookieUtils::GetBaseDouble("n", 0), 5.0);
    EXPECT_EQ(CookieUtils::GetBaseString("w", "x"), "word");
    EXPECT_EQ(CookieUtils::GetBaseString("none"), "");
    EXPECT_EQ(CookieUtils::GetBaseString("none", "x"), "x");
    EXPECT_EQ(CookieUtils::GetRoleString("n"), "5");
    EXPECT_EQ(CookieUtils::GetShortString("n"), "5");
    EXPECT_EQ(CookieUtils::GetRoleString("none"), std::nullopt);
    EXPECT_EQ(CookieUtils::GetRoleString("none", "x"), "x");

    struct Throwing {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"string of int", [] { CookieUtils::GetBaseString("n", "x"); },
         "Instance of JsonData doesn't hold a string:5"},
        {"account string of int",
         [] { CookieUtils::SetAccountVal("n", 5), CookieUtils::GetAccountString("n"); },
         "Instance of JsonData doesn't hold a string:5"},
        {"int of text", [] { CookieUtils::GetBaseInt("w", 0); }, "Instance of JsonData doesn't hold an int"},
        {"double of bool", [] { CookieUtils::SetShortVal("b", true), CookieUtils::GetShortDouble("b", 0); },
         "Instance of JsonData doesn't hold a double"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const InvalidCastException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CookieUtils, PathsWritesAndDeletes) {
    Store s;
    CookieUtils::SetRoleVal("k", 1);
    CookieUtils::SetRoleVal("k", nullptr);
    EXPECT_EQ(CookieUtils::GetRoleInt("k", 7), 7);

    CookieUtils::SetAccountVal(StpKeys::GetKeys("m", "x", "y"), 3);
    EXPECT_EQ(CookieUtils::GetAccountInt(StpKeys::GetKeys("m", "x", "y"), 0), 3);
    CookieUtils::SetAccountVal("a", 1);
    std::string before = CookieUtils::GetObjTypeJsonData(CookieUtils::OBJ_TYPE_CURRENT_ACCOUNT).ToJson();
    CookieUtils::SetAccountVal(StpKeys::GetKeys("a", "b"), 2);  // "a" is a number: blocked
    CookieUtils::SetAccountVal(StpKeys::GetKeys("a", "b"), nullptr);
    EXPECT_EQ(CookieUtils::GetObjTypeJsonData(CookieUtils::OBJ_TYPE_CURRENT_ACCOUNT).ToJson(), before);

    // The stored value is a copy: later changes to the caller's object are not stored.
    JsonData obj = JsonData::NewObject();
    obj.SetInt("v", 1);
    CookieUtils::SetBaseVal("o", obj);
    obj.SetInt("v", 2);
    EXPECT_EQ(CookieUtils::GetBaseInt(StpKeys::GetKeys("o", "v"), 0), 1);

    // Scope 3 names no object.
    CookieUtils::SetObjTypeVal(CookieUtils::OBJ_TYPE_ACCOUNTS, StpKeys::GetKeys("k"), 1);
    EXPECT_TRUE(CookieUtils::GetObjTypeJsonData(CookieUtils::OBJ_TYPE_ACCOUNTS).IsNull());
    EXPECT_EQ(CookieUtils::GetObjTypeValue(CookieUtils::OBJ_TYPE_ACCOUNTS, StpKeys::GetKeys("k"), 4).ToInt(),
              4);
}

TEST(CookieUtils, RoleObjectsLiveInTheAccountFile) {
    Store s;
    AccountCls::openid = "acc1";
    AccountCls::current_role_id = "1001";
    CookieUtils::SetRoleVal("teamFollow", 1);
    CookieUtils::SetLastLoginRoleID(std::string("1001"));
    s.Tick();
    std::string file = s.Read("ShareObject_acc_acc1");
    EXPECT_NE(file.find(R"("ridObjs":{"1001":{"teamFollow":1}})"), std::string::npos) << file;
    EXPECT_EQ(CookieUtils::GetLastLoginRoleID(), "1001");
    EXPECT_GT(CookieUtils::GetRoleIDLastLoginTimestamp("1001"), 0);
    EXPECT_EQ(CookieUtils::GetRoleIDLastLoginTimestamp(""), 0);
    CookieUtils::SetLastLoginRoleID(std::nullopt);
    EXPECT_EQ(CookieUtils::GetLastLoginRoleID(), "");
}

TEST(CookieUtils, ShortScopeNeverWrites) {
    Store s;
    CookieUtils::SetShortVal("autoClickLogin", 1);
    s.Tick();
    EXPECT_FALSE(fs::exists(s.Folder()));
    EXPECT_EQ(CookieUtils::GetShortInt("autoClickLogin", 0), 1);
    CookieUtils::Clean();
    EXPECT_EQ(CookieUtils::GetShortInt("autoClickLogin", 0), 0);
}

TEST(CookieUtils, WritesAreCoalescedPerTick) {
    Store s;
    CookieUtils::SetAccountVal("a", 1);
    CookieUtils::SetAccountVal("b", 2);
    s.log.Clear();
    s.Tick();
    s.Tick();
    EXPECT_EQ(s.log.Count(platform::LogType::Warning, "[Cookie] WriteCookie _saveAccObj === 01"), 1);
    EXPECT_EQ(s.Read("ShareObject_acc_unset"), R"({"cookie_data_ver":2,"a":1,"b":2})");
}

TEST(CookieUtils, SwitchingAccountReadsTheOtherFile) {
    Store s;
    s.Write("ShareObject_acc_B", R"({"cookie_data_ver":2,"x":"b"})");
    AccountCls::openid = "A";
    CookieUtils::SetAccountVal("x", "a");
    AccountCls::openid = "B";
    EXPECT_EQ(CookieUtils::GetAccountString("x", "none"), "b");
    // A's change was written before B's file was loaded, without waiting for a tick.
    EXPECT_EQ(s.Read("ShareObject_acc_A"), R"({"cookie_data_ver":2,"x":"a"})");
    AccountCls::openid = "C";
    EXPECT_EQ(CookieUtils::GetAccountString("x", "none"), "none");
    AccountCls::openid = "A";
    EXPECT_EQ(CookieUtils::GetAccountString("x", "none"), "a");
}

TEST(CookieUtils, AccountIdsNeverLeaveTheFolder) {
    for (const char* id : {"../x", "a/b", "用户"}) {
        SCOPED_TRACE(id);
        Store s;
        AccountCls::openid = id;
        CookieUtils::SetAccountVal("k", 1);
        s.Tick();
        int files = 0;
        for (const auto& e : fs::recursive_directory_iterator(s.dir.Path())) {
            if (!e.is_regular_file()) continue;
            ++files;
            EXPECT_EQ(e.path().parent_path().string() + "/", s.Folder());
        }
        EXPECT_EQ(files, 1);
        EXPECT_TRUE(s.Exists(CookieValueKey::GetAccFileName(id)));
    }
}

TEST(CookieUtils, SavedPasswordsStayOutOfTheFiles) {
    Store s;
    CookieUtils::SaveAccount("", "pw");
    EXPECT_EQ(CookieUtils::GetAllAccounts().Count(), 0);
    CookieUtils::SaveAccount("13800000000", "s3cret-pw");
    s.Tick();
    std::string file = s.Read("ShareObject_basic");
    EXPECT_EQ(file.find("s3cret"), std::string::npos);
    EXPECT_EQ(file.find("pwd"), std::string::npos);
    EXPECT_NE(file.find(R"("account":"13800000000")"), std::string::npos);
    EXPECT_EQ(CookieUtils::GetAccountPwd("13800000000"), "s3cret-pw");
    EXPECT_EQ(CookieUtils::GetAccountPwd("other"), "");
    for (const auto& m : s.log.Messages()) EXPECT_EQ(m.message.find("s3cret"), std::string::npos);

    CookieUtils::DelAccount("13800000000");
    EXPECT_EQ(CookieUtils::GetAccountPwd("13800000000"), "");
    EXPECT_FALSE(CookieUtils::GetAllAccounts().ContainsKey("13800000000"));
}

TEST(CookieUtils, PasswordsOfAnEarlierVersionMoveToProtectedStorage) {
    Store s;
    s.Write(
        "ShareObject_basic",
        R"({"cookie_data_ver":2,"accounts":{"u":{"account":"u","pwd":"old-secret","time":1},"v":{"account":"v","time":2}}})");
    CookieUtils::ForceInitDataList(nullptr);
    EXPECT_EQ(CookieUtils::GetAccountPwd("u"), "old-secret");
    EXPECT_FALSE(CookieUtils::GetAllAccounts()["u"].ContainsKey("pwd"));
    s.Tick();
    EXPECT_EQ(
        s.Read("ShareObject_basic"),
        R"({"cookie_data_ver":2,"accounts":{"u":{"account":"u","time":1},"v":{"account":"v","time":2}}})");
}

TEST(CookieUtils, FlushesAtPauseFocusLossAndQuit) {
    struct Case {
        const char* name;
        std::function<void()> notify;
    } cases[] = {
        {"pause", [] { platform::Engine::NotifyApplicationPause(true); }},
        {"focus loss", [] { platform::Engine::NotifyApplicationFocus(false); }},
        {"quit", [] { platform::Engine::Quit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        CookieUtils::SetBaseVal("k", 1);
        c.notify();
        if (std::string(c.name) == "quit") platform::Engine::Step();
        EXPECT_EQ(s.Read("ShareObject_basic"), R"({"cookie_data_ver":2,"k":1})");
    }
}

TEST(CookieUtils, InterruptedWriteKeepsTheOldFile) {
    Store s;
    CookieUtils::SetBaseVal("k", 1);
    s.Tick();
    std::string old = s.Read("ShareObject_basic");
    platform::AtomicFile::SetBeforeRenameHookForTests(
        [](const std::string&, const std::string&) { throw std::runtime_error("power cut"); });
    CookieUtils::SetBaseVal("k", 2);
    s.Tick();
    EXPECT_EQ(s.Read("ShareObject_basic"), old);
    EXPECT_EQ(s.log.Count(platform::LogType::Error, "SafeWriteAllText failed! path = "), 1);
    platform::AtomicFile::SetBeforeRenameHookForTests(nullptr);
    CookieUtils::SetBaseVal("k", 3);  // the data stayed in memory and goes out with the next change
    s.Tick();
    EXPECT_EQ(s.Read("ShareObject_basic"), R"({"cookie_data_ver":2,"k":3})");
}

// Another start on the same folder wrote the file after this one read it: a write keeps the
// other's keys, puts in this one's changes (the last writer's value wins per key, also inside
// objects) and what this one deleted.
TEST(CookieUtils, AWriteKeepsWhatAnotherProcessWroteMeanwhile) {
    Store s;
    s.Write("ShareObject_basic",
            R"({"cookie_data_ver":2,"a":1,"gone":1,"accounts":{"u":{"time":1}},"keep":1})");
    CookieUtils::ForceInitDataList(nullptr);
    // The other process, between this one's read and its write.
    s.Write(
        "ShareObject_basic",
        R"({"cookie_data_ver":2,"a":5,"gone":1,"accounts":{"u":{"time":1},"v":{"time":2}},"keep":7,"b":2})");
    CookieUtils::SetBaseVal("a", 10);
    CookieUtils::SetBaseVal("gone", JsonData(nullptr));
    CookieUtils::SetBaseVal(StpKeys::GetKeys("accounts", "w", "time"), 3);
    s.Tick();
    EXPECT_EQ(
        s.Read("ShareObject_basic"),
        R"({"cookie_data_ver":2,"a":10,"accounts":{"u":{"time":1},"v":{"time":2},"w":{"time":3}},"keep":7,"b":2})");
    // What this process had written is not written again over a later change of the other's.
    s.Write("ShareObject_basic", R"({"cookie_data_ver":2,"a":11,"b":2})");
    CookieUtils::SetBaseVal("c", 4);
    s.Tick();
    EXPECT_EQ(s.Read("ShareObject_basic"), R"({"cookie_data_ver":2,"a":11,"b":2,"c":4})");

    // An account's file merges in the same way.
    AccountCls::openid = "acc1";
    CookieUtils::SetAccountVal("x", 1);
    s.Tick();
    s.Write(CookieValueKey::GetAccFileName("acc1"), R"({"cookie_data_ver":2,"x":1,"y":2})");
    CookieUtils::SetAccountVal("z", 3);
    s.Tick();
    EXPECT_EQ(s.Read(CookieValueKey::GetAccFileName("acc1")), R"({"cookie_data_ver":2,"x":1,"y":2,"z":3})");
}

// Two processes writing one settings folder at once, each a key after another: every read of
// the file parses, and at the end the file holds both processes' keys.
TEST(CookieUtils, TwoProcessesWritingOneFolderKeepBothSetsOfKeys) {
    Store s;
    CookieUtils::ForceInitDataList(nullptr);
    CookieUtils::SetBaseVal("shared", 0);
    CookieUtils::Flush(true);
    constexpr int kKeys = 60;
    auto writeKeys = [&s](const std::string& prefix) {
        int broken = 0;
        for (int i = 0; i < kKeys; ++i) {
            CookieUtils::SetBaseVal(prefix + std::to_string(i), i);
            CookieUtils::SetBaseVal("shared", i);
            CookieUtils::Flush(true);
            try {
                if (!TezJson::JsonMapper::ToObject(s.Read("ShareObject_basic")).IsObject()) ++broken;
            } catch (const std::exception&) {
                ++broken;
            }
        }
        return broken;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(writeKeys("child") == 0 ? 0 : 1);
    EXPECT_EQ(writeKeys("parent"), 0);
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the other process did not end within 30 s";
        }
        usleep(2000);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process read a broken file";

    const JsonData file = TezJson::JsonMapper::ToObject(s.Read("ShareObject_basic"));
    for (const char* prefix : {"parent", "child"})
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = prefix + std::to_string(i);
            ASSERT_TRUE(file.ContainsKey(key)) << key;
            EXPECT_EQ(file[key].ToInt(), i) << key;
        }
    EXPECT_EQ(file["shared"].ToInt(), kKeys - 1);
}

}  // namespace
}  // namespace tez

namespace tez {
namespace {

// A damaged data folder: a folder or a huge stray file in place of the device file is never read,
// the folder goes at the next write, and what is written is readable by its owner only.
TEST(CookieUtils, AFolderOrAHugeFileInPlaceOfTheDeviceFile) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        const char* logged;
    } cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inner"); },
         "a folder stood where the file"},
        {"a sparse 1 GB file",
         [](const std::string& path) {
             test::WriteFileText(path, "{");
             fs::resize_file(path, uint64_t{1} << 30);
         },
         "is 1073741824 bytes, more than 16777216: not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        fs::create_directories(s.Folder());
        c.damage(s.Folder() + "ShareObject_basic");
        CookieUtils::ForceInitDataList(nullptr);
        CookieUtils::SetBaseVal("xieyi", 1);
        s.Tick();
        EXPECT_EQ(s.Read("ShareObject_basic"), R"({"cookie_data_ver":2,"xieyi":1})");
        EXPECT_TRUE(s.log.Contains(c.logged));
        const fs::perms perms = fs::status(s.Folder() + "ShareObject_basic").permissions();
        EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
}

}  // namespace
}  // namespace tez
