/*
 * Checks the explanation of mission terms end to end, from small configuration tables and role
 * counters to report key, message, progress numbers, guide parameters and what is shown. The
 * fixture installs the tables and role data; a test then has a term evaluated, or sets the
 * captured values by hand, and reads the outcome from the return value, from static state of the
 * report, or from the lists the message box and fly-up managers keep. Since that state is shared,
 * the order of calls inside a test matters: a later evaluation replaces what an earlier one left.
 */
#include "missions/MissionTermReport.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameTime.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/NumTextUtils.h"
#include "core/json/JsonMapper.h"
#include "missions/MissTermParam.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

using platform::LogType;
using TezJson::JsonData;

// In seconds, the form "finish_timestamp" takes below; the clock is set with the same moment times
// 1000.
constexpr int64_t kNoon = 1'707'494'400 + 12 * 3600;
constexpr const char* A = "P_Nor_Miss";

// Mission "m" (running) and "fin" (complete) of "P_Nor_Miss" whose terms compare the role's
// counters any.k = 7 and any.z = 0, with report texts and a few texts.
class MissionTermReportTest : public test::MissionAndMapTablesTest {
  protected:
    // The message and fly-up lists are static, so they are emptied here before the first report;
    // otherwise the exact counts in the tests could include entries from elsewhere.
    MissionTermReportTest() {
        RegisterMissions();
        MessageManager::ResetForTests();
        FlyUpText::ResetForTests();
        GameTime::ReTimeSyns(0, kNoon * 1000);
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // The terms differ in what they exercise: "gov", "mixed" and "plain" serve the report key,
        // "tip" and "k5" of "m" bring their own "showInfo", "k9" and "z0" rely on the report
        // table, and "gen" holds numbers as texts ("3", "12") for the function forms to convert.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "m": {"type": 0, "name": "桃园", "actionType": 0, "ruleObj": {
                "gov": {"handleMode": "dataComp", "handleData": ["fun", "GetBuildLv", "bldg_government"]},
                "mixed": {"handleMode": "dataComp", "handleData": [3, true, "x"]},
                "plain": {"handleMode": "weekJudge", "mainPar": []},
                "k9": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 9, "extPar": ">="},
                "tip": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 9, "extPar": ">=",
                        "showInfo": "#tip还差[tarReduceCurValue]#tip{&}g2,a&curValue"},
                "k5": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 5, "extPar": ">=",
                       "showInfo": "[curValue]/[tarValue] [pm0_CityName]|[curValuePlus1]"},
                "z0": {"handleMode": "dataComp", "handleData": ["any", "z"], "mainPar": 0, "extPar": ">="},
                "gen": {"handleMode": "weekJudge", "mainPar": ["any", "3"], "cnt": "12"}}},
            "fin": {"type": 0, "name": "完成", "actionType": 0, "ruleObj": {
                "k5": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 5, "extPar": ">="}}}})"));
        // Rows are found by report key, not by term name, so "k9" of "m" and "k5" of "fin" share
        // "dataComp_any_k". "tip" and "k5" of "m" have that key too, but their "showInfo" takes
        // precedence.
        Install("missTermMsgReport", test::Js(R"({"ver": 1,
            "dataComp_any_k": {"info": "还差[tarReduceCurValue]，当前[curValue]/[tarValue]",
                               "guideMiss": "g_build,num&tarValue|cur&curValue|bad&nokey|short"},
            "dataComp_any_z": {"info": "[curValueM10000]"}})"));
        Install("language", test::Js(R"({"ver": 1,
            "mission_term_error_def_msg": "条件不符 [area] [missId] [termKey]",
            "mission_term_char_name_>=": "不少于", "keyName_renyi": "任意"})"));
        RoleDataClass::Instance().Init();
        // The root key must be the "rootKey" that missInfo gives the area, and the children must
        // carry the mission names of the table, or the states below would not belong to these
        // missions.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({
            "m": {"cfgMissId": "m", "state": 1},
            "fin": {"cfgMissId": "fin", "state": 2, "finish_timestamp": )" +
                                                                         std::to_string(kNoon) + R"(}})"));
        // The path follows a term's handleData: ["any", "k"] leads to any.k, whose "value" is the
        // 7 compared with mainPar.
        RoleDataClass::Instance().SetData(
            TezJson::JsonMapper::ToObject(R"({"any": {"k": {"value": 7}, "z": {"value": 0}}})"), "");
    }
    ~MissionTermReportTest() override {
        // Leaves no shown message, fly-up or shifted clock behind in static state for the next
        // test.
        MessageManager::ResetForTests();
        FlyUpText::ResetForTests();
        GameTime::ResetForTests();
    }
};

TEST_F(MissionTermReportTest, ReportKeysOfTerms) {
    struct Row {
        const char* term;
        const char* key;
    };
    // Elements that are not texts are joined in their text form: 3 gives "3" and true gives "True"
    // with a capital, so [3, true, "x"] becomes "dataComp_3_True_x". Table rows have to be spelled
    // the same way to be found.
    for (const Row& row :
         {Row{"gov", "dataComp_fun_GetBuildLv_bldg_government"}, Row{"mixed", "dataComp_3_True_x"},
          Row{"plain", "weekJudge"}, Row{"k9", "dataComp_any_k"}}) {
        SCOPED_TRACE(row.term);
        MissionTermReport::ResetMissTerm(A, "m", row.term);
        EXPECT_EQ(MissionTermReport::pTermReportKey, row.key);
    }
    MissionTermReport::ResetMissTerm(A, "m", "plain");
    EXPECT_EQ(MissionTermReport::pHandleMode, "weekJudge");
    EXPECT_TRUE(MissionTermReport::pHandleData.IsString());  // no handle data: an empty text

    // An unknown term must not keep the key or configuration of "plain" from the call before: both
    // are emptied, and one error naming area, mission and term is logged.
    MissionTermReport::ResetMissTerm(A, "m", "nothing");
    EXPECT_EQ(MissionTermReport::pTermReportKey, "");
    EXPECT_TRUE(MissionTermReport::pTermJs.IsNull());
    EXPECT_EQ(log.Count(LogType::Error, "获取条件信息非法 ！！！！！P_Nor_Miss m nothing"), 1);
}

TEST_F(MissionTermReportTest, MessagesFromTheReportTableAndFromShowInfo) {
    // A reference to the one shared result, so its fields are checked before the next evaluation;
    // once "tip" has been evaluated, this name would read the values of "tip".
    MissTermInfo& info = MissionTermReport::GetMissTermInfo(A, "m", "k9");
    EXPECT_EQ(info.result, 0);
    EXPECT_EQ(info.msg, "还差2，当前7/9");
    EXPECT_EQ(info.msgStyle, 0);
    EXPECT_EQ(info.gotoId, "g_build");
    EXPECT_EQ(info.gotoIdRepStr, "num&tarValue|cur&curValue|bad&nokey|short");
    EXPECT_EQ(MissionTermReport::GetProgressStr(A, "m", "k9"), "7/9");

    // "#tip" marks a fly-up notice; "{&}" brings the term's own guide target.
    MissTermInfo& tip = MissionTermReport::GetMissTermInfo(A, "m", "tip");
    // Both "#tip" marks are cut out, not just the leading one. What follows "{&}" is split at the
    // comma into the guide target "g2" and its parameter text "a&curValue", which replace the
    // "guideMiss" of the table row.
    EXPECT_EQ(tip.msg, "还差2");
    EXPECT_EQ(tip.msgStyle, 1);
    EXPECT_EQ(tip.gotoId, "g2");
    EXPECT_EQ(tip.gotoIdRepStr, "a&curValue");

    // Key names without brackets stay; the names of cities and types are empty.
    EXPECT_EQ(MissionTermReport::GetMissTermMsg(A, "m", "k5"), "7/5 |8");
    EXPECT_EQ(MissionTermReport::GetMissTermInfo(A, "m", "k5").result, 1);
    // The message shows the real counter, 7, while the progress caps it at the target: min(7, 5)
    // gives "5/5".
    EXPECT_EQ(MissionTermReport::GetProgressStr(A, "m", "k5"), "5/5");
    EXPECT_EQ(MissionTermReport::GetMissTermMsg(A, "m", "plain"), "");
    EXPECT_EQ(MissionTermReport::GetMissTermGotoID(A, "m", "plain"), std::nullopt);

    // A current and a target of 0 (the text asks for ten-thousandths).
    EXPECT_EQ(MissionTermReport::GetMissTermMsg(A, "m", "z0"), "0");
    // The target 0 is raised to 1, so a list never gets "0/0".
    EXPECT_EQ(MissionTermReport::GetProgressStr(A, "m", "z0"), "0/1");
}

TEST_F(MissionTermReportTest, ReportValuesByKeyAndByFunction) {
    // Makes "gen" the term under report, which the empty area, mission and term in the lambda
    // below refer to. The captured values are then set by hand, so no comparison has to run to
    // produce 0.25 and 3.
    MissionTermReport::ResetMissTerm(A, "m", "gen");
    MissionTermReport::SetDataCompNumVal(0.25, ">=", int64_t{3});
    MissionTermReport::SetPmValue(int32_t{4}, std::string("c1"));
    auto text = [](const char* key) {
        return MissionTermReport::ValueText(MissionTermReport::GetRepVal(key, {}, {}, {}));
    };
    // 0.25 * 10000 is 2500. The expected text goes through the same number formatter, so the check
    // does not depend on how large numbers are written.
    EXPECT_EQ(text("curValueM10000"), NumTextUtils::GetResortedNum(2500));
    EXPECT_EQ(text("tarValueM10000"), NumTextUtils::GetResortedNum(30000));
    EXPECT_EQ(text("curValue"), "0.25");
    EXPECT_EQ(text("tarValuePlus1"), "4");
    // A whole number comes out, not 3 - 0.25 = 2.75.
    EXPECT_EQ(text("tarReduceCurValue"), "3");
    EXPECT_EQ(text("relation"), "不少于");
    EXPECT_EQ(text("pm0Plus1"), "5");
    EXPECT_EQ(text("pm1"), "c1");
    EXPECT_EQ(text("pm1Plus1"), "1");  // a text reads as 0
    EXPECT_EQ(text("pmTypeIDName"), "");
    EXPECT_EQ(text("pm1_rpTypeName"), "");
    EXPECT_EQ(text("genName(mainPar0)"), "任意");
    EXPECT_EQ(text("intVal(mainPar1)"), "3");
    EXPECT_EQ(text("intVal(cnt)"), "12");
    // mainPar has only the elements 0 and 1; a missing one counts as 0 here, while GetTermCFGVal
    // below returns null for it.
    EXPECT_EQ(text("intVal(mainPar2)"), "0");
    EXPECT_EQ(text("noSuchFun(mainPar0)"), "");
    EXPECT_EQ(text("noForm"), "");
    EXPECT_EQ(text("cityName(handleData)"), "");
    EXPECT_EQ(log.Count(LogType::Error, "unsupport valKey handleData"), 1);
    EXPECT_TRUE(MissionTermReport::GetTermCFGVal("mainPar2", A, "m", "gen").IsNull());
    EXPECT_TRUE(MissionTermReport::GetTermCFGVal("mainPar0", A, "m", "nothing").IsNull());

    // Bracketed report keys from the last of the list to the first.
    EXPECT_EQ(MissionTermReport::GetResortedErrMsg("[tarValue]>[curValue] tarValue [pm0]"),
              "3>0.25 tarValue 4");
}

TEST_F(MissionTermReportTest, ProgressNumbersForMissionLists) {
    struct Row {
        const char* mission;
        const char* term;
        int cur, max;
        const char* label;
    };
    // The target caps the number but not the text: "fin" has 7 of 5, so the numbers are 5 and 5
    // while the label says 5 - 7 = -2 and 7/5. Without a usable term the numbers follow the
    // mission's state, 1/1 when complete and 0/1 when running, with the mission's name as label.
    // An unknown mission gives 0/1 and an empty label.
    for (const Row& row : {Row{"fin", "k5", 5, 5, "还差-2，当前7/5"}, Row{"fin", "none", 1, 1, "完成"},
                           Row{"m", "none", 0, 1, "桃园"}, Row{"m", "k9", 7, 9, "还差2，当前7/9"},
                           Row{"gone", "k5", 0, 1, ""}}) {
        SCOPED_TRACE(std::string(row.mission) + " " + row.term);
        // Start values that no row expects, so an output left unwritten fails the check.
        int32_t cur = -1, max = -1;
        std::string label = "old";
        MissionTermReport::CalcMissTermValues(A, row.mission, row.term, cur, max, label);
        EXPECT_EQ(cur, row.cur);
        EXPECT_EQ(max, row.max);
        EXPECT_EQ(label, row.label);
    }
}

TEST_F(MissionTermReportTest, ShowingAReport) {
    // A box by "MissionTermReport", a fly-up without its marks, the default text for a term
    // without any text, and the caller's own answer instead.
    MissionTermReport::ReportTermError(MissTermParam::GetPm(A, "m", "k9", false));
    MissionTermReport::ReportTermError(MissTermParam::GetPm(A, "m", "tip", false));
    MissionTermReport::ReportTermError(MissTermParam::GetPm(A, "m", "plain", false));
    ASSERT_EQ(MessageManager::shown.size(), 2u);
    EXPECT_EQ(MessageManager::shown[0].opener, "MissionTermReport");
    EXPECT_EQ(MessageManager::shown[0].msg, "还差2，当前7/9");
    EXPECT_EQ(MessageManager::shown[1].msg, "条件不符 P_Nor_Miss m plain");
    ASSERT_EQ(FlyUpText::flyUpInfoList.size(), 1u);
    EXPECT_EQ(FlyUpText::flyUpInfoList[0].flyUpStr, "还差2");

    // With a callback, an empty message goes to the caller instead of the default text: it runs
    // once and the number of boxes stays at 2.
    int called = 0;
    MissionTermReport::ReportTermError(MissTermParam::GetPm(A, "m", "plain", false),
                                       [&called](MissTermInfo& info) {
                                           ++called;
                                           EXPECT_EQ(info.msg, "");
                                       });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(MessageManager::shown.size(), 2u);

    // The record of the report before loses its placeholder set.
    Rep* rep = Rep::GetRep("x", "1");
    // Kept in a variable because the next report reaches back to this record: it is still the one
    // shown last, and its repObj is set to null when another record is reported.
    MissTermParam* first = MissTermParam::GetPm(A, "m", "k9", false, {}, rep);
    MissionTermReport::ReportTermError(first);
    EXPECT_EQ(first->repObj, rep);
    MissionTermReport::ReportTermError(MissTermParam::GetPm(A, "m", "k9", false));
    EXPECT_EQ(first->repObj, nullptr);
}

TEST_F(MissionTermReportTest, TheServersPushRewritesTheConfigurationOnlyForItsReport) {
    Install("P_Nor_Miss", test::Js(R"({"ver": 1,
        "m": {"type": 0, "name": "m", "actionType": 0, "ruleObj": {
            "k9": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 9, "extPar": ">=",
                   "showInfo": "去[city]看看"}}}})"));
    // A text snapshot taken after the new table is installed; comparing the whole text also
    // reveals a change deep inside a term.
    const std::string before = MissionCFG::GetMissCFG(A, "m").ToJson();
    struct Row {
        const char* push;
        const char* shown;  // nullptr: nothing shown
    };
    // The rows cover "repObj" filling "[city]", "rep_obj" winning over "repObj" with a number as
    // value, "cfgMissId" naming the configured mission when "missId" is not in the table, a
    // placeholder staying as it is without an object, and the default text for an unknown mission.
    // A missing or non-text "missId" or "termKey", or a push that is no object, shows nothing.
    for (const Row& row : {
             Row{R"({"area": "P_Nor_Miss", "missId": "m", "termKey": "k9", "repObj": {"city": "新野"}})",
                 "去新野看看"},
             Row{R"({"area": "P_Nor_Miss", "missId": "x", "cfgMissId": "m", "termKey": "k9",
                     "rep_obj": {"city": 7}, "repObj": {"city": "no"}})",
                 "去7看看"},
             Row{R"({"area": "P_Nor_Miss", "missId": "m", "termKey": "k9"})", "去[city]看看"},
             Row{R"({"area": "P_Nor_Miss", "missId": "gone", "termKey": "k9", "repObj": {"city": "a"}})",
                 "条件不符 P_Nor_Miss gone k9"},
             Row{R"({"area": "P_Nor_Miss", "termKey": "k9", "repObj": {"city": "a"}})", nullptr},
             Row{R"({"area": "P_Nor_Miss", "missId": 5, "termKey": "k9"})", nullptr},
             Row{R"({"area": "P_Nor_Miss", "missId": "m", "termKey": ["k9"]})", nullptr},
             Row{R"([1])", nullptr},
         }) {
        SCOPED_TRACE(row.push);
        MessageManager::ResetForTests();
        MissionTermReport::ReportTermErrorJsonObj(test::Js(row.push));
        if (row.shown == nullptr) {
            EXPECT_TRUE(MessageManager::shown.empty());
        } else {
            ASSERT_EQ(MessageManager::shown.size(), 1u);
            EXPECT_EQ(MessageManager::shown[0].msg, row.shown);
        }
        // Checked after rows that show nothing as well, so a push that is turned away must leave
        // the table as it was too.
        EXPECT_EQ(MissionCFG::GetMissCFG(A, "m").ToJson(), before);
    }
}

TEST_F(MissionTermReportTest, GuideParametersOfATerm) {
    // The parameters are prepared even with a null window, which lets them be checked without any
    // user interface.
    MissionTermReport::TryRunMissTermGuide(A, "m", "k9", nullptr);
    const JsonData& values = MissionTermReport::termPmValues;
    EXPECT_EQ(values["tarValue"].ToLong(), 9);
    EXPECT_EQ(values["curValue"].ToLong(), 7);
    // The "guideMiss" pairs copy report values under new names: "num&tarValue" stores 9 as "num"
    // and "cur&curValue" stores 7 as "cur", beside the entries under the report keys themselves.
    EXPECT_EQ(values["num"].ToLong(), 9);
    EXPECT_EQ(values["cur"].ToLong(), 7);
    // A pair whose key is no report key ("bad&nokey") and a piece without "&" ("short") are left
    // out, not stored as empty values.
    EXPECT_FALSE(values.ContainsKey("bad"));
    EXPECT_FALSE(values.ContainsKey("short"));
    EXPECT_EQ(MissionTermReport::pTermKey, "k9");
}

}  // namespace
}  // namespace tez
