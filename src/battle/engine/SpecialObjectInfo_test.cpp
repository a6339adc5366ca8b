/*
 * Checks how stage entries given as JSON become special objects on the board. A test builds an
 * entry's text, passes it through creation, then reads the outcome from the shared static list,
 * the error log and the children of a scene root. The fixture supplies a board and that root
 * through service hooks, and single tests install further hooks for making resources, asking about
 * missions and fading out. Counts and indexes in the tests follow creation order and rely on the
 * list being empty when a test starts.
 */
#include "battle/engine/SpecialObjectInfo.h"

#include <gtest/gtest.h>

#include "battle/engine/BattleServices.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"
#include "core/CoreExceptions.h"
#include "platform/scene/SceneObject.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonData;

class SpecialObjectInfoTest : public BattleTest {
  protected:
    // The hooks capture the fixture rather than the pointers, so a call made later reads whatever
    // board and root hold at that moment.
    void SetUp() override {
        BattleTest::SetUp();
        board = WarData::GetWarData(Parse(StageText(SideText("A", GenText("g1")))), false);
        BattleServices::boardWarData.Install([this] { return board; });
        root = SceneObject::Create("MapRoot");
        BattleServices::boardRoot.Install([this] { return root; });
    }

    // A canMove of -1 leaves the choice to the JSON; 0 or more would replace it. The entry is
    // parsed into a temporary, so a test that must look at the entry afterwards has to call
    // SpecialObjectCreat itself.
    static int Create(const std::string& json, bool needRef = true, int canMove = -1) {
        return SpecialObjectInfo::SpecialObjectCreat(Parse(json), needRef, canMove);
    }
    // Extra holds raw JSON members without a leading comma: Obj(3, 3, "h":4) gives
    // {"x":3,"y":3,"path":"Fx/Box","name":"box","h":4}.
    static std::string Obj(int x, int y, const std::string& extra = "") {
        std::string text = R"({"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
                           R"(,"path":"Fx/Box","name":"box")";
        if (!extra.empty()) text += "," + extra;
        return text + "}";
    }
    static const std::vector<std::shared_ptr<SpecialObjectInfo>>& List() {
        return SpecialObjectInfo::specialObjectInfoList;
    }

    WarDataPtr board;
    SceneObject* root = nullptr;
};

// The duplicate rule needs both the same name and the same cell. One gate at (0,0), one at (0,1)
// and two unnamed objects sharing (0,0) make the four entries.
TEST_F(SpecialObjectInfoTest, OneNamedObjectPerCell) {
    Create(Obj(0, 0, R"("objName":"gate")"));
    Create(Obj(0, 0, R"("objName":"gate")"));
    EXPECT_EQ(List().size(), 1u);
    EXPECT_EQ(logs.Count(platform::LogType::Error, "特殊物体 gate 已经存在，不重复创建。"), 1);
    Create(Obj(0, 1, R"("objName":"gate")"));
    Create(Obj(0, 0));
    Create(Obj(0, 0));
    EXPECT_EQ(List().size(), 4u);
}

// The returned number follows the resolved flag: argument 1 beats a JSON 0, argument -1 takes the
// JSON 1, and with neither given the result is 0.
TEST_F(SpecialObjectInfoTest, CanMoveArgumentOverridesTheJson) {
    EXPECT_EQ(Create(Obj(0, 0, R"("canMove":0)"), false, 1), 1);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_TRUE(List()[0]->canMove);
    EXPECT_EQ(Create(Obj(1, 0, R"("canMove":1)"), false, -1), 1);
    EXPECT_EQ(Create(Obj(2, 0), false, -1), 0);
    ASSERT_EQ(List().size(), 3u);
    EXPECT_FALSE(List()[2]->canMove);
}

TEST_F(SpecialObjectInfoTest, PresentationUnderTheBoardRoot) {
    BoardObjectCache::instantiate.Install([](const std::string& path, SceneObject* parent) -> SceneObject* {
        if (path == "Fx/Missing") return nullptr;
        SceneObject* object = SceneObject::Create("instance", parent);
        // The text component sits on a child, so the label is found below only if the search goes
        // deeper than the object itself.
        SceneObject::Create("label", object)->AddComponent<BoardText>();
        return object;
    });
    // Kept in a variable because creation writes to it, which the next check reads back.
    JsonData json = Parse(Obj(2, -3, R"("txt":"往东","rY":90)"));
    SpecialObjectInfo::SpecialObjectCreat(json, true, -1);
    EXPECT_EQ(json["vis"].ToInt(), 1);  // written into the stage's own entry
    ASSERT_EQ(List().size(), 1u);
    const auto& o = *List()[0];
    ASSERT_TRUE(o.IsShown());
    auto shown = o.itemObj.lock();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Parent(), root);
    // The hook named it "instance"; creation renames it to the resource path, not to the entry's
    // "name".
    EXPECT_EQ(shown->Name(), "Fx/Box");
    // Cell centre 5 x 1.5 x 2 + 2.5 x 1.5 and 5 x 1.5 x -3 + 2.5 x 1.5; the height of cell (2, -3).
    EXPECT_EQ(shown->GetTransform().LocalPosition(), (platform::Vector3{18.75f, 1.5f, -18.75f}));
    const platform::Vector3 turn = shown->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(turn.y, 90, 1e-3);
    const BoardText* label = BoardText::Find(*shown);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "往东");
    EXPECT_FLOAT_EQ(List()[0]->pos.y, 1.5f);

    // An explicit h replaces the height taken from the cell, 4 here against 1.5 above.
    Create(Obj(3, 3, R"("h":4)"));
    ASSERT_EQ(List().size(), 2u);
    EXPECT_FLOAT_EQ(List()[1]->pos.y, 4.0f);

    // A resource that cannot be made leaves the object not shown.
    Create(R"({"x":1,"y":1,"path":"Fx/Missing","name":"m"})");
    // The entry still joins the list, so a failed resource costs the presentation and not the
    // object.
    ASSERT_EQ(List().size(), 3u);
    EXPECT_FALSE(List()[2]->IsShown());
    EXPECT_EQ(logs.Count(platform::LogType::Error, "Fx/Missing is null!"), 1);
}

TEST_F(SpecialObjectInfoTest, HiddenAndMissionBoundObjects) {
    Create(Obj(0, 0, R"("vis":0)"));
    ASSERT_EQ(List().size(), 1u);
    EXPECT_FALSE(List()[0]->IsShown());
    std::vector<std::string> asked;
    BattleServices::isMissComplete.Install([&asked](const std::string& area, const std::string& id) {
        asked.push_back(area + "/" + id);
        return id == "m1";
    });
    // The hook reports m1 as complete, so an object bound to it starts hidden, while the one bound
    // to the open m2 is shown.
    Create(Obj(1, 0, R"("caseId":"m1")"));
    Create(Obj(2, 0, R"("caseId":"m2")"));
    ASSERT_EQ(List().size(), 3u);
    EXPECT_FALSE(List()[1]->IsShown());
    EXPECT_TRUE(List()[2]->IsShown());
    EXPECT_EQ(asked, (std::vector<std::string>{"storyCfg_root0/m1", "storyCfg_root0/m2"}));

    // A fade-out component removes the object itself.
    std::vector<std::string> faded;
    BattleServices::slowDisStart.Install([&faded](SceneObject& o) {
        faded.push_back(o.Name());
        // Returning true tells the caller that a fade has taken over the removal, hence no
        // destruction at the end of this test.
        return true;
    });
    // itemObj is a weak pointer; this strong one keeps the scene object readable after the list
    // entry has let go of it.
    auto shown = List()[2]->itemObj.lock();
    ASSERT_TRUE(shown);
    SpecialObjectInfo::SpecialObjectInfoListSetVisible("", "", -1, "m1");
    EXPECT_FALSE(List()[2]->IsShown());
    // One fade, as the other two objects had no presentation to remove.
    EXPECT_EQ(faded.size(), 1u);
    EXPECT_FALSE(shown->IsDestroyed());
}

TEST_F(SpecialObjectInfoTest, SetVisibleFiltersAndClearsEveryPresentation) {
    Create(Obj(0, 0, R"("objType":"box","objName":"a")"));
    Create(Obj(1, 0, R"("objType":"box","objName":"b")"));
    Create(Obj(2, 0, R"("objType":"fire","objName":"a")"));
    // Type and name must both match: b fails on the name and the fire object on the type. An empty
    // filter, as used further down, matches any value.
    SpecialObjectInfo::SpecialObjectInfoListSetVisible("box", "a", 0, "");
    ASSERT_EQ(List().size(), 3u);
    EXPECT_FALSE(List()[0]->visible);
    EXPECT_TRUE(List()[1]->visible);
    EXPECT_TRUE(List()[2]->visible);
    // Strong pointers are taken before hiding so that destruction can be observed. The first
    // object is hidden already, which is why the second is examined.
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (const auto& o : List()) objects.push_back(o->itemObj.lock());
    SpecialObjectInfo::SpecialObjectInfoListSetVisible("", "", 0, "");
    for (const auto& o : List()) EXPECT_FALSE(o->IsShown());
    ASSERT_TRUE(objects[1]);
    EXPECT_TRUE(objects[1]->IsDestroyed());
    EXPECT_EQ(root->Children().size(), 0u);
    // Showing again builds new presentations for all three, including the one hidden first.
    SpecialObjectInfo::SpecialObjectInfoListSetVisible("", "", 1, "");
    EXPECT_EQ(root->Children().size(), 3u);
    SpecialObjectInfo::SpecialObjectInfoListClear();
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(root->Children().size(), 0u);
}

TEST_F(SpecialObjectInfoTest, LookupsAndBlocking) {
    Create(Obj(0, 0, R"("objType":"box","objName":"a")"));
    Create(Obj(0, 0, R"("objType":"box","objName":"b","canMove":1)"));
    Create(Obj(5, 4, R"("objType":"box","objName":"c","vis":0)"));
    Create(Obj(20, 20, R"("objType":"rock")"));
    // By type or name the last match wins, even a hidden one: a and b also are boxes, yet c's cell
    // comes back. By cell, further down, the first match wins.
    EXPECT_EQ(SpecialObjectInfo::GetSpecialObjectInfo("box", ""), (GridCell{5, 4}));
    EXPECT_EQ(SpecialObjectInfo::GetSpecialObjectInfo("", "b"), (GridCell{0, 0}));
    // This cell stands for no match, so callers have to compare against it.
    EXPECT_EQ(SpecialObjectInfo::GetSpecialObjectInfo("tree", ""), (GridCell{-999, -999}));
    const auto atOrigin = SpecialObjectInfo::GetSpecialObjectInfo(0, 0);
    ASSERT_TRUE(atOrigin);
    EXPECT_EQ(atOrigin->objName, "a");
    EXPECT_EQ(SpecialObjectInfo::GetSpecialObjectInfo(9, 9), nullptr);
    // The cell holds a fixed and a movable object; the fixed one is enough to block it.
    EXPECT_TRUE(SpecialObjectInfo::CaseBlock(0, 0));
    EXPECT_FALSE(SpecialObjectInfo::CaseBlock(5, 4));  // hidden
    EXPECT_FALSE(SpecialObjectInfo::CaseBlock(1, 1));

    // Cell (x, y) is stored at [x + 8][y + 6]. The rock at (20,20) would land at [28][26], outside
    // 16 by 12, so SetBlock has to skip it.
    std::vector<std::vector<int>> grid(16, std::vector<int>(12, -1));
    ASSERT_EQ(List().size(), 4u);
    List()[2]->visible = true;  // visible but not shown: SetBlock goes by the presentation
    SpecialObjectInfo::SetBlock(*board, grid);
    EXPECT_EQ(grid[0 + 8][0 + 6], -99999);
    EXPECT_EQ(grid[5 + 8][4 + 6], -1);
    EXPECT_EQ(List()[0]->ToString(), "box_a,,0_0,False");
    EXPECT_EQ(List()[1]->ToString(), "box_b,,0_0,True");
}

TEST_F(SpecialObjectInfoTest, JsonForm) {
    EXPECT_EQ(SpecialObjectInfo::GetSpecialObjectsGrid().ToJson(), "[]");
    Create(Obj(2, -3, R"("objName":"n","rX":1,"canMove":1)"), false);
    Create(Obj(0, 0, R"("caseId":"m9","objType":"sign","txt":"路","vis":0,"h":2.5)"), false);
    // Absent texts differ by key: caseId and objType become null, objName becomes an empty string,
    // and txt is left out. The first h is the height of cell (2,-3).
    EXPECT_EQ(
        SpecialObjectInfo::GetSpecialObjectsGrid().ToJson(),
        R"([{"x":2,"y":-3,"caseId":null,"objType":null,"objName":"n","canMove":1,"zeroY":0,"path":"Fx/Box",)"
        R"("name":"box","rX":1.0,"rY":0.0,"rZ":0.0,"h":1.5,"vis":1},)"
        R"({"x":0,"y":0,"caseId":"m9","objType":"sign","objName":"","canMove":0,"zeroY":0,"txt":"路",)"
        R"("path":"Fx/Box","name":"box","rX":0.0,"rY":0.0,"rZ":0.0,"h":2.5,"vis":0}])");
    // The entry has no path, which is a required key.
    EXPECT_THROW(Create(R"({"x":1,"y":1,"name":"n"})"), KeyNotFoundException);
}

}  // namespace
}  // namespace tez::test
