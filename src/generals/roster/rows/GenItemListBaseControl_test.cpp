// The general icon grid on its sample template: the column count, item size and equal gaps from
// the template-size table, the records it hands to its scroll list, and the clear of an empty list.
#include "generals/roster/rows/GenItemListBaseControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/GenIconControl.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/frame/Engine.h"
#include "roledata/GenDicCls.h"
#include "tests/support/UiInput.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;

class GenItemListTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        GameCFG::SetConfigForTests("prefabSize",
                                   TezJson::JsonMapper::ToObject(ReadSample("../tables/prefabSize.json")));
        GameCFG::SetConfigForTests("prefabInfo",
                                   TezJson::JsonMapper::ToObject(ReadSample("../tables/prefabInfo.json")));
        // the vice's round head on the icon, through the world map's registration
        RegisterWorldMap();
        // the icon template as loaded, so the list takes its records at once
        const std::string icon = "Prefab/Main/Team/Comp/GenIconItem.prefab";
        UIClass::uiPrefabList[icon] = platform::TemplateAsset::Parse(icon, ReadSample(icon));
    }
    // The sample grid with its content this wide.
    GenItemListBaseControl* Grid(float width) {
        const std::string key = "Prefab/Main/Team/Comp/GenItemList.prefab";
        SceneObject* o = platform::TemplateAsset::Parse(key, ReadSample(key))->Instantiate(gameCanvas);
        platform::Engine::Step();
        auto* grid = o->GetComponent<GenItemListBaseControl>();
        EXPECT_NE(grid, nullptr);
        if (grid == nullptr) return nullptr;
        auto* content = o->GetComponent<ScrollViewControl>()->GetContentRtf();
        content->SetSizeDelta({width, 1200});
        return grid;
    }
    static std::vector<std::shared_ptr<GenDicCls>> Gens(int n) {
        std::vector<std::shared_ptr<GenDicCls>> list;
        for (int i = 0; i < n; ++i) {
            auto gen = std::make_shared<GenDicCls>();
            gen->Init();
            gen->id = "g" + std::to_string(i);
            list.push_back(gen);
        }
        return list;
    }
};

// The sample row is 180 x 224: a content three items wide lays out three columns, nine items
// wide at most five, each scaled up to 0.98 of its column keeping the aspect; the gaps are equal.
TEST_F(GenItemListTest, ColumnsItemSizeAndEqualGaps) {
    struct Case {
        const char* name;
        float width;
        int columns;
    };
    for (const Case& c : {Case{"fits 3", 600, 3}, Case{"fits 9", 1620, 5}}) {
        SCOPED_TRACE(c.name);
        GenItemListBaseControl* grid = Grid(c.width);
        ASSERT_NE(grid, nullptr);
        grid->ShowGenList(Gens(7));
        EXPECT_EQ(grid->ColNum, c.columns);
        EXPECT_FLOAT_EQ(grid->itemWidth, c.width / static_cast<float>(c.columns) * 0.98f);
        EXPECT_FLOAT_EQ(grid->itemHeight, grid->itemWidth * 224.0f / 180.0f);
        EXPECT_FLOAT_EQ(grid->gapX, (c.width - grid->itemWidth * static_cast<float>(c.columns)) /
                                        static_cast<float>(c.columns + 1));
        EXPECT_FLOAT_EQ(grid->gapY, grid->gapX);
        ASSERT_EQ(grid->itemParList->size(), 7U);
        // item k at column k mod n and row k div n, the first row without a top gap
        const int k = c.columns + 1;
        const auto& item = *(*grid->itemParList)[static_cast<size_t>(k)];
        EXPECT_FLOAT_EQ(item.X.val, grid->gapX * 2 + grid->itemWidth);
        EXPECT_FLOAT_EQ(item.Y.val, -(grid->gapY + grid->itemHeight));
        EXPECT_EQ(item.objName, "GenIconItem|" + std::to_string(k) + "_g" + std::to_string(k));
        EXPECT_EQ(item.comName, "Prefab/Main/Team/Comp/GenIconItem.prefab");
        EXPECT_NE(dynamic_cast<const TezUIPar_GenIconItem*>(&item), nullptr);
        EXPECT_NE(grid->genFilterClass, nullptr) << "made on the first fill";
    }
}

// An empty list clears what the scroll list showed; ClearControl drops the filter.
TEST_F(GenItemListTest, AnEmptyListClearsTheGrid) {
    GenItemListBaseControl* grid = Grid(600);
    ASSERT_NE(grid, nullptr);
    grid->ShowGenList(Gens(2));
    ASSERT_NE(grid->scrollViewCtrl, nullptr);
    // the list takes the records once the icon template has loaded
    EXPECT_TRUE(StepUntil([&] { return grid->scrollViewCtrl->uiParList == grid->itemParList; }));
    grid->ShowGenList({});
    EXPECT_TRUE(grid->itemParList->empty());
    EXPECT_EQ(grid->scrollViewCtrl->uiParList, nullptr);
    grid->ClearControl(true);
    EXPECT_EQ(grid->genFilterClass, nullptr);
}

}  // namespace
}  // namespace tez::test
