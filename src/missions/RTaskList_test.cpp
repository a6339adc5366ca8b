// The task list's values, red points and look-ups over a fixture "taskList" and a fixture role
// (counter any.k = 7), through the real registrations of the configuration, the world map and the
// missions.
#include "missions/RTaskList.h"

#include <gtest/gtest.h>

#include "missions/MissionsOverMapTestFixture.h"

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;
using TaskVal = RTaskList::TaskVal;

// The area name the task values must end up with; the entries themselves say "nor".
constexpr const char* A = "P_Nor_Miss";

// Five configured missions, each set up for one situation, and a task table for map "root0" plus
// "def". The tests change only the mission records, the map or the task table, and the terms are
// judged against the fixed counter.
class TaskListTest : public MissionsOverMapTest {
  protected:
    TaskListTest() {
        // Ties the short key "nor" to the area, and names "nor_miss" as the place in the role data
        // where Records puts the mission records.
        GameCFG::SetConfigForTests("missInfo", JsonMapper::ToObject(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // Fails for this role, because its counter is 7 and 7 >= 9 is false. As show_0 it keeps
        // "hidden" from being showable.
        const std::string k9 =
            R"({"handleMode":"dataComp","handleData":["any","k"],"mainPar":9,"extPar":">="})";
        // Passes, because 7 >= 0. As finish_0 it makes "runFin" and "done" missions with a finish
        // term that is met.
        const std::string k0 =
            R"({"handleMode":"dataComp","handleData":["any","k"],"mainPar":0,"extPar":">="})";
        // "run" and "idle" have no terms at all, so their show and finish checks pass while
        // showTermExist and finishTermExist stay false.
        GameCFG::SetConfigForTests(A, JsonMapper::ToObject(R"({"ver": 1,
            "run": {"type": 0, "ruleObj": {}},
            "runFin": {"type": 0, "ruleObj": {"finish_0": )" +
                                                           k0 + R"(}},
            "hidden": {"type": 0, "ruleObj": {"show_0": )" +
                                                           k9 + R"(}},
            "done": {"type": 0, "ruleObj": {"finish_0": )" +
                                                           k0 + R"(}},
            "idle": {"type": 0, "ruleObj": {}}})"));
        // "done" in both objects: evaluated twice by a scan of every tab.
        GameCFG::SetConfigForTests("taskList", JsonMapper::ToObject(R"({
            "root0": {
                "run": {"area": "nor", "tab": 0, "weight": 1, "alwaysShow": 0, "compHide": 1, "rwdType": 0},
                "runFin": {"area": "nor", "tab": 1, "weight": 2, "alwaysShow": 0, "compHide": 1, "rwdType": 0},
                "hidden": {"area": "nor", "tab": 0, "weight": 3, "alwaysShow": 0, "compHide": 1, "rwdType": 0},
                "unconfigured": {"area": "nor", "tab": 2, "weight": 0, "alwaysShow": 0, "compHide": 1, "rwdType": 0}},
            "def": {
                "done": {"area": "nor", "tab": 2, "weight": 4, "alwaysShow": 0, "compHide": 1, "rwdType": 2,
                         "rwdID": "rw_extra", "extFight": 1},
                "idle": {"area": "nor", "tab": 0, "weight": 5, "alwaysShow": 1, "compHide": 1, "rwdType": 0}},
            "other": {"daily_stpMissID": "daily", "daily_stpNums_mapIndex": [3, -1]}})"));
        StartRole(R"({"k": {"value": 7}})");
    }
    // Replaces the records of the whole area: a mission left out of the JSON has no record
    // afterwards and counts as not started.
    static void Records(const std::string& json) {
        RoleDataClass::Instance().DoRootChildOverride("nor_miss", JsonMapper::ToObject(json));
    }
    // The task value of an entry as the list computes it, from an entry given as JSON.
    static TaskVal Value(const std::string& missID, const std::string& entry) {
        // A fresh value for each call, so nothing carries over from another case; the entry must
        // be read before SetState, which needs its area, id and reward fields.
        TaskVal v;
        RTaskList::instance().CalcMissValFromJs(v, missID, JsonMapper::ToObject(entry));
        v.SetState();
        return v;
    }
};

TEST_F(TaskListTest, TaskValuesFromTheMissionsRecordAndTerms) {
    // Each row gives a mission record and a task entry, followed by what the list must make of
    // them. The entry is passed in directly, so the fixture's own task table plays no part here.
    struct Case {
        const char* name;
        const char* missID;
        const char* record;
        const char* entry;
        // The list's own state, not the record's: a running record (1) gives 2 in these rows
        // because no finish term fails, and complete (2) and closed (3) both give 3.
        int state;
        const char* button;
        // The two ranks differ in one row only: the extra reward is taken and extFight is 1, so
        // button 4 gives pow 0 and powFB 1.
        double pow, powFB;
        // Red point and grey are separate questions: "run" in state 2 has neither, since it can be
        // shown but has no finish term to hand in.
        bool redPoint, gray, listed;
    } cases[] = {
        {"running without a first finish term", "run", R"({"state":1})",
         R"({"area":"nor","tab":0,"weight":1,"alwaysShow":0,"compHide":1,"rwdType":0})", 2, "Btn_Run|0", 7, 7,
         false, false, true},
        {"running, its finish terms met", "runFin", R"({"state":1})",
         R"({"area":"nor","tab":1,"weight":1,"alwaysShow":0,"compHide":1,"rwdType":0})", 2, "Btn_Run|1", 8, 8,
         true, false, true},
        {"running, not showable", "hidden", R"({"state":1})",
         R"({"area":"nor","tab":0,"weight":1,"alwaysShow":0,"compHide":1,"rwdType":0})", 2, "Btn_NoStart", 2,
         2, false, true, false},
        {"complete, extra reward not taken", "done", R"({"state":2,"finish_timestamp":9})",
         R"({"area":"nor","tab":2,"weight":4,"alwaysShow":0,"compHide":1,"rwdType":2,"rwdID":"rw_extra"})", 3,
         "Btn_GetRwd", 9, 9, true, false, true},
        {"complete, extra reward taken", "done",
         R"({"state":2,"finish_timestamp":9,"ints":{"extraRwdGet":{"value":1}}})",
         R"({"area":"nor","tab":2,"weight":4,"alwaysShow":0,"compHide":1,"rwdType":2,"rwdID":"rw_extra","extFight":1})",
         3, "Btn_Finish|0", 0, 1, false, true, false},
        {"complete, rwdType 2 with an empty rwdID", "done", R"({"state":2,"finish_timestamp":9})",
         R"({"area":"nor","tab":2,"weight":4,"alwaysShow":0,"compHide":1,"rwdType":2,"rwdID":""})", 3,
         "Btn_NoStart", 2, 2, false, true, false},
        {"complete and shown, own rewards", "done", R"({"state":2,"finish_timestamp":9})",
         R"({"area":"nor","tab":2,"weight":4,"alwaysShow":0,"compHide":0,"rwdType":1})", 3, "Btn_Finish|0", 0,
         0, false, true, true},
        {"complete and shown, no rewards", "done", R"({"state":2,"finish_timestamp":9})",
         R"({"area":"nor","tab":2,"weight":4,"alwaysShow":0,"compHide":0,"rwdType":0})", 3, "Btn_Finish|1", 0,
         0, false, true, true},
        {"closed, with its first finish term", "done", R"({"state":3,"close_timestamp":9})",
         R"({"area":"nor","tab":2,"weight":4,"alwaysShow":0,"compHide":0,"rwdType":0})", 3, "Btn_Finish|2", 0,
         0, false, true, true},
        {"not started, always shown", "idle", R"({"state":0})",
         R"({"area":"nor","tab":0,"weight":5,"alwaysShow":1,"compHide":1,"rwdType":0})", 0, "Btn_NoStart", 2,
         2, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string record = c.record;
        // Position 1 is just behind the opening brace, so {"state":1} becomes
        // {"cfgMissId":"run","state":1}. The rows can thus leave the id out.
        record.insert(1, std::string(R"("cfgMissId":")") + c.missID + R"(",)");
        Records(std::string(R"({")") + c.missID + R"(":)" + record + "}");
        const TaskVal v = Value(c.missID, c.entry);
        EXPECT_EQ(v.area, A);
        EXPECT_EQ(v.state, c.state);
        // Compared by name, so a failure shows the button and not a bare index.
        EXPECT_EQ(TaskVal::kBtnNames[v.GetBtnIndex()], c.button);
        EXPECT_EQ(v.pow, c.pow);
        EXPECT_EQ(v.powFB, c.powFB);
        EXPECT_EQ(RTaskList::instance().CaseTaskValRp(v), c.redPoint);
        EXPECT_EQ(v.CaseGray(), c.gray);
        EXPECT_EQ(v.CanShowNormal(), c.listed);
    }
    Records(R"({"done":{"cfgMissId":"done","state":2,"finish_timestamp":9}})");
    // With an empty rwdID there is no extra reward despite rwdType 2, and GetShowRwdArr returns
    // null without asking for a reward list.
    const TaskVal noExtra = Value(
        "done", R"({"area":"nor","tab":2,"weight":4,"alwaysShow":0,"compHide":1,"rwdType":2,"rwdID":""})");
    EXPECT_FALSE(noExtra.extraRwdExist);
    EXPECT_TRUE(noExtra.GetShowRwdArr().IsNull());
}

// Uses the fixture's task table: first the scan by tab, then single look-ups, then both again on a
// map that the table does not list.
TEST_F(TaskListTest, RedPointsOfTabsAndEntryLookUps) {
    // "hidden" and "idle" get no record and so stay in state 0, which never gives a red point.
    Records(
        R"({"run":{"cfgMissId":"run","state":1},"runFin":{"cfgMissId":"runFin","state":1},"done":{"cfgMissId":"done","state":2,"finish_timestamp":9}})");
    EXPECT_FALSE(RTaskList::instance().CaseTaskCanCompOrRwdGet(0)) << "no finish term: nothing to claim";
    // "runFin" is running and its finish_0 passes, so it is in state 2 with a finish term.
    EXPECT_TRUE(RTaskList::instance().CaseTaskCanCompOrRwdGet(1));
    EXPECT_TRUE(RTaskList::instance().CaseTaskCanCompOrRwdGet(2)) << "the extra reward of a \"def\" entry";
    // Tab -1 takes in all entries, so one claimable task in any tab is enough.
    EXPECT_TRUE(RTaskList::instance().CaseTaskCanCompOrRwdGet(-1));
    // Now "run" and "runFin" have no record and the extra reward of "done" is taken, which removes
    // each reason for a red point.
    Records(
        R"({"done":{"cfgMissId":"done","state":2,"finish_timestamp":9,"ints":{"extraRwdGet":{"value":1}}}})");
    EXPECT_FALSE(RTaskList::instance().CaseTaskCanCompOrRwdGet(-1));

    EXPECT_EQ(RTaskList::instance().GetTabMissJs(0, "run")["weight"].ToInt(), 1);
    EXPECT_TRUE(RTaskList::instance().GetTabMissJs(1, "run").IsNull()) << "another tab";
    // "done" is absent from "root0", so the look-up goes on to "def" and finds the entry of weight
    // 4.
    EXPECT_EQ(RTaskList::instance().GetTabMissJs(-1, "done")["weight"].ToInt(), 4);
    EXPECT_EQ(RTaskList::instance().other()["daily_stpMissID"].ToText(), "daily");

    // Another map has no task object: no red point, though "def" still answers look-ups.
    OverrideRoleMap(1, "root1");
    // The extra reward is open again, so the false below can only come from the missing map object
    // and not from the mission.
    Records(R"({"done":{"cfgMissId":"done","state":2,"finish_timestamp":9}})");
    EXPECT_FALSE(RTaskList::instance().CaseTaskCanCompOrRwdGet(-1));
    EXPECT_FALSE(RTaskList::instance().GetTabMissJs(2, "done").IsNull());
}

TEST_F(TaskListTest, AnEntryLackingARequiredKeyStopsTheScanWithALogLine) {
    // The entry lacks "alwaysShow", which CalcMissValFromJs reads after area, tab and weight; the
    // throw therefore comes before SetState runs.
    GameCFG::SetConfigForTests("taskList", JsonMapper::ToObject(R"({"root0": {
        "run": {"area": "nor", "tab": 0, "weight": 1, "compHide": 1, "rwdType": 0}}})"));
    Records(R"({"run":{"cfgMissId":"run","state":1}})");
    // The error must not reach the caller: the scan catches it and answers false.
    EXPECT_FALSE(RTaskList::instance().CaseTaskCanCompOrRwdGet(-1));
    EXPECT_EQ(log.Count(platform::LogType::Error,
                        "RTaskList.CaseTaskCanCompOrRwdGet: a taskList entry does not read"),
              1);
    // An assertion that ends the test on null, because the next line dereferences the record.
    ASSERT_NE(AreaMissions::GetMissObj(A, "run"), nullptr);
    EXPECT_EQ(AreaMissions::GetMissObj(A, "run")->state, 1) << "nothing changed";
}

}  // namespace
}  // namespace tez::test
