#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/board/BoardTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/GenData.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

constexpr GridCell kOff{-999, -999};

// An 8 x 6 battle in deployment, the user's side 0 with general objects (headless view); entrance
// cells set per test.
class MapLogicEntranceTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        InstallSkills(SkillTable());
        war->blockGrid = std::make_shared<std::vector<GridCell>>();
        war->isEntrance = 0;
        war->gridSize = 1;
        MessageManager::ResetForTests();
    }
    void TearDown() override {
        MessageManager::ResetForTests();
        BoardTest::TearDown();
    }
    void Cells(const std::string& json) { war->entranceGrid = Parse(json); }
    void MakeObjects() {
        platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false)).Detach();
    }
    static platform::Vector3 ObjectAt(const GenData& g) {
        return g.itemObj.lock()->GetTransform().LocalPosition();
    }
    static bool Called(const std::string& call) {
        for (const std::string& c : MapLogic::windowCalls)
            if (c == call) return true;
        return false;
    }
};

TEST_F(MapLogicEntranceTest, ReservedCellsFirstThenTheLowestFreeOnesWithTheirFacings) {
    Cells(R"([{"x": 0, "y": 0, "genID": "other"}, {"x": 1, "y": 0, "genID": "B", "toward": 2},
              {"x": 2, "y": 0, "toward": 3}, {"x": 3, "y": 0}])");
    GenDataPtr a = AddGen(0, "A", kOff), b = AddGen(0, "B", kOff), c = AddGen(0, "C", kOff);
    AddGen(1, "other", {6, 3});
    MakeObjects();
    LogCapture log;
    MapLogic::EntranceRun();
    EXPECT_TRUE(MapLogic::entranceStart);
    EXPECT_EQ(b->XY, (GridCell{1, 0}));
    EXPECT_EQ(a->XY, (GridCell{0, 0}));  // the reservation for another side's id is free
    EXPECT_EQ(c->XY, (GridCell{2, 0}));
    EXPECT_EQ(b->toward, 2);
    EXPECT_EQ(c->toward, 3);
    EXPECT_FLOAT_EQ(b->itemObj.lock()->GetTransform().LocalEulerAngles().y, 180.0f);
    EXPECT_EQ(ObjectAt(*c), MapLogic::GetGridPos(2, 0));
    EXPECT_EQ(log.Count(platform::LogType::Warning, "格子数量：4"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "武将数量：3"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_EQ(MapLogic::GetUserTeamXY().ToJson(), "[[0,0],[1,0],[2,0]]");
}

TEST_F(MapLogicEntranceTest, AnUnplacedNPCCountsTooSoNoGeneralIsLeftOffTheBoard) {
    // As many cells as non-NPC generals, one NPC more: the check refuses, nobody is placed.
    Cells(R"([{"x": 0, "y": 0}, {"x": 1, "y": 0}])");
    AddGen(0, "A", kOff);
    GenDataPtr npc = AddGen(0, "N", kOff);
    npc->isNPC = true;
    AddGen(0, "B", kOff);
    MakeObjects();
    LogCapture log;
    MapLogic::EntranceRun();
    EXPECT_EQ(log.Count(platform::LogType::Error, "入场格子数量：2，武将数量：3"), 1);
    for (const GenDataPtr& g : war->teamList[0]->genList) EXPECT_EQ(g->XY, kOff);

    // One more cell: everyone stands on the board, the NPC included and listed in team order.
    Cells(R"([{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}])");
    MapLogic::EntranceRun();
    EXPECT_EQ(MapLogic::GetUserTeamXY().ToJson(), "[[0,0],[1,0],[2,0]]");
}

TEST_F(MapLogicEntranceTest, ATeamAlreadyOnTheBoardPlacesNobody) {
    Cells(R"([{"x": 0, "y": 0}, {"x": 1, "y": 0}])");
    GenDataPtr a = AddGen(0, "A", {4, 4});
    MakeObjects();
    MapLogic::entranceSel = GridCell{4, 4};
    MapLogic::EntranceRun();
    EXPECT_EQ(a->XY, (GridCell{4, 4}));
    EXPECT_FALSE(MapLogic::entranceSel.has_value());  // markers and pick removed
}

TEST_F(MapLogicEntranceTest, EntranceGridBeyondTheCellsLeavesTheGeneralUnplaced) {
    Cells(R"([{"x": 0, "y": 0}, "damaged"])");
    GenDataPtr a = AddGen(0, "A", kOff);
    LogCapture log;
    MapLogic::EntranceGrid(1, a);  // the damaged entry is no cell
    EXPECT_EQ(a->XY, kOff);
    EXPECT_EQ(log.Count(platform::LogType::Error, "EntranceGrid出错：1"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "EntranceGrid.entraIndex: 1"), 1);
    MapLogic::EntranceGrid(0, a);
    EXPECT_EQ(a->XY, (GridCell{0, 0}));
}

TEST_F(MapLogicEntranceTest, PickMoveAndSwapOnTheEntranceCells) {
    Cells(R"([{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}])");
    GenDataPtr a = AddGen(0, "A", {0, 0}), b = AddGen(0, "B", {1, 0});
    AddGen(1, "E", {5, 5});
    MakeObjects();

    // Down on an empty entrance cell: nothing picked, a drag may start, the panel shows nobody.
    EXPECT_TRUE(MapLogic::CaseEntrance(2, 0, false));
    EXPECT_FALSE(MapLogic::entranceSel);
    EXPECT_TRUE(Called("ShowGenInfo none style 2"));
    // Release without a pick: nothing.
    EXPECT_FALSE(MapLogic::CaseEntrance(0, 0, true));
    EXPECT_FALSE(MapLogic::entranceSel);

    // Pick A; down again on its own cell keeps the pick.
    EXPECT_TRUE(MapLogic::CaseEntrance(0, 0, false));
    EXPECT_EQ(MapLogic::entranceSel, (GridCell{0, 0}));
    EXPECT_TRUE(Called("ShowGenInfo A style 2"));
    EXPECT_TRUE(MapLogic::CaseEntrance(0, 0, false));
    EXPECT_EQ(MapLogic::entranceSel, (GridCell{0, 0}));

    // Release over a cell that is no entrance: A goes back, the pick stays; the panel shows the
    // enemy standing there.
    a->itemObj.lock()->GetTransform().SetLocalPosition({9, 0, 9});
    EXPECT_FALSE(MapLogic::CaseEntrance(5, 5, true));
    EXPECT_EQ(ObjectAt(*a), MapLogic::GetGridPos(0, 0));
    EXPECT_TRUE(MapLogic::entranceSel);
    EXPECT_TRUE(Called("ShowGenInfo E style 2"));

    // Drop on B's cell: the two swap, both walking.
    EXPECT_FALSE(MapLogic::CaseEntrance(1, 0, true));
    EXPECT_EQ(a->XY, (GridCell{1, 0}));
    EXPECT_EQ(b->XY, (GridCell{0, 0}));
    EXPECT_FALSE(MapLogic::entranceSel);
    EXPECT_NE(ObjectAt(*a), MapLogic::GetGridPos(1, 0));  // still on its way
    RunSeconds(2);
    EXPECT_EQ(ObjectAt(*a), MapLogic::GetGridPos(1, 0));
    EXPECT_EQ(ObjectAt(*b), MapLogic::GetGridPos(0, 0));

    // Pick B and drop it on the empty cell: it moves, the panel is hidden.
    EXPECT_TRUE(MapLogic::CaseEntrance(0, 0, false));
    MapLogic::windowCalls.clear();
    EXPECT_FALSE(MapLogic::CaseEntrance(2, 0, true));
    EXPECT_EQ(b->XY, (GridCell{2, 0}));
    EXPECT_TRUE(Called("ShowGenInfo none style 2"));
    EXPECT_EQ(MapLogic::GetUserTeamXY().ToJson(), "[[1,0],[2,0]]");
}

TEST_F(MapLogicEntranceTest, TapsOffTheBoardInAReplayOrAfterDeploymentDoNothing) {
    Cells(R"([{"x": 0, "y": 0}])");
    AddGen(0, "A", {0, 0});
    MakeObjects();
    LogCapture log;
    EXPECT_FALSE(MapLogic::CaseEntrance(-3, 40, false));
    MapLogic::isRePlay = true;
    EXPECT_FALSE(MapLogic::CaseEntrance(0, 0, false));
    MapLogic::isRePlay = false;
    war->isEntrance = 1;
    EXPECT_FALSE(MapLogic::CaseEntrance(0, 0, false));
    MapLogic::DragGenEntrance();
    MapLogic::warData = nullptr;
    EXPECT_FALSE(MapLogic::CaseEntrance(0, 0, false));
    MapLogic::DragGenEntrance();
    EXPECT_FALSE(MapLogic::entranceSel);
    EXPECT_TRUE(MapLogic::windowCalls.empty());
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST_F(MapLogicEntranceTest, ReEntranceGridReplacesTheCellsAndRefusesADamagedList) {
    std::vector<bool> answers;
    auto cb = [&](bool ok) { answers.push_back(ok); };
    MapLogic::ReEntranceGrid_WarChessAction(Parse(R"({"entranceGrid": "3,4|-1,2"})"), cb);
    EXPECT_EQ(war->entranceGrid.ToJson(), R"([{"teamIndex":0,"x":3,"y":4},{"teamIndex":0,"x":-1,"y":2}])");
    LogCapture log;
    for (const char* bad : {R"({"entranceGrid": "3,4|x,2"})", R"({"entranceGrid": "3"})",
                            R"({"entranceGrid": ""})", R"({"entranceGrid": "3,4|"})", R"({})"})
        MapLogic::ReEntranceGrid_WarChessAction(Parse(bad), cb);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(war->entranceGrid.Count(), 2);
    EXPECT_EQ(log.Count(platform::LogType::Error, "ReEntranceGrid"), 5);
}

TEST_F(MapLogicEntranceTest, TheReloadWaitsForTheOldWindowToGoThenTwoSeconds) {
    auto window = [](const char* id) {
        platform::SceneObject* o = platform::SceneObject::Create("WarChessMod");
        o->AddComponent<TezModBase>("WarChessMod");
        ModManage::SetMod(id, o);
        return o;
    };
    window("WarChessMod0");
    MapLogic::DataError();
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].opener, "MapLogic");
    EXPECT_EQ(MessageManager::shown[0].msg, "客户端数据与服务器没有对齐，需要重置关卡。");
    LogCapture log;
    MessageManager::shown[0].confirmFun();  // the player confirms the box
    platform::Engine::Step();
    // The old window was asked to close; one still registered holds the reopening back.
    platform::SceneObject* lingering = window("WarChessMod1");
    RunSeconds(3);
    EXPECT_FALSE(Called("OpenWarChessMod ResumeWarData"));
    platform::SceneObject::Destroy(lingering);
    RunSeconds(1.9);
    EXPECT_FALSE(Called("OpenWarChessMod ResumeWarData"));
    RunSeconds(0.2);
    EXPECT_TRUE(Called("OpenWarChessMod ResumeWarData"));
    EXPECT_EQ(log.Count(platform::LogType::Error, "开始重新打开游戏模块。"), 1);
    ModManage::RemoveMod("WarChessMod0");
    ModManage::RemoveMod("WarChessMod1");
}

}  // namespace
}  // namespace tez::test
