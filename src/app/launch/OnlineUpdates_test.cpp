/*
 * Drives the update check end to end against a local HTTP server: a version file is served, a
 * check is started, and frames are pumped until the fetch and the download worker have reported
 * back on the main thread. Outcomes are then read from the recorded message boxes, the captured
 * log, the scripted native installer, the requests the server received and the files left in the
 * package folder. The state under test is static, so it is reset around each test, and again
 * inside the loops that run several cases.
 */
#include "app/launch/OnlineUpdates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/FileDir.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/UpdateTestFixture.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "missions/base/MissionCondition.h"
#include "net/Launch.h"
#include "platform/native/AppInstaller.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::AppInstaller;
using platform::NativeBridge;
using test::PackageServing;
using test::ReadFileText;
using test::UpdateTestServer;
using test::WriteFileText;

// 70000 bytes cycling through the 23 letters 'A' to 'W'. As 23 divides no power of two, a block of
// such a size written at the wrong place or twice changes the content and so the digest, which a
// body of one repeated byte would hide.
const std::string kBody = [] {
    std::string body;
    for (int i = 0; i < 70000; ++i) body.push_back(static_cast<char>('A' + i % 23));
    return body;
}();

std::string DigestLine(const std::string& body = kBody) {
    return UpdateTestServer::Sha256Hex(body) + " " + std::to_string(body.size());
}

// Gives each test an installed version 1.2.3 on channel "and_cn", with the server's version file
// as the default address. The server and the log are members, so they exist before the constructor
// body and outlive the destructor body.
class OnlineUpdatesTest : public test::LaunchTest {
  protected:
    OnlineUpdatesTest() {
        OnlineUpdates::ResetForTests();
        MessageManager::ResetForTests();
        GameCFG::ResetForTests();
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->source = "and_cn";
        platform::Application::version = "1.2.3";
        server.Serve({kBody});
        SetBasic(R"({"def":")" + server.VersionUrl() + R"("})");
    }
    // The reset waits for a running download, and it does so while the server and the log still
    // exist; left to run on, the worker would outlive the server it reads from. isInGame is global
    // and would otherwise leak into the next test.
    ~OnlineUpdatesTest() override {
        OnlineUpdates::ResetForTests();
        MessageManager::ResetForTests();
        LaunchManager::config.reset();
        Launch::isInGame = false;
    }

    // The argument is pasted in as raw JSON, so it must be a complete object: {"def":"u"} becomes
    // {"andUpdateInfo":{"def":"u"}}. It replaces what an earlier call set for "basic".
    static void SetBasic(const std::string& andUpdateInfo) {
        GameCFG::SetConfigForTests(
            "basic", TezJson::JsonMapper::ToObject(R"({"andUpdateInfo":)" + andUpdateInfo + "}"));
    }
    std::string Folder() const { return FileDir::PERSISTENT_DATA_PATH_DIR() + "updates/"; }
    // The version file, check, and the frames until the check and any download are over (or
    // the download waits on a prompt), in real time: the server and the worker are threads.
    void Check(const std::string& versionFile) {
        server.SetVersionFile(versionFile);
        OnlineUpdates::StartCaseUpdate();
        // Whichever condition comes first ends the wait. A box or a log line left by an earlier
        // case would end it too soon, so a loop whose cases leave them must reset the message
        // manager or the log before it checks again.
        EXPECT_TRUE(test::PumpFramesUntil([&] {
            return !OnlineUpdates::Busy() || !MessageManager::shown.empty() ||
                   !MessageManager::shownConfirm.empty() || log.Contains("如果已经在下载中了");
        }));
    }

    UpdateTestServer server;
    test::LogCapture log;
};

TEST_F(OnlineUpdatesTest, ReadsTheVersionFileLineByLine) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
        const char* netGameVer;
        const char* gameDownUrl;
        bool force;
        int32_t netUpdateVer;
        bool channelJson;
        bool digest;
    };
    const std::string d = DigestLine();
    const Case cases[] = {
        {"markup lines skipped", "<html>\n<body>\n1.2.4\nhttps://h/p.apk\n0\n7\n{}\n" + d + "\n</body>", true,
         "1.2.4", "https://h/p.apk", false, 7, true, true},
        {"\\r\\n ends, forced", " 1.2.4 \r\nhttps://h/p.apk\r\n1\r\n", true, "1.2.4", "https://h/p.apk", true,
         0, false, false},
        {"unparsable line 3 keeps updateVer", "1.2.4\nu\n0\nabc", true, "1.2.4", "u", false, 0, false, false},
        {"line 4 by channel", "1.2.4\nu\n0\n3\n{\"and_cn\":\"1.3.0\",\"ios\":\"9\"}", true, "1.3.0", "u",
         false, 3, true, false},
        {"broken JSON line", "1.2.4\nu\n0\n3\n{oops", true, "1.2.4", "u", false, 3, false, false},
        {"malformed digest", "1.2.4\nu\n0\n3\n{}\nabc 12", true, "1.2.4", "u", false, 3, true, false},
        {"two lines", "1.2.4\nu", false, "", "", false, 0, false, false},
        {"all markup", "<a>\n<b>\n<c>\n<d>", false, "", "", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineUpdates::ResetForTests();
        log.Clear();
        EXPECT_EQ(OnlineUpdates::ReadVersionFile(c.text), c.read);
        EXPECT_EQ(OnlineUpdates::netGameVer, c.netGameVer);
        EXPECT_EQ(OnlineUpdates::gameDownUrl, c.gameDownUrl);
        EXPECT_EQ(OnlineUpdates::isForceUpdate, c.force);
        EXPECT_EQ(OnlineUpdates::netUpdateVer, c.netUpdateVer);
        EXPECT_EQ(!OnlineUpdates::netVerJson.IsNull() && OnlineUpdates::netVerJson.IsObject(), c.channelJson);
        EXPECT_EQ(OnlineUpdates::netPackageSize > 0, c.digest);
        // Compared as two booleans, so the line must appear for the broken JSON and must be absent
        // in the other cases.
        EXPECT_EQ(log.Contains("更新的json解析有问题：{oops"), std::string(c.name) == "broken JSON line");
    }
    // The channel's own package address replaces line 1.
    SetBasic(R"({"def":"x","and_cn":"https://cn/p.apk"})");
    ASSERT_TRUE(OnlineUpdates::ReadVersionFile("1.2.4\nhttps://h/p.apk\n0"));
    EXPECT_EQ(OnlineUpdates::gameDownUrl, "https://cn/p.apk");
}

TEST_F(OnlineUpdatesTest, OnlyPlainVersionsAndDigestsRead) {
    struct Case {
        const char* ver;
        bool plain;
    };
    const Case cases[] = {{"1", true},        {"1.2", true},    {"1.2.10", true}, {"1.2.3.4", false},
                          {"../../x", false}, {"1.2/a", false}, {"", false},      {"1..2", false},
                          {"-1.2", false},    {"1.2.", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ver);
        EXPECT_EQ(OnlineUpdates::IsPlainVersion(c.ver), c.plain);
    }
    std::string sha;
    int64_t size = 0;
    // Upper-case digits are accepted but come back in lower case, the form netPackageSha256 holds.
    const std::string hex(64, 'A');
    EXPECT_TRUE(OnlineUpdates::ReadPackageDigest(hex + " 1234", sha, size));
    EXPECT_EQ(sha, std::string(64, 'a'));
    EXPECT_EQ(size, 1234);
    // The sizes 0, -5 and 12x are not positive decimal numbers. The next two spoil the hash, with
    // 63 digits and then with a "g" among 64 characters; the last two lack the space or the size.
    for (std::string bad : {hex + " 0", hex + " -5", hex + " 12x", hex.substr(1) + " 12",
                            "g" + hex.substr(1) + " 12", hex + "12", hex + " "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(OnlineUpdates::ReadPackageDigest(bad, sha, size));
    }
}

TEST_F(OnlineUpdatesTest, NoUpdateEmptiesThePackageFolder) {
    struct Case {
        const char* installed;
        std::string versionFile;
    };
    // Versions compare number by number: 1.2.9 is older than 1.2.10, though as text it would sort
    // after it. In the last case the older 1.2.2 loses although its update number 5 exceeds the
    // installed 0, so the update number cannot outweigh the version.
    const Case cases[] = {
        {"1.2.10", "1.2.9\n" + server.PackageUrl() + "\n0\n"},
        {"1.2.3", "1.2.3\n" + server.PackageUrl() + "\n0\nabc"},  // equal, update 0 against 0
        {"1.2.3", "1.2.2\n" + server.PackageUrl() + "\n0\n5\n{}\n" + DigestLine()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed);
        OnlineUpdates::ResetForTests();
        platform::Application::version = c.installed;
        // Leftovers of another version, a package and the tag file of a partial download. Both
        // must go, while the folder itself stays.
        WriteFileText(Folder() + "game_1.0_1.apk", "old");
        WriteFileText(Folder() + "game_1.0_1.apk.temp.info", "tag");
        Check(c.versionFile);
        EXPECT_TRUE(fs::is_directory(Folder()));
        EXPECT_TRUE(fs::is_empty(Folder()));
        EXPECT_EQ(server.PackageRanges().size(), 0u);
    }
}

TEST_F(OnlineUpdatesTest, DownloadsVerifiesAndPromptsThenInstalls) {
    Check("<html>\n<body>\n1.2.4\n" + server.PackageUrl() + "\n0\n7\n{}\n" + DigestLine());
    // The name is made of the published version and update number, so a package of another version
    // or update never passes for this one.
    const std::string package = Folder() + "game_1.2.4_7.apk";
    ASSERT_TRUE(test::PumpFramesUntil([] { return !MessageManager::shownConfirm.empty(); }));
    EXPECT_EQ(ReadFileText(package), kBody);
    EXPECT_EQ(OnlineUpdates::gameDownSavePath, package);
    EXPECT_TRUE(log.Contains("gameDownSavePath：" + package));
    EXPECT_TRUE(log.Contains("游戏下载中， 100% [xxx]"));
    // A reference into the recorded list, so it must not be used after the message manager is
    // reset further down.
    const auto& prompt = MessageManager::shownConfirm.back();
    EXPECT_EQ(prompt.opener, "OnlineUpdates");
    EXPECT_EQ(prompt.title, "游戏更新");
    EXPECT_EQ(prompt.msg, "发现最新版本 1.2.4(7)，需要安装更新吗？");
    EXPECT_EQ(prompt.type, MessageManager::WindowType::Strong);
    // An optional update can be declined, and declining runs nothing.
    EXPECT_FALSE(prompt.cancelFun);

    // Scripted before the confirmation, because confirmFun reaches the installer within the call:
    // the native call is checked right after it, with no frame in between.
    NativeBridge::Script(AppInstaller::kClassName, AppInstaller::kInstallMethod,
                         [](const std::vector<std::string>&) { return std::string("true"); });
    prompt.confirmFun();
    auto calls = NativeBridge::CallsOf(AppInstaller::kClassName, AppInstaller::kInstallMethod);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{package});
    EXPECT_TRUE(MessageManager::shown.empty());

    // The next start finds the package and prompts at once, forced this time, without a download.
    const size_t gets = server.PackageRanges().size();
    OnlineUpdates::ResetForTests();
    MessageManager::ResetForTests();
    Check("1.2.4\n" + server.PackageUrl() + "\n1\n7\n{}\n" + DigestLine());
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, "发现重大更新版本 1.2.4(7)，点击确定后立即安装更新！");
    EXPECT_EQ(MessageManager::shown[0].type, MessageManager::WindowType::Strong);
    EXPECT_EQ(server.PackageRanges().size(), gets);
}

TEST_F(OnlineUpdatesTest, InstallerAnswers) {
    enum class Native { Refuses, Raises, NoClass, FileChanged };
    struct Case {
        Native native;
        const char* msg;
        MessageManager::WindowType type;
        size_t calls;
    };
    // A refusal and a raised error both happen inside the native method, so one call is counted; a
    // missing class fails before the method is reached, so none is. The changed file gets neither
    // a call nor a box, which the null message stands for.
    const Case cases[] = {
        {Native::Refuses, "安装失败，请检查是否权限问题！或联系客服解决。",
         MessageManager::WindowType::Common, 1},
        {Native::Raises, "调用失败 javaClass 失败：denied", MessageManager::WindowType::Common, 1},
        {Native::NoClass, "创建 AndroidJavaClass 失败：ClassNotFound", MessageManager::WindowType::Strong, 0},
        {Native::FileChanged, nullptr, MessageManager::WindowType::Common, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.native));
        OnlineUpdates::ResetForTests();
        MessageManager::ResetForTests();
        NativeBridge::ResetForTests();
        AppInstaller::ResetForTests();
        OnlineUpdates::Init();
        // InstallApps compares the file with the size and hash held in the state, so the version
        // file has to be read first even though nothing is downloaded here.
        ASSERT_TRUE(
            OnlineUpdates::ReadVersionFile("1.2.4\n" + server.PackageUrl() + "\n0\n7\n{}\n" + DigestLine()));
        OnlineUpdates::gameDownSavePath = Folder() + "game_1.2.4_7.apk";
        // The added "!" makes the file 70001 bytes against the published 70000.
        WriteFileText(OnlineUpdates::gameDownSavePath, c.native == Native::FileChanged ? kBody + "!" : kBody);
        if (c.native == Native::Refuses)
            NativeBridge::Script(AppInstaller::kClassName, AppInstaller::kInstallMethod,
                                 [](const std::vector<std::string>&) { return std::string("false"); });
        if (c.native == Native::Raises)
            NativeBridge::ScriptError(AppInstaller::kClassName, AppInstaller::kInstallMethod, "denied");
        if (c.native == Native::NoClass) AppInstaller::SetClassMissing("ClassNotFound");
        OnlineUpdates::InstallApps();
        EXPECT_EQ(NativeBridge::CallsOf(AppInstaller::kClassName, AppInstaller::kInstallMethod).size(),
                  c.calls);
        if (c.msg == nullptr) {
            EXPECT_TRUE(MessageManager::shown.empty());
            // A package that no longer matches is deleted, so it cannot be offered again at the
            // next start.
            EXPECT_FALSE(fs::exists(OnlineUpdates::gameDownSavePath.Get()));
            continue;
        }
        ASSERT_EQ(MessageManager::shown.size(), 1u);
        EXPECT_EQ(MessageManager::shown[0].opener, "OnlineUpdates");
        EXPECT_EQ(MessageManager::shown[0].msg, c.msg);
        EXPECT_EQ(MessageManager::shown[0].type, c.type);
    }
}

TEST_F(OnlineUpdatesTest, AFailedDownloadStallsUntilTheNextStart) {
    struct Case {
        const char* name;
        PackageServing serving;
        std::string digest;
        const char* line;
    };
    const Case cases[] = {
        {"404", {kBody, "\"v1\"", "bytes", PackageServing::Range::Honour, 404}, DigestLine(), nullptr},
        {"published digest differs", {kBody}, DigestLine("other bytes"), "differs from the version file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineUpdates::ResetForTests();
        MessageManager::ResetForTests();
        // The wait below looks for the stall line, and the one logged by the previous case would
        // satisfy it at once.
        log.Clear();
        server.Serve(c.serving);
        Check("1.2.4\n" + server.PackageUrl() + "\n0\n7\n{}\n" + c.digest);
        ASSERT_TRUE(test::PumpFramesUntil([&] { return log.Contains("如果已经在下载中了"); }));
        EXPECT_FALSE(fs::exists(Folder() + "game_1.2.4_7.apk"));
        EXPECT_FALSE(fs::exists(Folder() + "game_1.2.4_7.apk.temp"));
        EXPECT_TRUE(MessageManager::shownConfirm.empty());
        if (c.line) EXPECT_TRUE(log.Contains(c.line));
        // Another check in this process starts no second download.
        const size_t gets = server.PackageRanges().size();
        OnlineUpdates::UpdateRun();
        EXPECT_EQ(server.PackageRanges().size(), gets);
    }
}

TEST_F(OnlineUpdatesTest, WhatIsRefusedOrOpenedInstead) {
    struct Case {
        const char* name;
        std::string def;
        std::string versionFile;
        const char* line;
        const char* opened;
    };
    const std::string ver = server.VersionUrl();
    const Case cases[] = {
        {"openurl", ver, "1.2.4\nopenurl:https://store.example/app\n0", nullptr, "https://store.example/app"},
        {"openurl over http", ver, "1.2.4\nopenurl:http://store.example/app\n0", "not https", nullptr},
        {"no line 5: no download", ver, "1.2.4\n" + server.PackageUrl() + "\n0\n7\n{}", "no package digest",
         nullptr},
        {"package over http", ver, "1.2.4\nhttp://cdn.example/p.apk\n0\n7\n{}\n" + DigestLine(), "not https",
         nullptr},
        {"version with a path", ver, "../../x\n" + server.PackageUrl() + "\n0\n7\n{}\n" + DigestLine(),
         "is not dotted numbers", nullptr},
        {"channel version with a path", ver,
         "1.2.4\n" + server.PackageUrl() + "\n0\n7\n{\"and_cn\":\"1.3/../../x\"}\n" + DigestLine(),
         "is not dotted numbers", nullptr},
        {"no version file for the channel", "", "", "当前source版本无需更新：and_cn", nullptr},
        {"version file over http", "http://cfg.example/ver.txt", "", "not https", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineUpdates::ResetForTests();
        // Forgets the address opened by an earlier case, and the installed version with it, so
        // that is set again.
        platform::Application::ResetForTests();
        platform::Application::version = "1.2.3";
        log.Clear();
        SetBasic(R"({"def":")" + c.def + R"("})");
        if (c.def == ver) {
            Check(c.versionFile);
        } else {
            // These two cases end before any request is sent, so the result is there without
            // pumping frames.
            OnlineUpdates::StartCaseUpdate();
        }
        EXPECT_FALSE(OnlineUpdates::Downloading());
        EXPECT_EQ(server.PackageRanges().size(), 0u);
        if (c.line) EXPECT_TRUE(log.Contains(c.line));
        if (c.opened)
            EXPECT_EQ(platform::Application::OpenedUrls(), std::vector<std::string>{c.opened});
        else
            EXPECT_TRUE(platform::Application::OpenedUrls().empty());
    }
}

TEST_F(OnlineUpdatesTest, AnUnreachableVersionFileShowsTheErrorBox) {
    SetBasic(R"({"def":")" + server.Http().Url("/missing.txt") + R"("})");
    OnlineUpdates::StartCaseUpdate();
    ASSERT_TRUE(test::PumpFramesUntil([] { return !MessageManager::shown.empty(); }));
    const auto& box = MessageManager::shown[0];
    EXPECT_EQ(box.opener, "OnlineUpdates");
    EXPECT_EQ(box.title, "错误");
    // rfind with position 0 can match only at the start, so this is a prefix test: the address and
    // the fixed text are pinned, the detail after them is not.
    EXPECT_EQ(box.msg.rfind(server.Http().Url("/missing.txt") +
                                "\n网络链接失败，无法获取基础版本信息，请检查网络后重新运行！\n",
                            0),
              0u);
    EXPECT_TRUE(log.Contains("uwr.responseCode = 404"));
    // The query defeats caches.
    EXPECT_EQ(server.Http().Received().back().target.rfind("/missing.txt?", 0), 0u);
}

TEST_F(OnlineUpdatesTest, CancelStopsTheDownloadAndKeepsThePartialFile) {
    PackageServing held{kBody};
    held.delayAfterProbe = std::chrono::milliseconds(300);  // cancelled before the body comes
    server.Serve(held);
    server.SetVersionFile("1.2.4\n" + server.PackageUrl() + "\n0\n7\n{}\n" + DigestLine());
    OnlineUpdates::StartCaseUpdate();
    // Waits for the download itself; cancelling during the version fetch would leave no partial
    // file to look for.
    ASSERT_TRUE(test::PumpFramesUntil([] { return OnlineUpdates::Downloading(); }));
    OnlineUpdates::Cancel();
    // Cancel forgets the download at once, while the worker may still be running. Its end is
    // visible only through the log line awaited next.
    EXPECT_FALSE(OnlineUpdates::Downloading());
    ASSERT_TRUE(test::PumpFramesUntil([&] { return log.Contains("下载取消"); }));
    // The percentage reads 100 for a cancelled download too; the word in brackets tells it from a
    // finished one, which logs [xxx].
    EXPECT_TRUE(log.Contains("游戏下载中， 100% [cancelDownload]"));
    EXPECT_TRUE(fs::exists(Folder() + "game_1.2.4_7.apk.temp"));
    EXPECT_EQ(ReadFileText(Folder() + "game_1.2.4_7.apk.temp.info"), "\"v1\"");
    EXPECT_FALSE(fs::exists(Folder() + "game_1.2.4_7.apk"));
}

TEST_F(OnlineUpdatesTest, StorePlatformPromptsToOpenTheStore) {
    struct Case {
        const char* name;
        const char* installed;
        std::string versionFile;
        bool inGame;
        bool prompted;
    };
    // The installed version decides between the first two cases: 1.2.3 is older than the published
    // 1.2.4, 1.2.5 is not. A running game or an empty address suppresses the prompt even for a
    // newer version.
    const Case cases[] = {
        {"newer", "1.2.3", "1.2.4\nopenurl:https://store.example/app\n0", false, true},
        {"older", "1.2.5", "1.2.4\nopenurl:https://store.example/app\n0", false, false},
        {"in game", "1.2.3", "1.2.4\nopenurl:https://store.example/app\n0", true, false},
        {"no address", "1.2.3", "1.2.4\n\n0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineUpdates::ResetForTests();
        MessageManager::ResetForTests();
        platform::Application::ResetForTests();
        platform::Application::version = c.installed;
        Launch::isInGame = c.inGame;
        // This platform reads its default address from "defIOS", not from "def".
        SetBasic(R"({"defIOS":")" + server.VersionUrl() + R"("})");
        server.SetVersionFile(c.versionFile);
        OnlineUpdates::CaseIOSUpdate();
        ASSERT_TRUE(test::PumpFramesUntil([] { return !OnlineUpdates::Busy(); }));
        ASSERT_EQ(MessageManager::shownConfirm.size(), c.prompted ? 1u : 0u);
        if (!c.prompted) continue;
        // The store opens only on confirmation, and the "openurl:" prefix is cut from the address
        // first.
        MessageManager::shownConfirm[0].confirmFun();
        EXPECT_EQ(platform::Application::OpenedUrls(), std::vector<std::string>{"https://store.example/app"});
    }
}

}  // namespace
}  // namespace tez
