/*
 * Checks the logging path from the Logger calls through the engine's log to the file on disk. Each
 * fixture test points the data path at a temporary folder, and most then call Init, which opens
 * the file there. Results are read from two places: the capture shows what reached the engine's
 * log, with or without a writer, and the file shows what the writer copied. The last test needs no
 * fixture, since cutting an excerpt touches neither.
 */
#include "core/Logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/LogWriter.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::EngineLog;
using platform::LogType;

class LoggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        // A fixed trace lets whole entries be compared. Its leading line break matters, because
        // the writer puts nothing between message and trace.
        EngineLog::SetStackTraceProvider([](LogType) { return std::string("\nat Battle.Run()\n"); });
    }

    // Sorted because a directory is listed in no set order. The log folder must exist, or the
    // iterator throws.
    std::vector<std::string> LogFiles() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir.Path() + "/log"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string FileText() const {
        if (!Logger::Writer()) {
            // The ASSERT macros need a function returning void, so the failure is recorded and an
            // empty text returned.
            ADD_FAILURE() << "no log writer";
            return {};
        }
        // The writer still has the file open; its entries are visible here because each one is
        // flushed.
        std::ifstream in(Logger::Writer()->LogFilePath(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    test::TempDir dir;
    test::LogCapture capture;  // keeps the console quiet
};

TEST_F(LoggerTest, EntryFormatsByType) {
    Logger::Init();
    Logger::Info("plain {0}", 1);
    Logger::Warning("watch out");
    Logger::Error("broke: {0}", "刘备");
    // Sent straight to the engine's log: Logger::Assert writes nothing and Logger has no call for
    // exceptions. It also shows that the writer copies messages which did not pass through Logger.
    EngineLog::Log(LogType::Assert, "assert");
    EngineLog::Log(LogType::Exception, "boom");
    Logger::Debug("dbg");
    std::string text = FileText();
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF"));
    text.erase(0, 3);
    const std::string ts = R"(\[\d\d:\d\d:\d\d,\d\d\d\])";
    const std::string stack = R"(\nat Battle\.Run\(\)\n)";
    // The trace ends in a line break and the writer adds its own, so an entry with a trace is
    // followed by a blank line. The plain and debug entries carry neither prefix nor trace.
    std::regex expected(ts + "plain 1\n" + ts + R"(\[Warning\]watch out)" + stack + "\n" + ts +
                        R"(\[Error\]broke: 刘备)" + stack + "\n" + ts + R"(\[Assert\]assert)" + stack + "\n" +
                        ts + R"(\[Exception\]boom)" + stack + "\n" + ts + "dbg\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(LoggerTest, FileNamePattern) {
    Logger::Init();
    auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    // No "_2" is allowed for: the folder is new, so the first name is free.
    EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(log_game\d\d-\d\d-\d\d \d\d-\d\d-\d\d-\d\d\.txt)")))
        << files[0];
    ASSERT_NE(Logger::Writer(), nullptr);
    EXPECT_EQ(Logger::Writer()->LogPath(), dir.Path() + "/log/");
    // Readable by its owner only.
    const auto perms = std::filesystem::status(dir.Path() + "/log/" + files[0]).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

// Another start on the folder in the same hundredth of a second: each keeps a file of its own.
TEST_F(LoggerTest, AStartAtTheSameMomentAsAnotherKeepsBothFiles) {
    fs::create_directories(dir.Path() + "/log");
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::string stamp = LogWriter::FileTimeStamp();
        const std::string other = dir.Path() + "/log/log_game" + stamp + ".txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the writer starts. One planted file is also too few for the pruning to touch.
        std::ofstream(other) << "the other start";
        LogWriter writer(dir.Path());
        // The clock moved on to the next hundredth meanwhile: no collision to look at.
        if (LogWriter::FileTimeStamp() != stamp) {
            // Both files go, so the next attempt again starts with an empty folder.
            writer.Release();
            fs::remove(writer.LogFilePath());
            fs::remove(other);
            continue;
        }
        writer.WriteLog("mine");
        writer.Release();
        // The stamp read the same before and after the constructor, so the constructor's own
        // reading matched it and its first name was taken.
        EXPECT_EQ(writer.LogFilePath(), dir.Path() + "/log/log_game" + stamp + "_2.txt");
        std::ifstream in(other);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), "the other start");
        return;
    }
    // Fifty missed chances say nothing about the writer, so the test is skipped, not failed.
    GTEST_SKIP() << "the clock never held still for a hundredth of a second";
}

TEST_F(LoggerTest, ASecondInitKeepsTheOpenFile) {
    Logger::Init();
    Logger::Info("before");
    // Must return early: a replaced writer would show up as a second file, or as a text lacking
    // "before".
    Logger::Init();
    Logger::Info("after");
    EXPECT_EQ(LogFiles().size(), 1u);
    const std::string text = FileText();
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_NE(text.find("after"), std::string::npos);
}

TEST_F(LoggerTest, RotationKeepsTenFiles) {
    fs::create_directories(dir.Path() + "/log");
    for (int i = 0; i < 12; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "log_game20-01-%02d 10-00-00-00.txt", i + 1);
        std::ofstream(dir.Path() + "/log/" + name) << "old";
    }
    std::ofstream(dir.Path() + "/log/other.txt") << "not a log";
    // Pruning runs before the new file is made: of 12 old logs the 9 newest stay, and the new one
    // makes ten.
    Logger::Init();
    auto files = LogFiles();
    EXPECT_EQ(files.size(), 11u);  // ten logs and the stranger
    // The two files on either side of the cut: 01 to 03 are removed, 04 is the oldest one kept.
    EXPECT_EQ(std::count(files.begin(), files.end(), "log_game20-01-03 10-00-00-00.txt"), 0);
    EXPECT_EQ(std::count(files.begin(), files.end(), "log_game20-01-04 10-00-00-00.txt"), 1);
    EXPECT_EQ(std::count(files.begin(), files.end(), "other.txt"), 1);
}

TEST_F(LoggerTest, UnwritableFolderKeepsRunning) {
    // A regular file where the data folder should be: no folder can be made under it, even as root.
    std::string blocker = dir / "blocker";
    std::ofstream(blocker) << "x";
    platform::AppPaths::SetPersistentDataPath(blocker);
    // Creating the folder throws inside the constructor, which catches it and reports one error;
    // Init still installs the writer and its handler.
    Logger::Init();
    EXPECT_EQ(capture.Count(LogType::Error), 1);
    ASSERT_NE(Logger::Writer(), nullptr);
    EXPECT_FALSE(Logger::Writer()->IsOpen());
    Logger::Error("still running");
    // The message reaches the engine's log as usual; only the copy to the file is dropped.
    EXPECT_EQ(capture.Count(LogType::Error, "still running"), 1);
    Logger::Release();
}

TEST_F(LoggerTest, LevelsAndQuietOperations) {
    Logger::currentLogLevels = LogLevel::INFO | LogLevel::WARNING;
    EXPECT_FALSE(Logger::CanLog(LogLevel::DEBUG));
    EXPECT_FALSE(Logger::CanLog(LogLevel::ERROR));
    // A combined level passes only when all its bits are enabled.
    EXPECT_TRUE(Logger::CanLog(LogLevel::INFO | LogLevel::WARNING));
    Logger::Debug("no");
    Logger::Error("no");
    Logger::Info("yes");
    Logger::currentLogLevels = LogLevel::DEBUG | LogLevel::INFO | LogLevel::WARNING | LogLevel::ERROR;
    // The error level is on again here, so the silence comes from Assert itself and not from the
    // level check.
    Logger::Assert(false, "never written");
    // The filter set is still empty, so this is dropped; the same filter passes once it is
    // inserted.
    Logger::DebugFilter("battle", "filtered out");
    Logger::_debugFilterStr.insert("battle");
    Logger::DebugFilter("battle", "filtered in");
    // The message comes first and the colour second; swapping them would still compile.
    Logger::DebugColor("tinted", "red");
    ASSERT_EQ(capture.Messages().size(), 3u);
    EXPECT_EQ(capture.Messages()[0].message, "yes");
    EXPECT_EQ(capture.Messages()[1].message, "filtered in");
    EXPECT_EQ(capture.Messages()[2].message, "<color=red>tinted</color>");
}

TEST_F(LoggerTest, MessagesAreMaskedAndBadFormatsSurvive) {
    // The secret arrives in an argument, so it is caught only because masking runs after
    // formatting.
    Logger::Info("login {0}", R"({"account":"a","password":"p1"})");
    // There is no argument 1, so formatting throws and the fallback appends the arguments to the
    // raw message: "bad {1}" and 5 give "bad {1} 5".
    Logger::Info("bad {1}", 5);
    // Without arguments the text is never formatted, so its braces stay.
    Logger::Info("literal {0} without arguments");
    ASSERT_EQ(capture.Messages().size(), 3u);
    EXPECT_EQ(capture.Messages()[0].message, R"(login {"account":"a","password":"***"})");
    EXPECT_EQ(capture.Messages()[1].message, "bad {1} 5");
    EXPECT_EQ(capture.Messages()[2].message, "literal {0} without arguments");
}

TEST_F(LoggerTest, ReleaseStopsWriting) {
    Logger::Init();
    ASSERT_NE(Logger::Writer(), nullptr);
    // Copied now, because Release destroys the writer that holds the path.
    std::string path = Logger::Writer()->LogFilePath();
    Logger::Info("before");
    Logger::Release();
    Logger::Info("after");
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("before"), std::string::npos);
    EXPECT_EQ(ss.str().find("after"), std::string::npos);
}

// The crash reporter's scene hook listens only when the switch is on at Init, and a scene load
// reaches it without effect.
TEST_F(LoggerTest, SceneLoadedHookFollowsTheCrashReportSwitch) {
    Logger::Init();
    EXPECT_FALSE(Logger::SceneLoadedSubscribed());
    Logger::Release();
    // Init alone reads the switch, and it returns early while a writer exists, hence the Release
    // before it.
    Logger::bugly = true;
    Logger::Init();
    EXPECT_TRUE(Logger::SceneLoadedSubscribed());
    platform::Scenes::Register("s", [] {});
    auto load = platform::Scenes::LoadAsync("s");
    // The step limit makes a load that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 20 && !load->IsDone(); ++i) platform::Engine::Step();
    EXPECT_TRUE(load->IsDone());
    Logger::Release();
    EXPECT_FALSE(Logger::SceneLoadedSubscribed());
    platform::Engine::ResetForTests();
}

}  // namespace
}  // namespace tez

namespace tez {
namespace {

// A text exactly at the limit stays whole, and an empty one returns before any byte is looked at.
// The number in the suffix is the length of the full text, not of the part cut off.
TEST(LoggerExcerpt, CutsLongTextsOnACharacterBoundary) {
    struct Case {
        const char* name;
        std::string text;
        size_t max;
        std::string expected;
    } cases[] = {
        {"short stays whole", "abc", 3, "abc"},
        {"cut with its length", "abcdef", 4, "abcd... (6 bytes)"},
        // "关" is three bytes: a cut inside it goes back to its start.
        {"never half a character", "a关b", 2, "a... (5 bytes)"},
        {"empty", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Logger::Excerpt(c.text, c.max), c.expected);
    }
    // Uses the default limit: 64 << 20 is 67108864 bytes, of which 300 are kept.
    EXPECT_EQ(Logger::Excerpt(std::string(64 << 20, 'x')),
              std::string(Logger::kExcerptBytes, 'x') + "... (67108864 bytes)");
}

}  // namespace
}  // namespace tez
