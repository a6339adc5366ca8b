/*
 * Tests how story texts have their bracketed placeholders replaced. A fixture installs small
 * mission tables, role data and a fixed clock; Resolve then builds the context of one mission and
 * passes it to GetReplacedStr as the sole source. The tests go through plain texts, expressions
 * that fail, the running battle's fields, JSON values, decoration by element name and the hooks
 * that RegisterStory puts in place. They share static state (the clock, the battle data, the
 * message manager), which the destructor puts back so that one test can't colour the next.
 */
#include "story/StoryRepContext.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameTime.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/WarData.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionTermReport.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"
#include "story/StoryRegistration.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModPar_HelpMod.h"

namespace tez {
namespace {

using platform::LogType;
using TezJson::JsonData;

// In seconds: 1,707,494,400 + 43,200 = 1,707,537,600. The clock gets it times 1000, while the
// closing time of mission "e" is written in seconds.
constexpr int64_t kNoon = 1'707'494'400 + 12 * 3600;
constexpr const char* A = "P_Nor_Miss";

// A source whose one text function hands back a bracketed text.
class Echo : public RepTextObject {
  public:
    // The brackets make the result look like a placeholder itself, which lets a test see whether
    // inserted text is scanned again.
    std::string echo_fun(const std::string& par) { return "[" + par + "]"; }
    std::optional<std::string> CallTextFun(std::string_view name, const std::string* par) override {
        // Maps the name used in a text to the member function; CallRepTextFun does the lookup and
        // the call.
        static constexpr RepTextFun<Echo> kFuns[] = {{"echo_fun", &Echo::echo_fun}};
        return CallRepTextFun(*this, kFuns, name, par);
    }
};

// The generals' fixture tables, mission "m" of "P_Nor_Miss" whose terms compare the role's
// counters, the player "刘备", and the story registration.
class StoryRepContextTest : public test::MissionAndMapTablesTest {
  protected:
    StoryRepContextTest() {
        Load("generals.json");
        RegisterMissions();
        RegisterStory();
        MessageManager::ResetForTests();
        // The clock stands at kNoon before any role data is read, so the remaining time of "e"
        // comes out as exactly 3725 seconds.
        GameTime::ReTimeSyns(0, kNoon * 1000);
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // "t1" has the target 10, "big" the largest 32-bit number, "f" a fractional target, and
        // "say" a message that itself contains placeholders.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "m": {"type": 0, "name": "m", "actionType": 0, "city": "c9", "ruleObj": {
                "t1": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 10, "extPar": ">="},
                "big": {"handleMode": "dataComp", "handleData": ["any", "low"], "mainPar": 2147483647, "extPar": ">="},
                "f": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 2.5, "extPar": ">="},
                "say": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 10, "extPar": ">=",
                        "showInfo": "[getCustomRepVal_fun|nick]还差[getMissTermVal_fun|tarReduceCurValue]"}}}})"));
        RoleDataClass::Instance().Init();
        // Both role missions point to the configured mission "m". They differ in the closing time,
        // which "e" has and "m" lacks.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss",
                                                    test::Js(R"({"m": {"cfgMissId": "m", "state": 1},
            "e": {"cfgMissId": "m", "state": 1, "ints": {"auto_close_ts": {"value": )" +
                                                             std::to_string(kNoon + 3725) + R"(}}}})"));
        // The counters the terms read: "k" is 7, below the target 10 of "t1", and "low" is the
        // smallest 32-bit number, the counterpart of the target of "big".
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"basic": {"nick": "刘备"},
            "any": {"k": {"value": 7}, "low": {"value": -2147483648}}})"),
                                          "");
    }
    ~StoryRepContextTest() override {
        // warData is static and would otherwise carry the battle set by one test into the next.
        MapLogic::warData = nullptr;
        MessageManager::ResetForTests();
        GameTime::ResetForTests();
    }
    // Resolved with the context of (area, mission) as the only source, as the game does.
    static std::string Resolve(const std::string& text, std::string_view area = A,
                               std::string_view missId = "m") {
        return StoryRepContext::GetReplacedStr(text, StoryRepContext::GetRepContext(area, missId, {}),
                                               nullptr, JsonData(nullptr), JsonData(nullptr));
    }
};

TEST_F(StoryRepContextTest, PlaceholdersInOnePass) {
    struct Row {
        const char* text;
        const char* resolved;
    };
    // The rows fall into three groups. Text that is no complete, known placeholder stays as
    // written; surplus parts after "|" or "&" are ignored, except that five term parts give an
    // empty text; the rest resolves. For "t1" reduce gives 10 - 7 = 3 and curValuePlus1 gives 7 +
    // 1 = 8. For "big" it is 2147483647 - (-2147483648) = 4294967295, which needs more than 32
    // bits.
    for (const Row& row : {
             Row{"你好[nick]", "你好[nick]"},  // a key placeholder: no JSON source
             Row{"你好[getCustomRepVal_fun|nick]！", "你好刘备！"},
             Row{"[getCustomRepVal_fun|nick][getCustomRepVal_fun|nick]", "刘备刘备"},
             Row{"[getCustomRepVal_fun]", "[getCustomRepVal_fun]"},  // the function needs its parameter
             Row{"[abc_fun]", "[abc_fun]"},
             Row{"[_fun] [a_fu]", "[_fun] [a_fu]"},
             Row{"a[getCustomRepVal_fun|nick", "a[getCustomRepVal_fun|nick"},
             Row{"a]b[getCustomRepVal_fun|nick", "a]b[getCustomRepVal_fun|nick"},
             Row{"x[a[getCustomRepVal_fun|nick]y", "x[a[getCustomRepVal_fun|nick]y"},
             Row{"[getCustomRepVal_fun|nick|x]", "刘备"},
             Row{"[getCustomRepVal_fun|nick&more]", "刘备"},
             Row{"[getMissTermVal_fun|t1&curValue]/[getMissTermVal_fun|t1&tarValue]", "7/10"},
             Row{"[getMissTermVal_fun|m&t1&tarValue] [getMissTermVal_fun|nor&m&t1&tarValue]", "10 10"},
             Row{"[getMissTermVal_fun|a&b&c&d&e]", ""},
             Row{"[getCustomRepVal_fun|reduce(termVal(t1,tarValue),termVal(t1,curValue))]", "3"},
             Row{"[getCustomRepVal_fun|reduce(termVal(big,tarValue),termVal(big,curValue))]", "4294967295"},
             Row{"[getCustomRepVal_fun|termVal(t1,curValuePlus1)]", "8"},
             Row{"[getCustomRepVal_fun|genVal(zi,g_cao)] [getCustomRepVal_fun|genVal(zi,g_hide)]",
                 "孟德 无名"},
             Row{"[getCustomRepVal_fun|genVal(name,g_cao)] [getCustomRepVal_fun|genVal(other,g_cao)]",
                 "曹操 other"},
             Row{"[getCustomRepVal_fun|endCDName]", "$"},
             Row{"[getCustomRepVal_fun|missCityName]", "c9"},
         }) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Resolve(row.text), row.resolved);
    }
    // 3725 s is 1 h 2 min 5 s. The expected text comes from the formatter itself, so the check
    // doesn't depend on its wording.
    EXPECT_EQ(Resolve("[getCustomRepVal_fun|endCDName]", A, "e"),
              TimeFormatUtils::GetDurFormat(3725, "time_dur_cchar_auto_d1"));
    // Placeholders left standing in the rows above are ordinary text, not errors; compare the
    // failed expressions in the next test.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // In x[a[b]y the inner text is a[b; a JSON source answers it.
    const JsonData json = test::Js(R"({"a[b": "B", "n": 5})");
    // Both object sources are null here, so the JSON alone answers. The first "[" pairs with the
    // next "]", which makes "a[b" the key.
    EXPECT_EQ(StoryRepContext::GetReplacedStr("x[a[b]y[n]", nullptr, nullptr, JsonData(nullptr), json),
              "xBy5");
    // A later source wins; inserted text is not scanned again, the scan goes on after it.
    Echo echo;
    // The two JSON sources hold "n" as 1 and 5, and the last one decides. The "[n]" made by
    // echo_fun stays, while the "[n]" after the plus sign becomes 5.
    EXPECT_EQ(StoryRepContext::GetReplacedStr("[echo_fun|n]+[n]", &StoryRepContext::Instance(), &echo,
                                              test::Js(R"({"n": 1})"), json),
              "[n]+5");
}

TEST_F(StoryRepContextTest, ContextsAndFailedExpressions) {
    // Without a mission the mission's functions give their own placeholder back; "force" counts.
    EXPECT_EQ(Resolve("[getMissTermVal_fun|t1&curValue]", "", "m"), "[getMissTermVal_fun|t1&curValue]");
    EXPECT_EQ(Resolve("[getCustomRepVal_fun|nick]", A, ""), "[getCustomRepVal_fun|nick]");
    // The area "force" stands in for a mission: even with an empty mission id the functions
    // answer.
    EXPECT_EQ(Resolve("[getCustomRepVal_fun|nick]", "force", ""), "刘备");
    EXPECT_FALSE(StoryRepContext::GetRepContext(A, "", {})->CaseMissExist());
    EXPECT_TRUE(StoryRepContext::GetRepContext("force", "", {})->CaseMissExist());

    struct Row {
        const char* expr;
    };
    // Each row breaks one thing: an unknown name, the fractional target of "f", a blank after the
    // comma, a missing argument, an unknown function. Without the blank, the third expression
    // resolves to 3 in the test above.
    for (const Row& row :
         {Row{"unknownName"}, Row{"reduce(termVal(f,tarValue),termVal(f,curValue))"},
          Row{"reduce(termVal(t1,tarValue), termVal(t1,curValue))"}, Row{"genVal(zi)"}, Row{"other(x,y)"}}) {
        SCOPED_TRACE(row.expr);
        // Cleared per row, so that the count of 1 below belongs to this expression alone.
        log.Clear();
        // A known function with an expression it can't work out leaves an empty text, unlike an
        // unknown function, whose placeholder stays. The angle brackets show that the text around
        // it is kept.
        EXPECT_EQ(Resolve(std::string("<[getCustomRepVal_fun|") + row.expr + "]>"), "<>");
        EXPECT_EQ(log.Count(LogType::Error, std::string("没支持的的替换符号 ") + row.expr), 1);
    }
}

TEST_F(StoryRepContextTest, FieldsOfTheRunningBattle) {
    EXPECT_EQ(Resolve("[getWarRepVal_fun|nowRound]"), "[getWarRepVal_fun|nowRound]");
    MapLogic::warData = std::make_shared<WarData>();
    MapLogic::warData->nowRound = 3;
    MapLogic::warData->warID = "w1";
    MapLogic::warData->isRePlay = true;
    // Area and mission are empty on purpose: battle fields need a battle, not a mission. The flag
    // is written as "True" with a capital.
    EXPECT_EQ(
        Resolve("[getWarRepVal_fun|nowRound] [getWarRepVal_fun|warID] [getWarRepVal_fun|isRePlay]", "", ""),
        "3 w1 True");
    // Only the fields of the table are readable.
    EXPECT_EQ(Resolve("[getWarRepVal_fun|teamList]"), "[getWarRepVal_fun|teamList]");
    EXPECT_EQ(Resolve("[getWarRepVal_fun|rePlayInfoDic]"), "[getWarRepVal_fun|rePlayInfoDic]");
}

TEST_F(StoryRepContextTest, JsonValuesAreResolvedInPlace) {
    JsonData js =
        test::Js(R"({"msg": "[getCustomRepVal_fun|nick]", "n": 5, "list": ["a", "[getCustomRepVal_fun|nick]"],
                               "inner": {"t": "[getMissTermVal_fun|t1&tarValue]"}})");
    // Copying a JsonData shares the value, so equal identities below prove that the result is the
    // object passed in and not a rebuilt one.
    const JsonData same = js;
    JsonData out = StoryRepContext::GetResortedJsonData(js, StoryRepContext::GetRepContext(A, "m", {}),
                                                        nullptr, JsonData(nullptr), JsonData(nullptr));
    EXPECT_EQ(out.Identity(), same.Identity());
    // Strings are replaced at every depth, in lists and inner objects alike; the number 5 stays a
    // number and the key order is kept. The resolved target 10 becomes the text "10".
    EXPECT_EQ(out.ToJson(), R"({"msg":"刘备","n":5,"list":["a","刘备"],"inner":{"t":"10"}})");
    // A value that is neither text nor container comes back unchanged, even with no source at all.
    EXPECT_EQ(StoryRepContext::GetResortedJsonData(JsonData(3), nullptr, nullptr, JsonData(nullptr),
                                                   JsonData(nullptr))
                  .ToInt(),
              3);
}

TEST_F(StoryRepContextTest, DecorationByElementName) {
    Install("language", test::Js(R"({"ver": 1, "unit": "个"})"));
    struct Row {
        const char* name;
        const char* text;
    };
    // The name carries the rule after "|": 1 puts the language text behind the value, 0 in front
    // of it. With 2, or without a language key, the value stays bare.
    for (const Row& row : {Row{"Num|1&unit", "5个"}, Row{"Num|0&unit", "个5"}, Row{"Num|2&unit", "5"},
                           Row{"Num|1", "5"}, Row{"Num", "5"}, Row{"", "5"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StoryRepContext::GetRealObjText("5", row.name), row.text);
    }
}

TEST_F(StoryRepContextTest, TheRegistrationInstallsTheHelpAndTheReportTemplating) {
    ModPar_HelpMod help;
    help.helpInfo = "主公[getCustomRepVal_fun|nick]，[getWarRepVal_fun|nowRound]";
    // No battle is running, so the second placeholder survives while the nick resolves.
    EXPECT_EQ(help.GetHelpInfo(), "主公刘备，[getWarRepVal_fun|nowRound]");
    // Inside a term's own message the value name needs no term id: tarReduceCurValue is 10 - 7 = 3
    // for "say".
    EXPECT_EQ(MissionTermReport::GetMissTermMsg(A, "m", "say"), "刘备还差3");
    // Compared as words, so a failure names the slot that is wrong.
    const std::vector<std::string> setSlots = {
        StoryRepContext::parObjArr[0] == &StoryRepContext::Instance() ? "context" : "other",
        StoryRepContext::parObjArr[2] == nullptr ? "empty" : "set"};
    EXPECT_EQ(setSlots, (std::vector<std::string>{"context", "empty"}));
    // Even with both arguments null the shared context stays in the list, at index 2.
    StoryRepContext::SetRepObjList(nullptr, nullptr);
    EXPECT_EQ(StoryRepContext::repObjectList[2], &StoryRepContext::Instance());
}

}  // namespace
}  // namespace tez
