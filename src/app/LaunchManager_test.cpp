/*
 * Checks how the launch configuration and the switch file are read, which defaults stand in when a
 * file is missing or broken, what the log shows of them, and how consent is stored. The tests
 * write files into the fixture's temporary package or data folder, run the launch step, then look
 * at the static state of LaunchManager and LaunchManagerVal and at the captured log. Because that
 * state outlives a single call, the loops that fill it reset it at the start of each case.
 */
#include "app/LaunchManager.h"

#include <gtest/gtest.h>

#include "app/CookieUtils.h"
#include "app/LaunchTestFixture.h"
#include "core/json/JsonMapper.h"
#include "login/base/PrivacyAgreement.h"
#include "platform/native/Application.h"

namespace tez {
namespace {

using platform::LogType;

class Launch : public test::LaunchTest {
  protected:
    // Runs InitLaunchConfig to its call-back.
    void RunInit() {
        bool reported = false;
        // The call-back writes to a local by reference, so the wait for it belongs in this method
        // and not in the test that calls it.
        platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(
            LaunchManager::InitLaunchConfig([&](bool ok) { reported = ok; }));
        ASSERT_TRUE(test::PumpFramesUntil([&] { return reported; }));
    }
};

TEST_F(Launch, RecordReadsItsKeysAndKeepsTheDefaultsOfTheRest) {
    struct Case {
        const char* name;
        std::string text;
        bool record;
        std::string source;
        std::string language;
        bool hasXieyi;
        int32_t loginMode;
    };
    // Text is not converted to a number: "2" leaves loginMode at 0. The double 1.9 is cut to 1,
    // not rounded to 2. An unknown member such as extra is ignored.
    const Case cases[] = {
        {"only source", R"({"source":"tap"})", true, "tap", "simplified", true, 0},
        {"every kind", R"({"source":"s","language":"tw","hasXieyi":false,"loginMode":2,"extra":1})", true,
         "s", "tw", false, 2},
        // A member of another kind keeps its default; the others still read.
        {"wrong kinds", R"({"source":5,"hasXieyi":"no","loginMode":"2","language":null})", true, "",
         "simplified", true, 0},
        {"a double", R"({"loginMode":1.9})", true, "", "simplified", true, 1},
        {"an array", "[1]", false, "", "", true, 0},
        {"a number", "5", false, "", "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = LaunchBaseConfig::FromJson(TezJson::JsonMapper::ToObject(c.text));
        // A root that is an array or a number gives a null record, so those rows end here without
        // reading fields.
        ASSERT_EQ(record != nullptr, c.record);
        if (!record) continue;
        EXPECT_EQ(record->source, c.source);
        EXPECT_EQ(record->language, c.language);
        EXPECT_EQ(record->hasXieyi, c.hasXieyi);
        EXPECT_EQ(record->loginMode, c.loginMode);
        // No row sets these two, so they must show their defaults whatever else was read.
        EXPECT_TRUE(record->hasDelAccount);
        EXPECT_FALSE(record->sdkPrivace);
    }
}

TEST_F(Launch, InitLaunchConfigReadsThePackageFileOrTakesTheDefaults) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
        std::string source;
        const char* errorLine;  // "" none
    };
    const Case cases[] = {
        {"with a byte-order mark", "\xEF\xBB\xBF{\"source\":\"tap\",\"appVersion\":\"2.1.0\"}", "tap", ""},
        {"without", "{\"source\":\"tap\",\"appVersion\":\"2.1.0\"}", "tap", ""},
        {"missing", nullptr, "editor_debug", "未拿到本地文件：cofigPath = "},
        {"empty", "", "editor_debug", "config is null"},
        {"unparsable", "{\"source\":", "editor_debug", "config is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchManager::ResetForTests();
        // Without this the missing row would still find the file that the row before it wrote.
        std::filesystem::remove_all(package.Path() + "/aa");
        if (c.file) WriteLaunchFile(c.file);
        // The exact counts below hold for one row only if the lines of earlier rows are gone.
        log.Clear();
        RunInit();
        // A fatal failure inside RunInit leaves only that method, so the pointer is checked here
        // before it is read.
        ASSERT_TRUE(LaunchManager::config);
        EXPECT_EQ(LaunchManager::config->source, c.source);
        EXPECT_EQ(LaunchManager::localLoadPath, package.Path() + "/aa/Android");
        EXPECT_TRUE(log.Contains("配置化启动参数Code："));
        if (*c.errorLine) {
            // The missing row logs two errors, its own line and "config is null". For the empty
            // and unparsable rows both checks count the same single line.
            EXPECT_EQ(log.Count(LogType::Error, c.errorLine), 1);
            EXPECT_EQ(log.Count(LogType::Error, "config is null"), 1);
            // The built-in defaults carry three https init addresses.
            EXPECT_EQ(LaunchManager::config->initPhp0.rfind("https://", 0), 0u);
            EXPECT_NE(LaunchManager::config->initPhp2.find(LaunchManager::kInitInfoPath), std::string::npos);
        } else {
            EXPECT_EQ(LaunchManager::config->appVersion, "2.1.0");
            EXPECT_EQ(log.Count(LogType::Error), 0);
        }
    }
}

TEST_F(Launch, SecretsOfTheLaunchFilesAreMaskedInTheLog) {
    WriteLaunchFile(R"({"appKey":"K-9f3a","appId":"a1","source":"tap"})");
    test::WriteFileText(data / "switch.json", R"({"bugly":true,"token":"T-77"})");
    RunInit();
    // Masking must touch the log text alone; the record keeps the real key.
    EXPECT_EQ(LaunchManager::config->appKey, "K-9f3a");
    // Every captured line is searched, not just the one that prints the file, so a secret repeated
    // in another message fails the test too.
    for (const auto& line : log.Messages()) {
        EXPECT_EQ(line.message.find("K-9f3a"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("T-77"), std::string::npos) << line.message;
    }
    // Without this check the loop above would also pass if nothing had been logged.
    EXPECT_TRUE(log.Contains("\"appKey\":\"***\""));
}

TEST_F(Launch, SwitchFileIsKeptWhenItParses) {
    struct Case {
        const char* name;
        const char* file;  // null: none
        bool record;
        bool bugly;
        std::string redirect;
    };
    const Case cases[] = {
        {"none", nullptr, false, false, ""},
        {"full", R"({"bugly":true,"updateRes":true,"redirectServerPath":"https://r.example"})", true, true,
         "https://r.example"},
        {"empty object", "{}", true, false, ""},
        {"unparsable", "{bugly", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchManagerVal::ResetForTests();
        std::filesystem::remove(data / "switch.json");
        if (c.file) test::WriteFileText(data / "switch.json", c.file);
        log.Clear();
        LaunchManager::InitLocalSwitchConfig();
        // An empty object still makes a record, with its members at their defaults, while text
        // that does not parse leaves switchConfig null.
        ASSERT_EQ(LaunchManagerVal::switchConfig != nullptr, c.record);
        // The line appears whenever the file exists, even if it then fails to parse, so it tells
        // nothing about the record.
        EXPECT_EQ(log.Contains("加载本地switch："), c.file != nullptr);
        if (!c.record) continue;
        EXPECT_EQ(LaunchManagerVal::switchConfig->bugly, c.bugly);
        EXPECT_EQ(LaunchManagerVal::switchConfig->redirectServerPath, c.redirect);
        EXPECT_FALSE(LaunchManagerVal::switchConfig->reporter);
    }
}

TEST_F(Launch, ReviewModeReadsTheFileAtOnceBeforeTheSceneDid) {
    // No file: false, and no defaults taken.
    EXPECT_FALSE(LaunchManager::IsBanhao());
    EXPECT_FALSE(LaunchManager::config);

    WriteLaunchFile("\xEF\xBB\xBF{\"source\":\"and_banhao\"}");
    // The false answer above was not remembered: once the file exists, the next call reads it.
    EXPECT_TRUE(LaunchManager::IsBanhao());
    EXPECT_TRUE(log.Contains("config path:"));
    RunInit();
    EXPECT_TRUE(LaunchManager::IsBanhao());

    // With config present the answer follows its source field, although the file still says
    // and_banhao.
    LaunchManager::config->source = "tap";
    EXPECT_FALSE(LaunchManager::IsBanhao());
}

TEST_F(Launch, ConsentIsStoredAtOnceInTheDeviceScope) {
    CookieUtils::ForceInitDataList(nullptr);
    LaunchManager::config = std::make_shared<LaunchBaseConfig>();
    EXPECT_FALSE(PrivacyAgreement::GetXieyi());
    PrivacyAgreement::SetXieyi(1);
    EXPECT_TRUE(PrivacyAgreement::GetXieyi());
    // Written without waiting for a tick.
    EXPECT_NE(test::ReadFileText(data / "ShareObject00/ShareObject_basic").find("\"xieyi\":1"),
              std::string::npos);
    // With hasXieyi false the answer is true whatever is stored, here even right after a 0.
    LaunchManager::config->hasXieyi = false;
    PrivacyAgreement::SetXieyi(0);
    EXPECT_TRUE(PrivacyAgreement::GetXieyi());
}

}  // namespace
}  // namespace tez
