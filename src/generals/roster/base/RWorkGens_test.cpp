/*
 * Checks the posts of working generals and the pool of WorkGeneral handles. Records are added with
 * a type, a target and a flag as text, in the form the queries parse, and the weights and team
 * indexes expected are worked out from those texts. Error lines are captured as well, since
 * unreadable text must be answered with a fallback and a log line. The pool test follows one
 * handle through taking, giving back and taking again.
 */
#include "generals/roster/base/RWorkGens.h"

#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "generals/roster/base/RosterTest.h"
#include "generals/roster/base/WorkGeneral.h"
#include "platform/frame/EngineLog.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

// Every test starts with an empty but present root; the case of no root at all is made by setting
// it to null inside a test.
class RWorkGensTest : public test::RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        RoleDataClass::Instance().work_gens = DataDictionary::GetObject();
    }
};

// A team of index t takes weights t x 100 to t x 100 + 6, its members' vices from t x 100 + 10.
TEST_F(RWorkGensTest, WeightsAndTeamIndexes) {
    AddWork("member", RWorkGens::WORK_TEAM, "1", "2");
    AddWork("king", RWorkGens::WORK_TEAM, "1", "king");
    AddWork("doctor", RWorkGens::WORK_TEAM, "2", "doctor");
    AddWork("vice", RWorkGens::WORK_VICE, "member", "3");
    AddWork("stray", RWorkGens::WORK_VICE, "nobody", "0");
    AddWork("officer", RWorkGens::WORK_BUILD, "b_farm", "");
    // The vice's 140 is its main general's team 1 x 100, plus 10, plus position 3 x 10. The stray
    // vice has no main record, so it keeps only the 10 and answers index 0. An officer holds a
    // post and still weighs 0 like a free general, with index -1.
    const struct {
        const char* id;
        int weight;
        int index;
    } cases[] = {
        {"member", 102, 1}, {"king", 105, 1},   {"doctor", 206, 2}, {"vice", 140, 1},
        {"stray", 10, 0},   {"officer", 0, -1}, {"free", 0, -1},
    };
    test::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(RWorkGens::GetGenWeight(c.id), c.weight);
        EXPECT_EQ(RWorkGens::GetGenIndex(c.id), c.index);
    }
    // A missing main general or a missing post is an ordinary answer here, not an error to log.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

// Server texts that are no numbers never throw: -1 with the line, or 0 for their part.
TEST_F(RWorkGensTest, TextsThatAreNoNumbers) {
    AddWork("m", RWorkGens::WORK_TEAM, "t", "2");
    AddWork("v", RWorkGens::WORK_VICE, "m", "x");
    AddWork("n", RWorkGens::WORK_TEAM, "3", "");
    test::LogCapture log;
    EXPECT_EQ(RWorkGens::GetGenIndex("m"), -1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "副将数据发生错误：workgenm"), 1);
    EXPECT_EQ(RWorkGens::GetGenIndex("v"), -1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "副将数据发生错误：workgenv mainWorkGen:m"), 1);
    log.Clear();
    // The team text t counts 0 and position 2 stays. For v both the main general's team and its
    // own position are unreadable, leaving the base of 10. For n the empty position counts 0
    // beside team 3 x 100.
    EXPECT_EQ(RWorkGens::GetGenWeight("m"), 2);
    EXPECT_EQ(RWorkGens::GetGenWeight("v"), 10);
    EXPECT_EQ(RWorkGens::GetGenWeight("n"), 300);
    EXPECT_EQ(log.Count(platform::LogType::Error, "RWorkGens.GetGenWeight"), 3) << "one line a call";
}

TEST_F(RWorkGensTest, PostsAndBuildingOfficers) {
    AddWork("member", RWorkGens::WORK_TEAM, "0", "0");
    AddWork("vice", RWorkGens::WORK_VICE, "member", "1");
    AddWork("first", RWorkGens::WORK_BUILD, "b1", "");
    AddWork("second", RWorkGens::WORK_BUILD, "b1", "");
    EXPECT_TRUE(RWorkGens::IsWorkGen("member"));
    EXPECT_FALSE(RWorkGens::IsWorkGen("free"));
    // The member has a record, but only a vice has a main general, so the answer is null as for no
    // record.
    EXPECT_EQ(RWorkGens::GetMainGenData("member"), nullptr);
    ASSERT_NE(RWorkGens::GetMainGenData("vice"), nullptr);
    EXPECT_EQ(RWorkGens::GetMainGen("vice"), "member");
    EXPECT_EQ(RWorkGens::GetMainGen("member"), "");
    EXPECT_EQ(RWorkGens::GetMainGenData(""), nullptr);
    EXPECT_EQ(RWorkGens::GetBuildWorkGen("b1"), "first") << "the first in map order";
    EXPECT_EQ(RWorkGens::GetBuildWorkGenData("b1")->id, "first");
    EXPECT_EQ(RWorkGens::GetBuildWorkGen("b2"), "");
    // Without a root both the lookup by id and the scan by building must answer as if nobody
    // worked.
    RoleDataClass::Instance().work_gens = nullptr;
    EXPECT_FALSE(RWorkGens::IsWorkGen("member"));
    EXPECT_EQ(RWorkGens::GetBuildWorkGen("b1"), "");
}

TEST_F(RWorkGensTest, PooledHandlesComeBackWithTheirNewKey) {
    AddWork("a", RWorkGens::WORK_TEAM, "0", "0");
    std::shared_ptr<WorkGeneral> one = WorkGeneral::GetObject("a");
    // rtnObj holds the handle given out last.
    EXPECT_EQ(WorkGeneral::rtnObj.Get(), one);
    EXPECT_TRUE(one->running);
    // The handle finds the work record through its key: a has one, while b further down has none
    // and gives null.
    ASSERT_NE(one->workGenCls(), nullptr);
    EXPECT_EQ(one->workGenCls()->id, "a");
    WorkGeneral::DisObject(one);
    EXPECT_FALSE(one->running);
    EXPECT_EQ(one->workGeneralKey(), "") << "the key goes with the stop";
    // A second return must not put the handle into the pool again; otherwise two later callers
    // would be given the same object.
    WorkGeneral::DisObject(one);
    EXPECT_EQ(WorkGeneral::objCacheLen, 1) << "given back once, whatever the caller does";
    WorkGeneral::DisObject(nullptr);

    std::shared_ptr<WorkGeneral> again = WorkGeneral::GetObject("b");
    // The pooled object itself comes back, running and under the new key, with nothing left of a.
    EXPECT_EQ(again, one);
    EXPECT_TRUE(again->running);
    EXPECT_EQ(again->workGeneralKey(), "b");
    EXPECT_EQ(again->workGenCls(), nullptr);
    // The first handle is in use again as b, so it cannot be handed out here.
    EXPECT_NE(WorkGeneral::GetObject("c"), one) << "the pool is empty: a new one";

    std::shared_ptr<WorkGeneral::List> list = WorkGeneral::GetObjectVec();
    list->push_back(again);
    WorkGeneral::DisObjectVec(list);
    WorkGeneral::DisObjectVec(nullptr);
    // The list is emptied when given back, so the next taker gets the same list without the old
    // handles.
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(WorkGeneral::GetObjectVec(), list);
    EXPECT_EQ(WorkGeneral::rtnObjVec.Get(), list);
}

}  // namespace
}  // namespace tez::test
