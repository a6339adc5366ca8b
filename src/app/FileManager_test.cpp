#include "app/FileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/FileReader.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::LogType;
using TezJson::JsonData;

struct BuglyReset {
    ~BuglyReset() { FileManager::ResetForTests(); }
};

TEST(FileManager, WriteJsonStringWithBuglyWritesTwoCopies) {
    BuglyReset reset;
    test::TempDir tmp;
    std::string dir = tmp.Path() + "/Cfgs/";
    FileManager::WriteJsonString(dir, "t.bytes", R"({"a":"文"})");
    EXPECT_FALSE(FileManager::IsFileExist(dir, "t.bytes_json"));
    FileManager::bugly = true;
    EXPECT_TRUE(FileManager::CaseSaveJsonAfterByte());
    FileManager::WriteJsonString(dir, "u.bytes", R"({"b":1})");
    EXPECT_EQ(test::ReadFileText(dir + "u.bytes"), R"({"b":1})");
    EXPECT_EQ(test::ReadFileText(dir + "u.bytes_json"), R"({"b":1})");
    EXPECT_EQ(test::ReadFileText(dir + "t.bytes"), R"({"a":"文"})");
}

TEST(FileManager, ReadJsonCallsBackOrLogs) {
    test::TempDir tmp;
    std::string dir = tmp.Path() + "/";
    test::WriteFileText(dir + "empty", "");
    test::WriteFileText(dir + "broken", R"({"pwd":"hunter2",)");
    test::WriteFileText(dir + "good", R"({"k":[1,2]})");
    int calls = 0;
    JsonData last = JsonData::NewObject();
    auto cb = [&](const std::string&, const std::string&, JsonData data) {
        ++calls;
        last = data;
    };
    test::LogCapture log;
    EXPECT_TRUE(FileManager::ReadJson(dir, "empty", cb).IsNull());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(last.IsNull());
    EXPECT_TRUE(FileManager::ReadJson(dir, "missing", cb).IsNull());
    EXPECT_EQ(calls, 2);

    EXPECT_TRUE(FileManager::ReadJson(dir, "broken", cb).IsNull());
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_TRUE(log.Messages()[0].message.starts_with("_e = "));
    EXPECT_TRUE(log.Messages()[1].message.starts_with("json解码出错 " + dir + "broken "));
    EXPECT_EQ(log.Messages()[1].message.find("hunter2"), std::string::npos);  // masked

    EXPECT_EQ(FileManager::ReadJson(dir, "good", cb).ToJson(), R"({"k":[1,2]})");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(last.ToJson(), R"({"k":[1,2]})");
}

TEST(FileManager, ReadJsonDataTakesSevenBitLength) {
    test::TempDir tmp;
    std::string dir = tmp.Path() + "/";
    std::string text = R"({"a":")" + std::string(200, 'x') + R"("})";  // 208 bytes: two length bytes
    test::WriteFileText(dir + "ok", std::string("\xD0\x01", 2) + text);
    EXPECT_EQ(FileManager::ReadJsonData(dir, "ok").ToJson(), text);
    EXPECT_TRUE(FileManager::ReadJsonData(dir, "missing").IsNull());
    test::WriteFileText(dir + "short", std::string("\x7F", 1) + "{}");
    EXPECT_THROW(FileManager::ReadJsonData(dir, "short"), InvalidDataException);
    test::WriteFileText(dir + "endless", std::string(6, '\xFF'));
    EXPECT_THROW(FileManager::ReadJsonData(dir, "endless"), FormatException);
}

TEST(FileManager, WriteFileForms) {
    test::TempDir tmp;
    std::string dir = tmp.Path() + "/new/";
    JsonData obj = JsonData::NewObject();
    obj.SetString("k", "v");
    FileManager::WriteFile(dir, "a", obj);
    FileManager::WriteJson(dir, "b", obj);
    FileManager::WriteFile(dir, "c", std::vector<uint8_t>{'h', 'i'});
    EXPECT_EQ(test::ReadFileText(dir + "a"), R"({"k":"v"})");
    EXPECT_EQ(test::ReadFileText(dir + "b"), R"({"k":"v"})");
    EXPECT_EQ(test::ReadFileText(dir + "c"), "hi");
}

TEST(FileManager, CopyFilesOnlyIntoANewFolder) {
    test::TempDir tmp;
    std::string src = tmp / "src", dst = tmp / "dst";
    test::WriteFileText(src + "/a", "a");
    test::WriteFileText(src + "/x/y/z/b", "b");
    FileManager::CopyFiles(src, dst);
    EXPECT_EQ(test::ReadFileText(dst + "/a"), "a");
    EXPECT_EQ(test::ReadFileText(dst + "/x/y/z/b"), "b");

    test::WriteFileText(src + "/c", "c");
    FileManager::CopyFiles(src, dst);  // exists: nothing copied
    EXPECT_FALSE(fs::exists(dst + "/c"));

    test::LogCapture log;
    FileManager::CopyFiles(tmp / "none", tmp / "d2");
    EXPECT_TRUE(log.Contains("目录不存在:" + (tmp / "none")));
    EXPECT_FALSE(fs::exists(tmp / "d2"));

    FileManager::TryDeleteDir(dst);
    EXPECT_FALSE(fs::exists(dst));
}

}  // namespace
}  // namespace tez
