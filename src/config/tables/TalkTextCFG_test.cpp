#include "config/tables/TalkTextCFG.h"

#include <gtest/gtest.h>

#include "config/tables/MarryInfoCFG.h"
#include "config/tables/NoMarryInfoCFG.h"
#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

using platform::LogType;

class TalkTextCFGTest : public test::TableAccessorTest {
  protected:
    TalkTextCFGTest() { Load("affairs.json"); }
};

TEST_F(TalkTextCFGTest, TipsByListType) {
    struct Case {
        const char* gen;
        int type;
        const char* expected;
    };
    const Case cases[] = {
        {"g_diao", 5, "妾11"},  {"g_diao", 2, "妾11"},   {"g_diao", 0, ""}, {"g_cao", 1, "主公1"},
        {"g_cao", 0, "主公0"},  {"g_cao", 5, "主公0"},   {"g_cao", 2, ""},  {"g_hide", 0, ""},
        {"g_hide", 1, "军师1"}, {"g_hide", -1, "军师1"}, {"nope", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gen) + " " + std::to_string(c.type));
        EXPECT_EQ(TalkTextCFG::GetTipMsg(c.gen, c.type), c.expected);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(TalkTextCFG::GetTipMsg("", 0), "");
    EXPECT_EQ(log.Count(LogType::Error, "genId is Null"), 1);
}

TEST_F(TalkTextCFGTest, HowAGeneralCallsHimself) {
    struct Case {
        const char* gen;
        const char* expected;
    };
    const Case cases[] = {{"g_diao", "妾身"}, {"g_cao", "孤"}, {"g_hide", "在下"},
                          {"g_lv", "我"},     {"nope", "我"},  {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gen);
        EXPECT_EQ(TalkTextCFG::GetGenCallSelf(c.gen), c.expected);
    }
}

TEST_F(TalkTextCFGTest, MarriageLists) {
    EXPECT_EQ(MarryInfoCFG::GetWifeList("g_cao").ToJson(), R"(["g_diao"])");
    EXPECT_EQ(MarryInfoCFG::GetQieList("g_cao").ToJson(), R"(["g_x"])");
    EXPECT_EQ(MarryInfoCFG::GetWifeMsg("g_cao") + MarryInfoCFG::GetQieMsg("g_cao"), "娶妻纳妾");
    EXPECT_EQ(MarryInfoCFG::GetWifeList("g_lv").ToJson(), "[]");
    EXPECT_TRUE(MarryInfoCFG::GetQieList("g_lv").IsNull());
    EXPECT_EQ(MarryInfoCFG::GetWifeMsg("g_lv"), "");
    EXPECT_TRUE(MarryInfoCFG::GetWifeList("nope").IsNull());
    EXPECT_EQ(NoMarryInfoCFG::GetNoMarryList("g_cao").ToJson(), R"(["g_lv"])");
    EXPECT_TRUE(NoMarryInfoCFG::GetNoMarryList("g_lv").IsNull());
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_TRUE(MarryInfoCFG::GetWifeList("").IsNull());
    EXPECT_EQ(MarryInfoCFG::GetQieMsg(""), "");
    EXPECT_TRUE(NoMarryInfoCFG::GetNoMarryList("").IsNull());
    EXPECT_EQ(log.Count(LogType::Error, "genId is Null"), 3);
}

}  // namespace
}  // namespace tez
