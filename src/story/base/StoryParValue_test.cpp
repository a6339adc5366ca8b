/*
 * Tests the reading of story paragraphs into StoryParValue records, the pool those records come
 * from, and the button and tab keys of StoryPubKey. The record tests parse the same small story
 * afresh, read paragraphs by index through keys of "s" plus the index, and compare the result with
 * the JSON. The pool and the look-ahead record are static, so a record taken from the pool goes
 * back before its test ends. LogCapture collects the messages, which lets failures be checked by
 * their lines as well as by the null result.
 */
#include "story/base/StoryParValue.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "story/base/StoryPubKey.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using TezJson::JsonData;

// Parses a new tree on each call, so a test can compare its own story with a fresh one to show it
// unchanged. Index 3 has no paragraph and s5 is a string, which gives the failure test one missing
// paragraph and one of the wrong kind.
JsonData Story() {
    return TezJson::JsonMapper::ToObject(R"({
        "s0": {"type": 0, "Msg": "hello", "sIcon": "g1", "sName": "Liu Bei", "PosName": "p", "hR": 1, "hF": 1,
               "dubbingID": "v0", "winGotoIndex": [4, 9], "lostGotoIndex": [2], "custom": {"k": 1}},
        "s1": {"type": 1, "termList": ["legal", "x"], "winGotoIndex": []},
        "s4": {"type": 5, "termList": ["StoryMod"], "normalPar": {"btnList": [{"goto": 1}]}},
        "s5": "not a paragraph"})");
}

TEST(StoryParValue, ParagraphKeysAreCachedAndParsedBack) {
    const std::string& key = StoryParValue::GetParKey(7);
    EXPECT_EQ(key, "s7");
    // Compares addresses, not texts: a second request must return the very string that the first
    // one cached.
    EXPECT_EQ(&StoryParValue::GetParKey(7), &key);
    struct Case {
        const char* key;
        int index;
    };
    // A key counts only as "s" followed by digits up to its end. The others expect -1, so "s3x"
    // does not pass as 3 and "s-1" is not read as a negative index.
    const Case cases[] = {{"s7", 7}, {"s12", 12}, {"s", -1}, {"", -1}, {"sx", -1}, {"s3x", -1}, {"s-1", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(StoryParValue::GetParIndex(c.key), c.index);
    }
}

TEST(StoryParValue, ARecordFilledFromItsParagraph) {
    test::LogCapture log;
    const JsonData story = Story();
    StoryParValue* r = StoryParValue::GetPlayerValue("A", "st", 0, story);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, 0);
    EXPECT_EQ(r->Msg, "hello");
    EXPECT_EQ(r->sIcon, "g1");
    EXPECT_EQ(r->sName, "Liu Bei");
    EXPECT_EQ(r->PosName, "p");
    EXPECT_EQ(r->hR, 1);
    EXPECT_EQ(r->hF, 1);
    EXPECT_EQ(r->dubbingID, "v0");
    EXPECT_EQ(r->GetNextWinIndex(), 4);  // only the first element counts
    EXPECT_EQ(r->GetNextFailIndex(), 2);
    // s0 has no termList, so the first term is absent rather than an empty string.
    EXPECT_FALSE(r->termKey0.has_value());
    EXPECT_TRUE(r->normalPar.IsNull());
    // The whole paragraph, unknown keys too, is the configuration's own object.
    EXPECT_EQ(r->parCFG.Identity(), story["s0"].Identity());
    EXPECT_TRUE(r->parCFG.ContainsKey("custom"));
    EXPECT_EQ(r->area, "A");
    EXPECT_EQ(r->storyId, "st");
    EXPECT_EQ(r->parIndex, 0);

    // Read again into the same record: the earlier paragraph leaves nothing behind.
    ASSERT_EQ(StoryParValue::GetPlayerValue("A", "st", 1, story, r), r);
    // s1 gives only type, termList and winGotoIndex. What s0 had filled must fall back to its
    // empty value: "" for Msg, no value for dubbingID, 0 for hR.
    EXPECT_EQ(r->type, 1);
    ASSERT_EQ(r->termList.size(), 2u);
    EXPECT_EQ(r->termKey0, StoryParSpecialTerm::LEGAL);
    EXPECT_EQ(r->GetNextWinIndex(), -1);  // an empty branch ends the story
    EXPECT_EQ(r->Msg, "");
    EXPECT_FALSE(r->dubbingID.has_value());
    EXPECT_EQ(r->hR, 0);

    ASSERT_EQ(StoryParValue::GetPlayerValue("A", "st", 4, story, r), r);
    EXPECT_EQ(r->termKey0, "StoryMod");
    EXPECT_EQ(r->normalPar.Identity(), story["s4"]["normalPar"].Identity());
    StoryParValue::DisposeObj(r);
    // The configuration is read, never changed.
    EXPECT_EQ(story.ToJson(), Story().ToJson());
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST(StoryParValue, IllegalParagraphsGiveNullWithTheirLines) {
    test::LogCapture log;
    const JsonData story = Story();
    // -1 is also what GetNextWinIndex gives at the end of a story, so it yields null without a log
    // line.
    EXPECT_EQ(StoryParValue::GetJustValue("A", "st", -1, story), nullptr);
    EXPECT_TRUE(log.Messages().empty());

    EXPECT_EQ(StoryParValue::GetJustValue("A", "st", 3, story), nullptr);
    // One missing paragraph logs two lines: the plain one, then the same text behind the name of
    // the method called.
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(log.Messages()[0].message, "非法的ParKey area = A storyId = st parIndex = 3");
    EXPECT_EQ(log.Messages()[1].message, "GetJustValue  非法的ParKey area = A storyId = st parIndex = 3");

    log.Clear();
    // A paragraph that is no object is illegal too; the pool hands out nothing for it.
    const int free = StoryParValue::objCacheLen;
    EXPECT_EQ(StoryParValue::GetPlayerValue("A", "st", 5, story), nullptr);
    // Equal counts before and after show that the failed read kept no record out of the pool.
    EXPECT_EQ(StoryParValue::objCacheLen, free);
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(log.Messages()[1].message.rfind("GetPlayerValue  非法的ParKey area = A", 0), 0u);

    log.Clear();
    EXPECT_FALSE(StoryParValue::CaseStoryParLegal("A", "st", 3, story, false));
    EXPECT_FALSE(StoryParValue::CaseStoryParLegal("A", "none", 0, JsonData(nullptr), true));
    // Only the call with true as its last argument may log, hence one line for two refusals.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].message, "非法的剧情配置 area = A storyId = none");
    EXPECT_TRUE(StoryParValue::CaseStoryParLegal("A", "st", 4, story, true));

    // The look-ahead record is shared: the next read overwrites it.
    StoryParValue* a = StoryParValue::GetJustValue("A", "st", 0, story);
    StoryParValue* b = StoryParValue::GetJustValue("A", "st", 4, story);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, &StoryParValue::instance);
    // a was read from s0 with type 0, yet now shows the 5 of s4: what is needed from this record
    // must be used before the next GetJustValue.
    EXPECT_EQ(a->type, 5);
}

TEST(StoryParValue, PoolHandsBackEmptyRecordsAndRefusesASecondReturn) {
    test::LogCapture log;
    const JsonData story = Story();
    StoryParValue* r = StoryParValue::GetPlayerValue("A", "st", 1, story);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(StoryParValue::rtnObj, r);
    StoryParValue::DisposeObj(r);
    // Counted after the first, valid return, so the three calls below must leave the number as it
    // is.
    const int free = StoryParValue::objCacheLen;
    StoryParValue::DisposeObj(r);
    StoryParValue::DisposeObj(&StoryParValue::instance);
    StoryParValue::DisposeObj(nullptr);
    EXPECT_EQ(StoryParValue::objCacheLen, free);
    // Two lines for three calls: the repeated return and the shared instance are reported, null is
    // passed over silently.
    EXPECT_EQ(log.Count(platform::LogType::Error, "not taken back twice"), 2);

    StoryParValue* again = StoryParValue::GetObject();
    EXPECT_EQ(again, r);
    // An empty record has type -1, since 0 is a real paragraph type, as in s0.
    EXPECT_EQ(again->type, -1);
    EXPECT_TRUE(again->termList.empty());
    EXPECT_TRUE(again->winGotoIndexList.empty());
    EXPECT_TRUE(again->parCFG.IsNull());
    StoryParValue::DisposeObj(again);
}

TEST(StoryPubKey, ButtonAndTabKeys) {
    EXPECT_EQ(StoryPubKey::GetBtnIndex("btn_3"), 3);
    EXPECT_EQ(StoryPubKey::GetBtnIndex(StoryPubKey::GetBtnKey(4)), -1);
    EXPECT_EQ(StoryPubKey::GetBtnIndex("btnConfirm"), -1);
    EXPECT_EQ(StoryPubKey::GetBtnKey(5), "btn_5");
    EXPECT_EQ(StoryPubKey::GetBtnKey(0), "btn_0");
    EXPECT_EQ(StoryPubKey::GetTabIndex("tab_2"), 2);
    EXPECT_EQ(StoryPubKey::GetTabIndex("btn_2"), -1);
    EXPECT_EQ(StoryPubKey::GetTabKey(7), "tab_7");
}

}  // namespace
}  // namespace tez
